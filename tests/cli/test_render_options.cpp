/*
 * Checks the render tool's command-line parser. ParseRenderArgs turns a list of argument strings
 * into a ParsedArgs whose action is Render, Refuse, Help or Version. Accepted cases compare each
 * field of the parsed request with one built by Request. Refused cases compare the UTF-16 message,
 * converted to UTF-8, and whether the usage text goes with it. English messages are forced in
 * SetUp, while the Swedish tests put /SWEDISH both on a scoped process command line and in the
 * arguments; the usage and version texts are checked directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/RenderOptions.h"
#include "platform/CommandLine.h"
#include "platform/TextConvert.h"

namespace nyanso {
namespace {

struct AcceptCase {
    const char* name;
    std::vector<std::string> args;
    RenderRequest expected;
};

// Builds the expected request. Its defaults (not quiet, sRGB blend, no dither, 8 bits) are the
// parser's own defaults, as the accepted cases that omit those options show. BandsFor turns the
// horizontal flag into the bands value.
RenderRequest Request(std::int32_t w, std::int32_t h, TColor start, TColor end, bool horizontal,
                      ImageFormat format, std::string output, bool quiet = false,
                      Blend blend = Blend::Srgb, bool dither = false, int depth = 8) {
    RenderRequest r;
    r.image = {w, h, start, end, BandsFor(horizontal), format, blend, dither, depth};
    r.output = std::move(output);
    r.quiet = quiet;
    return r;
}

class AcceptTest : public ::testing::TestWithParam<AcceptCase> {};

// Parsing must reach Render, and the refusal message is printed when it does not. Fields are
// compared one by one, so a failure names the field that differs.
TEST_P(AcceptTest, ReadsTheRequest) {
    const ParsedArgs parsed = ParseRenderArgs(GetParam().args);
    ASSERT_EQ(parsed.action, RenderAction::Render) << ToUtf8(parsed.message);
    const RenderRequest& got = parsed.request;
    const RenderRequest& want = GetParam().expected;
    EXPECT_EQ(got.image.width, want.image.width);
    EXPECT_EQ(got.image.height, want.image.height);
    EXPECT_EQ(got.image.startColor, want.image.startColor);
    EXPECT_EQ(got.image.endColor, want.image.endColor);
    EXPECT_EQ(got.image.bands, want.image.bands);
    EXPECT_EQ(got.image.format, want.image.format);
    EXPECT_EQ(got.output, want.output);
    EXPECT_EQ(got.quiet, want.quiet);
    EXPECT_EQ(got.image.blend, want.image.blend);
    EXPECT_EQ(got.image.dither, want.image.dither);
    EXPECT_EQ(got.image.depth, want.image.depth);
}

// Unless options say otherwise, the parser starts at this blue and ends at 0, as the expected
// requests show.
constexpr TColor kBlue = 0x00FF0000;
constexpr auto Png = ImageFormat::Png;
constexpr auto Bmp = ImageFormat::Bmp;

// The cases show the parser's rules. Defaults are 1920 x 1080, horizontal, PNG. The format comes
// from the output's extension in any case, but only from the last path component, so
// "dir.bmp/picture" stays PNG. --format overrides the extension. "-" means standard output. Slash
// language switches are skipped wherever they stand. "--" makes the next argument the output even
// when it starts with dashes. Leading zeros are allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptTest,
    ::testing::Values(
        AcceptCase{"DefaultsForEverythingButTheOutput",
                   {"out.png"},
                   Request(1920, 1080, kBlue, 0, true, Png, "out.png")},
        AcceptCase{"AllOptionsSpaceSeparated",
                   {"--width", "640", "--height", "480", "--start", "#FF8000", "--end", "#00ff7f",
                    "--vertical", "--format", "bmp", "--quiet", "x.png"},
                   Request(640, 480, 0x000080FF, 0x007FFF00, false, Bmp, "x.png", true)},
        AcceptCase{"ValuesAfterAnEqualsSign",
                   {"--width=8192", "--height=1", "--format=PNG", "a.bmp"},
                   Request(8192, 1, kBlue, 0, true, Png, "a.bmp")},
        AcceptCase{"LeadingZerosAccepted",
                   {"--width", "0100", "o"},
                   Request(100, 1080, kBlue, 0, true, Png, "o")},
        AcceptCase{"BmpFromTheExtensionInAnyCase",
                   {"dir.v2/Pic.BmP"},
                   Request(1920, 1080, kBlue, 0, true, Bmp, "dir.v2/Pic.BmP")},
        AcceptCase{"DotInAFolderIsNoExtension",
                   {"dir.bmp/picture"},
                   Request(1920, 1080, kBlue, 0, true, Png, "dir.bmp/picture")},
        AcceptCase{"DashIsStandardOutput",
                   {"--format", "bmp", "-"},
                   Request(1920, 1080, kBlue, 0, true, Bmp, "-")},
        AcceptCase{"LanguageSwitchesArePassedOver",
                   {"/swedish", "o.png", "/ENGLISH"},
                   Request(1920, 1080, kBlue, 0, true, Png, "o.png")},
        AcceptCase{"DoubleDashEndsTheOptions",
                   {"--", "--odd-name.bmp"},
                   Request(1920, 1080, kBlue, 0, true, Bmp, "--odd-name.bmp")},
        AcceptCase{"BlendInAnyCaseAndDither",
                   {"--blend", "OKLab", "--dither", "o.png"},
                   Request(1920, 1080, kBlue, 0, true, Png, "o.png", false, Blend::Oklab, true, 8)},
        AcceptCase{
            "LinearBlendSixteenBitsAfterEqualsSigns",
            {"--blend=linear", "--depth=16", "deep.png"},
            Request(1920, 1080, kBlue, 0, true, Png, "deep.png", false, Blend::Linear, false, 16)},
        AcceptCase{
            "SixteenBitsForAPngNamedLikeABmp",
            {"--depth", "16", "--format", "png", "odd.bmp"},
            Request(1920, 1080, kBlue, 0, true, Png, "odd.bmp", false, Blend::Srgb, false, 16)},
        AcceptCase{"DitheredBmpWithEightBitsSaidOutright",
                   {"--depth", "8", "--dither", "--blend", "srgb", "d.bmp"},
                   Request(1920, 1080, kBlue, 0, true, Bmp, "d.bmp", false, Blend::Srgb, true, 8)}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected message is UTF-16. usage is true when the refusal comes with the usage text: for
// mistakes in the shape of the command line, such as an unknown option, a missing or unwanted
// value, or no output or two outputs. It is false for bad values.
struct RefuseCase {
    const char* name;
    std::vector<std::string> args;
    const char16_t* message;
    bool usage;
};

class RefuseTest : public ::testing::TestWithParam<RefuseCase> {
  protected:
    // The final 1 lets setenv overwrite LC_ALL, so the English texts below match whatever locale
    // the environment had.
    void SetUp() override { setenv("LC_ALL", "en_US.UTF-8", 1); }
};

// Action, message and usage flag must all match.
TEST_P(RefuseTest, RefusesWithAClearMessage) {
    const ParsedArgs parsed = ParseRenderArgs(GetParam().args);
    EXPECT_EQ(parsed.action, RenderAction::Refuse);
    EXPECT_EQ(ToUtf8(parsed.message), ToUtf8(GetParam().message));
    EXPECT_EQ(parsed.usage, GetParam().usage);
}

// These cases fix the order of checks. Width is checked before height, and every text check comes
// before any range check, so a zero width with an empty height reports the height. Integers are
// plain digits, with no blank, sign or letters; eleven digits count as out of range, not as bad
// text. A colour is "#" and exactly six hex digits. Depth is the literal text 8 or 16. Sixteen
// bits needs PNG whether BMP came from --format or the extension, and dither is refused with 16
// bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefuseTest,
    ::testing::Values(
        RefuseCase{"EmptyWidth", {"--width", "", "o"}, u"Enter an integer for the width.", false},
        RefuseCase{
            "EmptyOutputName", {"--width", "3", ""}, u"The output file name is empty.", true},
        RefuseCase{
            "EmptyOutputNameAfterDashes", {"--", ""}, u"The output file name is empty.", true},
        RefuseCase{
            "LettersInWidth", {"--width", "12a", "o"}, u"Enter an integer for the width.", false},
        RefuseCase{"BlankBeforeHeight",
                   {"--height", " 12", "o"},
                   u"Enter an integer for the height.",
                   false},
        RefuseCase{"WidthBeforeHeight",
                   {"--width", "x", "--height", "y", "o"},
                   u"Enter an integer for the width.",
                   false},
        RefuseCase{"TextChecksBeforeRangeChecks",
                   {"--width", "0", "--height", "", "o"},
                   u"Enter an integer for the height.",
                   false},
        RefuseCase{"ZeroWidth",
                   {"--width", "0", "o"},
                   u"Enter a value between 1 and 8192 for the width.",
                   false},
        RefuseCase{"HeightAboveTheLimit",
                   {"--height", "8193", "o"},
                   u"Enter a value between 1 and 8192 for the height.",
                   false},
        RefuseCase{"ElevenDigits",
                   {"--width", "99999999999", "o"},
                   u"Enter a value between 1 and 8192 for the width.",
                   false},
        RefuseCase{"ColourWithoutHash",
                   {"--start", "0000FF", "o"},
                   u"--start: expected a colour as #RRGGBB, not \"0000FF\"",
                   false},
        RefuseCase{"ColourWithBadDigits",
                   {"--end", "#GG00FF", "o"},
                   u"--end: expected a colour as #RRGGBB, not \"#GG00FF\"",
                   false},
        RefuseCase{"ColourTooLong",
                   {"--end=#0000FF ", "o"},
                   u"--end: expected a colour as #RRGGBB, not \"#0000FF \"",
                   false},
        RefuseCase{"UnknownFormat",
                   {"--format", "gif", "o"},
                   u"--format: expected png or bmp, not \"gif\"",
                   false},
        RefuseCase{"UnknownOption", {"--colour", "o"}, u"Unknown option: --colour", true},
        RefuseCase{"MissingValue", {"o", "--width"}, u"The option needs a value: --width", true},
        RefuseCase{
            "ValueOnAFlag", {"--quiet=yes", "o"}, u"The option takes no value: --quiet", true},
        RefuseCase{"NoOutput", {"--width", "10"}, u"No output file given.", true},
        RefuseCase{"UnknownBlend",
                   {"--blend", "hsv", "o"},
                   u"--blend: expected srgb, linear or oklab, not \"hsv\"",
                   false},
        RefuseCase{
            "BlendWithoutValue", {"o", "--blend"}, u"The option needs a value: --blend", true},
        RefuseCase{
            "DepthTwelve", {"--depth", "12", "o"}, u"--depth: expected 8 or 16, not \"12\"", false},
        RefuseCase{"DepthWithSign",
                   {"--depth=+16", "o"},
                   u"--depth: expected 8 or 16, not \"+16\"",
                   false},
        RefuseCase{
            "DepthWithoutValue", {"o", "--depth"}, u"The option needs a value: --depth", true},
        RefuseCase{
            "ValueOnDither", {"--dither=on", "o"}, u"The option takes no value: --dither", true},
        RefuseCase{"SixteenBitsWithBmpFormat",
                   {"--depth", "16", "--format", "bmp", "o.png"},
                   u"--depth 16 needs PNG: a BMP file holds 8 bits per channel.",
                   false},
        RefuseCase{"SixteenBitsWithBmpExtension",
                   {"--depth", "16", "o.BMP"},
                   u"--depth 16 needs PNG: a BMP file holds 8 bits per channel.",
                   false},
        RefuseCase{"DitherWithSixteenBits",
                   {"--dither", "--depth", "16", "o.png"},
                   u"--dither works with 8 bits only, not with --depth 16.",
                   false},
        RefuseCase{"TwoOutputs",
                   {"a.png", "b.png"},
                   u"Only one output file can be given: \"b.png\"",
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// The switch is given both to the scoped process command line and in the arguments, and the range
// refusal then comes in Swedish.
TEST(RenderOptions, RefusalsFollowTheSwedishSwitch) {
    ScopedCommandLine swedish({u"/SWEDISH"});
    const ParsedArgs parsed = ParseRenderArgs({"/SWEDISH", "--width", "0", "o"});
    EXPECT_EQ(ToUtf8(parsed.message), "Ange ett värde mellan 1 och 8192 för bredden.");
}

// Each refusal for --blend, for --depth and for the two 16-bit rules has its own Swedish text.
TEST(RenderOptions, NewRefusalsFollowTheSwedishSwitch) {
    ScopedCommandLine swedish({u"/SWEDISH"});
    EXPECT_EQ(ToUtf8(ParseRenderArgs({"/SWEDISH", "--blend", "x", "o"}).message),
              "--blend: ange srgb, linear eller oklab, inte \"x\"");
    EXPECT_EQ(ToUtf8(ParseRenderArgs({"/SWEDISH", "--depth", "4", "o"}).message),
              "--depth: ange 8 eller 16, inte \"4\"");
    EXPECT_EQ(ToUtf8(ParseRenderArgs({"/SWEDISH", "--depth", "16", "o.bmp"}).message),
              "--depth 16 kräver PNG: en BMP-fil rymmer 8 bitar per kanal.");
    EXPECT_EQ(ToUtf8(ParseRenderArgs({"/SWEDISH", "--dither", "--depth", "16", "o"}).message),
              "--dither fungerar bara med 8 bitar, inte med --depth 16.");
}

// The usage must name each option with its values and show an example command for each. The space
// after "--dither" requires that text to be followed by a space somewhere in the usage.
TEST(RenderOptions, UsageDescribesTheNewOptionsWithAnExampleEach) {
    const std::string usage = RenderUsage();
    for (const char* text :
         {"--blend srgb|linear|oklab", "--dither ", "--depth 8|16", "nyanso-render --blend oklab",
          "nyanso-render --dither", "nyanso-render --depth 16"}) {
        EXPECT_NE(usage.find(text), std::string::npos) << text;
    }
}

// --help wins over an invalid width and needs no output file. --version alone is enough, and the
// version text must match exactly, trailing newline included.
TEST(RenderOptions, HelpAndVersionNeedNoOutputAndNoValidSize) {
    EXPECT_EQ(ParseRenderArgs({"--width", "0", "--help"}).action, RenderAction::Help);
    EXPECT_EQ(ParseRenderArgs({"--version"}).action, RenderAction::Version);
    EXPECT_EQ(RenderVersion(), "Nyanso 1.50\n");
}

}  // namespace
}  // namespace nyanso
