/*
 * Loads one embedded PNG resource per size, named by its pixel size, into a single QIcon.
 */
#include "ui/AppIcon.h"

namespace nyanso {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 256}) {
        icon.addFile(QStringLiteral(":/nyanso/nyanso-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace nyanso
