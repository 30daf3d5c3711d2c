/*
 * Builds the window's two fonts from ordered lists of families, so the first installed family is
 * used; the style hint, and fixed pitch for the monospace face, guide the fallback when none is
 * installed. Sizes are in pixels, not points.
 */
#include "ui/Fonts.h"

#include <QStringList>

namespace nyanso {

QFont WindowFont(int pixels) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QFont MonospaceFont(int pixels) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"),
                                 QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace nyanso
