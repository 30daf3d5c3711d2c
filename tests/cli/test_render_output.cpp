// What nyanso-render's OUTPUT is and what saving over it keeps: permission bits, owner and
// group, links, read-only files; devices, pipes, terminals and sockets; no hang and no file
// left behind when the render is stopped. Run as an ordinary user where permissions
// matter (OrdinaryUser.h).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "imagefiles/PngWriter.h"
#include "tests/cli/RenderRun.h"
#include "tests/support/MemorySink.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolder.h"
#include "toolz/FormToolz.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::EntriesIn;

// A quiet run of an 8 x 8 image in the default colours; SmallPngTo appends the output path.
const std::vector<std::string> kSmallPng = {"-q", "--width", "8", "--height", "8"};
// Content put in files before a run; ExpectOld checks it is still there byte for byte.
constexpr const char* kOld = "the picture that was here before";

// The bytes of kSmallPng: blue to black, 8 x 8.
std::string SmallPng() {
    // The expected bytes are made in-process with the generator and the PNG writer, so they must
    // equal what the program writes for kSmallPng.
    const auto bitmap = CreateGradientBitmap(0, 8, 8, 0x00FF0000, 0, true);
    testing::MemorySink sink;
    WritePng(sink, *bitmap, 8, 8);
    return sink.Text();
}

// lstat describes a link itself, not its target. A failure counts as a non-fatal expectation, and
// a zeroed stat is returned.
struct stat StatOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// The 07777 mask keeps the permission bits together with setuid, setgid and sticky, and drops the
// file type.
mode_t ModeOf(const fs::path& path) {
    return StatOf(path).st_mode & 07777;
}

// A file with the old content, `mode` and, unless told otherwise, the ordinary user as
// its owner.
void PutOld(const fs::path& path, mode_t mode, bool ordinaryOwner = true) {
    testing::WriteFileBytes(path, kOld);
    // The mode is set before any change of owner. With ordinaryOwner false the file stays with
    // this process's user.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    if (ordinaryOwner) {
        testing::GiveToOrdinaryUser(path);
    }
}

class RenderOutputTest : public ::testing::Test {
  protected:
    struct Result {
        int status = -1;
        std::string err;
    };

    // Every test in this fixture, parameterized or not, is skipped when the ordinary-user folder
    // cannot be set up; why() gives the reason.
    void SetUp() override {
        if (!work_.usable()) {
            GTEST_SKIP() << "cannot run as an ordinary user here: " << work_.why();
        }
    }

    // Runs the program with `args`, as the ordinary user or as this process's user;
    // standard output goes to `out` (a log file when empty).
    Result Run(const std::vector<std::string>& args, bool asOrdinaryUser, fs::path out = {}) {
        std::vector<std::string> command;
        if (asOrdinaryUser) {
            // The prefix returned by AsOrdinaryUser comes before the program path, so the program
            // runs as that user.
            command = testing::AsOrdinaryUser();
        }
        command.push_back(NYANSO_RENDER_PATH);
        command.insert(command.end(), args.begin(), args.end());
        if (out.empty()) {
            out = logs_.path() / "stdout";
        }
        const fs::path err = logs_.path() / "stderr";
        Result result;
        // Start sends standard output and error to the two files. If the start fails, the status
        // stays -1, which no case expects, so the test fails instead of waiting. A started child
        // is waited for at most 60 seconds.
        const pid_t pid = testing::Start(command, out, err);
        EXPECT_GT(pid, 0);
        if (pid > 0) {
            result.status = testing::WaitAtMost(pid, 60s);
        }
        // The error file is read even when the start failed, so the result always carries whatever
        // was written.
        result.err = testing::ReadFileBytes(err);
        return result;
    }

    std::vector<std::string> SmallPngTo(const std::string& output) const {
        std::vector<std::string> args = kSmallPng;
        args.push_back(output);
        return args;
    }

    // Logs live in their own temporary folder, so EntriesIn(dir_) counts only what the program
    // left in the work folder.
    testing::TempFolder logs_{"nyanso-render-logs"};
    testing::OrdinaryUserFolder work_{"nyanso-render-output"};
    const fs::path dir_ = work_.path();
};

// ---- A table of what stands at the path -------------------------------------------------

struct OutputCase {
    const char* name;
    bool asOrdinaryUser;  // run as the ordinary user, else as this process's user
    bool needsRoot;       // setting the case up takes the administrator
    // Prepares the folder; answers OUTPUT, relative to it.
    std::string (*prepare)(const fs::path& dir);
    // The expected exit status: 0 for success, or 1 for a failure reported with reason.
    int status;
    const char* reason;  // on failure: what the message says before ": OUTPUT"
    // What the folder holds afterwards.
    void (*check)(const fs::path& dir);
};

class RenderOutputCase : public RenderOutputTest,
                         public ::testing::WithParamInterface<OutputCase> {};

// The output is the work folder joined with the relative path that prepare returns. A failure must
// print exactly "Something went wrong. ", then the reason, ": " and that path, ending in a
// newline. The check runs whatever the status was.
TEST_P(RenderOutputCase, KeepsWhatTheUserHad) {
    const OutputCase& c = GetParam();
    // Cases whose setup needs the administrator are skipped when the tests do not run as root.
    if (c.needsRoot && !testing::IsRoot()) {
        GTEST_SKIP() << "setting this case up takes the administrator";
    }
    const std::string output = (dir_ / c.prepare(dir_)).string();
    const Result r = Run(SmallPngTo(output), c.asOrdinaryUser);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 0) {
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.err, "Something went wrong. " + std::string(c.reason) + ": " + output + "\n");
    }
    c.check(dir_);
}

void ExpectNew(const fs::path& file) {
    EXPECT_TRUE(testing::ReadFileBytes(file) == SmallPng()) << file;
}
void ExpectOld(const fs::path& file) {
    EXPECT_EQ(testing::ReadFileBytes(file), kOld) << file;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RenderOutputCase,
    ::testing::Values(
        OutputCase{"PrivateFileStaysPrivate", true, false,
                   [](const fs::path& d) {
                       // A private file must keep exactly mode 0600 after it is replaced. One
                       // entry in the folder means no temporary file was left.
                       PutOld(d / "a.png", 0600);
                       return std::string("a.png");
                   },
                   0, "",
                   [](const fs::path& d) {
                       ExpectNew(d / "a.png");
                       EXPECT_EQ(ModeOf(d / "a.png"), 0600u);
                       EXPECT_EQ(EntriesIn(d), 1u);
                   }},
        OutputCase{"GroupReadableFileKeepsItsMode", true, false,
                   [](const fs::path& d) {
                       PutOld(d / "a.png", 0640);
                       return std::string("a.png");
                   },
                   0, "",
                   [](const fs::path& d) {
                       ExpectNew(d / "a.png");
                       EXPECT_EQ(ModeOf(d / "a.png"), 0640u);
                       EXPECT_EQ(EntriesIn(d), 1u);
                   }},
        OutputCase{"ReadOnlyFileIsRefused", true, false,
                   [](const fs::path& d) {
                       // A file its owner may not write is refused, even though the owner could
                       // create files in the folder; both its content and its mode must stay as
                       // they were.
                       PutOld(d / "a.png", 0444);
                       return std::string("a.png");
                   },
                   1, "Permission denied",
                   [](const fs::path& d) {
                       ExpectOld(d / "a.png");
                       EXPECT_EQ(ModeOf(d / "a.png"), 0444u);
                       EXPECT_EQ(EntriesIn(d), 1u);
                   }},
        OutputCase{"FileNobodyMayWriteIsRefusedToTheAdministratorToo", false, false,
                   [](const fs::path& d) {
                       // The file stays with this process's user and nobody may write it. The
                       // program is refused even when that user is the administrator.
                       PutOld(d / "a.png", 0444, false);
                       return std::string("a.png");
                   },
                   1, "Permission denied",
                   [](const fs::path& d) {
                       ExpectOld(d / "a.png");
                       EXPECT_EQ(EntriesIn(d), 1u);
                   }},
        OutputCase{"TheAdministratorSavingKeepsTheUsersOwnership", false, true,
                   [](const fs::path& d) {
                       // The administrator rewrites a file that belongs to the ordinary user.
                       // Owner, group and mode 0640 must all come through unchanged.
                       PutOld(d / "a.png", 0640);
                       return std::string("a.png");
                   },
                   0, "",
                   [](const fs::path& d) {
                       ExpectNew(d / "a.png");
                       const struct stat st = StatOf(d / "a.png");
                       EXPECT_EQ(st.st_uid, testing::kOrdinaryUid);
                       EXPECT_EQ(st.st_gid, testing::kOrdinaryGid);
                       EXPECT_EQ(st.st_mode & 07777, 0640u);
                       EXPECT_EQ(EntriesIn(d), 1u);
                   }},
        OutputCase{"AnotherUsersFileIsRefusedRatherThanTakenFromThem", true, true,
                   [](const fs::path& d) {
                       // The group may write it; taking it over would leave its owner
                       // with read access only.
                       PutOld(d / "a.png", 0664, false);
                       // The file is owned by root and writable by the ordinary user through the
                       // group. The ordinary user's run is refused with the stated reason, and
                       // root still owns the file afterwards.
                       EXPECT_EQ(::chown((d / "a.png").c_str(), 0, testing::kOrdinaryGid), 0);
                       return std::string("a.png");
                   },
                   1, "Belongs to another user; replacing it would take their access away",
                   [](const fs::path& d) {
                       ExpectOld(d / "a.png");
                       EXPECT_EQ(StatOf(d / "a.png").st_uid, 0u);
                       EXPECT_EQ(EntriesIn(d), 1u);
                   }},
        OutputCase{"AnotherUsersFileOpenToEveryoneIsReplacedLosingNothing", true, true,
                   [](const fs::path& d) {
                       // Its owner keeps read and write access as one of everyone.
                       PutOld(d / "a.png", 0666, false);
                       // Owned by this process's user and open to everyone. After the ordinary
                       // user's run the file belongs to that user with mode 0666, so its former
                       // owner can still read and write it.
                       return std::string("a.png");
                   },
                   0, "",
                   [](const fs::path& d) {
                       ExpectNew(d / "a.png");
                       const struct stat st = StatOf(d / "a.png");
                       EXPECT_EQ(st.st_uid, testing::kOrdinaryUid);
                       EXPECT_EQ(st.st_mode & 07777, 0666u);
                       EXPECT_EQ(EntriesIn(d), 1u);
                   }},
        OutputCase{"FileInAFolderTheUserMayNotWriteIsRefused", true, true,
                   [](const fs::path& d) {
                       // The ordinary user owns the file but not the folder, which stays with this
                       // process's user. The run is refused and the folder holds only the old
                       // file.
                       fs::create_directory(d / "closed");
                       PutOld(d / "closed" / "a.png", 0644);
                       return std::string("closed/a.png");
                   },
                   1, "Permission denied",
                   [](const fs::path& d) {
                       ExpectOld(d / "closed" / "a.png");
                       EXPECT_EQ(EntriesIn(d / "closed"), 1u);
                   }},
        OutputCase{"LinkToAFileStaysALinkAndItsTargetIsWritten", true, false,
                   [](const fs::path& d) {
                       // The link is relative and points into a folder the ordinary user owns.
                       // After the run it must still be a link with the same text, its target
                       // holds the new image with mode 0640, and no extra entry appears in either
                       // folder.
                       fs::create_directory(d / "real");
                       testing::GiveToOrdinaryUser(d / "real");
                       PutOld(d / "real" / "target.png", 0640);
                       fs::create_symlink("real/target.png", d / "link.png");
                       testing::GiveToOrdinaryUser(d / "link.png");
                       return std::string("link.png");
                   },
                   0, "",
                   [](const fs::path& d) {
                       EXPECT_TRUE(fs::is_symlink(d / "link.png"));
                       EXPECT_EQ(fs::read_symlink(d / "link.png"), "real/target.png");
                       ExpectNew(d / "real" / "target.png");
                       EXPECT_EQ(ModeOf(d / "real" / "target.png"), 0640u);
                       EXPECT_EQ(EntriesIn(d), 2u);
                       EXPECT_EQ(EntriesIn(d / "real"), 1u);
                   }},
        OutputCase{"DanglingLinkGetsItsTargetMade", true, false,
                   [](const fs::path& d) {
                       // A link to a name that does not exist yet: the program creates made.png
                       // and the link itself stays a link.
                       fs::create_symlink("made.png", d / "link.png");
                       testing::GiveToOrdinaryUser(d / "link.png");
                       return std::string("link.png");
                   },
                   0, "",
                   [](const fs::path& d) {
                       EXPECT_TRUE(fs::is_symlink(d / "link.png"));
                       ExpectNew(d / "made.png");
                       EXPECT_EQ(EntriesIn(d), 2u);
                   }},
        OutputCase{"HardLinkIsSplitAndTheOtherNameKeepsTheOldImage", true, false,
                   [](const fs::path& d) {
                       // After the run a.png holds the new image while b.png, once the same file,
                       // still holds the old one.
                       PutOld(d / "a.png", 0644);
                       fs::create_hard_link(d / "a.png", d / "b.png");
                       return std::string("a.png");
                   },
                   0, "",
                   [](const fs::path& d) {
                       ExpectNew(d / "a.png");
                       ExpectOld(d / "b.png");
                   }},
        OutputCase{"PipeNobodyReadsFailsAtOnce", true, false,
                   [](const fs::path& d) {
                       // A FIFO with no reader: the run must fail with status 1 instead of
                       // blocking, and the pipe stays in place.
                       EXPECT_EQ(::mkfifo((d / "p.png").c_str(), 0666), 0);
                       testing::GiveToOrdinaryUser(d / "p.png");
                       return std::string("p.png");
                   },
                   1, "Is a named pipe that no program reads",
                   [](const fs::path& d) {
                       EXPECT_TRUE(S_ISFIFO(StatOf(d / "p.png").st_mode));
                       EXPECT_EQ(EntriesIn(d), 1u);
                   }},
        OutputCase{"SocketIsRefused", true, false,
                   [](const fs::path& d) {
                       // bind leaves a socket node at the path, and closing the descriptor does
                       // not remove it. The path is cut to fit sun_path, with room for the
                       // terminating zero.
                       const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                       sockaddr_un address{};
                       address.sun_family = AF_UNIX;
                       const std::string path = (d / "s.png").string();
                       std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
                       EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address),
                                 0);
                       ::close(s);
                       return std::string("s.png");
                   },
                   1, "Is a socket, which cannot be written as a file",
                   [](const fs::path& d) {
                       EXPECT_TRUE(S_ISSOCK(StatOf(d / "s.png").st_mode));
                       EXPECT_EQ(EntriesIn(d), 1u);
                   }},
        OutputCase{"BlockDeviceIsRefused", false, true,
                   [](const fs::path& d) {
                       // A node for the first loop device; it is looked at, never opened.
                       EXPECT_EQ(::mknod((d / "disk").c_str(), S_IFBLK | 0600, makedev(7, 0)), 0);
                       // The program must refuse the node by its type and leave it in place.
                       return std::string("disk");
                   },
                   1, "Is a block device, which is never written",
                   [](const fs::path& d) {
                       EXPECT_TRUE(S_ISBLK(StatOf(d / "disk").st_mode));
                       EXPECT_EQ(EntriesIn(d), 1u);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Standard output, pipes and terminals named as OUTPUT --------------------------------

TEST_F(RenderOutputTest, DevStdoutRedirectedToAFileFillsThatFile) {
    // Standard output goes to out, and /dev/stdout is named as OUTPUT. The image must land in out.
    // Since the inode and mode of /dev/stdout are unchanged, no file was renamed over it.
    const fs::path out = dir_ / "out.png";
    const struct stat before = StatOf("/dev/stdout");
    const Result r = Run(SmallPngTo("/dev/stdout"), false, out);
    EXPECT_EQ(r.status, 0) << r.err;
    ExpectNew(out);
    EXPECT_EQ(EntriesIn(dir_), 1u);
    // Still the link (or device) it was, not a regular file put in its place.
    const struct stat after = StatOf("/dev/stdout");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST_F(RenderOutputTest, PipeWithAReaderGetsTheImage) {
    const fs::path pipe = dir_ / "p.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    // The reading end is open before the program starts: it finds its reader at once.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const pid_t pid =
        testing::Start({NYANSO_RENDER_PATH, "-q", "--width", "8", "--height", "8", pipe.string()},
                       logs_.path() / "stdout", logs_.path() / "stderr");
    ASSERT_GT(pid, 0);
    std::string received;
    // A read returns 0 both before any writer opens the pipe and after the last one closes it. So
    // an empty read ends the loop only once data has arrived or poll reported a hangup; otherwise
    // the loop retries until 30 seconds pass.
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    bool writerSeen = false;
    while (std::chrono::steady_clock::now() < giveUp) {
        // poll waits up to 100 ms and its result is not used. The read that follows does not
        // block, so an empty pipe just starts another round.
        pollfd wait{reader, POLLIN, 0};
        ::poll(&wait, 1, 100);
        char buffer[4096];
        const ssize_t n = ::read(reader, buffer, sizeof buffer);
        if (n > 0) {
            received.append(buffer, static_cast<std::size_t>(n));
            writerSeen = true;
        } else if (n == 0 && (writerSeen || (wait.revents & POLLHUP))) {
            break;  // the writer closed its end
        }
    }
    ::close(reader);
    // The reader is closed before waiting, so a writer still busy cannot block. The program must
    // then exit with 0, and the bytes received must be the expected image.
    EXPECT_EQ(testing::WaitAtMost(pid, 30s), 0) << testing::ReadFileBytes(logs_.path() / "stderr");
    EXPECT_TRUE(received == SmallPng());
}

TEST_F(RenderOutputTest, TerminalIsRefusedAsStandardOutputOnOneIs) {
    // Gets a pseudo-terminal pair; the test is skipped if one cannot be made and unlocked.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        GTEST_SKIP() << "no pseudo-terminal here";
    }
    // ptsname gives the path of the terminal side that the program is asked to write.
    const std::string terminal = ::ptsname(master);
    const Result r = Run(SmallPngTo(terminal), false);
    ::close(master);
    // A terminal is refused with status 2 and a message that starts with the program's name,
    // unlike the status-1 "Something went wrong." failures.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "nyanso-render: " + terminal +
                         " is a terminal; give a file name or send the output into a pipe\n");
}

TEST_F(RenderOutputTest, ControlCharactersInThePathAreEscapedInTheMessage) {
    // The folder named "new\nline…" does not exist, so the run fails. In the message the newline
    // shows as \n and the escape character as \e, keeping the message on one line with no terminal
    // control sequence.
    const std::string output = (dir_ / "new\nline\x1b[31m" / "a.png").string();
    const Result r = Run(SmallPngTo(output), false);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Something went wrong. No such file or directory: " + dir_.string() +
                         "/new\\nline\\e[31m/a.png\n");
}

// ---- Stopped while writing ----------------------------------------------------------------

class StoppedRender : public RenderOutputTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoppedRender, RemovesTheTemporaryFileAndEndsAsTheSignalWould) {
    const fs::path out = dir_ / "a.png";
    // The old file stays with this process's user, which is also the user that runs the program
    // here.
    PutOld(out, 0644, false);
    // The largest image takes long enough to be caught while it is written.
    const pid_t pid = testing::Start(
        {NYANSO_RENDER_PATH, "-q", "--width", "8192", "--height", "8192", out.string()},
        logs_.path() / "stdout", logs_.path() / "stderr");
    ASSERT_GT(pid, 0);
    // The folder is polled every millisecond, for up to 20 seconds, for a name starting with
    // ".a.png.": the temporary file written beside the output. The signal is sent only once it
    // appears, so it arrives while the image is being written.
    bool temporarySeen = false;
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!temporarySeen && std::chrono::steady_clock::now() < giveUp) {
        for (const auto& entry : fs::directory_iterator(dir_)) {
            temporarySeen |= entry.path().filename().string().starts_with(".a.png.");
        }
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(temporarySeen);
    ::kill(pid, GetParam());
    // The exit status must be 128 plus the signal number. The old file must be untouched, and the
    // single entry left shows the temporary file was removed.
    EXPECT_EQ(testing::WaitAtMost(pid, 20s), 128 + GetParam());
    ExpectOld(out);
    EXPECT_EQ(EntriesIn(dir_), 1u);
}

// sigabbrev_np gives each signal's short name, such as INT, as the test name.
INSTANTIATE_TEST_SUITE_P(Signals, StoppedRender, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// ---- The order of sync and rename ------------------------------------------------------------

TEST_F(RenderOutputTest, DataReachesTheDiskBeforeTheRenameAndTheFolderAfterIt) {
    if (::access("/usr/bin/strace", X_OK) != 0) {
        GTEST_SKIP() << "strace is not installed";
    }
    const fs::path out = dir_ / "a.png";
    const fs::path trace = logs_.path() / "trace";
    // strace follows child processes (-f), prints each descriptor's path in angle brackets (-y),
    // drops its own messages (-qq) and writes the trace to a file (-o). It records only the sync
    // and rename calls.
    std::vector<std::string> args = {"-f",
                                     "-y",
                                     "-qq",
                                     "-o",
                                     trace.string(),
                                     "-e",
                                     "trace=fsync,fdatasync,rename,renameat,renameat2",
                                     NYANSO_RENDER_PATH};
    const std::vector<std::string> render = SmallPngTo(out.string());
    args.insert(args.end(), render.begin(), render.end());
    // strace goes at the front, so the render command becomes its arguments.
    args.insert(args.begin(), "/usr/bin/strace");
    // A leak check cannot run under a tracer: in a sanitizer build it would fail the run.
    const pid_t pid = testing::Start(args, logs_.path() / "stdout", logs_.path() / "stderr",
                                     {"ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_GT(pid, 0);
    const int status = testing::WaitAtMost(pid, 60s);
    const std::string calls = testing::ReadFileBytes(trace);
    // A failed run that left no trace means strace could not trace here, so the test is skipped,
    // not failed.
    if (status != 0 && calls.empty()) {
        GTEST_SKIP() << "strace cannot trace here: "
                     << testing::ReadFileBytes(logs_.path() / "stderr");
    }
    ASSERT_EQ(status, 0) << calls << testing::ReadFileBytes(logs_.path() / "stderr");
    ExpectNew(out);
    // One line a call, after the process id: the file's data, the rename, the folder.
    std::vector<std::string> lines;
    std::istringstream in(calls);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // Returns the index of the first line that contains a space, then the call name, and also the
    // given part; it returns -1 when no line does.
    const auto find = [&](const std::string& start, const std::string& part) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(" " + start) != std::string::npos &&
                lines[i].find(part) != std::string::npos) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return std::ptrdiff_t{-1};
    };
    // The file's data is synced through a descriptor whose path begins with the folder and
    // ".a.png.". The rename names the output in quotes, and the folder itself is synced last. The
    // asserts require that order.
    const std::ptrdiff_t data = find("fsync(", "<" + (dir_ / ".a.png.").string());
    const std::ptrdiff_t rename = find("rename", "\"" + out.string() + "\"");
    const std::ptrdiff_t folder = find("fsync(", "<" + dir_.string() + ">");
    ASSERT_GE(data, 0) << calls;
    ASSERT_GE(rename, 0) << calls;
    ASSERT_GE(folder, 0) << calls;
    EXPECT_LT(data, rename) << calls;
    EXPECT_LT(rename, folder) << calls;
}

}  // namespace
}  // namespace nyanso
