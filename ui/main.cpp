// The program: the application's title, the window, the message loop, and the window
// destroyed (its settings stored) once the loop has ended.

#include <QApplication>
#include <QIcon>
#include <memory>

#include "Version.h"
#include "platform/CommandLine.h"
#include "platform/qt/QtPlatform.h"
#include "ui/AppIcon.h"
#include "ui/Application.h"
#include "ui/Main.h"

int main(int argc, char** argv) {
    nyanso::SetCommandLine(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nyanso"));
    QGuiApplication::setDesktopFileName(QStringLiteral("nyanso"));
    QApplication::setWindowIcon(nyanso::AppIcon());
    nyanso::InstallQtPlatform();
    nyanso::SetApplicationTitle(u"Nyanso " + nyanso::UString(nyanso::kVersionText16));

    auto window = std::make_unique<nyanso::TfrmMain>();
    window->show();
    const int result = QApplication::exec();
    window.reset();
    return result;
}
