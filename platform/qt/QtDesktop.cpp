#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/QtPlatform.h"

namespace nyanso {

namespace {

QScreen* PrimaryScreen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

int DevicePixels(int logical, const QScreen* screen) {
    return static_cast<int>(logical * screen->devicePixelRatio() + 0.5);
}

}  // namespace

int QtDesktopBackend::ScreenWidth() {
    const QScreen* screen = PrimaryScreen();
    return screen != nullptr ? DevicePixels(screen->geometry().width(), screen) : 0;
}

int QtDesktopBackend::ScreenHeight() {
    const QScreen* screen = PrimaryScreen();
    return screen != nullptr ? DevicePixels(screen->geometry().height(), screen) : 0;
}

void QtDesktopBackend::SetScreenCursor(TCursor cursor) {
    // One override of our own at most: setting the wait cursor twice needs one restore.
    if (cursor == TCursor::crHourGlass && !overriding_) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        overriding_ = true;
    } else if (cursor == TCursor::crDefault && overriding_) {
        QGuiApplication::restoreOverrideCursor();
        overriding_ = false;
    }
}

}  // namespace nyanso
