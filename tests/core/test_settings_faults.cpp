// The settings file under the faults it meets in use: edited by hand into odd shapes,
// grown huge, filled with binary noise, and written by two running copies at once.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/ExePath.h"
#include "platform/ProfileFile.h"
#include "platform/TextConvert.h"
#include "tests/support/TempFolder.h"
#include "toolz/INIToolz.h"
#include "toolz/Toolz.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class SettingsFaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        exe_ = std::make_unique<ScopedModuleFileName>(FromUtf8((dir_ / "nyanso").string()));
    }
    void TearDown() override { exe_.reset(); }
    fs::path SettingsFile() const { return dir_ / "nyanso.INI"; }
    std::size_t EntryCount() const { return temp_.EntryCount(); }

    testing::TempFolder temp_{"nyanso-settings-faults"};
    const fs::path dir_ = temp_.path();
    std::unique_ptr<ScopedModuleFileName> exe_;
};

// ---- Files edited by hand: the window's whole round of reads and writes -----------------

struct HandEditedCase {
    const char* name;
    friend void PrintTo(const HandEditedCase& c, std::ostream* os) { *os << c.name; }
    std::string before;
    UString width;  // what the window reads for Width and Height (defaults 1920 and 1080)
    UString height;
    std::int32_t format;  // and for Format (default 0)
    std::string after;    // the file after the window writes 640, 480, format 1
};

class HandEditedSettingsTest : public SettingsFaultTest,
                               public ::testing::WithParamInterface<HandEditedCase> {};

TEST_P(HandEditedSettingsTest, ReadsWhatIsThereAndWritesOnlyItsKeys) {
    const HandEditedCase& c = GetParam();
    testing::WriteFileBytes(SettingsFile(), c.before);
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), c.width);
    EXPECT_EQ(IniReadString(u"Main", u"Height", u"1080"), c.height);
    EXPECT_EQ(IniReadInteger(u"Main", u"Format", 0), c.format);
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()), c.before);  // reading changes nothing

    IniWriteString(u"Main", u"Width", u"640");
    IniWriteString(u"Main", u"Height", u"480");
    IniWriteInteger(u"Main", u"Format", 1);
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()), c.after);
    EXPECT_EQ(IniReadString(u"Main", u"Width", u""), u"640");
    EXPECT_EQ(IniReadString(u"Main", u"Height", u""), u"480");
    EXPECT_EQ(IniReadInteger(u"Main", u"Format", 0), 1);
    EXPECT_EQ(EntryCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HandEditedSettingsTest,
    ::testing::Values(
        HandEditedCase{"CrLfAndByteOrderMark", "\xEF\xBB\xBF[Main]\r\nWidth=0038\r\n; mine\r\n",
                       u"8", u"1080", 0,
                       "\xEF\xBB\xBF[Main]\r\nWidth=003600340030\r\nHeight=003400380030\r\n"
                       "Format=1\r\n; mine\r\n"},
        HandEditedCase{"SectionRepeated",
                       "[Main]\nWidth=0031\n[Other]\nHeight=0039\n[main]\nHeight=0032\n", u"1",
                       u"2", 0,
                       "[Main]\nWidth=003600340030\nFormat=1\n[Other]\nHeight=0039\n[main]\n"
                       "Height=003400380030\n"},
        HandEditedCase{"KeyRepeated", "[Main]\nFormat=$1F\nFORMAT=0\nformat=x\n", u"1920", u"1080",
                       31,
                       "[Main]\nFormat=1\nFORMAT=0\nformat=x\nWidth=003600340030\n"
                       "Height=003400380030\n"},
        HandEditedCase{"LinesWithoutEquals", "[Main]\nWidth\nHeight 0039\nFormat=2\n", u"1920",
                       u"1080", 2,
                       "[Main]\nWidth\nHeight 0039\nFormat=1\nWidth=003600340030\n"
                       "Height=003400380030\n"},
        HandEditedCase{"BinaryNoise",
                       "\x00\x01\xFF\xFE\x80\n[Main]\nWidth=0037\x00\n\xC3\x28=\x00\n"s,
                       UString(u"7\0", 2), u"1080", 0,
                       "\x00\x01\xFF\xFE\x80\n[Main]\nWidth=003600340030\n"
                       "\xC3\x28=\x00\nHeight=003400380030\nFormat=1\n"s},
        HandEditedCase{"NoLineEndAtAll", "[Main]", u"1920", u"1080", 0,
                       "[Main]\nWidth=003600340030\nHeight=003400380030\nFormat=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A file grown huge ------------------------------------------------------------------

TEST_F(SettingsFaultTest, HugeFileIsReadAsNoSettingsAndNeverReplaced) {
    // Beyond what any settings file holds: taken for something else and left alone.
    std::string huge = "[Main]\nWidth=0031\n";
    huge.append(kProfileFileLimit, ';');
    huge += "\n";
    testing::WriteFileBytes(SettingsFile(), huge);
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"1920");
    EXPECT_EQ(IniReadInteger(u"Main", u"Format", 5), 5);
    IniWriteString(u"Main", u"Width", u"640");
    IniWriteBool(u"Main", u"Horizontal", false);
    EXPECT_EQ(fs::file_size(SettingsFile()), huge.size());
    EXPECT_TRUE(testing::ReadFileBytes(SettingsFile()) == huge);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SettingsFaultTest, LargeFileWithinTheLimitIsReadAndKept) {
    std::string large;
    for (int i = 0; i < 100000; ++i) {
        large += "; a long note written by hand, line " + std::to_string(i) + "\n";
    }
    large += "[Main]\nWidth=0031\n";
    testing::WriteFileBytes(SettingsFile(), large);
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"1");
    IniWriteString(u"Main", u"Width", u"2");
    EXPECT_TRUE(testing::ReadFileBytes(SettingsFile()) ==
                large.substr(0, large.size() - 5) + "0032\n");
}

// ---- Two copies of the program writing at the same moment -------------------------------

// Runs `work` in a child process; answers the child's exit status.
template <typename Work>
pid_t StartChild(Work work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int status = 0;
        try {
            work();
        } catch (...) {
            status = 3;
        }
        ::_exit(status);
    }
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

constexpr int kRounds = 15;
const std::vector<UString> kSharedKeys = {u"Width", u"Height", u"StartColor", u"EndColor"};

// What copy `who` writes in `round`: the six keys the window writes, and a key of its own.
void WriteRound(char16_t who, int round) {
    const UString tag = UString(1, who) + IntToText(round);
    for (const UString& key : kSharedKeys) {
        IniWriteString(u"Main", key, tag);
    }
    IniWriteInteger(u"Main", u"Format", who == u'A' ? round : -round);
    IniWriteBool(u"Main", u"Horizontal", who == u'A');
    IniWriteInteger(u"Main", UString(u"Last") + who, round);
}

TEST_F(SettingsFaultTest, TwoCopiesWritingAtOnceLeaveAWellFormedFileWithTheirValues) {
    const pid_t a = StartChild([] {
        for (int round = 1; round <= kRounds; ++round) {
            WriteRound(u'A', round);
        }
    });
    const pid_t b = StartChild([] {
        for (int round = 1; round <= kRounds; ++round) {
            WriteRound(u'B', round);
        }
    });
    // Meanwhile every read sees a complete file: each key present, with a value written.
    const auto running = [](pid_t pid) {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    };
    while (running(a) || running(b)) {
        const UString width = IniReadString(u"Main", u"Width", u"none");
        const UString who = width.substr(0, 1);
        ASSERT_TRUE(width == u"none" || who == u"A" || who == u"B") << ToUtf8(width);
    }
    ASSERT_EQ(WaitFor(a), 0);
    ASSERT_EQ(WaitFor(b), 0);

    // One section, every key once, and no line but the seven keys.
    const std::string content = testing::ReadFileBytes(SettingsFile());
    std::multiset<std::string> names;
    for (std::size_t pos = 0; pos < content.size();) {
        const std::size_t end = content.find('\n', pos);
        ASSERT_NE(end, std::string::npos) << "the last line is cut off";
        const std::string line = content.substr(pos, end - pos);
        names.insert(line.substr(0, line.find('=')));
        pos = end + 1;
    }
    EXPECT_EQ(names,
              (std::multiset<std::string>{"[Main]", "Width", "Height", "StartColor", "EndColor",
                                          "Format", "Horizontal", "LastA", "LastB"}))
        << content;

    // Every write is kept: each copy's own key holds its last round, and each shared key
    // the last round of one of the copies.
    EXPECT_EQ(IniReadInteger(u"Main", u"LastA", 0), kRounds) << content;
    EXPECT_EQ(IniReadInteger(u"Main", u"LastB", 0), kRounds) << content;
    const UString lastA = u"A" + IntToText(kRounds);
    const UString lastB = u"B" + IntToText(kRounds);
    for (const UString& key : kSharedKeys) {
        const UString value = IniReadString(u"Main", key, u"");
        EXPECT_TRUE(value == lastA || value == lastB) << ToUtf8(key) << "=" << ToUtf8(value);
    }
    const std::int32_t format = IniReadInteger(u"Main", u"Format", 0);
    EXPECT_TRUE(format == kRounds || format == -kRounds) << format;
    EXPECT_EQ(EntryCount(), 1u);  // no temporary file left behind
}

}  // namespace
}  // namespace nyanso
