#pragma once

// Answers every dialog at once with what it was told, and keeps what each dialog held
// when it was run.

#include <vector>

#include "platform/Dialogs.h"
#include "tests/support/ScopedBackend.h"

namespace nyanso {

class RecordingDialogBackend : public DialogBackend {
  public:
    struct SaveRun {
        HWND owner;
        UString title;
        UString defaultExt;
        UString fileName;
        UString filter;
    };
    struct ColorRun {
        HWND owner;
        TColor startColor;
    };

    // The answers of the following runs.
    bool saveAccepts = false;
    UString saveFileName;
    bool colorAccepts = false;
    TColor colorChosen = 0;

    bool RunSaveDialog(HWND owner, TSaveDialog& dialog) override;
    bool RunColorDialog(HWND owner, TColorDialog& dialog) override;

    const std::vector<SaveRun>& saveRuns() const { return saveRuns_; }
    const std::vector<ColorRun>& colorRuns() const { return colorRuns_; }

  private:
    std::vector<SaveRun> saveRuns_;
    std::vector<ColorRun> colorRuns_;
};

using ScopedDialogBackend = ScopedBackend<DialogBackend, SetDialogBackend>;

}  // namespace nyanso
