#pragma once

// The save dialog's set-up for each image format, and its clearing after a save.

#include "platform/Dialogs.h"

namespace nyanso {

// The default extension, the file name and the filter made empty.
void ClearSaveDialog(TSaveDialog& dialog);

// Clears the dialog, then gives it the default extension and the filter of the format
// (index 0 PNG, 1 BMP; the filter's description in Swedish or English). Another index
// leaves it cleared.
void PrepareSaveDialog(TSaveDialog& dialog, int formatIndex, bool swedish);

}  // namespace nyanso
