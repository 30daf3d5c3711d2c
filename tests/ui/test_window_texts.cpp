// The window's texts in Swedish (as designed) and in English, chosen by the locale or a
// switch, and the About box that follows the same choice.

#include <QAccessible>

#include "WindowFixture.h"

namespace nyanso::uitest {
namespace {

// One language's expected strings, one field per checked caption or name; the first group is
// compared with visible captions and the About box, and the last four with accessible names only.
struct Texts {
    UString title, file, quit, help, about, width, height, start, end, horizontal, save, browse,
        hint, aboutCaption, aboutText;
    // What assistive technology reads for the controls without a text of their own.
    UString times, to, format, progress;
};

// The Swedish set: among the cases below, only the sv_SE locale or a Swedish switch expects it.
const Texts kSwedish{u"Nyanso 1.50",
                     u"Arkiv",
                     u"Avsluta",
                     u"Hjälp",
                     u"Om",
                     u"Bredd:",
                     u"Höjd:",
                     u"Start-färg:",
                     u"Slut-färg:",
                     u"Horisontellt",
                     u"Spara",
                     u"Bläddra",
                     u"Välj en färg!",
                     u"Om Nyanso 1.50",
                     u"Skapat av Nyanso. (källkoden finns i Nyansos Git-förråd)",
                     u"gånger",
                     u"till",
                     u"Filformat",
                     u"Förlopp"};

// The set expected under every other case, Swedish-speaking Finland included.
const Texts kEnglish{u"Vexa-Nyanso 1.50",
                     u"File",
                     u"Quit",
                     u"Help",
                     u"About",
                     u"Width:",
                     u"Height:",
                     u"Start Color:",
                     u"End Color:",
                     u"Horizontal",
                     u"Save",
                     u"Browse",
                     u"Pick a color!",
                     u"About Vexa-Nyanso 1.50",
                     u"Created by Nyanso. (source code in the Nyanso Git repository)",
                     u"by",
                     u"to",
                     u"File format",
                     u"Progress"};

// One row of the parameter table: the name becomes the test's suffix, the locale and switches are
// set before the window opens, and texts points at one of the two constants above.
struct LanguageCase {
    std::string name;
    const char* locale;
    std::vector<UString> switches;
    const Texts* texts;
};

// Joins the window fixture with a gtest parameter, so each TEST_P below runs once per
// LanguageCase.
class WindowLanguage : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {};

// Locale and switches are set before Open(), so the window is created under them.
TEST_P(WindowLanguage, EveryTextFollowsTheLanguage) {
    SetLanguageLocale(GetParam().locale);
    SetSwitches(GetParam().switches);
    const Texts& t = *GetParam().texts;
    TfrmMain& form = Open();

    // The application's title and the window's caption must both be the title text.
    EXPECT_EQ(ApplicationTitle(), t.title);
    EXPECT_EQ(Text(form.windowTitle()), t.title);
    EXPECT_EQ(Text(form.mnuMainFile->title()), t.file);
    EXPECT_EQ(Text(form.mnuMainFileQuit->text()), t.quit);
    EXPECT_EQ(Text(form.mnuMainHelp->title()), t.help);
    EXPECT_EQ(Text(form.mnuMainHelpAbout->text()), t.about);
    EXPECT_EQ(form.lblWidth->Caption(), t.width);
    EXPECT_EQ(form.lblHeight->Caption(), t.height);
    EXPECT_EQ(form.lblStartColor->Caption(), t.start);
    EXPECT_EQ(form.lblEndColor->Caption(), t.end);
    EXPECT_EQ(Text(form.cbHorizontal->text()), t.horizontal);
    EXPECT_EQ(Text(form.btnSave->text()), t.save);
    // The save dialog's title is expected to be the Browse word, not the Save word.
    EXPECT_EQ(form.sdSaveDialog.Title, t.browse);
    // Both colour swatches share one hint.
    EXPECT_EQ(form.ShapeStartColor->Hint(), t.hint);
    EXPECT_EQ(form.ShapeEndColor->Hint(), t.hint);
    // The same in both languages.
    EXPECT_EQ(form.lblTimes->Caption(), u"×");
    EXPECT_EQ(form.lblTo->Caption(), u">");
    // Item 0 is PNG and item 1 BMP, the same order as ImageFormat's Png and Bmp.
    EXPECT_EQ(Text(form.cbFormat->itemText(0)), u"PNG");
    EXPECT_EQ(Text(form.cbFormat->itemText(1)), u"BMP");

    // The click handler is called directly; ASSERT_EQ ends the test before element 0 is read if no
    // box was recorded.
    form.mnuMainHelpAboutClick();
    ASSERT_EQ(messageBoxes.shown().size(), 1u);
    EXPECT_EQ(messageBoxes.shown()[0].caption, t.aboutCaption);
    EXPECT_EQ(messageBoxes.shown()[0].text, t.aboutText);
    // The box must belong to the main window's handle.
    EXPECT_EQ(messageBoxes.shown()[0].owner, form.Handle());
}

// Fails the current test when Qt has no accessible interface for the control, then answers an
// empty string instead of dereferencing null, so the name comparison fails as well.
UString AccessibleName(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(accessible, nullptr);
    return accessible != nullptr ? Text(accessible->text(QAccessible::Name)) : UString();
}

TEST_P(WindowLanguage, EveryControlHasAnAccessibleNameInTheLanguage) {
    SetLanguageLocale(GetParam().locale);
    SetSwitches(GetParam().switches);
    const Texts& t = *GetParam().texts;
    TfrmMain& form = Open();

    // The edit boxes and the swatches by the labels over them.
    EXPECT_EQ(AccessibleName(form.txtWidth), t.width);
    EXPECT_EQ(AccessibleName(form.txtHeight), t.height);
    EXPECT_EQ(AccessibleName(form.txtStartColor), t.start);
    EXPECT_EQ(AccessibleName(form.txtEndColor), t.end);
    EXPECT_EQ(AccessibleName(form.ShapeStartColor), t.start);
    EXPECT_EQ(AccessibleName(form.ShapeEndColor), t.end);
    // A label is read by its own caption, the same text as the edit box below it.
    EXPECT_EQ(AccessibleName(form.lblWidth), t.width);
    // lblTimes shows "×" and lblTo shows ">" (checked in the test above), but each is read as a
    // word of the language.
    EXPECT_EQ(AccessibleName(form.lblTimes), t.times);
    EXPECT_EQ(AccessibleName(form.lblTo), t.to);
    // A list: named where the platform takes the name, described by it everywhere.
    EXPECT_EQ(Text(form.cbFormat->accessibleName()), t.format);
    EXPECT_EQ(
        Text(QAccessible::queryAccessibleInterface(form.cbFormat)->text(QAccessible::Description)),
        t.format);
    // The progress image has no caption; its name comes only from the Texts field.
    EXPECT_EQ(AccessibleName(form.ImageProgress), t.progress);
    EXPECT_EQ(AccessibleName(form.cbHorizontal), t.horizontal);
    EXPECT_EQ(AccessibleName(form.btnSave), t.save);
}

// Seven cases: only sv_SE and a Swedish switch give Swedish; de_DE and sv_FI fall back to English;
// the switch matches in either case, and /ENGLISH wins over a Swedish locale. The lambda names
// each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Languages, WindowLanguage,
    ::testing::Values(
        LanguageCase{"EnglishLocale", "en_US.UTF-8", {}, &kEnglish},
        LanguageCase{"GermanLocale", "de_DE.UTF-8", {}, &kEnglish},
        LanguageCase{"SwedishLocale", "sv_SE.UTF-8", {}, &kSwedish},
        LanguageCase{"SwedishInFinlandIsNotSwedish", "sv_FI.UTF-8", {}, &kEnglish},
        LanguageCase{"SwedishSwitch", "en_US.UTF-8", {u"/SWEDISH"}, &kSwedish},
        LanguageCase{"SwedishSwitchInLowerCase", "en_US.UTF-8", {u"/swedish"}, &kSwedish},
        LanguageCase{"EnglishSwitchOverSwedishLocale", "sv_SE.UTF-8", {u"/ENGLISH"}, &kEnglish}),
    [](const auto& info) { return info.param.name; });

// The label keeps its designed top-left corner of (24, 80) and height of 15, while its width
// follows its text's size hint, so it differs between the languages.
TEST_F(WindowTest, LabelsTakeTheWidthOfTheirTextAndKeepTheirPlace) {
    TfrmMain& form = Open();
    EXPECT_EQ(form.lblStartColor->geometry().topLeft(), QPoint(24, 80));
    EXPECT_EQ(form.lblStartColor->width(), form.lblStartColor->sizeHint().width());
    EXPECT_EQ(form.lblStartColor->height(), 15);
}

// The right edges line up: 144 + 81 = 225 for the second column, 24 + 201 = 225 for the list and
// 128 + 97 = 225 for the button; the progress image spans 25..223 inside them. Equal minimum and
// maximum sizes, with no maximize button, keep the window fixed.
TEST_F(WindowTest, DesignedGeometry) {
    TfrmMain& form = Open();
    EXPECT_EQ(form.ClientArea()->size(), QSize(249, 305));
    EXPECT_EQ(form.txtWidth->geometry(), QRect(24, 40, 81, 23));
    EXPECT_EQ(form.txtHeight->geometry(), QRect(144, 40, 81, 23));
    EXPECT_EQ(form.txtStartColor->geometry(), QRect(24, 96, 81, 23));
    EXPECT_EQ(form.txtEndColor->geometry(), QRect(144, 96, 81, 23));
    EXPECT_EQ(form.ShapeStartColor->geometry(), QRect(24, 128, 20, 20));
    EXPECT_EQ(form.ShapeEndColor->geometry(), QRect(144, 128, 20, 20));
    EXPECT_EQ(form.cbFormat->geometry(), QRect(24, 169, 201, 23));
    EXPECT_EQ(form.ImageProgress->geometry(), QRect(25, 209, 198, 24));
    EXPECT_EQ(form.cbHorizontal->geometry(), QRect(24, 248, 97, 17));
    EXPECT_EQ(form.btnSave->geometry(), QRect(128, 248, 97, 33));
    EXPECT_TRUE(form.btnSave->isDefault());
    EXPECT_FALSE(form.btnSave->icon().isNull());
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

}  // namespace
}  // namespace nyanso::uitest
