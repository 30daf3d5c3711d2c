/*
 * Installs the Qt backends; the function-local statics outlive every call, so the pointers handed
 * over stay valid.
 */
#include "platform/qt/QtPlatform.h"

#include "platform/qt/QtWindows.h"

namespace nyanso {

void InstallQtPlatform() {
    static QtMessageBoxBackend messageBoxes;
    static QtDesktopBackend desktop;
    static QtDialogBackend dialogs;
    InstallQtMessages();
    SetMessageBoxBackend(&messageBoxes);
    SetDesktopBackend(&desktop);
    SetDialogBackend(&dialogs);
    InstallQtSysColors();
}

}  // namespace nyanso
