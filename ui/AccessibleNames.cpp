// The names assistive technology reads for the controls, in the window's language: an edit
// box and a swatch are named by the label over them, the signs between the boxes by a
// word, the list and the progress bar by what they hold.

#include "toolz/Toolz.h"
#include "ui/Main.h"

namespace nyanso {

namespace {

void Name(QWidget& control, const UString& name) {
    control.setAccessibleName(QString::fromStdU16String(name));
}

}  // namespace

void TfrmMain::PutAccessibleNames() {
    const bool swedish = IsSwedish();
    Name(*txtWidth, lblWidth->Caption());
    Name(*txtHeight, lblHeight->Caption());
    Name(*txtStartColor, lblStartColor->Caption());
    Name(*txtEndColor, lblEndColor->Caption());
    Name(*ShapeStartColor, lblStartColor->Caption());
    Name(*ShapeEndColor, lblEndColor->Caption());
    Name(*lblTimes, PickText(swedish, u"gånger", u"by"));
    Name(*lblTo, PickText(swedish, u"till", u"to"));
    // On Linux, Qt gives a list its current item as its name and takes the name from a
    // label next to it; the list has none, so the name is its description there as well.
    const UString format = PickText(swedish, u"Filformat", u"File format");
    Name(*cbFormat, format);
    cbFormat->setAccessibleDescription(QString::fromStdU16String(format));
    Name(*ImageProgress, PickText(swedish, u"Förlopp", u"Progress"));
    Name(*cbHorizontal, cbHorizontal->text().toStdU16String());
    Name(*btnSave, btnSave->text().toStdU16String());
}

}  // namespace nyanso
