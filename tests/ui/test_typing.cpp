// Typing into the window at once: the box with the focus has its text selected when the
// window opens and when the focus comes by Tab or Shift+Tab, so typing replaces it; a
// mouse click places the caret. A refused character in a number box brings up a balloon.

#include "WindowFixture.h"
#include "ui/BalloonHint.h"

namespace nyanso::uitest {
namespace {

// The whole default text "1920" must be selected on opening, so keyClicks types over it and leaves
// "800" rather than appending to give "1920800".
TEST_F(WindowTest, TheWidthBoxOpensWithItsTextSelectedAndTypingReplacesIt) {
    TfrmMain& form = OpenShown();
    ASSERT_TRUE(form.txtWidth->hasFocus());
    EXPECT_EQ(Text(form.txtWidth->selectedText()), u"1920");
    QTest::keyClicks(form.txtWidth, QStringLiteral("800"));
    EXPECT_EQ(form.txtWidth->Text(), u"800");
}

// Height and start colour get known texts first, so each selection can be compared in full.
// QTRY_VERIFY keeps polling because the focus may move only once events are processed. Shift+Tab
// is sent as Key_Backtab with ShiftModifier, the form in which Qt reports it.
TEST_F(WindowTest, TabAndShiftTabSelectTheWholeTextOfTheBoxTheyReach) {
    TfrmMain& form = OpenShown();
    form.txtHeight->SetText(u"1080");
    form.txtStartColor->SetText(u"#0000FF");
    QTest::keyClick(form.txtWidth, Qt::Key_Tab);
    QTRY_VERIFY(form.txtHeight->hasFocus());
    EXPECT_EQ(Text(form.txtHeight->selectedText()), u"1080");
    QTest::keyClick(form.txtHeight, Qt::Key_Tab);
    QTRY_VERIFY(form.txtStartColor->hasFocus());
    EXPECT_EQ(Text(form.txtStartColor->selectedText()), u"#0000FF");
    QTest::keyClick(form.txtStartColor, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(form.txtHeight->hasFocus());
    EXPECT_EQ(Text(form.txtHeight->selectedText()), u"1080");
}

// The click lands 2 pixels in from the left edge, halfway down, inside the text. Unlike Tab, it
// must give the focus without selecting anything.
TEST_F(WindowTest, AClickPlacesTheCaretWithoutSelecting) {
    TfrmMain& form = OpenShown();
    form.txtHeight->SetText(u"1080");
    QTest::mouseClick(form.txtHeight, Qt::LeftButton, {}, QPoint(2, form.txtHeight->height() / 2));
    QTRY_VERIFY(form.txtHeight->hasFocus());
    EXPECT_FALSE(form.txtHeight->hasSelectedText());
}

// One language: the switches set before the window opens, and the title and text the balloon must
// then show.
struct BalloonCase {
    std::string name;
    std::vector<UString> switches;
    QString title, text;
};

class RefusedKey : public WindowTest, public ::testing::WithParamInterface<BalloonCase> {};

TEST_P(RefusedKey, ALetterInANumberBoxBringsUpTheBalloonAndIsStillRefused) {
    SetSwitches(GetParam().switches);
    TfrmMain& form = OpenShown();
    TEdit* box = form.txtHeight;
    box->setFocus();
    box->SetText(u"12");
    // Clearing the selection and moving the caret to the end without selecting means any accepted
    // key would be appended to "12". So an unchanged "12" after the 'a' proves the letter was
    // refused, not typed over.
    box->deselect();
    box->end(false);
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(box->Text(), u"12");
    ASSERT_NE(box->Balloon(), nullptr);
    EXPECT_TRUE(box->Balloon()->isVisible());
    EXPECT_EQ(box->Balloon()->Title(), GetParam().title);
    EXPECT_EQ(box->Balloon()->Text(), GetParam().text);
    // Under the box, not over it.
    EXPECT_GE(box->Balloon()->geometry().top(), box->mapToGlobal(QPoint(0, box->height())).y());

    // The next accepted key takes it away.
    QTest::keyClick(box, Qt::Key_3);
    // The accepted '3' is appended to give "123". The balloon object must still exist, because it
    // is dereferenced here, but it must be hidden.
    EXPECT_EQ(box->Text(), u"123");
    EXPECT_FALSE(box->Balloon()->isVisible());
}

// Each instance is named after its case's name field, so the reports read English and Swedish.
INSTANTIATE_TEST_SUITE_P(
    Languages, RefusedKey,
    ::testing::Values(BalloonCase{"English",
                                  {u"/ENGLISH"},
                                  QStringLiteral("Unacceptable character"),
                                  QStringLiteral("You can only type a number here.")},
                      BalloonCase{"Swedish",
                                  {u"/SWEDISH"},
                                  QStringLiteral("Otillåtet tecken"),
                                  QStringLiteral("Du kan bara skriva ett tal här.")}),
    [](const auto& info) { return info.param.name; });

// 'X' is refused in the width box. Waiting up to twice the shown time gives QTRY room to poll, and
// no further input is sent, so the balloon must hide on its own.
TEST_F(WindowTest, TheBalloonGoesAwayByItselfAfterAFewSeconds) {
    TfrmMain& form = OpenShown();
    QTest::keyClick(form.txtWidth, Qt::Key_X);
    ASSERT_NE(form.txtWidth->Balloon(), nullptr);
    EXPECT_TRUE(form.txtWidth->Balloon()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!form.txtWidth->Balloon()->isVisible(),
                             TBalloonHint::kShownMilliseconds * 2);
}

// With "1234" in the width box, a fifth digit is dropped without creating any balloon, so
// Balloon() stays null. In the colour box, "zz" after "#" must not create one either. Only the
// absence of a balloon is checked there, not the resulting text.
TEST_F(WindowTest, AFifthDigitAndAnyCharacterInAColourBoxBringNoBalloon) {
    TfrmMain& form = OpenShown();
    form.txtWidth->SetText(u"1234");
    form.txtWidth->deselect();
    QTest::keyClick(form.txtWidth, Qt::Key_5);
    EXPECT_EQ(form.txtWidth->Text(), u"1234");
    EXPECT_EQ(form.txtWidth->Balloon(), nullptr);

    form.txtStartColor->setFocus();
    form.txtStartColor->SetText(u"#");
    QTest::keyClicks(form.txtStartColor, QStringLiteral("zz"));
    EXPECT_EQ(form.txtStartColor->Balloon(), nullptr);
}

}  // namespace
}  // namespace nyanso::uitest
