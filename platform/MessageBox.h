#pragma once

#include "platform/Types.h"

namespace nyanso {

// Message box styles: one OK button with an icon.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONINFORMATION = 0x40;

// How message boxes are shown. The window's Qt backend shows a modal box over the owner;
// headless, the caption and the text go to standard error; tests record them.
class MessageBoxBackend {
  public:
    virtual ~MessageBoxBackend() = default;
    // Shows the box and returns when it has been closed.
    virtual void Show(HWND owner, const UString& text, const UString& caption, unsigned style) = 0;
};

// Shows a message box with one OK button, modal to `owner`.
void MessageBoxW(HWND owner, const UString& text, const UString& caption, unsigned style);

// Installs a backend and answers the one it replaces; nullptr restores the headless one.
MessageBoxBackend* SetMessageBoxBackend(MessageBoxBackend* backend);

}  // namespace nyanso
