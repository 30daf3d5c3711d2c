#include "toolz/SaveDialogSetup.h"

#include "imagefiles/SaveImageFile.h"
#include "toolz/Toolz.h"

namespace nyanso {

void ClearSaveDialog(TSaveDialog& dialog) {
    dialog.DefaultExt.clear();
    dialog.FileName.clear();
    dialog.Filter.clear();
}

void PrepareSaveDialog(TSaveDialog& dialog, int formatIndex, bool swedish) {
    ClearSaveDialog(dialog);
    if (formatIndex == kFormatPng) {
        dialog.DefaultExt = u"PNG";
        dialog.Filter = PickText(swedish, u"PNG-filer (*.PNG)|*.PNG", u"PNG Files (*.PNG)|*.PNG");
    } else if (formatIndex == kFormatBmp) {
        dialog.DefaultExt = u"BMP";
        dialog.Filter = PickText(swedish, u"BMP-filer (*.BMP)|*.BMP", u"BMP Files (*.BMP)|*.BMP");
    }
}

}  // namespace nyanso
