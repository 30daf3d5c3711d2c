// The decoration's line drawing: end points left out, the corner rule of bevels, frames
// touching their control, etched companions, and colours derived from the window colour.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tests/support/PixelCanvas.h"
#include "toolz/FormToolz.h"

namespace nyanso {
namespace {

// Four distinct colours, so every pixel check can tell the background, the pen and the two bevel
// shades apart.
constexpr TColor kBackground = 0x123456;
constexpr TColor kPen = 0x0000FF;
constexpr TColor kLight = 0xEEEEEE;
constexpr TColor kDark = 0x222222;

// Walks the client area row by row and collects each pixel equal to the colour. A set compares
// without regard to order, so a test only has to name which pixels changed.
std::set<std::pair<int, int>> PixelsOf(const TPixelCanvas& canvas, TColor color) {
    std::set<std::pair<int, int>> result;
    for (int y = 0; y < canvas.ClientHeight(); ++y) {
        for (int x = 0; x < canvas.ClientWidth(); ++x) {
            if (canvas.Pixel(x, y) == color) {
                result.insert({x, y});
            }
        }
    }
    return result;
}

// One line to draw from (x0, y0) to (x1, y1), and the exact set of pixels the pen must leave.
struct LineCase {
    std::string name;
    int x0, y0, x1, y1;
    std::set<std::pair<int, int>> pixels;
};

class LineTo : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTo, CoversStartUpToButNotIncludingTheEnd) {
    const LineCase& c = GetParam();
    // Both canvas colours are the background, so every pen-coloured pixel afterwards came from the
    // line.
    TPixelCanvas canvas(12, 12, kBackground, kBackground);
    canvas.SetPenColor(kPen);
    canvas.MoveTo(c.x0, c.y0);
    canvas.LineTo(c.x1, c.y1);
    EXPECT_EQ(PixelsOf(canvas, kPen), c.pixels);
}

// Every expected set keeps the start and drops the end point. For example, RightwardRow from (2,
// 3) to (6, 3) covers x 2..5, and LeftwardRow keeps (6, 3) but not (2, 3). A zero-length line
// paints nothing, not even its start. ClippedAtTheEdge paints x 9..11 on the 12-wide canvas, and x
// 12 and 13 fall outside it.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTo,
    ::testing::Values(LineCase{"RightwardRow", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
                      LineCase{"LeftwardRow", 6, 3, 2, 3, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
                      LineCase{"DownwardColumn", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
                      LineCase{"UpwardColumn", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
                      LineCase{"Diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
                      LineCase{"ZeroLengthDrawsNothing", 5, 5, 5, 5, {}},
                      LineCase{"ClippedAtTheEdge", 9, 0, 14, 0, {{9, 0}, {10, 0}, {11, 0}}}),
    [](const auto& info) { return info.param.name; });

TEST(LineTo, MovesTheCurrentPositionToTheEnd) {
    TPixelCanvas canvas(10, 10, kBackground, kBackground);
    canvas.SetPenColor(kPen);
    canvas.MoveTo(1, 1);
    canvas.LineTo(4, 1);
    // The end point left out by the first line is painted as the start of the second, while (4, 3)
    // is again left out.
    canvas.LineTo(4, 3);  // continues from (4, 1), which the first line left out
    EXPECT_EQ(PixelsOf(canvas, kPen),
              (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}}));
}

// The outline of a rectangle: which colour each of its four corners and edges took.
struct Outline {
    // Eight samples of one rectangle: its four corner pixels and the middle pixel of each edge.
    TColor topLeft, topRight, bottomLeft, bottomRight, top, left, bottom, right;
};

// Edge middles use integer halves. For example, left 2 and right 17 give x 9, and top 2 and bottom
// 11 give y 6.
Outline OutlineAt(const TPixelCanvas& c, int left, int top, int right, int bottom) {
    return {c.Pixel(left, top),
            c.Pixel(right, top),
            c.Pixel(left, bottom),
            c.Pixel(right, bottom),
            c.Pixel((left + right) / 2, top),
            c.Pixel(left, (top + bottom) / 2),
            c.Pixel((left + right) / 2, bottom),
            c.Pixel(right, (top + bottom) / 2)};
}

// The corner rule: the first colour owns the top-left corner and the top and left edges. The
// second colour owns the other three corners, including top-right and bottom-left, and the bottom
// and right edges.
void ExpectBevel(const Outline& o, TColor first, TColor second) {
    EXPECT_EQ(o.topLeft, first);
    EXPECT_EQ(o.top, first);
    EXPECT_EQ(o.left, first);
    EXPECT_EQ(o.topRight, second);
    EXPECT_EQ(o.bottomLeft, second);
    EXPECT_EQ(o.bottomRight, second);
    EXPECT_EQ(o.bottom, second);
    EXPECT_EQ(o.right, second);
}

TEST(DrawFormBevel, RaisedIsLightAtTopLeftAndDarkAtTheOtherCorners) {
    TPixelCanvas canvas(20, 14, kBackground, kBackground);
    // Offset 2 on a 20×14 canvas puts the outline at (2, 2)..(17, 11), which is 19 − 2 and 13 − 2.
    // Only the outline is drawn: (1, 1) and (18, 12) outside it and (5, 5) inside it stay
    // background.
    DrawFormBevel(canvas, true, 2, kLight, kDark);
    ExpectBevel(OutlineAt(canvas, 2, 2, 17, 11), kLight, kDark);
    EXPECT_EQ(canvas.Pixel(1, 1), kBackground);
    EXPECT_EQ(canvas.Pixel(18, 12), kBackground);
    EXPECT_EQ(canvas.Pixel(5, 5), kBackground);
}

TEST(DrawFormBevel, SunkenSwapsTheColours) {
    TPixelCanvas canvas(20, 14, kBackground, kBackground);
    // Offset 0 puts the outline on the canvas's outermost pixels, (0, 0)..(19, 13), and the false
    // flag gives the dark shade the top-left.
    DrawFormBevel(canvas, false, 0, kLight, kDark);
    ExpectBevel(OutlineAt(canvas, 0, 0, 19, 13), kDark, kLight);
}

TEST(DrawControlFrame, TouchesTheControlFromOutsideAtOffsetZero) {
    TPixelCanvas canvas(20, 20, kBackground, kBackground);
    // The rectangle is x, y, width, height, so the last covered pixel is x + width − 1 and y +
    // height − 1.
    const TControlBounds control{5, 6, 8, 4};  // covers x 5..12, y 6..9
    DrawControlFrame(canvas, control, kPen, 0);
    // At offset 0 the frame lies one pixel outside the control, at (4, 5)..(13, 10).
    ExpectBevel(OutlineAt(canvas, 4, 5, 13, 10), kPen, kPen);
    // The top and bottom rows take 10 pixels each (x 4..13), and the side columns 4 each (y 6..9,
    // corners already counted), so 28 in all.
    EXPECT_EQ(PixelsOf(canvas, kPen).size(), 2u * 10u + 2u * 4u);
    // The control's own corner pixels stay untouched.
    EXPECT_EQ(canvas.Pixel(5, 6), kBackground);
    EXPECT_EQ(canvas.Pixel(12, 9), kBackground);
}

TEST(DrawControlBevel, OffsetMovesTheRectangleOutwardsAndKeepsTheCornerRule) {
    TPixelCanvas canvas(24, 24, kBackground, kBackground);
    // The control covers x 8..13 and y 8..12.
    const TControlBounds control{8, 8, 6, 5};
    DrawControlBevel(canvas, control, true, 2, kLight, kDark);
    // Offset 2 moves the outline two pixels beyond the touching frame: (8 − 1 − 2, 8 − 1 − 2) to
    // (13 + 1 + 2, 12 + 1 + 2).
    ExpectBevel(OutlineAt(canvas, 5, 5, 16, 15), kLight, kDark);
    DrawControlBevel(canvas, control, false, 0, kLight, kDark);
    // Offset 0 gives the touching rectangle (7, 7)..(14, 13), inside the first outline, so the
    // sunken colours can be read without overlap.
    ExpectBevel(OutlineAt(canvas, 7, 7, 14, 13), kDark, kLight);
}

TEST(DrawEtchedLine, PutsTheLightLineBelowOrToTheRight) {
    TPixelCanvas canvas(12, 12, kBackground, kBackground);
    // With true the horizontal line is dark on y 2 for x 1..5, leaving out the end, and its light
    // companion lies one row lower.
    DrawEtchedLine(canvas, 1, 2, 6, 2, true, kLight, kDark);
    // With false the vertical line is dark on x 9 for y 1..4, and its light companion lies one
    // column to the right.
    DrawEtchedLine(canvas, 9, 1, 9, 5, false, kLight, kDark);
    EXPECT_EQ(PixelsOf(canvas, kDark),
              (std::set<std::pair<int, int>>{
                  {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {9, 1}, {9, 2}, {9, 3}, {9, 4}}));
    EXPECT_EQ(PixelsOf(canvas, kLight),
              (std::set<std::pair<int, int>>{
                  {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {10, 1}, {10, 2}, {10, 3}, {10, 4}}));
}

// A window colour and the light and dark shades expected from it.
struct AmountCase {
    std::string name;
    TColor window;
    TColor light;
    TColor dark;
};

class DerivedColours : public ::testing::TestWithParam<AmountCase> {};

TEST_P(DerivedColours, LightAndDarkComeFromTheWindowColour) {
    const AmountCase& c = GetParam();
    // The window colour is the canvas's first colour. The calls below take an amount of 15 instead
    // of explicit shades.
    TPixelCanvas canvas(30, 30, c.window, kBackground);
    FormBevel(canvas, true, 0, 15);
    ControlBevel(canvas, TControlBounds{10, 10, 5, 5}, true, 0, 15);
    EtchedLine(canvas, 3, 25, 8, 25, true, 15);
    // (0, 0) and (29, 29) are the form bevel's corners. (9, 9) and (15, 15) are the corners of the
    // frame around the control covering 10..14. y 25 and y 26 are the etched line and its
    // companion.
    EXPECT_EQ(canvas.Pixel(0, 0), c.light);
    EXPECT_EQ(canvas.Pixel(29, 29), c.dark);
    EXPECT_EQ(canvas.Pixel(9, 9), c.light);
    EXPECT_EQ(canvas.Pixel(15, 15), c.dark);
    EXPECT_EQ(canvas.Pixel(4, 25), c.dark);
    EXPECT_EQ(canvas.Pixel(4, 26), c.light);
}

// Each channel moves by 15 and is clamped to 0..255. ButtonFace240 gives 240 + 15 = 255 and 240 −
// 15 = 225 (0xE1). NearWhite gives 0xFA + 15, clamped to 0xFF, and 0xFA − 15 = 0xEB. NearBlack
// raises 05, 0A and 00 to 14, 19 and 0F, but clamps every dark channel to 0. ChannelsApart shows
// that each channel clamps on its own: F8 stops at FF while 10 and 80 rise by 15.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DerivedColours,
    ::testing::Values(AmountCase{"ButtonFace240", 0xF0F0F0, 0xFFFFFF, 0xE1E1E1},
                      AmountCase{"NearWhiteStopsAt255", 0xFAFAFA, 0xFFFFFF, 0xEBEBEB},
                      AmountCase{"NearBlackStopsAt0", 0x050A00, 0x14190F, 0x000000},
                      AmountCase{"ChannelsApart", 0x1080F8, 0x1F8FFF, 0x0171E9}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nyanso
