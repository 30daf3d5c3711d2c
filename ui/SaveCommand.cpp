// The save command: checks the size, asks for the file, generates the gradient while the
// progress bar follows, writes PNG or BMP and reports the seconds the generation took.

#include <array>
#include <memory>
#include <optional>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "platform/Bitmap.h"
#include "toolz/FormToolz.h"
#include "toolz/SaveChecks.h"
#include "toolz/SaveDialogSetup.h"
#include "toolz/Toolz.h"
#include "ui/FormatList.h"
#include "ui/Main.h"

namespace nyanso {

void TfrmMain::ToggleInputControls() {
    const std::array<QWidget*, 7> controls{txtWidth,     txtHeight, txtStartColor, txtEndColor,
                                           cbHorizontal, cbFormat,  btnSave};
    for (QWidget* control : controls) {
        control->setEnabled(InvertBool(control->isEnabled()));
    }
}

void TfrmMain::btnSaveClick() {
    // The options as they are when Save is pressed: changing them during the save affects
    // the next one.
    const Blend blend = Options->CurrentBlend();
    const bool dither = Options->Dither();
    const SizeCheck check = CheckImageSize(txtWidth->Text(), txtHeight->Text());
    if (check != SizeCheck::Ok) {
        ShowError(Handle(), SizeCheckMessage(check), u"");
        return;
    }
    // Without a format (a hand-edited settings file leaves the list unselected) there is
    // nothing to write: refuse before anything is asked or generated.
    const std::optional<ImageFormat> format = FormatOfListIndex(cbFormat->currentIndex());
    if (!format) {
        ShowError(Handle(), PickText(IsSwedish(), u"Välj ett filformat.", u"Choose a file format."),
                  u"");
        return;
    }

    PrepareSaveDialog(sdSaveDialog, *format, IsSwedish());
    if (!sdSaveDialog.Execute(Handle())) {
        return;
    }

    BusyCursorOn();
    ToggleInputControls();
    PumpMessages();

    bool success = true;
    std::uint32_t startTick = 0;
    std::uint32_t stopTick = 0;
    try {
        // The chosen file is not touched before the new image is complete: it is written
        // beside it and put in its place at the end, so a failure leaves it as it was.
        const GradientRequest request{StrToIntSafe(txtWidth->Text(), 0),
                                      StrToIntSafe(txtHeight->Text(), 0),
                                      ShapeStartColor->BrushColor(),
                                      ShapeEndColor->BrushColor(),
                                      BandsFor(cbHorizontal->isChecked()),
                                      *format,
                                      blend,
                                      dither};
        startTick = TickCount();
        const std::unique_ptr<TBitmap> bitmap = CreateGradientBitmap(Handle(), request);
        stopTick = TickCount();
        if (bitmap->Empty()) {
            // The generator could not get the memory: there is no image to write.
            success = false;
        } else if (request.format == ImageFormat::Png) {
            WritePngFile(sdSaveDialog.FileName, *bitmap, request.width, request.height);
        } else {
            WriteBmpFile(sdSaveDialog.FileName, *bitmap);
        }
    } catch (...) {
        success = false;
    }

    ToggleInputControls();
    PumpMessages();
    BusyCursorOff();
    ImageProgress->Tag = 0;
    DrawProgress(*ImageProgress);
    PumpMessages();

    if (success) {
        ShowInfo(Handle(), DoneMessage(ElapsedSecondsText(startTick, stopTick)), u"");
    } else {
        ShowError(Handle(), FailureMessage(), u"");
    }
    btnSave->setFocus();
    ClearSaveDialog(sdSaveDialog);
}

}  // namespace nyanso
