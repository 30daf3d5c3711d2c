// The six settings: defaults on a first start, restored as stored (valid or not), and
// stored again when the window is destroyed.

#include "WindowFixture.h"
#include "toolz/INIToolz.h"

namespace nyanso::uitest {
namespace {

// The text "#0000FF" goes with the swatch value 0xFF0000. The swatch holds the bytes in reverse
// order, just as "#ABCDEF" gives 0xEFCDAB further down.
TEST_F(WindowTest, FirstStartShowsTheDesktopSizeAndTheDesignedValues) {
    TfrmMain& form = Open();
    EXPECT_EQ(form.txtWidth->Text(), u"1920");
    EXPECT_EQ(form.txtHeight->Text(), u"1080");
    EXPECT_EQ(form.txtStartColor->Text(), u"#0000FF");
    EXPECT_EQ(form.txtEndColor->Text(), u"#000000");
    EXPECT_EQ(form.ShapeStartColor->BrushColor(), 0xFF0000);
    EXPECT_EQ(form.ShapeEndColor->BrushColor(), 0x000000);
    EXPECT_EQ(form.cbFormat->currentIndex(), 0);
    EXPECT_TRUE(form.cbHorizontal->isChecked());
}

// A desktop of size zero must give "0" in both boxes, not an empty text.
TEST_F(WindowTest, NoScreenGivesZeroForTheSize) {
    desktop.width = 0;
    desktop.height = 0;
    TfrmMain& form = Open();
    EXPECT_EQ(form.txtWidth->Text(), u"0");
    EXPECT_EQ(form.txtHeight->Text(), u"0");
}

// The values are written straight into the settings file, so none of them passes through the
// typing checks. "#12" is too short to set a colour, so its swatch keeps the default black.
TEST_F(WindowTest, StoredValuesComeBackUnchecked) {
    IniWriteString(u"Main", u"Width", u"12345");
    IniWriteString(u"Main", u"Height", u"");
    IniWriteString(u"Main", u"StartColor", u"#00ff00");
    IniWriteString(u"Main", u"EndColor", u"#12");
    IniWriteInteger(u"Main", u"Format", 1);
    IniWriteBool(u"Main", u"Horizontal", false);
    TfrmMain& form = Open();
    EXPECT_EQ(form.txtWidth->Text(), u"12345");  // longer than can be typed, shown whole
    EXPECT_EQ(form.txtHeight->Text(), u"");
    EXPECT_EQ(form.txtStartColor->Text(), u"#00ff00");
    EXPECT_EQ(form.ShapeStartColor->BrushColor(), 0x00FF00);
    EXPECT_EQ(form.txtEndColor->Text(), u"#12");
    EXPECT_EQ(form.ShapeEndColor->BrushColor(), 0x000000);  // incomplete: swatch kept
    EXPECT_EQ(form.cbFormat->currentIndex(), 1);
    EXPECT_EQ(Text(form.cbFormat->currentText()), u"BMP");
    EXPECT_FALSE(form.cbHorizontal->isChecked());
}

// Each stored index names no item, including a negative one, and each gets a fresh window.
// Destroying it must overwrite the stored value with -1, the list's no-selection index. The
// default of 99 shows that the key was actually written.
TEST_F(WindowTest, AFormatThatNamesNoItemLeavesTheListWithoutSelection) {
    for (const std::int32_t stored : {7, 2, -3}) {
        IniWriteInteger(u"Main", u"Format", stored);
        TfrmMain& form = Open();
        EXPECT_EQ(form.cbFormat->currentIndex(), -1) << stored;
        Destroy();
        EXPECT_EQ(IniReadInteger(u"Main", u"Format", 99), -1) << stored;
    }
}

// Every value is stored exactly as it stands, invalid ones included. On reopening, each comes back
// unchanged, and the valid "#ABCDEF" sets the swatch to its byte-reversed 0xEFCDAB.
TEST_F(WindowTest, DestroyingTheWindowStoresTheSixValuesAsTheyAre) {
    TfrmMain& form = Open();
    form.txtWidth->SetText(u"");
    form.txtHeight->SetText(u"12a");
    form.txtStartColor->SetText(u"#ABCDEF");
    form.txtEndColor->SetText(u"nonsense");
    form.cbFormat->setCurrentIndex(1);
    form.cbHorizontal->setChecked(false);
    Destroy();

    EXPECT_EQ(IniReadString(u"Main", u"Width", u"?"), u"");
    EXPECT_EQ(IniReadString(u"Main", u"Height", u"?"), u"12a");
    EXPECT_EQ(IniReadString(u"Main", u"StartColor", u"?"), u"#ABCDEF");
    EXPECT_EQ(IniReadString(u"Main", u"EndColor", u"?"), u"nonsense");
    EXPECT_EQ(IniReadInteger(u"Main", u"Format", 99), 1);
    EXPECT_FALSE(IniReadBool(u"Main", u"Horizontal", true));

    TfrmMain& again = Open();
    EXPECT_EQ(again.txtWidth->Text(), u"");
    EXPECT_EQ(again.txtHeight->Text(), u"12a");
    EXPECT_EQ(again.txtStartColor->Text(), u"#ABCDEF");
    EXPECT_EQ(again.ShapeStartColor->BrushColor(), 0xEFCDAB);
    EXPECT_EQ(again.txtEndColor->Text(), u"nonsense");
    EXPECT_EQ(again.cbFormat->currentIndex(), 1);
    EXPECT_FALSE(again.cbHorizontal->isChecked());
}

// A directory at the settings file's path makes storing fail. No message box may appear, and the
// next window falls back to the default width "1920".
TEST_F(WindowTest, AnUnwritableSettingsFileLosesTheValuesQuietly) {
    std::filesystem::create_directory(SettingsFile());  // a folder where the file belongs
    TfrmMain& form = Open();
    form.txtWidth->SetText(u"640");
    Destroy();
    EXPECT_TRUE(messageBoxes.shown().empty());
    TfrmMain& again = Open();
    EXPECT_EQ(again.txtWidth->Text(), u"1920");
}

}  // namespace
}  // namespace nyanso::uitest
