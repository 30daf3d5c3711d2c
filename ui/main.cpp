// The program: the settings' place, --help and --version, the application's title, Qt's
// own texts in the window's language, the window, the message loop, and the window
// destroyed (its settings stored) once the loop has ended.

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <memory>

#include "Version.h"
#include "platform/CommandLine.h"
#include "platform/qt/QtPlatform.h"
#include "toolz/INIToolz.h"
#include "toolz/Toolz.h"
#include "ui/AppIcon.h"
#include "ui/Application.h"
#include "ui/Main.h"
#include "ui/ProgramStart.h"
#include "ui/QtTranslation.h"

int main(int argc, char** argv) {
    nyanso::SetCommandLine(argc, argv);
    // Beside the executable when the user may write there, else in the user's
    // configuration folder; chosen once for the whole run.
    nyanso::UseSettingsPlace(nyanso::ChooseSettingsPlace(nyanso::AppExeName()));
    if (const auto text =
            nyanso::InformationRequest(argc, argv, nyanso::CurrentSettingsPlace().file)) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }

    nyanso::DisplayStartGuard guard;
    QApplication app(argc, argv);
    guard.Started();
    QApplication::setApplicationName(QStringLiteral("nyanso"));
    QGuiApplication::setDesktopFileName(QStringLiteral(NYANSO_APP_ID));
    QApplication::setWindowIcon(nyanso::AppIcon());
    nyanso::InstallQtPlatform();
    const nyanso::TQtTranslation qtTexts;
    nyanso::SetApplicationTitle(u"Nyanso " + nyanso::UString(nyanso::kVersionText16));

    auto window = std::make_unique<nyanso::TfrmMain>();
    window->show();
    const int result = QApplication::exec();
    window.reset();
    return result;
}
