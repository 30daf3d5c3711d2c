#include "ui/Main.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "Version.h"
#include "platform/qt/QtWindows.h"
#include "toolz/FormToolz.h"
#include "toolz/INIToolz.h"
#include "toolz/Toolz.h"
#include "ui/Application.h"
#include "ui/EditRules.h"

namespace nyanso {

TfrmMain* frmMain = nullptr;

namespace {

const UString kSection = u"Main";

// The About box's signature.
const UString kAuthor = u"the Nyanso project";
const UString kAddress = u"https://nyanso.example.org";

}  // namespace

TfrmMain::TfrmMain() {
    handle_ = RegisterWindow(this);
    frmMain = this;
    CreateComponents();
    FormCreate();
}

TfrmMain::~TfrmMain() {
    FormDestroy();
    UnregisterWindow(handle_);
    if (frmMain == this) {
        frmMain = nullptr;
    }
}

void TfrmMain::PutEnglishTexts() {
    SetApplicationTitle(u"Vexa-Nyanso " + UString(kVersionText16));
    setWindowTitle(QString::fromStdU16String(ApplicationTitle()));
    mnuMainFile->setTitle(QStringLiteral("File"));
    mnuMainFileQuit->setText(QStringLiteral("Quit"));
    mnuMainHelp->setTitle(QStringLiteral("Help"));
    mnuMainHelpAbout->setText(QStringLiteral("About"));
    lblWidth->SetCaption(u"Width:");
    lblHeight->SetCaption(u"Height:");
    lblStartColor->SetCaption(u"Start Color:");
    lblEndColor->SetCaption(u"End Color:");
    cbHorizontal->setText(QStringLiteral("Horizontal"));
    btnSave->setText(QStringLiteral("Save"));
    sdSaveDialog.Title = u"Browse";
    ShapeStartColor->SetHint(u"Pick a color!");
    ShapeEndColor->SetHint(u"Pick a color!");
}

void TfrmMain::FormCreate() {
    if (!IsSwedish()) {
        PutEnglishTexts();
    }
    DrawProgress(*ImageProgress);
    txtWidth->SetText(IniReadString(kSection, u"Width", IntToText(ScreenWidthPx())));
    txtHeight->SetText(IniReadString(kSection, u"Height", IntToText(ScreenHeightPx())));
    txtStartColor->SetText(IniReadString(kSection, u"StartColor", txtStartColor->Text()));
    txtEndColor->SetText(IniReadString(kSection, u"EndColor", txtEndColor->Text()));
    const std::int32_t format = IniReadInteger(kSection, u"Format", cbFormat->currentIndex());
    cbFormat->setCurrentIndex(ListIndexFor(format, cbFormat->count()));
    cbHorizontal->setChecked(IniReadBool(kSection, u"Horizontal", cbHorizontal->isChecked()));
}

void TfrmMain::FormDestroy() {
    IniWriteString(kSection, u"Width", txtWidth->Text());
    IniWriteString(kSection, u"Height", txtHeight->Text());
    IniWriteString(kSection, u"StartColor", txtStartColor->Text());
    IniWriteString(kSection, u"EndColor", txtEndColor->Text());
    IniWriteInteger(kSection, u"Format", cbFormat->currentIndex());
    IniWriteBool(kSection, u"Horizontal", cbHorizontal->isChecked());
}

void TfrmMain::mnuMainFileQuitClick() {
    close();
}

void TfrmMain::mnuMainHelpAboutClick() {
    const bool swedish = IsSwedish();
    const UString caption = PickText(swedish, u"Om", u"About") + u" " + ApplicationTitle();
    const UString text = PickText(swedish, u"Skapat av " + kAuthor + u". (" + kAddress + u")",
                                  u"Created by " + kAuthor + u". (" + kAddress + u")");
    ShowAbout(Handle(), text, caption);
}

bool TfrmMain::event(QEvent* event) {
    if (const TMessageEvent* message = TMessageEvent::Take(event)) {
        if (message->Message() == WM_PROGRESS) {
            WMProgress(message->WParam(), message->LParam());
        }
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    // Save is the default button: Enter presses it from whichever control has the focus,
    // unless a save is running and has disabled it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        event->accept();
        if (btnSave->isEnabled()) {
            btnSave->click();
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
}

TfrmMain::TCloseDeferral::TCloseDeferral(TfrmMain& form) : form_(form) {
    ++form_.closeDeferrals_;
}

TfrmMain::TCloseDeferral::~TCloseDeferral() {
    if (--form_.closeDeferrals_ == 0 && form_.closeRequested_) {
        form_.closeRequested_ = false;
        form_.close();
    }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (closeDeferrals_ > 0) {
        closeRequested_ = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TfrmMain::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

}  // namespace nyanso
