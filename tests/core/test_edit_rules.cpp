// The edit boxes' and the format list's decisions: typed input, pastes, colour texts, the
// F5 key and list indexes.

#include <gtest/gtest.h>

#include <string>

#include "toolz/EditRules.h"

namespace nyanso {
namespace {

// Names each parameterised case after its name field. Every case struct below has one.
template <typename T>
std::string NameOf(const ::testing::TestParamInfo<T>& info) {
    return info.param.name;
}

struct TypedCase {
    std::string name;
    int length, selected;
    std::u16string typed;
    int maxTyped;
    bool numbersOnly;
    TypedVerdict verdict;
};

class TypedInput : public ::testing::TestWithParam<TypedCase> {};

// The detailed verdict and the yes/no form are both checked, so they must agree on every case.
TEST_P(TypedInput, Decides) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(JudgeTypedText(c.length, c.selected, c.typed, c.maxTyped, c.numbersOnly), c.verdict);
    EXPECT_EQ(AcceptsTypedText(c.length, c.selected, c.typed, c.maxTyped, c.numbersOnly),
              c.verdict == TypedVerdict::Accepted);
}

// The room left is maxTyped − (length − selected); a maxTyped of 0 means no limit. For example,
// SelectionMakesRoom has 4 characters with 2 selected, leaving room for the digit. Overlong text
// of 5 characters takes nothing new, unless 2 selected characters bring it under the limit. The
// digit check comes first, so a letter in a full number box is still NotADigit.
INSTANTIATE_TEST_SUITE_P(
    Rules, TypedInput,
    ::testing::Values(
        TypedCase{"DigitUnderTheLimit", 3, 0, u"7", 4, true, TypedVerdict::Accepted},
        TypedCase{"DigitOverTheLimit", 4, 0, u"7", 4, true, TypedVerdict::OverTheLimit},
        TypedCase{"LetterInANumberBox", 0, 0, u"a", 4, true, TypedVerdict::NotADigit},
        TypedCase{"LetterInAFullNumberBoxIsALetter", 4, 0, u"a", 4, true, TypedVerdict::NotADigit},
        TypedCase{"FullWidthDigitIsNoDigit", 0, 0, u"\uFF11", 4, true, TypedVerdict::NotADigit},
        TypedCase{"BlankInANumberBox", 0, 0, u" ", 4, true, TypedVerdict::NotADigit},
        TypedCase{"SelectionMakesRoom", 4, 2, u"9", 4, true, TypedVerdict::Accepted},
        TypedCase{"OverlongProgramTextTakesNoMore", 5, 0, u"1", 4, true,
                  TypedVerdict::OverTheLimit},
        TypedCase{"OverlongReplacedEnough", 5, 2, u"1", 4, true, TypedVerdict::Accepted},
        TypedCase{"SeventhColourCharacter", 6, 0, u"f", 7, false, TypedVerdict::Accepted},
        TypedCase{"EighthColourCharacter", 7, 0, u"f", 7, false, TypedVerdict::OverTheLimit},
        TypedCase{"NoLimit", 500, 0, u"x", 0, false, TypedVerdict::Accepted}),
    NameOf<TypedCase>);

struct PasteCase {
    std::string name;
    int length, selected, pasted, maxTyped, room;
};

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, FitsTheRoomLeft) {
    const PasteCase& c = GetParam();
    EXPECT_EQ(PasteRoom(c.length, c.selected, c.pasted, c.maxTyped), c.room);
}

// Paste room is the limit minus the text kept outside the selection, never below 0 and never more
// than the pasted length. CutToTheLimit: 4 − 1 = 3 of 9. SelectionFreesRoom: 4 − (4 − 4) = 4.
// OverlongText: 4 − 6 gives 0. NoLimit takes all 20.
INSTANTIATE_TEST_SUITE_P(Rules, Paste,
                         ::testing::Values(PasteCase{"AllFits", 0, 0, 3, 4, 3},
                                           PasteCase{"CutToTheLimit", 1, 0, 9, 4, 3},
                                           PasteCase{"SelectionFreesRoom", 4, 4, 9, 4, 4},
                                           PasteCase{"NoRoom", 4, 0, 2, 4, 0},
                                           PasteCase{"OverlongTextHasNoRoom", 6, 0, 2, 4, 0},
                                           PasteCase{"NoLimit", 9, 0, 20, 0, 20}),
                         NameOf<PasteCase>);

struct ColourTextCase {
    std::string name;
    std::u16string text;
    bool complete;
};

class ColourText : public ::testing::TestWithParam<ColourTextCase> {};

TEST_P(ColourText, IsCompleteOnlyWithSevenCharactersAndHashFirst) {
    EXPECT_EQ(IsCompleteColorText(GetParam().text), GetParam().complete);
}

// Only the length of 7 and a leading '#' are checked, so even "#GGHHII" counts as complete.
INSTANTIATE_TEST_SUITE_P(Rules, ColourText,
                         ::testing::Values(ColourTextCase{"UpperCase", u"#0000FF", true},
                                           ColourTextCase{"LowerCase", u"#00ff00", true},
                                           ColourTextCase{"NotHexStillComplete", u"#GGHHII", true},
                                           ColourTextCase{"Empty", u"", false},
                                           ColourTextCase{"Short", u"#12345", false},
                                           ColourTextCase{"Long", u"#1234567", false},
                                           ColourTextCase{"HashLast", u"0000FF#", false}),
                         NameOf<ColourTextCase>);

struct KeyCase {
    std::string name;
    int key;
    TShiftState shift;
    bool opens;
};

class ColourKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ColourKey, OnlyF5AloneOpensTheDialog) {
    EXPECT_EQ(OpensColorDialog(GetParam().key, GetParam().shift), GetParam().opens);
}

// Any one of Shift, Ctrl or Alt keeps F5 from opening the dialog, and the neighbouring keys never
// open it.
INSTANTIATE_TEST_SUITE_P(Rules, ColourKey,
                         ::testing::Values(KeyCase{"F5", VK_F5, 0, true},
                                           KeyCase{"ShiftF5", VK_F5, ssShift, false},
                                           KeyCase{"CtrlF5", VK_F5, ssCtrl, false},
                                           KeyCase{"AltF5", VK_F5, ssAlt, false},
                                           KeyCase{"F4", VK_F5 - 1, 0, false},
                                           KeyCase{"F6", VK_F5 + 1, 0, false}),
                         NameOf<KeyCase>);

// An index is kept only when 0 ≤ index < count; anything else gives -1, no selection.
TEST(ListIndex, OnlyAnExistingItemIsSelected) {
    EXPECT_EQ(ListIndexFor(0, 2), 0);
    EXPECT_EQ(ListIndexFor(1, 2), 1);
    EXPECT_EQ(ListIndexFor(2, 2), -1);
    EXPECT_EQ(ListIndexFor(7, 2), -1);
    EXPECT_EQ(ListIndexFor(-1, 2), -1);
}

}  // namespace
}  // namespace nyanso
