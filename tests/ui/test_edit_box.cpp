// The edit box: typing held to digits and a length, pastes cut to the room left, texts
// set by the program shown whole, and one change per real change.

#include <QClipboard>

#include "WindowFixture.h"

namespace nyanso::uitest {
namespace {

// A lone TEdit, shown and given the focus so that QTest key events reach it. changes counts
// OnChange calls.
class EditBox : public ::testing::Test {
  protected:
    EditBox() : edit(nullptr) {
        // The lambda captures this. The edit is a member of the fixture, so the fixture outlives
        // it.
        edit.OnChange = [this] { ++changes; };
        edit.show();
        edit.setFocus();
    }
    TEdit edit;
    int changes = 0;
};

// Four SetText calls give only two changes, because repeating the current text raises nothing.
TEST_F(EditBox, SettingADifferentTextRaisesOneChangeAndTheSameTextNone) {
    edit.SetText(u"#0000FF");
    EXPECT_EQ(changes, 1);
    edit.SetText(u"#0000FF");
    EXPECT_EQ(changes, 1);
    edit.SetText(u"");
    EXPECT_EQ(changes, 2);
    edit.SetText(u"");
    EXPECT_EQ(changes, 2);
}

TEST_F(EditBox, NumbersOnlyRefusesTypedNonDigitsAndStopsAtTheLimit) {
    edit.MaxTyped = 4;
    edit.NumbersOnly = true;
    // The letters, the space and the dash are refused as non-digits. 1, 2, 3 and 4 fill the limit,
    // so the final 5 is refused too.
    QTest::keyClicks(&edit, QStringLiteral("1a2 3-45"));
    EXPECT_EQ(edit.Text(), u"1234");
}

// The limit is checked against the text left after the selection is replaced: 4 - 4 + 1 = 1
// character after "9", then 2 after "8".
TEST_F(EditBox, TheLimitCountsWhatASelectionWouldFree) {
    edit.MaxTyped = 4;
    edit.SetText(u"1234");
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("98"));
    EXPECT_EQ(edit.Text(), u"98");
}

TEST_F(EditBox, AProgramTextLongerThanTheLimitIsShownWholeAndTypingOnlyShortensIt) {
    edit.MaxTyped = 4;
    edit.NumbersOnly = true;
    edit.SetText(u"12345");
    EXPECT_EQ(edit.Text(), u"12345");
    // Moves the cursor to the end without selecting, so the next key would add a character rather
    // than replace one.
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_6);
    EXPECT_EQ(edit.Text(), u"12345");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), u"1234");
}

// Without NumbersOnly any character is taken. "zz" is refused only because it would go past seven.
TEST_F(EditBox, ColourBoxTakesSevenTypedCharactersOfAnyKind) {
    edit.MaxTyped = 7;
    QTest::keyClicks(&edit, QStringLiteral("#00ff00zz"));
    EXPECT_EQ(edit.Text(), u"#00ff00");
}

// The box starts empty with room for 4, so "98765" is cut to "9876". After the box is emptied,
// "12a" fits and is pasted whole, letter and all, even with NumbersOnly on.
TEST_F(EditBox, APasteIsCutToTheRoomLeftButNotFilteredForDigits) {
    edit.MaxTyped = 4;
    edit.NumbersOnly = true;
    QApplication::clipboard()->setText(QStringLiteral("98765"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), u"9876");
    edit.SetText(u"");
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), u"12a");
}

}  // namespace
}  // namespace nyanso::uitest
