// The streamed renderer gives the very bytes of the window's path: the generator's bitmap
// written by the PNG or BMP writer.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/Render.h"
#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "platform/SysColors.h"
#include "tests/support/MemorySink.h"
#include "tests/support/RecordingMessages.h"
#include "toolz/FormToolz.h"
#include "toolz/GradientRows.h"

namespace nyanso {
namespace {

using testing::MemorySink;

// One parameterized case; its name becomes the gtest test name through the lambda at the end of
// INSTANTIATE_TEST_SUITE_P, so every name must be unique and usable as an identifier.
struct BytesCase {
    const char* name;
    GradientRequest image;
};

// Builds the expected bytes the way the window does. The generator makes the whole bitmap first,
// with window handle 0, and the writer chosen by the request's format then encodes it. Any format
// other than Png goes to the BMP writer. The PNG writer is given width and height outright, while
// the BMP writer takes only the bitmap.
std::string WindowPathBytes(const GradientRequest& image) {
    const auto bitmap = CreateGradientBitmap(0, image);
    MemorySink sink;
    if (image.format == ImageFormat::Png) {
        WritePng(sink, *bitmap, image.width, image.height);
    } else {
        WriteBmp(sink, *bitmap);
    }
    return sink.Text();
}

// Runs the streamed renderer into memory. The callback appends each percentage it receives when
// percents is non-null and drops it otherwise, so the byte tests can pass no vector at all.
std::string RendererBytes(const GradientRequest& image, std::vector<int>* percents = nullptr) {
    MemorySink sink;
    RenderGradient(image, sink, [percents](int p) {
        if (percents != nullptr) {
            percents->push_back(p);
        }
    });
    return sink.Text();
}

class RenderBytesTest : public ::testing::TestWithParam<BytesCase> {};

// The sizes are asserted first, so a length mismatch stops the case with a short message. The
// content is compared with EXPECT_TRUE, so a failure does not print two large byte strings.
TEST_P(RenderBytesTest, SameBytesAsTheWindowPath) {
    const std::string expected = WindowPathBytes(GetParam().image);
    const std::string actual = RendererBytes(GetParam().image);
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_TRUE(actual == expected);
}

// Colours hold red in the lowest byte: in the options tests "#FF8000" reads as 0x000080FF, which
// is kOrange here.
constexpr TColor kBlue = 0x00FF0000;
constexpr TColor kBlack = 0;
constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kOrange = 0x000080FF;
constexpr TColor kTeal = 0x00808000;
constexpr auto kHorizontal = Bands::Horizontal;
constexpr auto kVertical = Bands::Vertical;
constexpr auto kPng = ImageFormat::Png;
constexpr auto kBmp = ImageFormat::Bmp;

// The cases cover both formats in both band directions. They include one-pixel, one-row and
// one-column images, odd widths such as 7, 301 and 1023, heights past 1024, and 1000 x 700 images.
// The last cases add a blend and the dither flag after the format; cases that stop at the format
// leave those fields at the request's defaults.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderBytesTest,
    ::testing::Values(
        BytesCase{"OnePixelPng", {1, 1, kBlue, kBlack, Bands::Horizontal, ImageFormat::Png}},
        BytesCase{"OnePixelBmp", {1, 1, kBlue, kBlack, Bands::Horizontal, ImageFormat::Bmp}},
        BytesCase{"ThreeBandsPng", {5, 3, kBlue, kBlack, Bands::Horizontal, ImageFormat::Png}},
        BytesCase{"ThreeBandsBmp", {5, 3, kBlue, kBlack, Bands::Horizontal, ImageFormat::Bmp}},
        BytesCase{"FiveColumnsPng", {5, 4, kBlack, kWhite, Bands::Vertical, ImageFormat::Png}},
        BytesCase{"FiveColumnsBmp", {5, 4, kBlack, kWhite, Bands::Vertical, ImageFormat::Bmp}},
        BytesCase{"PaddedRowsBmp", {7, 9, kOrange, kTeal, Bands::Horizontal, ImageFormat::Bmp}},
        BytesCase{"OneColumnVerticalBmp",
                  {1, 6, kOrange, kTeal, Bands::Vertical, ImageFormat::Bmp}},
        BytesCase{"OneRowHorizontalPng",
                  {9, 1, kOrange, kTeal, Bands::Horizontal, ImageFormat::Png}},
        BytesCase{"ManyIdatChunksHorizontalPng",
                  {1000, 700, kTeal, kOrange, Bands::Horizontal, ImageFormat::Png}},
        BytesCase{"ManyIdatChunksVerticalPng",
                  {1000, 700, kTeal, kOrange, Bands::Vertical, ImageFormat::Png}},
        BytesCase{"WideVerticalBmp", {1023, 33, kWhite, kBlue, Bands::Vertical, ImageFormat::Bmp}},
        BytesCase{"TallHorizontalBmp",
                  {3, 1025, kWhite, kBlue, Bands::Horizontal, ImageFormat::Bmp}},
        BytesCase{"DitherHorizontalPng",
                  {70, 300, kTeal, kOrange, kHorizontal, kPng, Blend::Srgb, true}},
        BytesCase{"DitherVerticalPng",
                  {1000, 70, kTeal, kOrange, kVertical, kPng, Blend::Srgb, true}},
        BytesCase{"DitherHorizontalBmp",
                  {7, 300, kTeal, kOrange, kHorizontal, kBmp, Blend::Srgb, true}},
        BytesCase{"DitherVerticalBmp",
                  {301, 40, kTeal, kOrange, kVertical, kBmp, Blend::Srgb, true}},
        BytesCase{"LinearHorizontalPng",
                  {9, 200, kBlue, kWhite, kHorizontal, kPng, Blend::Linear, false}},
        BytesCase{"LinearDitherVerticalBmp",
                  {255, 9, kBlue, kWhite, kVertical, kBmp, Blend::Linear, true}},
        BytesCase{"OklabVerticalPng",
                  {255, 9, kOrange, kBlue, kVertical, kPng, Blend::Oklab, false}},
        BytesCase{"OklabDitherHorizontalPng",
                  {33, 1025, kOrange, kBlue, kHorizontal, kPng, Blend::Oklab, true}},
        BytesCase{"OklabDitherOnePixelBmp",
                  {1, 1, kOrange, kBlue, kHorizontal, kBmp, Blend::Oklab, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Depth stays 16 throughout. The first call is refused as a BMP. The second is a PNG with dither
// on and is refused too. The generator is then given an undithered 16-bit PNG and must return an
// empty bitmap.
TEST(RenderRefusals, SixteenBitsAreNeitherBmpNorDitheredNorMadeByTheGenerator) {
    GradientRequest deep{4, 4, kBlue, kBlack, Bands::Horizontal, ImageFormat::Bmp};
    deep.depth = 16;
    MemorySink sink;
    EXPECT_THROW(RenderGradient(deep, sink, ProgressReport()), std::invalid_argument);
    deep.format = ImageFormat::Png;
    deep.dither = true;
    EXPECT_THROW(RenderGradient(deep, sink, ProgressReport()), std::invalid_argument);
    // Neither refused call may have written anything, so the checks must come before any byte
    // reaches the sink.
    EXPECT_TRUE(sink.bytes.empty());
    deep.dither = false;
    EXPECT_TRUE(CreateGradientBitmap(0, deep)->Empty());  // the window makes 8 bits only
}

// The renderer tells its progress line exactly what the generator posts to the window.
TEST(RenderProgress, ReportsThePercentagesTheGeneratorPosts) {
    // The handle given to the generator. What it posts goes to the recording backend installed in
    // the loop, and the wParam of each message carries a percentage.
    constexpr HWND kWindow = 0x1234;
    // The three shapes cover both band directions and heights of 9, 1 and 201.
    for (const GradientRequest& image :
         {GradientRequest{4, 9, kBlue, kBlack, Bands::Horizontal, ImageFormat::Bmp},
          GradientRequest{4, 1, kBlue, kBlack, Bands::Vertical, ImageFormat::Png},
          GradientRequest{2, 201, kBlue, kBlack, Bands::Vertical, ImageFormat::Png}}) {
        // The scope installs the recording backend for this iteration only, so each image starts
        // with no posted messages.
        RecordingMessageBackend messages;
        ScopedMessageBackend scope(&messages);
        CreateGradientBitmap(kWindow, image);
        std::vector<int> posted;
        for (const auto& m : messages.posted()) {
            posted.push_back(static_cast<int>(m.wParam));
        }
        std::vector<int> reported;
        // The same image goes through the renderer. Its percentages must equal the posted wParams
        // in value and order. More than one report is required, so the match shows real progress
        // and not just a final value.
        RendererBytes(image, &reported);
        EXPECT_EQ(reported, posted) << image.width << " x " << image.height;
        EXPECT_GT(reported.size(), 1u);
    }
}

}  // namespace
}  // namespace nyanso
