/*
 * Reads the primary screen for the desktop backend and keeps the wait cursor as one application
 * override. QtDesktopBackend reads through its source again on every size query, so width and
 * height come from separate readings.
 */
#include <qpa/qplatformscreen.h>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/QtPlatform.h"

namespace nyanso {

std::optional<TScreenReading> ReadPrimaryScreen() {
    // A QCoreApplication alone has no screens, so it gives no reading.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::nullopt;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    TScreenReading reading{screen->geometry().size(), screen->devicePixelRatio(), {}};
    // The platform's screen knows its geometry in device pixels, before Qt scales it.
    if (const QPlatformScreen* platform = screen->handle()) {
        reading.nativeSize = platform->geometry().size();
    }
    return reading;
}

// The native size is preferred because rounding can be off: a logical 1707 at ratio 1.5 gives
// 2560.5, which qRound makes 2561.
QSize DevicePixelSize(const TScreenReading& reading) {
    if (!reading.nativeSize.isEmpty()) {
        return reading.nativeSize;
    }
    return {qRound(reading.logicalSize.width() * reading.ratio),
            qRound(reading.logicalSize.height() * reading.ratio)};
}

QtDesktopBackend::QtDesktopBackend(ScreenSource source) : source_(std::move(source)) {}

int QtDesktopBackend::ScreenWidth() {
    const std::optional<TScreenReading> reading = source_();
    // Answers 0 when there is no screen or graphical application.
    return reading ? DevicePixelSize(*reading).width() : 0;
}

int QtDesktopBackend::ScreenHeight() {
    const std::optional<TScreenReading> reading = source_();
    return reading ? DevicePixelSize(*reading).height() : 0;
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
