// The two colour pickers: a swatch and an edit box each, and the colour dialog they share.

#include "toolz/EditRules.h"
#include "toolz/FormToolz.h"
#include "ui/Main.h"

namespace nyanso {

namespace {

// TColor holds blue in its high byte and red in its low byte, so black is the plain outline.
constexpr TColor kOutline = 0x000000;
constexpr TColor kOutlineHover = 0x0000FF;  // pure red

}  // namespace

// The dialog starts from the swatch's current colour. Cancelling changes nothing; on OK only the
// edit box is written, as hex text.
void TfrmMain::RunColorDialog(TShape& swatch, TEdit& edit) {
    cdColorDialog.Color = swatch.BrushColor();
    if (!cdColorDialog.Execute(Handle())) {
        return;
    }
    edit.SetText(ColorToHex(cdColorDialog.Color));
}

// Text that is not yet a complete colour, e.g. while typing, leaves the swatch as it was instead
// of showing a partial value.
void TfrmMain::ApplyColorText(const TEdit& edit, TShape& swatch) {
    const UString text = edit.Text();
    if (IsCompleteColorText(text)) {
        swatch.SetBrushColor(HexToColor(text));
    }
}

// The mouse button is not checked: any button on the swatch opens the dialog.
void TfrmMain::ShapeStartColorMouseDown(Qt::MouseButton) {
    RunColorDialog(*ShapeStartColor, *txtStartColor);
}

void TfrmMain::ShapeEndColorMouseDown(Qt::MouseButton) {
    RunColorDialog(*ShapeEndColor, *txtEndColor);
}

// Hovering turns the swatch's outline red to show it can be clicked; leaving restores black.
void TfrmMain::ShapeStartColorMouseEnter() {
    ShapeStartColor->SetPenColor(kOutlineHover);
}
void TfrmMain::ShapeStartColorMouseLeave() {
    ShapeStartColor->SetPenColor(kOutline);
}
void TfrmMain::ShapeEndColorMouseEnter() {
    ShapeEndColor->SetPenColor(kOutlineHover);
}
void TfrmMain::ShapeEndColorMouseLeave() {
    ShapeEndColor->SetPenColor(kOutline);
}

void TfrmMain::txtStartColorChange() {
    ApplyColorText(*txtStartColor, *ShapeStartColor);
}
void TfrmMain::txtEndColorChange() {
    ApplyColorText(*txtEndColor, *ShapeEndColor);
}

// Every key reaches the handler; OpensColorDialog alone decides, from the key and modifiers,
// whether it opens the colour dialog.
void TfrmMain::txtStartColorKeyDown(int& key, TShiftState shift) {
    if (OpensColorDialog(key, shift)) {
        RunColorDialog(*ShapeStartColor, *txtStartColor);
    }
}

void TfrmMain::txtEndColorKeyDown(int& key, TShiftState shift) {
    if (OpensColorDialog(key, shift)) {
        RunColorDialog(*ShapeEndColor, *txtEndColor);
    }
}

}  // namespace nyanso
