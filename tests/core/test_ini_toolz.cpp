/*
 * Drives the settings functions end to end against a real folder. Each IniRead and IniWrite call
 * finds its file from the executable's path, so the fixture points that path into a fresh
 * temporary folder. Strings are stored as four hexadecimal digits per UTF-16 unit, while integers
 * and booleans are stored as plain decimal. A write must keep the rest of the file and leave no
 * temporary file behind. Where the file cannot be written, the write is dropped without error and
 * reads answer their defaults.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "platform/ExePath.h"
#include "platform/TextConvert.h"
#include "tests/support/TempFolder.h"
#include "toolz/INIToolz.h"
#include "toolz/Toolz.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;

// Every test gets its own folder, with the executable's path pointed into it so that the
// settings file is dir/nyanso.INI.
class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override { PointExeAt(dir_ / "nyanso"); }
    // Ends the path override before the temporary folder is removed.
    void TearDown() override { exe_.reset(); }

    // The previous override is destroyed before the next is made, so only one ScopedModuleFileName
    // exists at a time.
    void PointExeAt(const fs::path& exe) {
        exe_.reset();
        exe_ = std::make_unique<ScopedModuleFileName>(FromUtf8(exe.string()));
    }
    fs::path SettingsFile() const { return dir_ / "nyanso.INI"; }

    std::size_t EntryCount() const { return temp_.EntryCount(); }

    testing::TempFolder temp_{"nyanso-ini"};
    const fs::path dir_ = temp_.path();
    std::unique_ptr<ScopedModuleFileName> exe_;
};

TEST_F(SettingsFileTest, WithoutFileReadsAnswerTheirDefaults) {
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"1920");
    EXPECT_EQ(IniReadInteger(u"Main", u"Format", 0), 0);
    EXPECT_TRUE(IniReadBool(u"Main", u"Horizontal", true));
    EXPECT_FALSE(IniReadBool(u"Main", u"Horizontal", false));
    EXPECT_FALSE(fs::exists(SettingsFile()));
}

TEST_F(SettingsFileTest, FirstWriteCreatesTheFileWithTheEncodedText) {
    IniWriteString(u"Main", u"Width", u"800");
    // Each UTF-16 unit of "800" becomes four hexadecimal digits: 0038, 0030, 0030.
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()), "[Main]\nWidth=003800300030\n");
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"800");
    EXPECT_EQ(EntryCount(), 1u);  // no temporary file left behind
}

TEST_F(SettingsFileTest, TheSixKeysOfAWholeRun) {
    IniWriteString(u"Main", u"Width", u"1920");
    IniWriteString(u"Main", u"Height", u"1080");
    IniWriteString(u"Main", u"StartColor", u"#0000FF");
    IniWriteString(u"Main", u"EndColor", u"#000000");
    IniWriteInteger(u"Main", u"Format", 0);
    // Only strings are encoded: Format and Horizontal appear as 0 and 1. Keys keep the order in
    // which they were first written.
    IniWriteBool(u"Main", u"Horizontal", true);
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()),
              "[Main]\n"
              "Width=0031003900320030\n"
              "Height=0031003000380030\n"
              "StartColor=0023003000300030003000460046\n"
              "EndColor=0023003000300030003000300030\n"
              "Format=0\n"
              "Horizontal=1\n");
}

TEST_F(SettingsFileTest, EmptyTextIsAnsweredAsEmptyNotAsDefault) {
    IniWriteString(u"Main", u"Width", u"");
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()), "[Main]\nWidth=\n");
    // An empty stored value is still a present key, so the default 1920 is not used.
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"");
}

TEST_F(SettingsFileTest, IntegersAndBooleansAreWrittenAsPlainDecimal) {
    IniWriteInteger(u"Main", u"Format", -1);
    IniWriteBool(u"Main", u"On", true);
    IniWriteBool(u"Main", u"Off", false);
    IniWriteInteger(u"Main", u"Min", INT32_MIN);
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()),
              "[Main]\nFormat=-1\nOn=1\nOff=0\nMin=-2147483648\n");
    EXPECT_EQ(IniReadInteger(u"Main", u"Format", 5), -1);
    EXPECT_EQ(IniReadInteger(u"Main", u"Min", 5), INT32_MIN);
    EXPECT_TRUE(IniReadBool(u"Main", u"On", false));
    EXPECT_FALSE(IniReadBool(u"Main", u"Off", true));
}

// 511 units need 511 × 4 = 2044 digits, which are kept in full.
TEST_F(SettingsFileTest, TextOf511UnitsComesBackWhole) {
    UString text;
    for (int i = 0; i < 511; ++i) {
        text += static_cast<char16_t>(0x4E00 + i);
    }
    IniWriteString(u"Main", u"Long", text);
    EXPECT_EQ(IniReadString(u"Main", u"Long", u""), text);
}

TEST_F(SettingsFileTest, TextOf512UnitsIsCutAt2047Digits) {
    IniWriteString(u"Main", u"Long", UString(512, u'A'));
    // 512 units need 2048 digits. After the cut, 511 whole groups remain plus 004, the first three
    // digits of the 0041 for A, and that partial group decodes as U+0004.
    EXPECT_EQ(IniReadString(u"Main", u"Long", u""), UString(511, u'A') + u'\u0004');
}

TEST_F(SettingsFileTest, SurrogatePairRoundTrips) {
    const UString text = u"x\U0001F600y";
    IniWriteString(u"Main", u"Emoji", text);
    EXPECT_EQ(IniReadString(u"Main", u"Emoji", u""), text);
}

TEST_F(SettingsFileTest, DamagedEncodedValueIsDecodedGroupByGroup) {
    testing::WriteFileBytes(SettingsFile(), "[Main]\nWidth=1920\nHeight=0031003\n");
    // Hand-written text is read four digits per unit, so 1920 is U+1920. In 0031003 the leftover
    // 003 becomes U+0003.
    EXPECT_EQ(IniReadString(u"Main", u"Width", u""), u"\u1920");
    EXPECT_EQ(IniReadString(u"Main", u"Height", u""), u"1\u0003");
}

TEST_F(SettingsFileTest, WriteKeepsOtherSectionsCommentsAndKeys) {
    const std::string before =
        "; written by hand\r\n"
        "[Other]\r\n"
        "Name=value\r\n"
        "\r\n"
        "[Main]\r\n"
        "Width=0031\r\n"
        "# another comment\r\n"
        "Unknown=kept\r\n"
        "\r\n"
        "[Last]\r\n"
        "Z=1\r\n";
    testing::WriteFileBytes(SettingsFile(), before);
    IniWriteString(u"Main", u"Width", u"800");
    IniWriteInteger(u"Main", u"Format", 1);
    // The new key Format goes after the last line of [Main], before its blank line. CRLF endings,
    // comments, unknown keys and other sections stay byte for byte.
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()),
              "; written by hand\r\n"
              "[Other]\r\n"
              "Name=value\r\n"
              "\r\n"
              "[Main]\r\n"
              "Width=003800300030\r\n"
              "# another comment\r\n"
              "Unknown=kept\r\n"
              "Format=1\r\n"
              "\r\n"
              "[Last]\r\n"
              "Z=1\r\n");
}

TEST_F(SettingsFileTest, SectionAndKeyNamesIgnoreLetterCase) {
    testing::WriteFileBytes(SettingsFile(), "[MAIN]\nwidth=0039\n");
    EXPECT_EQ(IniReadString(u"Main", u"Width", u""), u"9");
    IniWriteString(u"Main", u"Width", u"8");
    // The existing spelling of the section and key is kept when the value is rewritten.
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()), "[MAIN]\nwidth=0038\n");
}

TEST_F(SettingsFileTest, ExecutableWithoutExtensionInDottedFolder) {
    fs::create_directories(dir_ / "old.tools");
    PointExeAt(dir_ / "old.tools" / "draw");
    IniWriteBool(u"Main", u"Horizontal", true);
    // Only the file name gains .INI, so the dot in old.tools is left alone and draw becomes
    // draw.INI.
    EXPECT_EQ(testing::ReadFileBytes(dir_ / "old.tools" / "draw.INI"), "[Main]\nHorizontal=1\n");
}

TEST_F(SettingsFileTest, PathLongerThan260CharactersWorks) {
    const fs::path deep = dir_ / std::string(120, 'a') / std::string(120, 'b') / "folder";
    fs::create_directories(deep);
    PointExeAt(deep / "nyanso.bin");
    // Guards that the path really exceeds 260 characters, so the test cannot pass on a shorter
    // one.
    ASSERT_GT(SettingsPathFor(AppExeName()).size(), 260u);
    IniWriteInteger(u"Main", u"Format", 1);
    EXPECT_EQ(testing::ReadFileBytes(deep / "nyanso.INI"), "[Main]\nFormat=1\n");
    EXPECT_EQ(IniReadInteger(u"Main", u"Format", 0), 1);
}

TEST_F(SettingsFileTest, FolderWhereTheFileShouldBeDropsWritesSilently) {
    fs::create_directories(SettingsFile());
    IniWriteString(u"Main", u"Width", u"800");
    IniWriteInteger(u"Main", u"Format", 1);
    EXPECT_TRUE(fs::is_directory(SettingsFile()));
    EXPECT_TRUE(fs::is_empty(SettingsFile()));
    // The folder in the way is the only entry, so no temporary file was left.
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"1920");
    EXPECT_EQ(IniReadInteger(u"Main", u"Format", 7), 7);
}

TEST_F(SettingsFileTest, MissingFolderDropsWritesSilently) {
    PointExeAt(dir_ / "gone" / "nyanso");
    IniWriteString(u"Main", u"Width", u"800");
    // The missing folder is not created to hold the file.
    EXPECT_FALSE(fs::exists(dir_ / "gone"));
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"1920");
}

TEST_F(SettingsFileTest, PathThroughARegularFileDropsWritesSilently) {
    testing::WriteFileBytes(dir_ / "file", "data");
    PointExeAt(dir_ / "file" / "nyanso");
    IniWriteBool(u"Main", u"Horizontal", true);
    // The regular file standing where a folder is needed keeps its contents.
    EXPECT_EQ(testing::ReadFileBytes(dir_ / "file"), "data");
    EXPECT_TRUE(IniReadBool(u"Main", u"Horizontal", true));
}

TEST_F(SettingsFileTest, UnknownExecutablePathDropsWritesAndReadsDefaults) {
    PointExeAt("");
    IniWriteString(u"Main", u"Width", u"800");
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"1920");
    // With an empty executable path nothing at all is created.
    EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(SettingsFileTest, NameTheFormatCannotHoldIsDroppedAndFileKept) {
    testing::WriteFileBytes(SettingsFile(), "[Main]\nA=1\n");
    IniWriteString(u"Main", u"Bad=Key", u"x");
    IniWriteInteger(u"Main", u"Line\nBreak", 1);
    // A key containing = or a line break cannot be stored as a name, so both writes are dropped
    // and the file stays exactly as it was.
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()), "[Main]\nA=1\n");
}

TEST_F(SettingsFileTest, ReadOnlyFileIsLeftUnchanged) {
    testing::WriteFileBytes(SettingsFile(), "[Main]\nWidth=0031\n");
    fs::permissions(SettingsFile(), fs::perms::owner_read | fs::perms::group_read);
    IniWriteString(u"Main", u"Width", u"800");
    IniWriteBool(u"Main", u"Horizontal", true);
    // Both the change to Width and the new key Horizontal are dropped. The old 0031 still reads
    // back as 1.
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()), "[Main]\nWidth=0031\n");
    EXPECT_EQ(IniReadString(u"Main", u"Width", u""), u"1");
}

TEST_F(SettingsFileTest, PipeAtTheSettingsPathNeitherBlocksNorIsReplaced) {
    ASSERT_EQ(::mkfifo(SettingsFile().c_str(), 0666), 0);
    // Reading must return rather than wait for a writer on the pipe, and it answers the default.
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"1920");
    IniWriteString(u"Main", u"Width", u"800");
    EXPECT_TRUE(fs::is_fifo(SettingsFile()));
    // The pipe stays in place and no temporary file is left beside it.
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SettingsFileTest, ReplacedFileKeepsItsPermissions) {
    testing::WriteFileBytes(SettingsFile(), "[Main]\nA=1\n");
    fs::permissions(SettingsFile(), fs::perms::owner_read | fs::perms::owner_write);
    IniWriteInteger(u"Main", u"A", 2);
    EXPECT_EQ(testing::ReadFileBytes(SettingsFile()), "[Main]\nA=2\n");
    // The rewritten file keeps exactly owner read and write.
    EXPECT_EQ(fs::status(SettingsFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsFileTest, LinkedSettingsFileStaysALink) {
    fs::create_directories(dir_ / "real");
    testing::WriteFileBytes(dir_ / "real" / "settings.ini", "[Main]\nA=1\n");
    fs::create_symlink(dir_ / "real" / "settings.ini", SettingsFile());
    IniWriteInteger(u"Main", u"A", 2);
    // The write reaches the link's target, and the link itself is not replaced by a plain file.
    EXPECT_TRUE(fs::is_symlink(SettingsFile()));
    EXPECT_EQ(testing::ReadFileBytes(dir_ / "real" / "settings.ini"), "[Main]\nA=2\n");
}

// Readings of hand-written values.
struct ReadingCase {
    const char* name;
    friend void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }
    const char* stored;  // nullptr: no such key
    std::int32_t integer;
    // Expected IniReadBool results for a true default and a false default. They differ only where
    // the stored text is not an integer.
    bool boolWithTrueDefault;
    bool boolWithFalseDefault;
};

class SettingsReadingTest : public SettingsFileTest,
                            public ::testing::WithParamInterface<ReadingCase> {};

constexpr std::int32_t kDefault = 77;

TEST_P(SettingsReadingTest, IntegerAndBoolean) {
    const ReadingCase& c = GetParam();
    if (c.stored != nullptr) {
        // Values are written as raw text, not digit groups, because integer and boolean reads
        // parse plain decimal or hexadecimal.
        testing::WriteFileBytes(SettingsFile(), std::string("[Main]\nValue=") + c.stored + "\n");
    }
    EXPECT_EQ(IniReadInteger(u"Main", u"Value", kDefault), c.integer);
    EXPECT_EQ(IniReadBool(u"Main", u"Value", true), c.boolWithTrueDefault);
    EXPECT_EQ(IniReadBool(u"Main", u"Value", false), c.boolWithFalseDefault);
}

// Any integer other than 0 reads as true, and 0 reads as false. Text that is not a 32-bit integer,
// an empty value or a missing key gives 77 and the boolean default.
INSTANTIATE_TEST_SUITE_P(Values, SettingsReadingTest,
                         ::testing::Values(ReadingCase{"One", "1", 1, true, true},
                                           ReadingCase{"Two", "2", 2, true, true},
                                           ReadingCase{"Zero", "0", 0, false, false},
                                           ReadingCase{"MinusOne", "-1", -1, true, true},
                                           ReadingCase{"HexZeroX", "0x1F", 31, true, true},
                                           ReadingCase{"HexDollar", "$1F", 31, true, true},
                                           ReadingCase{"HexZero", "0x0", 0, false, false},
                                           ReadingCase{"Fraction", "1.0", kDefault, true, false},
                                           ReadingCase{"Word", "one", kDefault, true, false},
                                           ReadingCase{"Yes", "yes", kDefault, true, false},
                                           ReadingCase{"Empty", "", kDefault, true, false},
                                           ReadingCase{"OutOfRange", "2147483648", kDefault, true,
                                                       false},
                                           ReadingCase{"Absent", nullptr, kDefault, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nyanso
