// The save dialog's set-up per format and language, and its clearing.

#include <gtest/gtest.h>

#include "toolz/SaveDialogSetup.h"

namespace nyanso {
namespace {

// Holds the format, the language flag, and the DefaultExt and Filter the dialog must end up with.
struct SetupCase {
    std::string name;
    ImageFormat format;
    bool swedish;
    UString defaultExt;
    UString filter;
};

class DialogSetup : public ::testing::TestWithParam<SetupCase> {};

TEST_P(DialogSetup, GivesTheExtensionAndFilterAndNoFileName) {
    // The dialog starts with stale values, so the test proves that preparing replaces the
    // extension and filter, empties the file name and leaves the title alone.
    TSaveDialog dialog;
    dialog.Title = u"Browse";
    dialog.DefaultExt = u"OLD";
    dialog.FileName = u"/tmp/last.PNG";
    dialog.Filter = u"Old (*.OLD)|*.OLD";
    PrepareSaveDialog(dialog, GetParam().format, GetParam().swedish);
    EXPECT_EQ(dialog.DefaultExt, GetParam().defaultExt);
    EXPECT_EQ(dialog.Filter, GetParam().filter);
    EXPECT_EQ(dialog.FileName, u"");
    EXPECT_EQ(dialog.Title, u"Browse");
}

// The filter is a description, then (*.EXT), then |*.EXT. The description reads "-filer" in
// Swedish and " Files" in English.
INSTANTIATE_TEST_SUITE_P(
    Formats, DialogSetup,
    ::testing::Values(
        SetupCase{"PngEnglish", ImageFormat::Png, false, u"PNG", u"PNG Files (*.PNG)|*.PNG"},
        SetupCase{"PngSwedish", ImageFormat::Png, true, u"PNG", u"PNG-filer (*.PNG)|*.PNG"},
        SetupCase{"BmpEnglish", ImageFormat::Bmp, false, u"BMP", u"BMP Files (*.BMP)|*.BMP"},
        SetupCase{"BmpSwedish", ImageFormat::Bmp, true, u"BMP", u"BMP-filer (*.BMP)|*.BMP"}),
    [](const auto& info) { return info.param.name; });

// Clearing empties only the extension, file name and filter. The title and OverwritePrompt keep
// their values.
TEST(DialogClearing, EmptiesExtensionNameAndFilterOnly) {
    TSaveDialog dialog;
    dialog.Title = u"Bläddra";
    PrepareSaveDialog(dialog, ImageFormat::Png, true);
    dialog.FileName = u"/tmp/a.PNG";
    ClearSaveDialog(dialog);
    EXPECT_EQ(dialog.DefaultExt, u"");
    EXPECT_EQ(dialog.FileName, u"");
    EXPECT_EQ(dialog.Filter, u"");
    EXPECT_EQ(dialog.Title, u"Bläddra");
    EXPECT_TRUE(dialog.OverwritePrompt);
}

}  // namespace
}  // namespace nyanso
