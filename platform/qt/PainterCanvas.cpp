#include "platform/qt/PainterCanvas.h"

#include <cstdlib>

#include "platform/LineRaster.h"
#include "platform/qt/QtColors.h"

namespace nyanso {

TPainterCanvas::TPainterCanvas(QPainter& painter, int width, int height, TColor windowColor)
    : painter_(painter), width_(width), height_(height), windowColor_(windowColor) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void TPainterCanvas::SetPenColor(TColor color) {
    pen_ = ToQColor(color);
}

void TPainterCanvas::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void TPainterCanvas::LineTo(int x, int y) {
    // The end point is not drawn. A straight line is one rectangle a pixel thick that
    // stops a pixel short; any other line goes pixel by pixel, as the headless canvas
    // draws it.
    if (y_ == y && x_ != x) {
        const int from = x > x_ ? x_ : x + 1;
        painter_.fillRect(from, y, std::abs(x - x_), 1, pen_);
    } else if (x_ == x && y_ != y) {
        const int from = y > y_ ? y_ : y + 1;
        painter_.fillRect(x, from, 1, std::abs(y - y_), pen_);
    } else {
        ForEachLinePixel(x_, y_, x, y,
                         [this](int px, int py) { painter_.fillRect(px, py, 1, 1, pen_); });
    }
    x_ = x;
    y_ = y;
}

}  // namespace nyanso
