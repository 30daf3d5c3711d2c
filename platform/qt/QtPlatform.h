#pragma once

// The Qt backends of the platform layer, and one call that installs them all.

#include <QSize>
#include <functional>
#include <optional>

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"

namespace nyanso {

// A modal QMessageBox over the owner's widget, one OK button and the style's icon.
class QtMessageBoxBackend : public MessageBoxBackend {
  public:
    void Show(HWND owner, const UString& text, const UString& caption, unsigned style) override;
};

// What is read of the primary screen: its size in Qt's logical pixels with the ratio of
// device pixels to them, and its size in device pixels as the platform itself reports it
// (the X server's output, for one). Under fractional scaling the logical size is rounded,
// so multiplying it back can miss the real size by a pixel.
struct TScreenReading {
    QSize logicalSize;
    qreal ratio = 1.0;
    QSize nativeSize;
};

// The primary screen's reading; nothing without a screen or a graphical application.
std::optional<TScreenReading> ReadPrimaryScreen();

// The size in device pixels: the platform's own where it gives one, else the logical size
// times the ratio, rounded.
QSize DevicePixelSize(const TScreenReading& reading);

// The primary screen's size in device pixels and the application's override cursor.
class QtDesktopBackend : public DesktopBackend {
  public:
    using ScreenSource = std::function<std::optional<TScreenReading>()>;

    // Reads the real primary screen, or the screen `source` gives.
    explicit QtDesktopBackend(ScreenSource source = ReadPrimaryScreen);

    int ScreenWidth() override;
    int ScreenHeight() override;
    void SetScreenCursor(TCursor cursor) override;

  private:
    ScreenSource source_;
    bool overriding_ = false;
};

// QFileDialog and QColorDialog, modal over the owner's widget.
class QtDialogBackend : public DialogBackend {
  public:
    bool RunSaveDialog(HWND owner, TSaveDialog& dialog) override;
    bool RunColorDialog(HWND owner, TColorDialog& dialog) override;
};

// System colours from the application's palette (button face: QPalette::Button).
void InstallQtSysColors();

// Installs every Qt backend: messages, message boxes, dialogs, desktop, system colours.
// Needs a QApplication.
void InstallQtPlatform();

}  // namespace nyanso
