/*
 * Sets the screen cursor to the hourglass (On) or to the default cursor (Off); Off restores the
 * default, not an earlier cursor.
 */
#include "platform/Desktop.h"
#include "toolz/FormToolz.h"

namespace nyanso {

void BusyCursorOn() {
    Desktop().SetScreenCursor(TCursor::crHourGlass);
}

void BusyCursorOff() {
    Desktop().SetScreenCursor(TCursor::crDefault);
}

}  // namespace nyanso
