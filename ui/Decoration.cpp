// The lines the window paints on its client area: a dark frame round the progress bar, or
// with "/LINES" a grooved frame, etched separators and a sunken progress bar.

#include <QPainter>

#include "platform/qt/PainterCanvas.h"
#include "toolz/FormToolz.h"
#include "toolz/Toolz.h"
#include "ui/Main.h"

namespace nyanso {

namespace {

constexpr int kAmount = 15;
constexpr int kFrameDarken = 40;

}  // namespace

void TfrmMain::PaintDecoration(TWindowCanvas& canvas) const {
    const TControlBounds progress = BoundsOf(*ImageProgress);
    if (HasSwitch(u"/LINES")) {
        FormBevel(canvas, false, 8, kAmount);
        FormBevel(canvas, true, 9, kAmount);
        EtchedLine(canvas, 24, 72, 224, 72, true, kAmount);
        for (const int y : {160, 200, 240}) {
            EtchedLine(canvas, 24, y, 224, y, true, kAmount);
        }
        ControlBevel(canvas, progress, false, 0, kAmount);
    } else {
        DrawControlFrame(canvas, progress, DarkenColor(canvas.WindowColor(), kFrameDarken), 0);
    }
}

void TfrmMain::FormPaint() {
    QPainter painter(client_);
    TPainterCanvas canvas(painter, client_->width(), client_->height(), Color);
    PaintDecoration(canvas);
}

}  // namespace nyanso
