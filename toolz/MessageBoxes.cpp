// The program's message boxes, each with a default caption in the current language.

#include "platform/MessageBox.h"
#include "toolz/Toolz.h"

namespace nyanso {

namespace {

void ShowBox(HWND owner, const UString& text, const UString& caption, const UString& defaultCaption,
             unsigned style) {
    // An empty caption takes the language's default, so a box is never shown with a blank caption;
    // the answer of MessageBoxW is not used.
    MessageBoxW(owner, text, caption.empty() ? defaultCaption : caption, style);
}

}  // namespace

// The language is worked out anew on every call.
void ShowInfo(HWND owner, const UString& text, const UString& caption) {
    ShowBox(owner, text, caption, PickText(IsSwedish(), u"Information", u"Information"),
            MB_OK | MB_ICONINFORMATION);
}

void ShowError(HWND owner, const UString& text, const UString& caption) {
    ShowBox(owner, text, caption, PickText(IsSwedish(), u"Fel", u"Error"), MB_OK | MB_ICONERROR);
}

// Uses the information icon, as ShowInfo does; only the default caption tells them apart.
void ShowAbout(HWND owner, const UString& text, const UString& caption) {
    ShowBox(owner, text, caption, PickText(IsSwedish(), u"Om...", u"About..."),
            MB_OK | MB_ICONINFORMATION);
}

}  // namespace nyanso
