// The routines that only hand over to the platform: the message pump, the busy cursor, the
// screen's size and the executable's path.

#include "platform/Desktop.h"
#include "platform/ExePath.h"
#include "platform/Messages.h"
#include "toolz/FormToolz.h"
#include "toolz/Toolz.h"

namespace nyanso {

void PumpMessages() {
    ProcessMessages();
}

void BusyCursorOn() {
    Desktop().SetScreenCursor(TCursor::crHourGlass);
}

void BusyCursorOff() {
    Desktop().SetScreenCursor(TCursor::crDefault);
}

std::int32_t ScreenWidthPx() {
    return Desktop().ScreenWidth();
}

std::int32_t ScreenHeightPx() {
    return Desktop().ScreenHeight();
}

UString AppExeName() {
    return ModuleFileName();
}

}  // namespace nyanso
