#include "platform/Dialogs.h"

namespace nyanso {

namespace {

// Without a display nobody can answer a dialog: every run is a cancel.
class HeadlessDialogs : public DialogBackend {
  public:
    bool RunSaveDialog(HWND, TSaveDialog&) override { return false; }
    bool RunColorDialog(HWND, TColorDialog&) override { return false; }
};

HeadlessDialogs headless;
DialogBackend* current = &headless;

}  // namespace

bool TSaveDialog::Execute(HWND owner) {
    return current->RunSaveDialog(owner, *this);
}

bool TColorDialog::Execute(HWND owner) {
    return current->RunColorDialog(owner, *this);
}

DialogBackend* SetDialogBackend(DialogBackend* backend) {
    DialogBackend* previous = current;
    current = backend != nullptr ? backend : &headless;
    return previous == &headless ? nullptr : previous;
}

bool RecordingDialogBackend::RunSaveDialog(HWND owner, TSaveDialog& dialog) {
    saveRuns_.push_back({owner, dialog.Title, dialog.DefaultExt, dialog.FileName, dialog.Filter});
    if (saveAccepts) {
        dialog.FileName = saveFileName;
    }
    return saveAccepts;
}

bool RecordingDialogBackend::RunColorDialog(HWND owner, TColorDialog& dialog) {
    colorRuns_.push_back({owner, dialog.Color});
    if (colorAccepts) {
        dialog.Color = colorChosen;
    }
    return colorAccepts;
}

}  // namespace nyanso
