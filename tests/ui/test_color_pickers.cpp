// The colour pickers: the swatch follows complete colour texts, any mouse button and F5
// alone open the dialog, the dialog's colour is set as text only when it differs, and
// the outline turns red under the mouse.

#include <QEnterEvent>
#include <QSignalSpy>

#include "WindowFixture.h"

namespace nyanso::uitest {
namespace {

// One picker under test: the name becomes the test-name suffix, and the two function pointers pick
// that picker's edit box and swatch out of a window. The captureless lambdas in kPickers convert
// to these pointers.
struct PickerCase {
    std::string name;
    TEdit* (*edit)(TfrmMain&);
    TShape* (*swatch)(TfrmMain&);
};

// Two cases, Start and End, so every TEST_P on Picker runs once against each pair of edit box and
// swatch.
const auto kPickers =
    ::testing::Values(PickerCase{"Start", [](TfrmMain& f) { return f.txtStartColor; },
                                 [](TfrmMain& f) { return f.ShapeStartColor; }},
                      PickerCase{"End", [](TfrmMain& f) { return f.txtEndColor; },
                                 [](TfrmMain& f) { return f.ShapeEndColor; }});

class Picker : public WindowTest, public ::testing::WithParamInterface<PickerCase> {
  protected:
    void SetUp() override {
        // The base set-up runs before the window is opened. The edit and swatch pointers below
        // point into that window.
        WindowTest::SetUp();
        form_ = &OpenShown();
        edit = GetParam().edit(*form_);
        swatch = GetParam().swatch(*form_);
    }
    TfrmMain* form_ = nullptr;
    TEdit* edit = nullptr;
    TShape* swatch = nullptr;
};

// Deleting the whole text and then typing "#123456" one character at a time leaves the swatch
// alone until the text is complete. TColor keeps red in the low byte, so red 12, green 34 and blue
// 56 give 0x563412.
TEST_P(Picker, TypingMovesTheSwatchOnlyWhenTheSeventhCharacterArrives) {
    const TColor before = swatch->BrushColor();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), u"");
    EXPECT_EQ(swatch->BrushColor(), before);
    const QString typed = QStringLiteral("#123456");
    for (int i = 0; i < typed.size(); ++i) {
        QTest::keyClicks(edit, typed.mid(i, 1));
        // i starts at 0, so i < 6 covers "#12345". Only i == 6, the seventh character, may move
        // the swatch.
        EXPECT_EQ(swatch->BrushColor(), i < 6 ? before : 0x563412) << "after " << i + 1;
    }
}

// Lower-case hex digits are read too. "#00ff00" puts 0xFF in the green byte, giving 0x00FF00.
TEST_P(Picker, LowerCaseDigitsCount) {
    edit->SetText(u"#00ff00");
    EXPECT_EQ(swatch->BrushColor(), 0x00FF00);
}

// "#0A0B0C" first sets the swatch to 0x0C0B0A. Each later text is empty, has "#" at the end, or
// has too few or too many digits, so the swatch must stay at that colour.
TEST_P(Picker, TextsThatAreNotCompleteLeaveTheSwatch) {
    edit->SetText(u"#0A0B0C");
    for (const UString text : {u"", u"0000FF#", u"#12345", u"#1234567", u"#00"}) {
        edit->SetText(text);
        EXPECT_EQ(swatch->BrushColor(), 0x0C0B0A);
    }
}

TEST_P(Picker, EveryMouseButtonOpensTheDialogAtTheSwatchColour) {
    // The colour dialog is cancelled here, so only its runs are recorded and nothing is applied.
    dialogs.colorAccepts = false;
    const TColor colour = swatch->BrushColor();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(swatch, button, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(swatch, button, Qt::NoModifier, QPoint(10, 10));
    }
    // One run per button, so three runs. Each starts at the swatch's colour and is owned by the
    // window's handle.
    ASSERT_EQ(dialogs.colorRuns().size(), 3u);
    for (const auto& run : dialogs.colorRuns()) {
        EXPECT_EQ(run.startColor, colour);
        EXPECT_EQ(run.owner, form_->Handle());
    }
    EXPECT_EQ(swatch->BrushColor(), colour);  // cancelled: nothing changes
}

// The text is left incomplete ("#00") so that a confirmed colour must replace it. The text names
// red first and then green and blue in upper case, while the TColor keeps red in the low byte.
TEST_P(Picker, ConfirmedColourBecomesTheTextAndTheSwatch) {
    edit->SetText(u"#00");
    dialogs.colorAccepts = true;
    dialogs.colorChosen = 0x3412AB;  // red AB, green 12, blue 34
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(edit->Text(), u"#AB1234");
    EXPECT_EQ(swatch->BrushColor(), 0x3412AB);
}

// "#AB1234" already reads as 0x3412AB. The dialog still runs once, but textChanged never fires,
// because the text is set only when it differs.
TEST_P(Picker, ConfirmingTheSameColourSetsNothing) {
    edit->SetText(u"#AB1234");
    QSignalSpy changes(edit, &QLineEdit::textChanged);
    dialogs.colorAccepts = true;
    dialogs.colorChosen = 0x3412AB;
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(dialogs.colorRuns().size(), 1u);
    EXPECT_EQ(changes.count(), 0);
}

struct F5Case {
    std::string name;
    Qt::KeyboardModifiers modifiers;
    std::size_t runs;
};

// Each case counts only the runs it adds, so an earlier case's run does not count against a later
// one. Only the unmodified F5 adds one.
TEST_P(Picker, F5AloneOpensTheDialogAndWithAModifierDoesNothing) {
    const F5Case cases[] = {{"Alone", Qt::NoModifier, 1},
                            {"Shift", Qt::ShiftModifier, 0},
                            {"Ctrl", Qt::ControlModifier, 0},
                            {"Alt", Qt::AltModifier, 0},
                            {"CtrlShift", Qt::ControlModifier | Qt::ShiftModifier, 0}};
    edit->setFocus();
    for (const F5Case& c : cases) {
        const std::size_t before = dialogs.colorRuns().size();
        QTest::keyClick(edit, Qt::Key_F5, c.modifiers);
        EXPECT_EQ(dialogs.colorRuns().size() - before, c.runs) << c.name;
    }
    // F4 is another key and opens nothing, so the total stays at the single run from the
    // unmodified F5.
    QTest::keyClick(edit, Qt::Key_F4);
    EXPECT_EQ(dialogs.colorRuns().size(), 1u);
}

// TColor 0 is black and 0x0000FF is red, because red sits in the low byte. Sending Leave
// afterwards must bring back black.
TEST_P(Picker, OutlineIsRedUnderTheMouse) {
    EXPECT_EQ(swatch->PenColor(), 0);
    // The local, scene and global positions are all (5, 5). The event is sent straight to the
    // swatch without moving the real mouse.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(swatch, &enter);
    EXPECT_EQ(swatch->PenColor(), 0x0000FF);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(swatch, &leave);
    EXPECT_EQ(swatch->PenColor(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pickers, Picker, kPickers,
                         [](const auto& info) { return info.param.name; });

// The swatch is grabbed as drawn. (10, 10) lies in the fill, which must be #FF8000. (10, 0) lies
// on the top edge, which is the black outline and turns red once the mouse-enter handler has run.
TEST_F(WindowTest, SwatchesShowTheirFillAndOutline) {
    TfrmMain& form = OpenShown();
    form.txtStartColor->SetText(u"#FF8000");
    const QImage image = form.ShapeStartColor->grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(image.pixelColor(10, 0), QColor(Qt::black));
    form.ShapeStartColorMouseEnter();
    EXPECT_EQ(form.ShapeStartColor->grab().toImage().pixelColor(10, 0), QColor(Qt::red));
}

}  // namespace
}  // namespace nyanso::uitest
