// The window as designed: every control with its place, size, face, text (Swedish) and
// handler. FormCreate puts in the English texts afterwards where needed.

#include <QIcon>
#include <QLayout>
#include <QPainter>

#include "Version.h"
#include "platform/qt/QtColors.h"
#include "ui/Accessible.h"
#include "ui/AppIcon.h"
#include "ui/Application.h"
#include "ui/FocusStyle.h"
#include "ui/Fonts.h"
#include "ui/Main.h"

namespace nyanso {

namespace {

// The client area; its paint handler is the window's.
class TClientArea : public QWidget {
  public:
    TClientArea(QWidget* parent, TfrmMain& form) : QWidget(parent), form_(form) {}

  protected:
    void paintEvent(QPaintEvent*) override { form_.FormPaint(); }

  private:
    TfrmMain& form_;
};

TEdit* NumberBox(QWidget* parent, int left, int top, int maxTyped, bool numbersOnly) {
    auto* edit = new TEdit(parent);
    edit->setGeometry(left, top, 81, 23);
    edit->setFont(MonospaceFont(13));
    edit->setAlignment(Qt::AlignCenter);
    edit->MaxTyped = maxTyped;
    edit->NumbersOnly = numbersOnly;
    return edit;
}

TLabel* Caption(QWidget* parent, int left, int top, const UString& text) {
    auto* label = new TLabel(parent);
    label->setGeometry(left, top, 0, 15);
    label->SetCaption(text);
    return label;
}

TLabel* Sign(QWidget* parent, int left, int top, const UString& text) {
    auto* label = new TLabel(parent);
    label->AutoSize = false;
    label->setGeometry(left, top, 25, 23);
    label->setFont(MonospaceFont(13));
    label->setAlignment(Qt::AlignCenter);
    label->SetCaption(text);
    return label;
}

TShape* Swatch(QWidget* parent, int left, int top, TColor color) {
    auto* shape = new TShape(parent);
    shape->setGeometry(left, top, 20, 20);
    shape->SetBrushColor(color);
    shape->SetPenColor(0);
    shape->SetHint(u"Välj en färg!");
    return shape;
}

}  // namespace

TControlBounds BoundsOf(const QWidget& control) {
    const QRect r = control.geometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

void TfrmMain::CreateComponents() {
    InstallAccessibleControls();
    setWindowTitle(QStringLiteral("Nyanso ") + QString::fromUtf16(kVersionText16));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());
    setFont(WindowFont(12));

    mnuMain = menuBar();
    mnuMainFile = mnuMain->addMenu(QStringLiteral("Arkiv"));
    mnuMainFileQuit = mnuMainFile->addAction(QStringLiteral("Avsluta"));
    mnuMainFileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuMainHelp = mnuMain->addMenu(QStringLiteral("Hjälp"));
    mnuMainHelpAbout = mnuMainHelp->addAction(QStringLiteral("Om"));
    mnuMainHelpAbout->setShortcut(QKeySequence(Qt::Key_F1));
    connect(mnuMainFileQuit, &QAction::triggered, this, [this] { mnuMainFileQuitClick(); });
    connect(mnuMainHelpAbout, &QAction::triggered, this, [this] { mnuMainHelpAboutClick(); });
    Options = std::make_unique<TOptionsMenu>(*mnuMain, mnuMainHelp->menuAction());

    client_ = new TClientArea(this, *this);
    client_->setFixedSize(249, 305);
    client_->setBackgroundRole(QPalette::Button);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    lblWidth = Caption(client_, 24, 24, u"Bredd:");
    txtWidth = NumberBox(client_, 24, 40, 4, true);
    lblTimes = Sign(client_, 112, 40, u"×");
    lblHeight = Caption(client_, 144, 24, u"Höjd:");
    txtHeight = NumberBox(client_, 144, 40, 4, true);
    lblStartColor = Caption(client_, 24, 80, u"Start-färg:");
    txtStartColor = NumberBox(client_, 24, 96, 7, false);
    txtStartColor->SetText(u"#0000FF");
    lblTo = Sign(client_, 112, 96, u">");
    lblEndColor = Caption(client_, 144, 80, u"Slut-färg:");
    txtEndColor = NumberBox(client_, 144, 96, 7, false);
    txtEndColor->SetText(u"#000000");
    ShapeStartColor = Swatch(client_, 24, 128, 0xFF0000);
    ShapeEndColor = Swatch(client_, 144, 128, 0x000000);

    cbFormat = new QComboBox(client_);
    cbFormat->setGeometry(24, 169, 201, 23);
    cbFormat->setFont(MonospaceFont(13));
    cbFormat->addItems({QStringLiteral("PNG"), QStringLiteral("BMP")});
    cbFormat->setCurrentIndex(0);

    ImageProgress = new TImage(client_);
    ImageProgress->ShowsProgress = true;
    ImageProgress->setGeometry(25, 209, 198, 24);

    cbHorizontal = new QCheckBox(QStringLiteral("Horisontellt"), client_);
    cbHorizontal->setGeometry(24, 248, 97, 17);
    cbHorizontal->setChecked(true);

    btnSave = new QPushButton(QIcon(QStringLiteral(":/nyanso/save16.png")), QStringLiteral("Spara"),
                              client_);
    btnSave->setGeometry(128, 248, 97, 33);
    btnSave->setIconSize(QSize(16, 16));
    btnSave->setDefault(true);

    // Each edit box is the buddy of the label over it: assistive technology reads the
    // label as the box's name.
    lblWidth->setBuddy(txtWidth);
    lblHeight->setBuddy(txtHeight);
    lblStartColor->setBuddy(txtStartColor);
    lblEndColor->setBuddy(txtEndColor);

    // Every control that takes the focus shows it, however it came there. The style is
    // made last, so it is destroyed after the controls that draw with it.
    auto* focusStyle = new TFocusStyle;
    focusStyle->setParent(this);
    for (QWidget* control : std::initializer_list<QWidget*>{
             txtWidth, txtHeight, txtStartColor, txtEndColor, cbFormat, cbHorizontal, btnSave}) {
        control->setStyle(focusStyle);
    }

    setTabOrder(txtWidth, txtHeight);
    setTabOrder(txtHeight, txtStartColor);
    setTabOrder(txtStartColor, txtEndColor);
    setTabOrder(txtEndColor, cbFormat);
    setTabOrder(cbFormat, cbHorizontal);
    setTabOrder(cbHorizontal, btnSave);

    // Handlers are bound once the designed values are in, as the window definition binds
    // them after reading its properties.
    // A save runs nested message handling; closing the window meanwhile waits for its end.
    connect(btnSave, &QPushButton::clicked, this, [this] {
        TCloseDeferral saving(*this);
        btnSaveClick();
    });
    ShapeStartColor->OnMouseDown = [this](Qt::MouseButton b) { ShapeStartColorMouseDown(b); };
    ShapeStartColor->OnMouseEnter = [this] { ShapeStartColorMouseEnter(); };
    ShapeStartColor->OnMouseLeave = [this] { ShapeStartColorMouseLeave(); };
    ShapeEndColor->OnMouseDown = [this](Qt::MouseButton b) { ShapeEndColorMouseDown(b); };
    ShapeEndColor->OnMouseEnter = [this] { ShapeEndColorMouseEnter(); };
    ShapeEndColor->OnMouseLeave = [this] { ShapeEndColorMouseLeave(); };
    txtStartColor->OnChange = [this] { txtStartColorChange(); };
    txtEndColor->OnChange = [this] { txtEndColorChange(); };
    txtStartColor->OnKeyDown = [this](int& key, TShiftState s) { txtStartColorKeyDown(key, s); };
    txtEndColor->OnKeyDown = [this](int& key, TShiftState s) { txtEndColorKeyDown(key, s); };

    sdSaveDialog.Title = u"Bläddra";
    sdSaveDialog.OverwritePrompt = true;

    txtWidth->setFocus();
    layout()->activate();  // fixes the window's size now, not only once it is shown
}

}  // namespace nyanso
