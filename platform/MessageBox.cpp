/*
 * Sends every message box to one replaceable backend. That backend starts as one that writes
 * "Caption: text" lines to standard error; SetMessageBoxBackend swaps it, and MessageBoxW calls
 * whichever is installed.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <string>

#include "platform/TextConvert.h"

namespace nyanso {

namespace {

// Without a window the box becomes a line on standard error: "Caption: text".
class StderrMessageBox : public MessageBoxBackend {
  public:
    void Show(HWND, const UString& text, const UString& caption, unsigned) override {
        const std::string line = ToUtf8(caption) + ": " + ToUtf8(text) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    }
};

StderrMessageBox headless;
MessageBoxBackend* current = &headless;

}  // namespace

void MessageBoxW(HWND owner, const UString& text, const UString& caption, unsigned style) {
    current->Show(owner, text, caption, style);
}

MessageBoxBackend* SetMessageBoxBackend(MessageBoxBackend* backend) {
    MessageBoxBackend* previous = current;
    current = backend != nullptr ? backend : &headless;
    // The built-in headless backend is never handed out, so a caller who reinstalls the answer
    // gets it back through the nullptr case.
    return previous == &headless ? nullptr : previous;
}

}  // namespace nyanso
