/*
 * Colour values to and from QColor, with system references looked up through GetSysColor.
 */
#include "platform/qt/QtColors.h"

#include "platform/SysColors.h"

namespace nyanso {

QColor ToQColor(TColor color) {
    // The low byte is the index: clBtnFace, 0xFF00000F, reads index 15.
    const std::uint32_t value =
        color < 0 ? GetSysColor(color & 0xFF) : static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

TColor FromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    // Alpha is dropped.
    return static_cast<TColor>(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

}  // namespace nyanso
