// The progress bar: a fresh picture of the control's size for every percentage drawn.

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/QtColors.h"
#include "toolz/FormToolz.h"
#include "ui/Fonts.h"
#include "ui/Main.h"
#include "ui/ProgressRules.h"

namespace nyanso {

std::int32_t LastDrawnPercent = 0;

namespace {

constexpr TColor kBarColor = 0x99FF99;   // light green
constexpr TColor kTextColor = 0x006600;  // dark green
constexpr int kLightenBackground = 15;

}  // namespace

void TfrmMain::WMProgress(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0) {
        return;
    }
    ImageProgress->Tag = static_cast<std::int32_t>(wParam);
    DrawProgress(*ImageProgress);
    PumpMessages();
}

void TfrmMain::DrawProgress(TImage& image) {
    const int w = image.width();
    const int h = image.height();
    const std::int32_t percent = image.Tag;
    if (!ShouldDrawProgress(w, percent, LastDrawnPercent)) {
        return;
    }
    LastDrawnPercent = percent;

    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(ToQColor(LightenColor(Color, kLightenBackground)));
    const int bar = ProgressBarLength(percent, w);
    const QString text = QString::fromStdU16String(ProgressText(percent));
    if (bar > 0 || !text.isEmpty()) {
        QPainter painter(&picture);
        if (bar > 0) {
            painter.fillRect(0, 0, bar, h, ToQColor(kBarColor));
        }
        if (!text.isEmpty()) {
            const QFont font = MonospaceFont(13);
            const QFontMetrics metrics(font);
            const int x = CentredStart(w, metrics.horizontalAdvance(text));
            const int y = CentredStart(h, metrics.height());
            painter.setFont(font);
            painter.setPen(ToQColor(kTextColor));
            painter.drawText(x, y + metrics.ascent(), text);
        }
    }
    image.SetPicture(picture);
}

}  // namespace nyanso
