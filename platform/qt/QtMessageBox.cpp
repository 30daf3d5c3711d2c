/*
 * Shows the core's message boxes as modal QMessageBox dialogs with one OK button.
 */
#include <QMessageBox>

#include "platform/MessageBox.h"
#include "platform/TextConvert.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWindows.h"

namespace nyanso {

namespace {

QMessageBox::Icon IconOf(unsigned style) {
    // The 0xF0 bits of the style choose the icon; only error and information have one here, and
    // every other style shows none.
    switch (style & 0xF0) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

void QtMessageBoxBackend::Show(HWND owner, const UString& text, const UString& caption,
                               unsigned style) {
    QMessageBox box(IconOf(style), QString::fromStdU16String(caption),
                    QString::fromStdU16String(text), QMessageBox::Ok, WidgetOfWindow(owner));
    // Markup in the message is shown as it stands.
    box.setTextFormat(Qt::PlainText);
    // Blocks until closed; with a single button there is no answer to return.
    box.exec();
}

}  // namespace nyanso
