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

}  // namespace nyanso
