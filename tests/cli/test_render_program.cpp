// The built nyanso-render run as a script would run it.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MemorySink.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnwritablePaths.h"
#include "toolz/FormToolz.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;
using testing::MemorySink;

using RunResult = testing::ProgramRun;

// Tests the built render program end to end by running it as a child process and checking its exit
// status, its standard output and error, and the files it leaves in a per-test temporary folder.
// The expected image bytes come from building the same gradient in-process and encoding it to
// memory, so any difference in pixels or encoding fails a byte comparison. Successful runs exit 0,
// refused arguments exit 2 with a message, and write failures exit 1. The folder's entry count
// shows that refusals and failures leave no file behind. The locale chooses the language and
// decimal separator of the messages.
class RenderProgramTest : public ::testing::Test {
  protected:
    // Runs the program with the arguments and the locale.
    static RunResult Run(const std::vector<std::string>& args,
                         const std::string& locale = "en_US.UTF-8") {
        // LC_ALL sets the language and decimal separator of the messages, as the Swedish tests
        // show; PATH is fixed so the run does not depend on the caller's.
        return testing::RunProgram(NYANSO_RENDER_PATH, args,
                                   {"LC_ALL=" + locale, "PATH=/usr/bin:/bin"});
    }

    // Refusal and failure tests compare this count to show that no partial or temporary file was
    // left behind.
    std::size_t EntryCount() const { return temp_.EntryCount(); }

    testing::TempFolder temp_{"nyanso-render"};
    // Members are initialized in declaration order, so temp_ must stay declared above dir_ for its
    // path to exist when this copy is taken.
    const fs::path dir_ = temp_.path();
};

// Colours are 0x00BBGGRR, so "#ff8000" on the command line is expected as 0x000080FF; the last
// argument is true for the default horizontal gradient.
std::string WindowPng(std::int32_t w, std::int32_t h, TColor s, TColor e, bool horizontal) {
    const auto bitmap = CreateGradientBitmap(0, w, h, s, e, horizontal);
    MemorySink sink;
    WritePng(sink, *bitmap, w, h);
    return sink.Text();
}

// The BMP writer takes no size, so the dimensions come from the bitmap alone.
std::string WindowBmp(std::int32_t w, std::int32_t h, TColor s, TColor e, bool horizontal) {
    const auto bitmap = CreateGradientBitmap(0, w, h, s, e, horizontal);
    MemorySink sink;
    WriteBmp(sink, *bitmap);
    return sink.Text();
}

// Only the start colour is given; the end defaults to 0 and the direction to horizontal.
TEST_F(RenderProgramTest, WritesThePngAndReportsTheTime) {
    const fs::path out = dir_ / "a.png";
    const RunResult r =
        Run({"--width", "64", "--height", "48", "--start", "#ff8000", out.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(testing::ReadFileBytes(out), WindowPng(64, 48, 0x000080FF, 0, true));
    EXPECT_TRUE(r.out.empty());
    // A 64x48 render is expected to finish in under a second, so the reported time starts "0."
    // under this locale.
    EXPECT_TRUE(r.err.starts_with("Done! That took 0.")) << r.err;
    EXPECT_TRUE(r.err.ends_with(" second(s).\n")) << r.err;
}

TEST_F(RenderProgramTest, SwedishDoneMessageWithTheLocalesComma) {
    const fs::path out = dir_ / "a.bmp";
    const RunResult r = Run({"--width", "5", "--height", "3", out.string()}, "sv_SE.UTF-8");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.starts_with("Klart! Det tog 0,")) << r.err;
    EXPECT_EQ(testing::ReadFileBytes(out), WindowBmp(5, 3, 0x00FF0000, 0, true));
}

TEST_F(RenderProgramTest, QuietPrintsNothing) {
    // No height is given, so the expected image uses the default of 1080 rows; --vertical becomes
    // false for the generator's horizontal flag.
    const RunResult r = Run({"--quiet", "--vertical", "--width", "9", (dir_ / "q.bmp").string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(testing::ReadFileBytes(dir_ / "q.bmp"), WindowBmp(9, 1080, 0x00FF0000, 0, false));
}

TEST_F(RenderProgramTest, StandardOutputCarriesTheImage) {
    // "-" sends the image to standard output, and -q keeps that stream free of anything but the
    // image bytes; the format is PNG unless --format says bmp.
    const RunResult png = Run({"-q", "--width", "30", "--height", "20", "--vertical", "-"});
    EXPECT_EQ(png.status, 0);
    EXPECT_EQ(png.out, WindowPng(30, 20, 0x00FF0000, 0, false));
    const RunResult bmp = Run({"-q", "--format", "bmp", "--width", "3", "--height", "2", "-"});
    EXPECT_EQ(bmp.status, 0);
    EXPECT_EQ(bmp.out, WindowBmp(3, 2, 0x00FF0000, 0, true));
}

TEST_F(RenderProgramTest, ReplacesAnExistingFileWithTheCompleteNewOne) {
    const fs::path out = dir_ / "old.png";
    testing::WriteFileBytes(out, "previous content");
    EXPECT_EQ(Run({"-q", "--width", "4", "--height", "4", out.string()}).status, 0);
    EXPECT_EQ(testing::ReadFileBytes(out), WindowPng(4, 4, 0x00FF0000, 0, true));
    // A single entry shows that the replacement left no temporary file beside the output.
    EXPECT_EQ(EntryCount(), 1u);
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> args;
    const char* firstLine;
};

class RenderRefusalTest : public RenderProgramTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RenderRefusalTest, ExitsWithTwoAndWritesNothing) {
    // Case values are built before any fixture exists, so the "OUT" placeholder is swapped for a
    // path inside this test's folder.
    std::vector<std::string> args = GetParam().args;
    for (std::string& a : args) {
        if (a == "OUT") {
            a = (dir_ / "never.png").string();
        }
    }
    const RunResult r = Run(args);
    EXPECT_EQ(r.status, 2);
    // Only the first line of standard error is compared; when there is no newline, find returns
    // npos and substr takes the whole text.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), GetParam().firstLine);
    // No entries means the refusal came before any output file was created.
    EXPECT_EQ(EntryCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderRefusalTest,
    ::testing::Values(
        RefusalCase{"WidthNotAnInteger",
                    {"--width", "12a", "OUT"},
                    "nyanso-render: Enter an integer for the width."},
        RefusalCase{"HeightOutOfRange",
                    {"--height", "8193", "OUT"},
                    "nyanso-render: Enter a value between 1 and 8192 for the height."},
        RefusalCase{"BadColour",
                    {"--start", "blue", "OUT"},
                    "nyanso-render: --start: expected a colour as #RRGGBB, not \"blue\""},
        RefusalCase{
            "UnknownOption", {"--size", "3", "OUT"}, "nyanso-render: Unknown option: --size"},
        RefusalCase{"MissingOutput", {"--width", "3"}, "nyanso-render: No output file given."},
        RefusalCase{"UnknownBlend",
                    {"--blend", "cmyk", "OUT"},
                    "nyanso-render: --blend: expected srgb, linear or oklab, not \"cmyk\""},
        RefusalCase{"DepthTen",
                    {"--depth", "10", "OUT"},
                    "nyanso-render: --depth: expected 8 or 16, not \"10\""},
        RefusalCase{"SixteenBitsAsBmp",
                    {"--depth", "16", "--format", "bmp", "OUT"},
                    "nyanso-render: --depth 16 needs PNG: a BMP file holds 8 bits per channel."},
        RefusalCase{"DitherWithSixteenBits",
                    {"--depth", "16", "--dither", "OUT"},
                    "nyanso-render: --dither works with 8 bits only, not with --depth 16."},
        RefusalCase{"DepthWithoutValue",
                    {"OUT", "--depth"},
                    "nyanso-render: The option needs a value: --depth"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderProgramTest, SwedishRefusal) {
    // "/SWEDISH" switches the messages to Swedish under the English locale; an empty width counts
    // as not an integer.
    const RunResult r = Run({"/SWEDISH", "--width", "", "x.png"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "nyanso-render: Ange ett heltal för bredden.\n");
}

TEST_F(RenderProgramTest, HelpAndVersionGoToStandardOutput) {
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: nyanso-render [options] OUTPUT\n"));
    const RunResult version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Nyanso 1.50\n");
}

class RenderWriteFailureTest : public RenderProgramTest,
                               public ::testing::WithParamInterface<testing::UnwritablePath> {};

TEST_P(RenderWriteFailureTest, ExitsWithOneNamesTheReasonAndLeavesNoFile) {
    // prepare sets up the unwritable case in dir_ and returns its target. The count is taken
    // afterwards, so only entries made by the program show up.
    const std::string target = GetParam().prepare(dir_, "a.png").string();
    const std::size_t before = EntryCount();
    const RunResult r = Run({"-q", "--width", "8", "--height", "8", target});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "Something went wrong. " + std::string(GetParam().reason) + ": " + target + "\n");
    EXPECT_EQ(EntryCount(), before);
    // When the case placed a plain file, its content must come through the failed run unchanged.
    if (fs::exists(dir_ / testing::kPlainFileName)) {
        EXPECT_EQ(testing::ReadFileBytes(dir_ / testing::kPlainFileName), testing::kPlainFileText);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderWriteFailureTest,
                         ::testing::ValuesIn(testing::UnwritablePaths(
                             {"MissingFolder", "PathThroughAFile", "FolderAtThePath", "NameTooLong",
                              "PathTooLong"})),
                         [](const auto& info) { return info.param.name; });

TEST_F(RenderProgramTest, FullDiskFails) {
    // /dev/full is written in place, never replaced; every write fails with "no space".
    const RunResult r = Run({"-q", "--width", "512", "--height", "512", "/dev/full"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Something went wrong. No space left on device: /dev/full\n");
    // /dev/full must still be a character device afterwards, which shows the program wrote into it
    // in place rather than swapping a regular file in at that path.
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(RenderProgramTest, FullDiskOnStandardOutputFails) {
    // std::system goes through the shell, not RunProgram, so the locale is set in this process and
    // inherited; it stays set for later tests.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    const std::string command = std::string(NYANSO_RENDER_PATH) +
                                " -q --width 512 --height 512 - > /dev/full 2> " +
                                (dir_ / "err").string();
    // The shell sends standard output to /dev/full and standard error to a file, and the message
    // names "standard output" where a path would otherwise go.
    const int status = std::system(command.c_str());
    // A child killed by a signal has no exit status to compare, so the test stops here in that
    // case.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(testing::ReadFileBytes(dir_ / "err"),
              "Something went wrong. No space left on device: standard output\n");
}

}  // namespace
}  // namespace nyanso
