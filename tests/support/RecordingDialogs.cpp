/*
 * Each run records the owner and the dialog's fields as the caller set them. Only when told to
 * accept does it write the preset file name or colour back.
 */
#include "tests/support/RecordingDialogs.h"

namespace nyanso {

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
