#include "ui/ProgressPicture.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/QtColors.h"
#include "toolz/ProgressRules.h"
#include "ui/Fonts.h"

namespace nyanso {

namespace {

constexpr TColor kBarColor = 0x99FF99;   // light green
constexpr TColor kTextColor = 0x006600;  // dark green
constexpr int kFontPixels = 13;

}  // namespace

QImage ProgressPicture(int width, int height, qreal ratio, std::int32_t percent,
                       TColor background) {
    // Everything is measured in device pixels: the bar's length, the face's size and the
    // text's place, with the same rules as at 96 dots per inch.
    const int w = qRound(width * ratio);
    const int h = qRound(height * ratio);
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(ToQColor(background));
    const int bar = ProgressBarLength(percent, w);
    const QString text = QString::fromStdU16String(ProgressText(percent));
    if (bar > 0 || !text.isEmpty()) {
        QPainter painter(&picture);
        if (bar > 0) {
            painter.fillRect(0, 0, bar, h, ToQColor(kBarColor));
        }
        if (!text.isEmpty()) {
            const QFont font = MonospaceFont(qRound(kFontPixels * ratio));
            const QFontMetrics metrics(font);
            const int x = CentredStart(w, metrics.horizontalAdvance(text));
            const int y = CentredStart(h, metrics.height());
            painter.setFont(font);
            painter.setPen(ToQColor(kTextColor));
            painter.drawText(x, y + metrics.ascent(), text);
        }
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

}  // namespace nyanso
