#pragma once

// The Qt backends of the platform layer, and one call that installs them all.

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"

namespace nyanso {

// A modal QMessageBox over the owner's widget, one OK button and the style's icon.
class QtMessageBoxBackend : public MessageBoxBackend {
  public:
    void Show(HWND owner, const UString& text, const UString& caption, unsigned style) override;
};

// The primary screen's size in device pixels and the application's override cursor.
class QtDesktopBackend : public DesktopBackend {
  public:
    int ScreenWidth() override;
    int ScreenHeight() override;
    void SetScreenCursor(TCursor cursor) override;

  private:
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
