/*
 * Routes desktop queries through a replaceable backend that is headless by default. Desktop()
 * always returns one wrapper, which records each cursor before forwarding it, so
 * CurrentScreenCursor answers with any backend installed.
 */
#include "platform/Desktop.h"

namespace nyanso {

namespace {

TCursor lastCursor = TCursor::crDefault;

class HeadlessDesktop : public DesktopBackend {
  public:
    int ScreenWidth() override { return 0; }
    int ScreenHeight() override { return 0; }
    void SetScreenCursor(TCursor) override {}
};

// Remembers the cursor whichever backend is installed.
class CursorMemo : public DesktopBackend {
  public:
    DesktopBackend* inner = nullptr;
    int ScreenWidth() override { return inner->ScreenWidth(); }
    int ScreenHeight() override { return inner->ScreenHeight(); }
    void SetScreenCursor(TCursor cursor) override {
        lastCursor = cursor;
        inner->SetScreenCursor(cursor);
    }
};

HeadlessDesktop headless;
CursorMemo memo;
DesktopBackend* current = &headless;

}  // namespace

DesktopBackend* SetDesktopBackend(DesktopBackend* backend) {
    DesktopBackend* previous = current;
    current = backend != nullptr ? backend : &headless;
    // The headless default is reported as nullptr, so passing this answer back to
    // SetDesktopBackend restores it.
    return previous == &headless ? nullptr : previous;
}

DesktopBackend& Desktop() {
    // The wrapper is rebound on each call, so it follows whichever backend was installed last.
    memo.inner = current;
    return memo;
}

TCursor CurrentScreenCursor() {
    return lastCursor;
}

}  // namespace nyanso
