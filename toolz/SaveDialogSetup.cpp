/*
 * Sets up and clears the save dialog's fields for the chosen image format.
 */
#include "toolz/SaveDialogSetup.h"

#include "toolz/Toolz.h"

namespace nyanso {

void ClearSaveDialog(TSaveDialog& dialog) {
    dialog.DefaultExt.clear();
    dialog.FileName.clear();
    dialog.Filter.clear();
}

void PrepareSaveDialog(TSaveDialog& dialog, ImageFormat format, bool swedish) {
    // Clearing first leaves no earlier file name in the dialog.
    ClearSaveDialog(dialog);
    // Any format other than Png is offered as BMP.
    if (format == ImageFormat::Png) {
        dialog.DefaultExt = u"PNG";
        dialog.Filter = PickText(swedish, u"PNG-filer (*.PNG)|*.PNG", u"PNG Files (*.PNG)|*.PNG");
    } else {
        dialog.DefaultExt = u"BMP";
        dialog.Filter = PickText(swedish, u"BMP-filer (*.BMP)|*.BMP", u"BMP Files (*.BMP)|*.BMP");
    }
}

}  // namespace nyanso
