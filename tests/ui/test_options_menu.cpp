// The Options menu: its place and texts in both languages, the radio items of Blend, and
// the two keys of section "Options" restored at start and stored at exit.

#include <fstream>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "toolz/INIToolz.h"

namespace nyanso::uitest {
namespace {

// The menu bar's top-level titles in their order on the bar, converted through Text for comparison
// with UString.
std::vector<UString> MenuBarTitles(const TfrmMain& form) {
    std::vector<UString> titles;
    for (QAction* action : form.mnuMain->actions()) {
        titles.push_back(Text(action->text()));
    }
    return titles;
}

// locale goes to SetLanguageLocale before the window opens. bar holds the three menu-bar titles,
// dither and blend are the item and submenu texts, and blends holds the three blend items in menu
// order.
struct OptionsTexts {
    const char* name;
    const char* locale;
    std::vector<UString> bar;
    UString dither;
    UString blend;
    std::vector<UString> blends;
};

class OptionsMenuTextsTest : public WindowTest,
                             public ::testing::WithParamInterface<OptionsTexts> {};

TEST_P(OptionsMenuTextsTest, MenuSitsBetweenFileAndHelpWithItsTexts) {
    const OptionsTexts& t = GetParam();
    SetLanguageLocale(t.locale);
    TfrmMain& form = Open();
    EXPECT_EQ(MenuBarTitles(form), t.bar);
    const TOptionsMenu& options = *form.Options;
    // The middle bar title, t.bar[1], must be the Options menu's own title.
    EXPECT_EQ(Text(options.mnuOptions->title()), t.bar[1]);
    // Exactly two entries: the dither item, then the blend submenu through its menuAction.
    ASSERT_EQ(options.mnuOptions->actions().size(), 2);
    EXPECT_EQ(options.mnuOptions->actions()[0], options.mnuOptionsDither);
    EXPECT_EQ(options.mnuOptions->actions()[1], options.mnuOptionsBlend->menuAction());
    EXPECT_EQ(Text(options.mnuOptionsDither->text()), t.dither);
    EXPECT_TRUE(options.mnuOptionsDither->isCheckable());
    EXPECT_EQ(Text(options.mnuOptionsBlend->title()), t.blend);
    std::vector<UString> blends;
    for (QAction* item : options.mnuOptionsBlend->actions()) {
        blends.push_back(Text(item->text()));
        EXPECT_TRUE(item->isCheckable());
        // Every blend item shares the first item's action group. That shared group is what makes
        // them behave as radio items in the test below.
        EXPECT_EQ(item->actionGroup(), options.mnuOptionsBlendItems[0]->actionGroup());
    }
    EXPECT_EQ(blends, t.blends);
    // No access keys, like the other menus.
    EXPECT_EQ(options.mnuOptions->title().indexOf(u'&'), -1);
    EXPECT_EQ(options.mnuOptionsDither->text().indexOf(u'&'), -1);
    EXPECT_EQ(options.mnuOptionsBlend->title().indexOf(u'&'), -1);
}

// One instantiation per language. name becomes the test suffix and is turned into std::string for
// gtest.
INSTANTIATE_TEST_SUITE_P(
    Languages, OptionsMenuTextsTest,
    ::testing::Values(OptionsTexts{"Swedish",
                                   "sv_SE.UTF-8",
                                   {u"Arkiv", u"Alternativ", u"Hjälp"},
                                   u"Mjuka steg (dithring)",
                                   u"Blandning",
                                   {u"sRGB (klassisk)", u"Linjärt ljus", u"Perceptuell (OKLab)"}},
                      OptionsTexts{"English",
                                   "en_US.UTF-8",
                                   {u"File", u"Options", u"Help"},
                                   u"Smooth steps (dither)",
                                   u"Blend",
                                   {u"sRGB (classic)", u"Linear light", u"Perceptual (OKLab)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// At start sRGB, the first item, is checked and dither is off. Items 0, 1 and 2 stand for Srgb,
// Linear and Oklab.
TEST_F(WindowTest, BlendItemsAreRadioItemsAndDitherToggles) {
    TfrmMain& form = Open();
    TOptionsMenu& options = *form.Options;
    // Reads the checked state of the three blend items in menu order.
    const auto checked = [&] {
        std::vector<bool> state;
        for (QAction* item : options.mnuOptionsBlendItems) {
            state.push_back(item->isChecked());
        }
        return state;
    };
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
    options.mnuOptionsBlendItems[2]->trigger();
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(options.CurrentBlend(), Blend::Oklab);
    options.mnuOptionsBlendItems[1]->trigger();
    EXPECT_EQ(checked(), (std::vector<bool>{false, true, false}));
    // Choosing the chosen item again keeps it chosen: one is always on.
    options.mnuOptionsBlendItems[1]->trigger();
    EXPECT_EQ(checked(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(options.CurrentBlend(), Blend::Linear);

    // Each trigger flips dither: off, on, then off again.
    EXPECT_FALSE(options.Dither());
    options.mnuOptionsDither->trigger();
    EXPECT_TRUE(options.Dither());
    options.mnuOptionsDither->trigger();
    EXPECT_FALSE(options.Dither());
}

// Section "Options" as a hand-edited file may hold it: key "Blend" reads 0, 1 and 2 as
// the three blends and anything else as sRGB; key "Dither" follows the rules of the other
// bool keys (a number, 0 off; anything unreadable the default, off).
struct StoredOptionsCase {
    const char* name;
    const char* lines;  // the section's lines; empty: no section at all
    bool dither;
    Blend blend;
};

class StoredOptionsTest : public WindowTest,
                          public ::testing::WithParamInterface<StoredOptionsCase> {};

// The section is written with CRLF line ends. Binary mode keeps the stream from changing them. An
// empty case writes no file at all.
TEST_P(StoredOptionsTest, RestoredAtStart) {
    const StoredOptionsCase& c = GetParam();
    if (*c.lines != '\0') {
        std::ofstream(SettingsFile(), std::ios::binary) << "[Options]\r\n" << c.lines;
    }
    TfrmMain& form = Open();
    EXPECT_EQ(form.Options->Dither(), c.dither);
    EXPECT_EQ(form.Options->CurrentBlend(), c.blend);
}

// Traced through the rules above, "Dither=-5" is a non-zero number and turns dither on, while
// "Dither=yes" is unreadable and falls back to off. "Blend=7", "-1" and "oklab" all read as sRGB.
INSTANTIATE_TEST_SUITE_P(
    Keys, StoredOptionsTest,
    ::testing::Values(
        StoredOptionsCase{"Absent", "", false, Blend::Srgb},
        StoredOptionsCase{"Blend0", "Blend=0\r\n", false, Blend::Srgb},
        StoredOptionsCase{"Blend1", "Blend=1\r\n", false, Blend::Linear},
        StoredOptionsCase{"Blend2", "Blend=2\r\n", false, Blend::Oklab},
        StoredOptionsCase{"Blend7ReadsAsSrgb", "Blend=7\r\n", false, Blend::Srgb},
        StoredOptionsCase{"NegativeBlendReadsAsSrgb", "Blend=-1\r\n", false, Blend::Srgb},
        StoredOptionsCase{"TextBlendReadsAsSrgb", "Blend=oklab\r\n", false, Blend::Srgb},
        StoredOptionsCase{"DitherOn", "Dither=1\r\nBlend=2\r\n", true, Blend::Oklab},
        StoredOptionsCase{"DitherAnyNumberButZero", "Dither=-5\r\n", true, Blend::Srgb},
        StoredOptionsCase{"DitherOff", "Dither=0\r\n", false, Blend::Srgb},
        StoredOptionsCase{"DitherTextIsTheDefault", "Dither=yes\r\n", false, Blend::Srgb}),
    [](const auto& info) { return std::string(info.param.name); });

// Destroy closes the window, and the options are written at that point. The reads use 99 and the
// opposite bool as defaults, so a missing key would fail the checks.
TEST_F(WindowTest, OptionsAreStoredAtExitAndComeBack) {
    TfrmMain& form = Open();
    form.Options->mnuOptionsDither->trigger();
    form.Options->mnuOptionsBlendItems[2]->trigger();
    Destroy();
    EXPECT_TRUE(IniReadBool(u"Options", u"Dither", false));
    EXPECT_EQ(IniReadInteger(u"Options", u"Blend", 99), 2);
    // The six keys of section "Main" are there as before.
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"?"), u"1920");

    // The second window must restore dither on and Oklab from the file just written. It then
    // stores the opposite choices, off and Linear (1), at its own exit.
    TfrmMain& again = Open();
    EXPECT_TRUE(again.Options->Dither());
    EXPECT_EQ(again.Options->CurrentBlend(), Blend::Oklab);
    again.Options->mnuOptionsDither->trigger();
    again.Options->mnuOptionsBlendItems[1]->trigger();
    Destroy();
    EXPECT_FALSE(IniReadBool(u"Options", u"Dither", true));
    EXPECT_EQ(IniReadInteger(u"Options", u"Blend", 99), 1);
}

// Blend=7 is read as sRGB and stored back as 0. What gets stored is the current choice, not the
// text the file held.
TEST_F(WindowTest, AnUnreadableBlendIsStoredAsSrgbAtExit) {
    std::ofstream(SettingsFile(), std::ios::binary) << "[Options]\r\nBlend=7\r\n";
    Open();
    Destroy();
    EXPECT_EQ(IniReadInteger(u"Options", u"Blend", 99), 0);
}

}  // namespace
}  // namespace nyanso::uitest
