// Keys that work from whichever control has the focus: Enter presses Save, Ctrl+Q quits,
// F1 shows the About box; Tab walks the controls in the designed order.

#include <QSignalSpy>

#include "WindowFixture.h"
#include "toolz/FormToolz.h"

namespace nyanso::uitest {
namespace {

// A named way to reach one focusable control of the form, used as the parameter of the key tests.
struct ControlCase {
    std::string name;
    QWidget* (*control)(TfrmMain&);
};

// The seven controls that every key test is run from, in the same order the Tab walk below
// expects.
const auto kControls = ::testing::Values(
    ControlCase{"Width", [](TfrmMain& f) -> QWidget* { return f.txtWidth; }},
    ControlCase{"Height", [](TfrmMain& f) -> QWidget* { return f.txtHeight; }},
    ControlCase{"StartColor", [](TfrmMain& f) -> QWidget* { return f.txtStartColor; }},
    ControlCase{"EndColor", [](TfrmMain& f) -> QWidget* { return f.txtEndColor; }},
    ControlCase{"Format", [](TfrmMain& f) -> QWidget* { return f.cbFormat; }},
    ControlCase{"Horizontal", [](TfrmMain& f) -> QWidget* { return f.cbHorizontal; }},
    ControlCase{"Save", [](TfrmMain& f) -> QWidget* { return f.btnSave; }});

class KeyFromControl : public WindowTest, public ::testing::WithParamInterface<ControlCase> {
  protected:
    // Gives the case's control the focus and waits until it really has it. A failed wait is only
    // recorded, and the control is returned either way.
    QWidget* Focus(TfrmMain& form) {
        QWidget* control = GetParam().control(form);
        control->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([control] { return control->hasFocus(); }));
        return control;
    }
};

// Main Return and keypad Enter, which Qt reports with KeypadModifier, must each click Save once,
// giving a count of 2.
TEST_P(KeyFromControl, EnterPressesSave) {
    TfrmMain& form = OpenShown();
    QSignalSpy clicks(form.btnSave, &QPushButton::clicked);
    QWidget* control = Focus(form);
    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 2);
}

// Save is disabled only after the focus has been placed, so Return reaches a disabled default
// button and no click may be counted.
TEST_P(KeyFromControl, EnterDoesNothingWhileSaveIsDisabled) {
    TfrmMain& form = OpenShown();
    QSignalSpy clicks(form.btnSave, &QPushButton::clicked);
    QWidget* control = Focus(form);
    form.btnSave->setEnabled(false);
    QTest::keyClick(control, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
}

// Quitting from any control hides the window without asking first: the fixture's list of shown
// message boxes stays empty.
TEST_P(KeyFromControl, CtrlQClosesTheWindow) {
    TfrmMain& form = OpenShown();
    QTest::keyClick(Focus(form), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.isVisible(); }));
    EXPECT_TRUE(messageBoxes.shown().empty());
}

// Exactly one message box must appear, and its caption must be the About title.
TEST_P(KeyFromControl, F1ShowsTheAboutBox) {
    TfrmMain& form = OpenShown();
    QTest::keyClick(Focus(form), Qt::Key_F1);
    ASSERT_EQ(messageBoxes.shown().size(), 1u);
    EXPECT_EQ(messageBoxes.shown()[0].caption, u"About Vexa-Nyanso 1.50");
}

INSTANTIATE_TEST_SUITE_P(Controls, KeyFromControl, kControls,
                         [](const auto& info) { return info.param.name; });

// The list ends with txtWidth again, so the seventh Tab must wrap from Save back to the width box.
// Each Tab is sent to whichever widget holds the focus at that step.
TEST_F(WindowTest, TabWalksTheControlsInTheDesignedOrder) {
    TfrmMain& form = OpenShown();
    const std::vector<QWidget*> order{form.txtWidth,    form.txtHeight, form.txtStartColor,
                                      form.txtEndColor, form.cbFormat,  form.cbHorizontal,
                                      form.btnSave,     form.txtWidth};
    form.txtWidth->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.txtWidth->hasFocus(); }));
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "step " << i;
    }
}

// Open, without showing the window, is enough because only the properties of the actions and menus
// are read. A caption without '&' has no Alt access key.
TEST_F(WindowTest, MenuItemsCarryTheirShortcutsAndNoAccessKeys) {
    TfrmMain& form = Open();
    EXPECT_EQ(form.mnuMainFileQuit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(form.mnuMainHelpAbout->shortcut(), QKeySequence(Qt::Key_F1));
    for (const QString& caption : {form.mnuMainFile->title(), form.mnuMainFileQuit->text(),
                                   form.mnuMainHelp->title(), form.mnuMainHelpAbout->text()}) {
        EXPECT_FALSE(caption.contains(QLatin1Char('&'))) << caption.toStdString();
    }
}

TEST_F(WindowTest, QuitFromTheMenuClosesTheWindow) {
    TfrmMain& form = OpenShown();
    form.mnuMainFileQuit->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.isVisible(); }));
}

// While the TCloseDeferral lives, the handler call, Ctrl+Q and close() must all leave the window
// visible, even after pending messages are pumped. The window must close once the deferral is
// destroyed at the inner closing brace.
TEST_F(WindowTest, ClosingWhileASaveRunsWaitsForTheSaveToEnd) {
    TfrmMain& form = OpenShown();
    {
        TfrmMain::TCloseDeferral saving(form);
        form.mnuMainFileQuitClick();
        QTest::keyClick(form.txtWidth, Qt::Key_Q, Qt::ControlModifier);
        form.close();
        PumpMessages();
        EXPECT_TRUE(form.isVisible());
    }
    EXPECT_FALSE(form.isVisible());
}

// Clicking Save on its own must not close the window.
TEST_F(WindowTest, ASaveWithoutQuitLeavesTheWindowOpen) {
    TfrmMain& form = OpenShown();
    QTest::mouseClick(form.btnSave, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
}

// The frame centre may differ from the centre of the primary screen's available area by at most
// one pixel in each direction, which allows for rounding with odd sizes.
TEST_F(WindowTest, TheWindowIsCentredWhenFirstShown) {
    TfrmMain& form = OpenShown();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centre = form.frameGeometry().center();
    EXPECT_LE(std::abs(centre.x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(centre.y() - screen.center().y()), 1);
}

}  // namespace
}  // namespace nyanso::uitest
