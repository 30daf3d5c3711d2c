/*
 * Tests FindProfileValue and SetProfileValue, which read and edit INI-style text of bracketed
 * section headers and key=value lines. The text is held as UTF-8 bytes and names as UString. Find
 * returns the value, or nullopt when the key is absent. Set returns the whole text with one key
 * replaced or added and the rest left byte for byte, and each Set case also reads its result back
 * through Find. A last group checks that Set throws std::invalid_argument for names and values the
 * format cannot hold.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/ProfileFile.h"

namespace nyanso {
namespace {

// PrintTo makes gtest print only the case name on failure, not the raw bytes. A value of nullopt
// means the key must be absent, which differs from an empty value.
struct FindCase {
    const char* name;
    friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }
    std::string content;
    UString section;
    UString key;
    std::optional<UString> value;
};

class FindProfileValueTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindProfileValueTest, Finds) {
    const FindCase& c = GetParam();
    // Comparing optionals checks presence as well as the value, so an empty value and a missing
    // key are told apart.
    EXPECT_EQ(FindProfileValue(c.content, c.section, c.key), c.value);
}

// Section and key names match without regard to case, including non-ASCII letters such as ä
// against Ä. Blanks around names and values are trimmed. CRLF line ends, a byte order mark and a
// missing final line end are all accepted. Lines starting with ; or # and lines without = are
// skipped. The value runs from the first =, the first of repeated keys wins, and a section that
// appears again is searched again.
INSTANTIATE_TEST_SUITE_P(
    Reading, FindProfileValueTest,
    ::testing::Values(
        FindCase{"Plain", "[Main]\nWidth=0031\n", u"Main", u"Width", u"0031"},
        FindCase{"EmptyFile", "", u"Main", u"Width", std::nullopt},
        FindCase{"EmptyValueIsPresent", "[Main]\nWidth=\n", u"Main", u"Width", u""},
        FindCase{"MissingKey", "[Main]\nHeight=1\n", u"Main", u"Width", std::nullopt},
        FindCase{"KeyInOtherSection", "[Other]\nWidth=1\n[Main]\n", u"Main", u"Width",
                 std::nullopt},
        FindCase{"KeyBeforeAnySection", "Width=1\n[Main]\n", u"Main", u"Width", std::nullopt},
        FindCase{"NamesIgnoreCase", "[mAIN]\nwidth=5\n", u"Main", u"WIDTH", u"5"},
        FindCase{"NonAsciiNamesIgnoreCase", "[\xC3\xA4]\n\xC3\xB6=1\n", u"\u00C4", u"\u00D6", u"1"},
        FindCase{"BlanksAroundNamesAndValue", "  [ Main ]  \n Width = 12 \t\n", u"Main", u"Width",
                 u"12"},
        FindCase{"CrLfLineEnds", "[Main]\r\nWidth=7\r\nHeight=8\r\n", u"Main", u"Width", u"7"},
        FindCase{"ByteOrderMark", "\xEF\xBB\xBF[Main]\nWidth=9\n", u"Main", u"Width", u"9"},
        FindCase{"NoFinalLineEnd", "[Main]\nWidth=9", u"Main", u"Width", u"9"},
        FindCase{"CommentIsNoKey", "[Main]\n;Width=1\n#Width=2\nWidth=3\n", u"Main", u"Width",
                 u"3"},
        FindCase{"LineWithoutEqualsIgnored", "[Main]\ngarbage\nWidth=3\n", u"Main", u"Width", u"3"},
        FindCase{"EqualsInValue", "[Main]\nK=a=b\n", u"Main", u"K", u"a=b"},
        FindCase{"FirstOfRepeatedKeys", "[Main]\nK=1\nK=2\n", u"Main", u"K", u"1"},
        FindCase{"RepeatedSectionIsSearchedToo", "[Main]\nA=1\n[X]\n[Main]\nK=2\n", u"Main", u"K",
                 u"2"},
        FindCase{"Utf8Value", "[Main]\nK=h\xC3\xB6jd\n", u"Main", u"K", u"h\u00F6jd"}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds the text before the call, the key to set, and the exact text Set must return.
struct SetCase {
    const char* name;
    friend void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }
    std::string before;
    UString section;
    UString key;
    UString value;
    std::string after;
};

class SetProfileValueTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetProfileValueTest, ChangesOnlyTheKey) {
    const SetCase& c = GetParam();
    const std::string after = SetProfileValue(c.before, c.section, c.key, c.value);
    EXPECT_EQ(after, c.after);
    // Reading the value back shows that what Set wrote is what Find would answer, beyond the exact
    // text match.
    EXPECT_EQ(FindProfileValue(after, c.section, c.key), c.value);
}

// Replacing changes only the value and keeps the key's spelling and blanks. A new key goes after
// the section's last key, ahead of blank lines and comments. A missing section is appended after a
// blank line. CRLF files stay CRLF and a lone final CR is completed to CRLF. A new section first
// completes an unended last line, while a key added at the very end gets no final line end. BOM
// and non-UTF-8 bytes are kept.
INSTANTIATE_TEST_SUITE_P(
    Writing, SetProfileValueTest,
    ::testing::Values(SetCase{"NewFile", "", u"Main", u"Width", u"0038", "[Main]\nWidth=0038\n"},
                      SetCase{"ReplaceInPlace", "; mine\n[Main]\nWidth=1\nHeight=2\n[Other]\nX=y\n",
                              u"Main", u"Width", u"9",
                              "; mine\n[Main]\nWidth=9\nHeight=2\n[Other]\nX=y\n"},
                      SetCase{"ReplaceKeepsSpellingAndBlanks", "[Main]\n width = 1\n", u"MAIN",
                              u"Width", u"2", "[Main]\n width = 2\n"},
                      SetCase{"ReplaceWithEmpty", "[Main]\nWidth=1\n", u"Main", u"Width", u"",
                              "[Main]\nWidth=\n"},
                      SetCase{"NewKeyAfterLastKeyOfSection",
                              "[Main]\nA=1\n\n; next\n[Other]\nB=2\n", u"Main", u"C", u"3",
                              "[Main]\nA=1\nC=3\n\n; next\n[Other]\nB=2\n"},
                      SetCase{"NewKeyInEmptySection", "[Main]\n[Other]\n", u"Main", u"C", u"3",
                              "[Main]\nC=3\n[Other]\n"},
                      SetCase{"NewKeyAtEndWithoutLineEnd", "[Main]\nA=1", u"Main", u"C", u"3",
                              "[Main]\nA=1\nC=3"},
                      SetCase{"NewKeyAfterALoneCarriageReturnAtTheEnd", "[Main]\nA=1\r", u"Main",
                              u"C", u"3", "[Main]\nA=1\r\nC=3"},
                      SetCase{"NewSectionAfterALoneCarriageReturnAtTheEnd", "[Other]\nB=2\r",
                              u"Main", u"C", u"3", "[Other]\nB=2\r\n\n[Main]\nC=3\n"},
                      SetCase{"NewSectionAfterOthers", "[Other]\nB=2\n", u"Main", u"C", u"3",
                              "[Other]\nB=2\n\n[Main]\nC=3\n"},
                      SetCase{"NewSectionAfterMissingLineEnd", "[Other]\nB=2", u"Main", u"C", u"3",
                              "[Other]\nB=2\n\n[Main]\nC=3\n"},
                      SetCase{"KeepsCrLf", "[Other]\r\nB=2\r\n", u"Main", u"C", u"3",
                              "[Other]\r\nB=2\r\n\r\n[Main]\r\nC=3\r\n"},
                      SetCase{"KeepsByteOrderMark", "\xEF\xBB\xBF[Main]\nA=1\n", u"Main", u"A",
                              u"2", "\xEF\xBB\xBF[Main]\nA=2\n"},
                      SetCase{"FirstOfRepeatedKeys", "[Main]\nK=1\nK=2\n", u"Main", u"K", u"3",
                              "[Main]\nK=3\nK=2\n"},
                      SetCase{"KeepsBytesThatAreNotUtf8", "\xFF\xFE junk\n[Main]\nK=1\n", u"Main",
                              u"K", u"2", "\xFF\xFE junk\n[Main]\nK=2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// No expected text here, because every case must throw.
struct BadNameCase {
    const char* name;
    friend void PrintTo(const BadNameCase& c, std::ostream* os) { *os << c.name; }
    UString section;
    UString key;
    UString value;
};

class SetProfileValueRefusesTest : public ::testing::TestWithParam<BadNameCase> {};

TEST_P(SetProfileValueRefusesTest, WhatTheFormatCannotHold) {
    const BadNameCase& c = GetParam();
    EXPECT_THROW(SetProfileValue("[Main]\nA=1\n", c.section, c.key, c.value),
                 std::invalid_argument);
}

// Rejected cases: an empty key, = in a key, ] in a section, a line break in the value, a key
// starting with a comment sign, and a value with blanks around it. Find would trim those blanks,
// so such a value could not be read back.
INSTANTIATE_TEST_SUITE_P(Writing, SetProfileValueRefusesTest,
                         ::testing::Values(BadNameCase{"EmptyKey", u"Main", u"", u"1"},
                                           BadNameCase{"EqualsInKey", u"Main", u"a=b", u"1"},
                                           BadNameCase{"BracketInSection", u"Ma]in", u"K", u"1"},
                                           BadNameCase{"LineBreakInValue", u"Main", u"K", u"1\n2"},
                                           BadNameCase{"CommentKey", u"Main", u";K", u"1"},
                                           BadNameCase{"BlankAroundValue", u"Main", u"K", u" 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nyanso
