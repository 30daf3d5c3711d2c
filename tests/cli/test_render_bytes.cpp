// The streamed renderer gives the very bytes of the window's path: the generator's bitmap
// written by the PNG or BMP writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Render.h"
#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "platform/SysColors.h"
#include "tests/cli/MemorySink.h"
#include "toolz/FormToolz.h"
#include "toolz/GradientRows.h"

namespace nyanso {
namespace {

struct BytesCase {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    TColor start;
    TColor end;
    bool horizontal;
    ImageFormat format;
};

std::string WindowPathBytes(const BytesCase& c) {
    const auto bitmap = CreateGradientBitmap(0, c.width, c.height, c.start, c.end, c.horizontal);
    MemorySink sink;
    if (c.format == ImageFormat::Png) {
        WritePng(sink, *bitmap, c.width, c.height);
    } else {
        WriteBmp(sink, *bitmap);
    }
    return sink.bytes;
}

std::string RendererBytes(const BytesCase& c, std::vector<int>* percents = nullptr) {
    RenderRequest request;
    request.width = c.width;
    request.height = c.height;
    request.startColor = c.start;
    request.endColor = c.end;
    request.horizontal = c.horizontal;
    request.format = c.format;
    MemorySink sink;
    RenderGradient(request, sink, [percents](int p) {
        if (percents != nullptr) {
            percents->push_back(p);
        }
    });
    return sink.bytes;
}

class RenderBytesTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(RenderBytesTest, SameBytesAsTheWindowPath) {
    const std::string expected = WindowPathBytes(GetParam());
    const std::string actual = RendererBytes(GetParam());
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_TRUE(actual == expected);
}

constexpr TColor kBlue = 0x00FF0000;
constexpr TColor kBlack = 0;
constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kOrange = 0x000080FF;
constexpr TColor kTeal = 0x00808000;

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderBytesTest,
    ::testing::Values(
        BytesCase{"OnePixelPng", 1, 1, kBlue, kBlack, true, ImageFormat::Png},
        BytesCase{"OnePixelBmp", 1, 1, kBlue, kBlack, true, ImageFormat::Bmp},
        BytesCase{"ThreeBandsPng", 5, 3, kBlue, kBlack, true, ImageFormat::Png},
        BytesCase{"ThreeBandsBmp", 5, 3, kBlue, kBlack, true, ImageFormat::Bmp},
        BytesCase{"FiveColumnsPng", 5, 4, kBlack, kWhite, false, ImageFormat::Png},
        BytesCase{"FiveColumnsBmp", 5, 4, kBlack, kWhite, false, ImageFormat::Bmp},
        BytesCase{"PaddedRowsBmp", 7, 9, kOrange, kTeal, true, ImageFormat::Bmp},
        BytesCase{"OneColumnVerticalBmp", 1, 6, kOrange, kTeal, false, ImageFormat::Bmp},
        BytesCase{"OneRowHorizontalPng", 9, 1, kOrange, kTeal, true, ImageFormat::Png},
        BytesCase{"ManyIdatChunksHorizontalPng", 1000, 700, kTeal, kOrange, true, ImageFormat::Png},
        BytesCase{"ManyIdatChunksVerticalPng", 1000, 700, kTeal, kOrange, false, ImageFormat::Png},
        BytesCase{"WideVerticalBmp", 1023, 33, kWhite, kBlue, false, ImageFormat::Bmp},
        BytesCase{"TallHorizontalBmp", 3, 1025, kWhite, kBlue, true, ImageFormat::Bmp}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderProgress, ReportsThePercentagesTheGeneratorPosts) {
    const BytesCase nine{"", 4, 9, kBlue, kBlack, true, ImageFormat::Bmp};
    std::vector<int> percents;
    RendererBytes(nine, &percents);
    EXPECT_EQ(percents, (std::vector<int>{0, 12, 25, 38, 50, 62, 75, 88, 100, 100}));

    percents.clear();
    RendererBytes({"", 4, 1, kBlue, kBlack, false, ImageFormat::Png}, &percents);
    EXPECT_EQ(percents, (std::vector<int>{0, 100}));
}

}  // namespace
}  // namespace nyanso
