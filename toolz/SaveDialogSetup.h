#pragma once

// The save dialog's set-up for each image format, and its clearing after a save.

#include "platform/Dialogs.h"
#include "toolz/GradientRequest.h"

namespace nyanso {

// The default extension, the file name and the filter made empty.
void ClearSaveDialog(TSaveDialog& dialog);

// Clears the dialog, then gives it the default extension and the filter of the format
// (the filter's description in Swedish or English).
void PrepareSaveDialog(TSaveDialog& dialog, ImageFormat format, bool swedish);

}  // namespace nyanso
