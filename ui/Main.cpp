/*
 * Runs the main window's life: the constructor registers its handle and builds the controls before
 * FormCreate restores the settings, and the destructor stores them before unregistering. Posted
 * messages go to WMProgress, Enter goes to Save, and a close during a save becomes a request that
 * TCloseDeferral carries out later. The first show centres the window.
 */
#include "ui/Main.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "Version.h"
#include "platform/qt/QtWindows.h"
#include "toolz/FormToolz.h"
#include "toolz/Toolz.h"
#include "ui/Application.h"
#include "ui/SettingKeys.h"

namespace nyanso {

// Cleared by the destructor only if it still points at this window.
TfrmMain* frmMain = nullptr;

namespace {

// The About box's signature: the maker's name reads the same in both languages; until the
// program has a home page, the address says where its source is kept.
const UString kMaker = u"Nyanso";
const UString kAddressSwedish = u"källkoden finns i Nyansos Git-förråd";
const UString kAddressEnglish = u"source code in the Nyanso Git repository";

}  // namespace

TfrmMain::TfrmMain() {
    // The handle exists before the controls and FormCreate, and is released only after
    // FormDestroy.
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
    // The versioned title goes into the application title, which the window title and the About
    // caption both read.
    SetApplicationTitle(u"Vexa-Nyanso " + UString(kVersionText16));
    setWindowTitle(QString::fromStdU16String(ApplicationTitle()));
    mnuMainFile->setTitle(QStringLiteral("File"));
    mnuMainFileQuit->setText(QStringLiteral("Quit"));
    mnuMainHelp->setTitle(QStringLiteral("Help"));
    mnuMainHelpAbout->setText(QStringLiteral("About"));
    Options->PutEnglishTexts();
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
    // The designed texts are Swedish, so only the English case needs new texts.
    if (!IsSwedish()) {
        PutEnglishTexts();
    }
    PutAccessibleNames();
    DrawProgress(*ImageProgress);
    for (const TSettingKey& setting : WindowSettingKeys()) {
        RestoreSetting(*this, setting);
    }
}

void TfrmMain::FormDestroy() {
    for (const TSettingKey& setting : WindowSettingKeys()) {
        StoreSetting(*this, setting);
    }
}

void TfrmMain::mnuMainFileQuitClick() {
    close();
}

void TfrmMain::mnuMainHelpAboutClick() {
    const bool swedish = IsSwedish();
    const UString caption = PickText(swedish, u"Om", u"About") + u" " + ApplicationTitle();
    const UString text = PickText(swedish, u"Skapat av " + kMaker + u". (" + kAddressSwedish + u")",
                                  u"Created by " + kMaker + u". (" + kAddressEnglish + u")");
    ShowAbout(Handle(), text, caption);
}

bool TfrmMain::event(QEvent* event) {
    // Every posted message is consumed here, even one other than WM_PROGRESS, so none reaches
    // QMainWindow.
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
        // Accepted even while Save is disabled, so Enter during a save is not passed on to the
        // base class.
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
    // Only the last deferral to end closes the window, and only if a close came meanwhile. For
    // example, with two nested deferrals and one Quit, the close happens when the count goes from
    // 1 to 0. The flag is cleared first so the request is used once.
    if (--form_.closeDeferrals_ == 0 && form_.closeRequested_) {
        form_.closeRequested_ = false;
        form_.close();
    }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open; the remembered request is carried out by
    // TCloseDeferral's destructor.
    if (closeDeferrals_ > 0) {
        closeRequested_ = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TfrmMain::showEvent(QShowEvent* event) {
    // Centring and the initial selection happen on the first show only.
    if (!centred_) {
        centred_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // The frame includes the title bar and borders, so the whole window is centred in the
            // screen's available area.
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        // The window opens with the focus in an edit box: its text is selected, so that
        // typing replaces it, as when the focus arrives by Tab.
        if (auto* edit = dynamic_cast<TEdit*>(focusWidget())) {
            edit->selectAll();
        }
    }
    QMainWindow::showEvent(event);
}

}  // namespace nyanso
