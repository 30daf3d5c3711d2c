// The dialog seam: headless runs cancel; a recording backend answers and keeps each run.

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "tests/support/RecordingDialogs.h"

namespace nyanso {
namespace {

// With no dialog backend installed, Execute returns false and leaves FileName and Color as they
// were. The argument is passed on to the backend as the run's owner.
TEST(Dialogs, HeadlessCancelsAndChangesNothing) {
    TSaveDialog save;
    save.FileName = u"keep";
    EXPECT_FALSE(save.Execute(1));
    EXPECT_EQ(save.FileName, u"keep");
    TColorDialog color;
    color.Color = 0x123456;
    EXPECT_FALSE(color.Execute(1));
    EXPECT_EQ(color.Color, 0x123456);
}

TEST(Dialogs, RecordingBackendAnswersAndKeepsWhatTheDialogHeld) {
    RecordingDialogBackend backend;
    // The recording backend is installed only while scoped lives.
    ScopedDialogBackend scoped(&backend);
    backend.saveAccepts = true;
    backend.saveFileName = u"/tmp/out.PNG";
    backend.colorAccepts = true;
    backend.colorChosen = 0x00FF00;

    TSaveDialog save;
    save.Title = u"Browse";
    save.DefaultExt = u"PNG";
    save.Filter = u"PNG Files (*.PNG)|*.PNG";
    // The backend's answer is returned, and its file name replaces FileName. The backend's record
    // of the run holds the owner and the title, extension and filter set on the dialog.
    EXPECT_TRUE(save.Execute(7));
    EXPECT_EQ(save.FileName, u"/tmp/out.PNG");
    ASSERT_EQ(backend.saveRuns().size(), 1u);
    EXPECT_EQ(backend.saveRuns()[0].owner, 7u);
    EXPECT_EQ(backend.saveRuns()[0].title, u"Browse");
    EXPECT_EQ(backend.saveRuns()[0].defaultExt, u"PNG");
    EXPECT_EQ(backend.saveRuns()[0].filter, u"PNG Files (*.PNG)|*.PNG");

    TColorDialog color;
    color.Color = 0xFF0000;
    EXPECT_TRUE(color.Execute(7));
    EXPECT_EQ(color.Color, 0x00FF00);
    ASSERT_EQ(backend.colorRuns().size(), 1u);
    // The backend sees the colour the dialog held before the run, and Color afterwards holds the
    // backend's choice.
    EXPECT_EQ(backend.colorRuns()[0].startColor, 0xFF0000);
}

}  // namespace
}  // namespace nyanso
