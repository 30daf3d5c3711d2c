/*
 * Checks how the program picks Swedish or English. LocaleIdFromName maps locale names to ids, and
 * GetThreadLocale takes the name from LC_ALL, LC_MESSAGES or LANG. UpperCase and HasSwitch match
 * command-line switches regardless of letter case, and IsSwedish combines the switches with the
 * locale. The message-box helpers run against a recording backend to check the caption and style
 * each shows for either language.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "platform/CharCase.h"
#include "platform/CommandLine.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "toolz/Toolz.h"

namespace nyanso {
namespace {

using testing::ScopedEnv;

// Sets the locale for messages through LANG alone.
class LocaleEnv {
  public:
    // LC_ALL and LC_MESSAGES are unset because either would take precedence over LANG, as the
    // GetThreadLocale cases show.
    explicit LocaleEnv(const char* lang) {
        env_.Set("LC_ALL", nullptr);
        env_.Set("LC_MESSAGES", nullptr);
        env_.Set("LANG", lang);
    }

  private:
    ScopedEnv env_;
};

struct LocaleNameCase {
    const char* name;
    friend void PrintTo(const LocaleNameCase& c, std::ostream* os) { *os << c.name; }
    const char* locale;
    LCID id;
};

class LocaleIdFromNameTest : public ::testing::TestWithParam<LocaleNameCase> {};

TEST_P(LocaleIdFromNameTest, Maps) {
    EXPECT_EQ(LocaleIdFromName(GetParam().locale), GetParam().id);
}

// The codeset after the dot and the modifier after @ are ignored, and sv alone gives the same id
// as sv_SE. C, POSIX and the empty name all give the en_US id. An unknown name gives
// LOCALE_CUSTOM_UNSPECIFIED, not that fallback.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleIdFromNameTest,
    ::testing::Values(LocaleNameCase{"SwedishSweden", "sv_SE", 0x041D},
                      LocaleNameCase{"SwedishSwedenUtf8", "sv_SE.UTF-8", 0x041D},
                      LocaleNameCase{"SwedishSwedenModifier", "sv_SE@euro", 0x041D},
                      LocaleNameCase{"SwedishSwedenBoth", "sv_SE.ISO-8859-15@euro", 0x041D},
                      LocaleNameCase{"SwedishWithoutCountry", "sv", 0x041D},
                      LocaleNameCase{"SwedishFinland", "sv_FI.UTF-8", 0x081D},
                      LocaleNameCase{"EnglishUs", "en_US.UTF-8", 0x0409},
                      LocaleNameCase{"EnglishGb", "en_GB", 0x0809},
                      LocaleNameCase{"Finnish", "fi_FI", 0x040B}, LocaleNameCase{"C", "C", 0x0409},
                      LocaleNameCase{"CUtf8", "C.UTF-8", 0x0409},
                      LocaleNameCase{"Posix", "POSIX", 0x0409},
                      LocaleNameCase{"Nothing", "", 0x0409},
                      LocaleNameCase{"Unknown", "xx_YY", LOCALE_CUSTOM_UNSPECIFIED}),
    [](const auto& info) { return std::string(info.param.name); });

struct EnvCase {
    const char* name;
    friend void PrintTo(const EnvCase& c, std::ostream* os) { *os << c.name; }
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    LCID id;
};

class GetThreadLocaleTest : public ::testing::TestWithParam<EnvCase> {};

TEST_P(GetThreadLocaleTest, FollowsTheVariablesInOrder) {
    const EnvCase& c = GetParam();
    ScopedEnv env;
    env.Set("LC_ALL", c.lcAll);
    env.Set("LC_MESSAGES", c.lcMessages);
    env.Set("LANG", c.lang);
    EXPECT_EQ(GetThreadLocale(), c.id);
}

// LC_ALL wins over LC_MESSAGES, which wins over LANG. An empty value is skipped like an unset one,
// and with nothing set the id is the en_US one.
INSTANTIATE_TEST_SUITE_P(
    Environment, GetThreadLocaleTest,
    ::testing::Values(EnvCase{"NothingSet", nullptr, nullptr, nullptr, 0x0409},
                      EnvCase{"LangOnly", nullptr, nullptr, "sv_SE.UTF-8", 0x041D},
                      EnvCase{"MessagesBeforeLang", nullptr, "sv_SE", "en_US", 0x041D},
                      EnvCase{"AllBeforeMessages", "en_US", "sv_SE", "sv_SE", 0x0409},
                      EnvCase{"EmptyAllCountsAsUnset", "", "sv_SE", "en_US", 0x041D},
                      EnvCase{"EmptyMessagesCountsAsUnset", nullptr, "", "sv_FI", 0x081D}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpperCaseTest, UpperCasesUnitByUnitByUnicodeRules) {
    EXPECT_EQ(UpperCase(u"/swedish"), u"/SWEDISH");
    EXPECT_EQ(UpperCase(u"h\u00F6jd \u00E5\u00E4"), u"H\u00D6JD \u00C5\u00C4");
    EXPECT_EQ(UpperCase(u"\u03B1\u0436"), u"\u0391\u0416");  // Greek and Cyrillic
    // Each unit is mapped on its own, so ß, whose upper case is two letters, stays as it is.
    EXPECT_EQ(UpperCase(u"stra\u00DFe"), u"STRA\u00DFE");    // keeps its length
    EXPECT_EQ(UpperCase(u"\U0001F600"), u"\U0001F600");      // surrogates untouched
}

struct SwitchCase {
    const char* name;
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
    std::vector<UString> arguments;
    bool hasSwedish;
};

class HasSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(HasSwitchTest, MatchesWholeArgumentsLetterCaseAside) {
    ScopedCommandLine args(GetParam().arguments);
    // Only a whole argument equal to the switch after upper casing counts. A dash, a suffix such
    // as :1, a trailing blank or extra letters make it miss.
    EXPECT_EQ(HasSwitch(u"/SWEDISH"), GetParam().hasSwedish);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, HasSwitchTest,
    ::testing::Values(
        SwitchCase{"NoArguments", {}, false}, SwitchCase{"Exact", {u"/SWEDISH"}, true},
        SwitchCase{"LowerCase", {u"/swedish"}, true}, SwitchCase{"MixedCase", {u"/Swedish"}, true},
        SwitchCase{"AmongOthers", {u"a.png", u"/swedish", u"/LINES"}, true},
        SwitchCase{"Twice", {u"/SWEDISH", u"/swedish"}, true},
        SwitchCase{"Dash", {u"-SWEDISH"}, false}, SwitchCase{"WithValue", {u"/SWEDISH:1"}, false},
        SwitchCase{"NoSlash", {u"SWEDISH"}, false}, SwitchCase{"Longer", {u"/SWEDISHX"}, false},
        SwitchCase{"TrailingBlank", {u"/SWEDISH "}, false}, SwitchCase{"Empty", {u""}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HasSwitchTest, ProgramPathIsNotAnArgument) {
    // The first argument here is the program path, which HasSwitch does not search.
    SetCommandLineArguments(u"/SWEDISH", {});
    EXPECT_FALSE(HasSwitch(u"/SWEDISH"));
    // Nothing undoes SetCommandLineArguments when the test ends, so a plain program path with no
    // arguments is put back by hand.
    SetCommandLineArguments(u"/usr/bin/nyanso", {});
}

TEST(HasSwitchTest, TakesTheArgumentsOfMain) {
    char program[] = "/usr/bin/nyanso";
    char first[] = "/lines";
    char second[] = "/\xC3\xA5";  // "/å" in UTF-8
    char* argv[] = {program, first, second, nullptr};
    // argc of 3 includes the program, so two parameters remain. The UTF-8 bytes of /å are decoded,
    // and after upper casing the argument matches /Å.
    SetCommandLine(3, argv);
    EXPECT_EQ(ParamCount(), 2);
    EXPECT_EQ(ParamStr(0), u"/usr/bin/nyanso");
    EXPECT_TRUE(HasSwitch(u"/LINES"));
    EXPECT_TRUE(HasSwitch(u"/\u00C5"));
    // An index past the last parameter answers an empty string.
    EXPECT_EQ(ParamStr(3), u"");
    SetCommandLineArguments(u"/usr/bin/nyanso", {});
}

struct LanguageCase {
    const char* name;
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
    std::vector<UString> arguments;
    const char* locale;
    bool swedish;
};

class IsSwedishTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(IsSwedishTest, FromSwitchesAndLocale) {
    const LanguageCase& c = GetParam();
    ScopedCommandLine args(c.arguments);
    LocaleEnv locale(c.locale);
    EXPECT_EQ(IsSwedish(), c.swedish);
}

// Without switches, only sv_SE gives Swedish, not sv_FI. A single switch decides alone. With both
// switches, whatever their order or repeats, the result follows the locale.
INSTANTIATE_TEST_SUITE_P(
    Language, IsSwedishTest,
    ::testing::Values(
        LanguageCase{"NoSwitchSwedishLocale", {}, "sv_SE.UTF-8", true},
        LanguageCase{"NoSwitchEnglishLocale", {}, "en_US.UTF-8", false},
        LanguageCase{"NoSwitchFinlandSwedish", {}, "sv_FI.UTF-8", false},
        LanguageCase{"NoSwitchNoLocale", {}, nullptr, false},
        LanguageCase{"SwedishSwitchEnglishLocale", {u"/swedish"}, "en_US", true},
        LanguageCase{"EnglishSwitchSwedishLocale", {u"/ENGLISH"}, "sv_SE", false},
        LanguageCase{"BothSwitchesSwedishLocale", {u"/ENGLISH", u"/SWEDISH"}, "sv_SE", true},
        LanguageCase{"BothSwitchesEnglishLocale", {u"/SWEDISH", u"/ENGLISH"}, "en_US", false},
        LanguageCase{
            "BothSwitchesRepeated", {u"/SWEDISH", u"/english", u"/swedish"}, "en_US", false},
        LanguageCase{"SwitchNearMissCountsNot", {u"/SWEDISHX"}, "en_US", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IsSwedishTest, DecidesAnewAtEachCall) {
    ScopedCommandLine args({});
    {
        LocaleEnv locale("sv_SE");
        EXPECT_TRUE(IsSwedish());
    }
    // Only the locale changes between the two calls, yet the answer changes, so nothing is cached.
    LocaleEnv locale("en_US");
    EXPECT_FALSE(IsSwedish());
}

TEST(PickTextTest, TakesTheFirstWhenTrue) {
    EXPECT_EQ(PickText(true, u"Fel", u"Error"), u"Fel");
    EXPECT_EQ(PickText(false, u"Fel", u"Error"), u"Error");
}

using ShowFunction = void (*)(HWND, const UString&, const UString&);

struct BoxCase {
    const char* name;
    friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
    // The helper under test, so one table covers ShowInfo, ShowError and ShowAbout.
    ShowFunction show;
    const char* locale;
    UString caption;
    UString shownCaption;
    unsigned style;
};

class MessageBoxesTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxesTest, ShowsTextCaptionAndStyle) {
    const BoxCase& c = GetParam();
    // An empty command line leaves the language to the locale alone.
    ScopedCommandLine args({});
    LocaleEnv locale(c.locale);
    RecordingMessageBoxBackend recorder;
    ScopedMessageBoxBackend installed(&recorder);
    // Owner 42 must reach the backend unchanged.
    c.show(42, u"Hej", c.caption);
    ASSERT_EQ(recorder.shown().size(), 1u);
    EXPECT_EQ(recorder.shown()[0].owner, 42u);
    EXPECT_EQ(recorder.shown()[0].text, u"Hej");
    EXPECT_EQ(recorder.shown()[0].caption, c.shownCaption);
    EXPECT_EQ(recorder.shown()[0].style, c.style);
}

// An empty caption is replaced by the language's own word, while a given caption is shown as is in
// either language. The style depends on the helper, not on the language.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxesTest,
    ::testing::Values(BoxCase{"InfoSwedish", ShowInfo, "sv_SE", u"", u"Information", 0x40},
                      BoxCase{"InfoEnglish", ShowInfo, "en_US", u"", u"Information", 0x40},
                      BoxCase{"ErrorSwedish", ShowError, "sv_SE", u"", u"Fel", 0x10},
                      BoxCase{"ErrorEnglish", ShowError, "en_US", u"", u"Error", 0x10},
                      BoxCase{"ErrorOwnCaptionSwedish", ShowError, "sv_SE", u"Oj", u"Oj", 0x10},
                      BoxCase{"ErrorOwnCaptionEnglish", ShowError, "en_US", u"Oj", u"Oj", 0x10},
                      BoxCase{"AboutSwedish", ShowAbout, "sv_SE", u"", u"Om...", 0x40},
                      BoxCase{"AboutEnglish", ShowAbout, "en_US", u"", u"About...", 0x40},
                      BoxCase{"AboutOwnCaption", ShowAbout, "en_US", u"Om Nyanso", u"Om Nyanso",
                              0x40}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nyanso
