#pragma once

// What the program asks of the desktop: the primary screen's size and the
// application-wide cursor. The window's Qt backend answers from the real desktop;
// headless there is no screen (size 0 x 0) and the cursor is only remembered.

namespace nyanso {

enum class TCursor { crDefault, crHourGlass };

class DesktopBackend {
  public:
    virtual ~DesktopBackend() = default;
    // The primary screen's size in device pixels; 0 when there is no screen.
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    // Sets the cursor that overrides every window of the program (crDefault: none).
    virtual void SetScreenCursor(TCursor cursor) = 0;
};

// Installs a backend and answers the one it replaces; nullptr restores the headless one.
DesktopBackend* SetDesktopBackend(DesktopBackend* backend);
DesktopBackend& Desktop();

// The cursor last set through Desktop(); for tests and headless runs.
TCursor CurrentScreenCursor();

}  // namespace nyanso
