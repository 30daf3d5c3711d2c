#pragma once

#include <QIcon>

namespace nyanso {

// The application's icon in every size it is drawn in: 16, 24, 32, 48 and 256 pixels.
QIcon AppIcon();

}  // namespace nyanso
