/*
 * Answers the screen's width and height in pixels from the platform desktop.
 */
#include "platform/Desktop.h"
#include "toolz/Toolz.h"

namespace nyanso {

std::int32_t ScreenWidthPx() {
    return Desktop().ScreenWidth();
}

std::int32_t ScreenHeightPx() {
    return Desktop().ScreenHeight();
}

}  // namespace nyanso
