/*
 * Makes system colours follow the Qt application palette, falling back to the built-in table.
 */
#include <QApplication>
#include <QPalette>
#include <array>

#include "platform/SysColors.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtPlatform.h"

namespace nyanso {

namespace {

std::uint32_t ValueOf(const QColor& color) {
    return static_cast<std::uint32_t>(FromQColor(color));
}

}  // namespace

void InstallQtSysColors() {
    // The colours the palette has no role for keep their built-in values.
    SetSysColorSource({});
    // The table is copied after the source is reset, so a second install copies the built-in
    // values rather than the palette ones.
    std::array<std::uint32_t, 31> builtIn{};
    for (std::size_t i = 0; i < builtIn.size(); ++i) {
        builtIn[i] = GetSysColor(static_cast<int>(i));
    }
    // The palette is read on each call, so palette changes show without installing again.
    SetSysColorSource([builtIn](int index) -> std::uint32_t {
        const QPalette palette = QApplication::palette();
        switch (index) {
            // Window background comes from Base, the palette's role for content areas.
            case 5:  // window
                return ValueOf(palette.color(QPalette::Base));
            case 8:  // window text
                return ValueOf(palette.color(QPalette::WindowText));
            case 13:  // highlight
                return ValueOf(palette.color(QPalette::Highlight));
            case 14:  // highlight text
                return ValueOf(palette.color(QPalette::HighlightedText));
            case COLOR_BTNFACE:
                return ValueOf(palette.color(QPalette::Button));
            case 18:  // button text
                return ValueOf(palette.color(QPalette::ButtonText));
            default:
                // Indexes outside 0 to 30 answer black.
                if (index < 0 || index >= static_cast<int>(builtIn.size())) {
                    return 0;
                }
                return builtIn[static_cast<std::size_t>(index)];
        }
    });
}

}  // namespace nyanso
