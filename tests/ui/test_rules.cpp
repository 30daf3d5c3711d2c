// The window's decisions taken without widgets: typed input, pastes, colour texts, the
// F5 key, list indexes, the progress bar's geometry and text, and save-dialog filters.

#include <gtest/gtest.h>

#include <string>

#include "platform/qt/FilterText.h"
#include "ui/EditRules.h"
#include "ui/ProgressRules.h"

namespace nyanso {
namespace {

// Checks the window's pure decision functions with table-driven cases: typed and pasted text
// against a length limit, colour-text completeness, the F5 key, list indexes, when and how long
// the progress bar is drawn, its text and centring, and turning a Windows-style save filter into
// Qt name filters. Each case names itself, and NameOf passes that name to GoogleTest. The
// functions take plain numbers and strings, so no widget or window is involved.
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
    bool accepted;
};

class TypedInput : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedInput, Decides) {
    const TypedCase& c = GetParam();
    // Accepted when the text length minus the selected count plus the typed length stays within
    // maxTyped. For example, 5 − 2 + 1 = 4 fits a limit of 4, while 5 − 0 + 1 does not. maxTyped 0
    // means no limit. In a number box only ASCII digits pass, so the full-width one and the blank
    // are refused.
    EXPECT_EQ(AcceptsTypedText(c.length, c.selected, c.typed, c.maxTyped, c.numbersOnly),
              c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TypedInput,
    ::testing::Values(TypedCase{"DigitUnderTheLimit", 3, 0, u"7", 4, true, true},
                      TypedCase{"DigitOverTheLimit", 4, 0, u"7", 4, true, false},
                      TypedCase{"LetterInANumberBox", 0, 0, u"a", 4, true, false},
                      TypedCase{"FullWidthDigitIsNoDigit", 0, 0, u"\uFF11", 4, true, false},
                      TypedCase{"BlankInANumberBox", 0, 0, u" ", 4, true, false},
                      TypedCase{"SelectionMakesRoom", 4, 2, u"9", 4, true, true},
                      TypedCase{"OverlongProgramTextTakesNoMore", 5, 0, u"1", 4, true, false},
                      TypedCase{"OverlongReplacedEnough", 5, 2, u"1", 4, true, true},
                      TypedCase{"SeventhColourCharacter", 6, 0, u"f", 7, false, true},
                      TypedCase{"EighthColourCharacter", 7, 0, u"f", 7, false, false},
                      TypedCase{"NoLimit", 500, 0, u"x", 0, false, true}),
    NameOf<TypedCase>);

struct PasteCase {
    std::string name;
    int length, selected, pasted, maxTyped, room;
};

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, FitsTheRoomLeft) {
    const PasteCase& c = GetParam();
    // The room is the pasted length cut to what the limit leaves after the unselected text, and
    // never below 0. For example, 4 − (1 − 0) = 3, and with all 4 selected it is 4. An overlong
    // text of 6 gives 0, and limit 0 lets all 20 through.
    EXPECT_EQ(PasteRoom(c.length, c.selected, c.pasted, c.maxTyped), c.room);
}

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
    // Only the length of 7 and the leading '#' are checked; the digits need not be hex.
    EXPECT_EQ(IsCompleteColorText(GetParam().text), GetParam().complete);
}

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
    // The shift state must be exactly 0. F4 and F6 are reached as VK_F5 minus and plus one.
    EXPECT_EQ(OpensColorDialog(GetParam().key, GetParam().shift), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Rules, ColourKey,
                         ::testing::Values(KeyCase{"F5", VK_F5, 0, true},
                                           KeyCase{"ShiftF5", VK_F5, ssShift, false},
                                           KeyCase{"CtrlF5", VK_F5, ssCtrl, false},
                                           KeyCase{"AltF5", VK_F5, ssAlt, false},
                                           KeyCase{"F4", VK_F5 - 1, 0, false},
                                           KeyCase{"F6", VK_F5 + 1, 0, false}),
                         NameOf<KeyCase>);

TEST(ListIndex, OnlyAnExistingItemIsSelected) {
    // An index counts only in 0 .. count − 1; anything else, negative included, gives −1 for no
    // selection.
    EXPECT_EQ(ListIndexFor(0, 2), 0);
    EXPECT_EQ(ListIndexFor(1, 2), 1);
    EXPECT_EQ(ListIndexFor(2, 2), -1);
    EXPECT_EQ(ListIndexFor(7, 2), -1);
    EXPECT_EQ(ListIndexFor(-1, 2), -1);
}

struct DrawCase {
    std::string name;
    int width, percent, last;
    bool draws;
};

class ProgressDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ProgressDraw, SkipsRepeatsAndNarrowControls) {
    const DrawCase& c = GetParam();
    // Widths below 100 never draw. A repeat of the last percent is skipped, except for 0 and 100,
    // and an out-of-range repeat is skipped too.
    EXPECT_EQ(ShouldDrawProgress(c.width, c.percent, c.last), c.draws);
}

INSTANTIATE_TEST_SUITE_P(Rules, ProgressDraw,
                         ::testing::Values(DrawCase{"NewPercent", 198, 38, 37, true},
                                           DrawCase{"RepeatSkipped", 198, 37, 37, false},
                                           DrawCase{"ZeroRepeated", 198, 0, 0, true},
                                           DrawCase{"HundredRepeated", 198, 100, 100, true},
                                           DrawCase{"OutOfRangeRepeated", 198, 101, 101, false},
                                           DrawCase{"NarrowControl", 99, 50, 0, false},
                                           DrawCase{"HundredWide", 100, 50, 0, true}),
                         NameOf<DrawCase>);

struct BarCase {
    std::string name;
    int percent, width, length;
};

class BarLength : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarLength, IsThePercentageOfTheWidthRoundedHalfToEven) {
    // The length is percent × width / 100 rounded half to even: 75 × 198 / 100 = 148.5 → 148, and
    // 1 % gives 1.98 → 2. Percents outside 0..100 give 0.
    EXPECT_EQ(ProgressBarLength(GetParam().percent, GetParam().width), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BarLength,
    ::testing::Values(BarCase{"Zero", 0, 198, 0}, BarCase{"One", 1, 198, 2},
                      BarCase{"Quarter", 25, 198, 50}, BarCase{"Half", 50, 198, 99},
                      BarCase{"HalfPixelToEven", 75, 198, 148}, BarCase{"NinetyNine", 99, 198, 196},
                      BarCase{"Hundred", 100, 198, 198}, BarCase{"Above", 101, 198, 0},
                      BarCase{"Negative", -1, 198, 0}),
    NameOf<BarCase>);

TEST(ProgressText, IsThePercentBlankAndSignWhereThereIsABar) {
    // The text is the number, a blank and "%" from 1 to 100, and empty where no bar is drawn.
    EXPECT_EQ(ProgressText(42), u"42 %");
    EXPECT_EQ(ProgressText(100), u"100 %");
    EXPECT_EQ(ProgressText(1), u"1 %");
    EXPECT_EQ(ProgressText(0), u"");
    EXPECT_EQ(ProgressText(101), u"");
    EXPECT_EQ(ProgressText(-5), u"");
}

TEST(CentredStart, HalvesAreRoundedTowardsZero) {
    // Both halves are rounded toward zero before subtracting: 198 / 2 − 31 / 2 = 99 − 15, and 25 /
    // 2 − 10 / 2 = 12 − 5.
    EXPECT_EQ(CentredStart(198, 31), 99 - 15);
    EXPECT_EQ(CentredStart(24, 15), 12 - 7);
    EXPECT_EQ(CentredStart(25, 10), 12 - 5);
}

TEST(SaveFilter, BecomesQtNameFilters) {
    EXPECT_EQ(NameFiltersOf(QStringLiteral("PNG Files (*.PNG)|*.PNG")),
              QStringList{QStringLiteral("PNG Files (*.PNG)")});
    // The text alternates description|pattern. The pattern's semicolons become blanks in
    // parentheses after the description, but a description already showing its pattern, as in the
    // PNG case, does not get it twice. An empty filter gives no name filters.
    EXPECT_EQ(NameFiltersOf(QStringLiteral("BMP-filer|*.BMP;*.DIB|Alla|*")),
              (QStringList{QStringLiteral("BMP-filer (*.BMP *.DIB)"), QStringLiteral("Alla (*)")}));
    EXPECT_TRUE(NameFiltersOf(QString()).isEmpty());
}

}  // namespace
}  // namespace nyanso
