// The busy cursor and the screen size go through the desktop backend.

#include <gtest/gtest.h>

#include "platform/Desktop.h"
#include "toolz/FormToolz.h"
#include "toolz/Toolz.h"

namespace nyanso {
namespace {

// Reports the screen size from two plain fields the test sets, and records every cursor it is
// given, in call order.
class FakeDesktop : public DesktopBackend {
  public:
    int width = 0;
    int height = 0;
    int ScreenWidth() override { return width; }
    int ScreenHeight() override { return height; }
    void SetScreenCursor(TCursor cursor) override { cursors.push_back(cursor); }
    std::vector<TCursor> cursors;
};

class DesktopRoutines : public ::testing::Test {
  protected:
    // The previous backend is kept and put back in TearDown, so later tests do not see the fake.
    void SetUp() override { previous_ = SetDesktopBackend(&desktop_); }
    void TearDown() override { SetDesktopBackend(previous_); }
    FakeDesktop desktop_;

  private:
    DesktopBackend* previous_ = nullptr;
};

TEST_F(DesktopRoutines, BusyCursorSetsTheHourglassAndTheDefaultBack) {
    BusyCursorOn();
    EXPECT_EQ(CurrentScreenCursor(), TCursor::crHourGlass);
    BusyCursorOff();
    EXPECT_EQ(CurrentScreenCursor(), TCursor::crDefault);
    // Each of the two calls reaches the backend exactly once, in order.
    EXPECT_EQ(desktop_.cursors, (std::vector<TCursor>{TCursor::crHourGlass, TCursor::crDefault}));
}

TEST_F(DesktopRoutines, ScreenSizeIsThePrimaryScreensPixels) {
    desktop_.width = 1920;
    desktop_.height = 1080;
    EXPECT_EQ(ScreenWidthPx(), 1920);
    EXPECT_EQ(ScreenHeightPx(), 1080);
}

// No fixture installs the fake here, so the size comes from the backend in place by default, which
// the test expects to report zero.
TEST(ScreenSize, IsZeroWithoutAScreen) {
    EXPECT_EQ(ScreenWidthPx(), 0);
    EXPECT_EQ(ScreenHeightPx(), 0);
}

}  // namespace
}  // namespace nyanso
