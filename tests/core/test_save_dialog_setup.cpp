// The save dialog's set-up per format and language, and its clearing.

#include <gtest/gtest.h>

#include "toolz/SaveDialogSetup.h"

namespace nyanso {
namespace {

struct SetupCase {
    std::string name;
    int format;
    bool swedish;
    UString defaultExt;
    UString filter;
};

class DialogSetup : public ::testing::TestWithParam<SetupCase> {};

TEST_P(DialogSetup, GivesTheExtensionAndFilterAndNoFileName) {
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

INSTANTIATE_TEST_SUITE_P(
    Formats, DialogSetup,
    ::testing::Values(SetupCase{"PngEnglish", 0, false, u"PNG", u"PNG Files (*.PNG)|*.PNG"},
                      SetupCase{"PngSwedish", 0, true, u"PNG", u"PNG-filer (*.PNG)|*.PNG"},
                      SetupCase{"BmpEnglish", 1, false, u"BMP", u"BMP Files (*.BMP)|*.BMP"},
                      SetupCase{"BmpSwedish", 1, true, u"BMP", u"BMP-filer (*.BMP)|*.BMP"},
                      SetupCase{"NoSelectionIsLeftEmpty", -1, false, u"", u""},
                      SetupCase{"AnUnknownItemIsLeftEmpty", 2, true, u"", u""}),
    [](const auto& info) { return info.param.name; });

TEST(DialogClearing, EmptiesExtensionNameAndFilterOnly) {
    TSaveDialog dialog;
    dialog.Title = u"Bläddra";
    PrepareSaveDialog(dialog, 0, true);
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
