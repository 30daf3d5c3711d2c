// The window's painted decoration with the designed geometry, pixel by pixel: the dark
// frame round the progress bar, or with "/LINES" the grooved frame, the etched lines and
// the sunken progress bar.

#include <map>
#include <utility>

#include "WindowFixture.h"
#include "tests/support/PixelCanvas.h"

namespace nyanso::uitest {
namespace {

// The canvas is built with this colour as its last argument. Every pixel outside the expected map
// must still read this colour after painting, so PaintDecoration may draw only the designed
// pixels.
constexpr TColor kUntouched = 0x0A0B0C;

using PixelMap = std::map<std::pair<int, int>, TColor>;

// Both ends are included. A later call overwrites earlier entries at shared pixels, which is how
// the corners get decided.
void Row(PixelMap& m, int y, int x0, int x1, TColor c) {
    for (int x = x0; x <= x1; ++x) {
        m[{x, y}] = c;
    }
}

void Column(PixelMap& m, int x, int y0, int y1, TColor c) {
    for (int y = y0; y <= y1; ++y) {
        m[{x, y}] = c;
    }
}

// The pixels as the design lays them out, drawn in the window's order so that later
// lines cover earlier ones at the corners.
PixelMap FramePixels(TColor frame) {
    // A 200 x 26 rectangle from (24, 208) to (223, 233), all in one colour, so the drawing order
    // does not change the result here.
    PixelMap m;
    Row(m, 208, 24, 223, frame);
    Column(m, 24, 208, 233, frame);
    Row(m, 233, 24, 223, frame);
    Column(m, 223, 208, 233, frame);
    return m;
}

// At a shared corner the later line wins. For example, (240, 8) is first set dark by the top row
// and then light by the right column, which matches what the shown-window test checks.
PixelMap LinesPixels(TColor light, TColor dark) {
    PixelMap m;
    Row(m, 8, 8, 240, dark);  // outer bevel, sunken
    Column(m, 8, 8, 296, dark);
    Row(m, 296, 8, 240, light);
    Column(m, 240, 8, 296, light);
    Row(m, 9, 9, 239, light);  // inner bevel, raised
    Column(m, 9, 9, 295, light);
    Row(m, 295, 9, 239, dark);
    Column(m, 239, 9, 295, dark);
    // Each etched line is a dark row with a light row just below it, 200 pixels long. The rows at
    // 200 and 201 stay clear of the progress bevel, which starts at 208.
    for (const int y : {72, 160, 200, 240}) {  // etched lines
        Row(m, y, 24, 223, dark);
        Row(m, y + 1, 24, 223, light);
    }
    // Top and left are dark, bottom and right light. At (223, 208) the light right column comes
    // after the dark top row, so that corner ends up light.
    Row(m, 208, 24, 223, dark);  // progress bevel, sunken
    Column(m, 24, 208, 233, dark);
    Row(m, 233, 24, 223, light);
    Column(m, 223, 208, 233, light);
    return m;
}

// switches are handed to SetSwitches before the window opens, and face is the value returned for
// COLOR_BTNFACE. expected holds every pixel the decoration must draw.
struct DecorationCase {
    std::string name;
    std::vector<UString> switches;
    std::uint32_t face;
    PixelMap expected;
};

class Decoration : public WindowTest, public ::testing::WithParamInterface<DecorationCase> {};

TEST_P(Decoration, EveryPixelOfTheClientAreaIsAsDesigned) {
    const DecorationCase& c = GetParam();
    SetSwitches(c.switches);
    const std::uint32_t face = c.face;
    // Only the button-face index gets the case's colour; every other system colour reads as 0.
    // face is captured by value.
    SetSysColorSource([face](int index) { return index == COLOR_BTNFACE ? face : 0u; });
    TfrmMain& form = Open();
    TPixelCanvas canvas(form.ClientArea()->width(), form.ClientArea()->height(), form.Color,
                        kUntouched);
    form.PaintDecoration(canvas);

    // The designed client size is 249 x 305. The loops below walk exactly these bounds.
    ASSERT_EQ(canvas.ClientWidth(), 249);
    ASSERT_EQ(canvas.ClientHeight(), 305);
    // Every mismatch is counted, but only the first ten are reported, which keeps a fully wrong
    // picture from flooding the output. The final check catches the rest.
    int wrong = 0;
    for (int y = 0; y < 305; ++y) {
        for (int x = 0; x < 249; ++x) {
            const auto found = c.expected.find({x, y});
            const TColor want = found != c.expected.end() ? found->second : kUntouched;
            if (canvas.Pixel(x, y) != want && ++wrong <= 10) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                              << canvas.Pixel(x, y) << ", expected " << want;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// In these cases the frame is 40 below the face in each channel (240 gives 200, 250 gives 210).
// With /LINES the dark line is 15 below the face and the light line is white. The switch is
// matched without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Decoration,
    ::testing::Values(
        DecorationCase{"FrameOnFace240", {}, 0xF0F0F0, FramePixels(0xC8C8C8)},
        DecorationCase{"FrameOnNearWhite", {}, 0xFAFAFA, FramePixels(0xD2D2D2)},
        DecorationCase{"LinesOnFace240", {u"/LINES"}, 0xF0F0F0, LinesPixels(0xFFFFFF, 0xE1E1E1)},
        DecorationCase{"LinesOnNearWhite", {u"/LINES"}, 0xFAFAFA, LinesPixels(0xFFFFFF, 0xEBEBEB)},
        DecorationCase{
            "LinesSwitchInLowerCase", {u"/lines"}, 0xF0F0F0, LinesPixels(0xFFFFFF, 0xE1E1E1)}),
    [](const auto& info) { return info.param.name; });

// The same routines through QPainter on the shown window.
TEST_F(WindowTest, TheWindowPaintsTheFrameOnItsClientArea) {
    TfrmMain& form = OpenShown();
    const QImage shown = form.ClientArea()->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(249, 305));
    // Grey 200 is the frame colour for a face of 240 in the cases above.
    const QColor frame(200, 200, 200);
    // FramePixels is used here only for its coordinates; the colour passed in is ignored.
    for (const auto& [pixel, colour] : FramePixels(0)) {
        ASSERT_EQ(shown.pixelColor(pixel.first, pixel.second), frame)
            << pixel.first << ", " << pixel.second;
    }
    // These two pixels lie just outside opposite corners of the frame, so the frame must not spill
    // past its rectangle.
    EXPECT_NE(shown.pixelColor(23, 207), frame);
    EXPECT_NE(shown.pixelColor(224, 234), frame);
}

TEST_F(WindowTest, WithLinesTheWindowPaintsTheGroove) {
    SetSwitches({u"/LINES"});
    TfrmMain& form = OpenShown();
    const QImage shown = form.ClientArea()->grab().toImage();
    const QColor light(255, 255, 255);
    // Dark 225 is the line colour for a face of 240 in the parameterised cases.
    const QColor dark(225, 225, 225);
    EXPECT_EQ(shown.pixelColor(8, 8), dark);
    EXPECT_EQ(shown.pixelColor(240, 8), light);
    EXPECT_EQ(shown.pixelColor(9, 9), light);
    EXPECT_EQ(shown.pixelColor(239, 9), dark);
    EXPECT_EQ(shown.pixelColor(100, 72), dark);
    EXPECT_EQ(shown.pixelColor(100, 73), light);
    EXPECT_EQ(shown.pixelColor(24, 208), dark);
    EXPECT_EQ(shown.pixelColor(223, 233), light);
}

}  // namespace
}  // namespace nyanso::uitest
