#pragma once

// Colour values (0x00BBGGRR, or a system colour reference) to and from QColor.

#include <QColor>

#include "platform/Types.h"

namespace nyanso {

// A system colour reference is resolved to its current value.
QColor ToQColor(TColor color);
// A plain colour value of the colour's red, green and blue.
TColor FromQColor(const QColor& color);

}  // namespace nyanso
