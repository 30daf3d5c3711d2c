#include "platform/FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

#include "platform/FileOwnership.h"
#include "platform/OutputPath.h"
#include "platform/PrintablePath.h"

namespace nyanso {

namespace {

// Small writes gather in a buffer; a write of kDirectWrite bytes or more goes to the system
// as it is, together with whatever is buffered. The buffer is small enough to come from
// the heap rather than from a mapping of its own.
constexpr std::size_t kBufferSize = std::size_t{64} << 10;
constexpr std::size_t kDirectWrite = std::size_t{32} << 10;

std::string Reason(int code) {
    char buffer[256];
    // The GNU strerror_r answers the text itself, which may or may not be in buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return text;
}

}  // namespace

FileError::FileError(int code, const std::string& path) : FileError(code, Reason(code), path) {}

FileError::FileError(int code, const std::string& reason, const std::string& path)
    : std::runtime_error(reason + ": " + PrintablePath(path)), code_(code), path_(path) {}

TerminalOutputError::TerminalOutputError(const std::string& path)
    : FileError(ENOTTY, "Is a terminal", path) {}

FdSink::FdSink(int fd, std::string path, bool owned)
    : fd_(fd), path_(std::move(path)), owned_(owned), buffer_(new unsigned char[kBufferSize]) {}

FdSink::~FdSink() {
    if (owned_ && fd_ >= 0) {
        ::close(fd_);
    }
}

std::size_t FdSink::Accepted(ssize_t written) const {
    if (written > 0) {
        return static_cast<std::size_t>(written);
    }
    if (written < 0 && errno == EINTR) {
        return 0;
    }
    throw FileError(written < 0 ? errno : EIO, path_);
}

void FdSink::WriteAll(const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const std::size_t n = Accepted(::write(fd_, data, size));
        data += n;
        size -= n;
    }
}

void FdSink::WriteAllAfterBuffer(const unsigned char* data, std::size_t size) {
    const unsigned char* head = buffer_.get();
    std::size_t headLeft = std::exchange(used_, 0);
    while (headLeft > 0) {
        iovec parts[2] = {{const_cast<unsigned char*>(head), headLeft},
                          {const_cast<unsigned char*>(data), size}};
        std::size_t done = Accepted(::writev(fd_, parts, 2));
        if (done < headLeft) {
            head += done;
            headLeft -= done;
            continue;
        }
        done -= headLeft;
        headLeft = 0;
        data += done;
        size -= done;
    }
    WriteAll(data, size);
}

void FdSink::Write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (size >= kDirectWrite) {
        WriteAllAfterBuffer(bytes, size);
        return;
    }
    if (used_ + size > kBufferSize) {
        Flush();
    }
    std::memcpy(buffer_.get() + used_, bytes, size);
    used_ += size;
}

void FdSink::Flush() {
    if (used_ > 0) {
        const std::size_t n = used_;
        used_ = 0;
        WriteAll(buffer_.get(), n);
    }
}

void FdSink::Close() {
    Flush();
    if (owned_ && fd_ >= 0) {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && errno != EINTR) {
            throw FileError(errno, path_);
        }
    }
}

namespace {

// Makes the hidden file beside `place` that takes its name in the end: in the same folder,
// so that the rename stays on one file system. It carries at most the start of the file's
// name: a name near the file system's limit (255 bytes) must not be refused for the sake
// of the temporary one. `mode` before the umask.
int CreateBeside(const std::string& place, const std::string& path, mode_t mode,
                 std::string& tempPath) {
    const std::size_t slash = place.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : place.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? place : place.substr(slash + 1);
    if (name.empty()) {
        throw FileError(EISDIR, path);
    }
    constexpr std::size_t kNameRoom = 200;
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = folder + "." + name.substr(0, kNameRoom) + ".";
        for (int i = 0; i < 6; ++i) {
            candidate += kLetters[pick(random)];
        }
        const int fd =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            tempPath = std::move(candidate);
            return fd;
        }
        if (errno != EEXIST) {
            throw FileError(errno, path);
        }
    }
    throw FileError(EEXIST, path);
}

// Refuses a regular file that this user may not write, or that nobody may write: the
// rename would replace it all the same, even for the administrator.
void CheckWritable(const std::string& file, const struct stat& st, const std::string& path) {
    if ((st.st_mode & 0222) == 0) {
        throw FileError(EACCES, path);
    }
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        throw FileError(errno, path);
    }
}

// Opens a device or a named pipe where it stands. Without blocking, so that a pipe nobody
// reads is an error now rather than a wait without end; then writes block as usual.
int OpenStream(const std::string& path, const struct stat& st) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO && S_ISFIFO(st.st_mode)) {
            throw FileError(ENXIO, "Is a named pipe that no program reads", path);
        }
        throw FileError(errno, path);
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !(S_ISCHR(opened.st_mode) || S_ISFIFO(opened.st_mode))) {
        ::close(fd);
        throw FileError(EINVAL, "Is not a file that can be written", path);
    }
    if (::isatty(fd)) {
        ::close(fd);
        throw TerminalOutputError(path);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int code = errno;
        ::close(fd);
        throw FileError(code, path);
    }
    return fd;
}

int OpenInPlace(const std::string& file, const std::string& path) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        throw FileError(errno, path);
    }
    return fd;
}

// Makes the rename that put a file in place reach the disk.
void SyncFolderOf(const std::string& place) {
    const std::size_t slash = place.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : place.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

// An opened output before the OutputFile takes it over: whatever was made is undone when
// anything fails on the way.
struct OutputFile::Opened {
    Opened() = default;
    Opened(Opened&& other) noexcept
        : fd(std::exchange(other.fd, -1)),
          path(std::move(other.path)),
          place(std::move(other.place)),
          temp(std::exchange(other.temp, {})),
          truncate(other.truncate) {}
    Opened& operator=(Opened&&) = delete;
    ~Opened() {
        if (fd >= 0) {
            ::close(fd);
        }
        if (!temp.empty()) {
            ::unlink(temp.c_str());
        }
    }

    int fd = -1;
    std::string path;
    std::string place;
    std::string temp;
    bool truncate = false;
};

namespace {

void OpenRegular(OutputFile::ClosedFolder closed, const OutputPlace& where, auto& opened) {
    const std::string& path = opened.path;
    const std::string& file = where.place.empty() ? path : where.place;
    CheckWritable(file, where.existing, path);
    if (!where.place.empty()) {
        try {
            opened.fd = CreateBeside(where.place, path, 0600, opened.temp);
            opened.place = where.place;
            TakeOverOwnership(opened.fd, where.existing, path);
            return;
        } catch (const FileError& e) {
            if (e.code() != EACCES || !opened.temp.empty() ||
                closed != OutputFile::ClosedFolder::WriteInPlace) {
                throw;
            }
        }
    }
    opened.fd = OpenInPlace(file, path);
    opened.truncate = true;
}

}  // namespace

OutputFile::OutputFile(const std::string& path, ClosedFolder closed)
    : OutputFile([&] {
          Opened opened;
          opened.path = path;
          if (path.empty()) {
              throw FileError(ENOENT, path);
          }
          const OutputPlace where = LocateOutput(path);
          switch (where.kind) {
              case OutputKind::Stream:
                  opened.fd = OpenStream(path, where.existing);
                  break;
              case OutputKind::RegularFile:
                  OpenRegular(closed, where, opened);
                  break;
              case OutputKind::NewFile:
                  opened.fd = CreateBeside(where.place, path, 0666, opened.temp);
                  opened.place = where.place;
                  break;
          }
          return opened;
      }()) {}

OutputFile::OutputFile(Opened opened)
    : FdSink(opened.fd, opened.path, true),
      place_(opened.place),
      tempPath_(opened.temp),
      truncate_(opened.truncate) {
    opened.fd = -1;
    opened.temp.clear();
}

OutputFile::~OutputFile() {
    if (!committed_ && !tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
    }
}

void OutputFile::Commit() {
    Flush();
    if (tempPath_.empty()) {
        if (truncate_) {
            const off_t end = ::lseek(fd(), 0, SEEK_CUR);
            if (end < 0 || ::ftruncate(fd(), end) != 0 || ::fsync(fd()) != 0) {
                throw FileError(errno, path());
            }
        }
        Close();
        committed_ = true;
        return;
    }
    // The data first, then the name: after a power cut the name holds the old file or the
    // complete new one.
    if (::fsync(fd()) != 0) {
        throw FileError(errno, path());
    }
    Close();
    struct stat st {};
    if (::stat(place_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        // rename() would refuse too, but with a less telling reason.
        throw FileError(EISDIR, path());
    }
    if (::rename(tempPath_.c_str(), place_.c_str()) != 0) {
        throw FileError(errno, path());
    }
    committed_ = true;
    SyncFolderOf(place_);
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace nyanso
