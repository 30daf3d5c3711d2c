#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/ExePath.h"
#include "toolz/INIToolz.h"
#include "toolz/Toolz.h"

namespace nyanso {
namespace {

struct PathCase {
    const char* name;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
    UString exe;
    UString settings;
};

class SettingsPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SettingsPathTest, ReplacesTheFileNamesExtension) {
    EXPECT_EQ(SettingsPathFor(GetParam().exe), GetParam().settings);
}

// Only a dot after the last separator counts: draw.tar.gz loses only .gz, and a dot in a folder
// name is ignored. A leading dot counts too, so .draw becomes .INI. A drive prefix with no
// separator, C:draw, still gets .INI appended.
INSTANTIATE_TEST_SUITE_P(
    Paths, SettingsPathTest,
    ::testing::Values(
        PathCase{"Extension", u"/opt/nyanso/draw.exe", u"/opt/nyanso/draw.INI"},
        PathCase{"NoExtension", u"/opt/nyanso/draw", u"/opt/nyanso/draw.INI"},
        PathCase{"DotInFolderName", u"/home/u/old.tools/draw", u"/home/u/old.tools/draw.INI"},
        PathCase{"OnlyLastDotCounts", u"/a/draw.tar.gz", u"/a/draw.tar.INI"},
        PathCase{"HiddenFile", u"/a/.draw", u"/a/.INI"},
        PathCase{"WindowsPath", u"C:\\Programs\\draw.exe", u"C:\\Programs\\draw.INI"},
        PathCase{"WindowsDotFolder", u"C:\\old.tools\\draw", u"C:\\old.tools\\draw.INI"},
        PathCase{"DriveOnly", u"C:draw", u"C:draw.INI"},
        PathCase{"NonAsciiName", u"/a/f\u00E4rg.bin", u"/a/f\u00E4rg.INI"}),
    [](const auto& info) { return std::string(info.param.name); });

// Depends on the test binary's name containing nyanso_core_tests.
TEST(AppExeNameTest, IsTheRunningExecutablesFullPath) {
    const UString exe = AppExeName();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.front(), u'/');
    EXPECT_NE(exe.find(u"nyanso_core_tests"), UString::npos);
}

// The override lasts only while fake is in scope; afterwards the real path is returned again.
TEST(AppExeNameTest, FollowsTheOverride) {
    {
        ScopedModuleFileName fake(u"/tmp/x/prog");
        EXPECT_EQ(AppExeName(), u"/tmp/x/prog");
    }
    EXPECT_NE(AppExeName(), u"/tmp/x/prog");
}

}  // namespace
}  // namespace nyanso
