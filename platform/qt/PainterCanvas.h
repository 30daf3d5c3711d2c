#pragma once

// A canvas over a QPainter: the window's decoration drawn on a widget.

#include <QColor>
#include <QPainter>

#include "platform/Canvas.h"

namespace nyanso {

class TPainterCanvas : public TWindowCanvas {
  public:
    // Draws with `painter` on an area of `width` x `height` whose colour is `windowColor`.
    TPainterCanvas(QPainter& painter, int width, int height, TColor windowColor);

    void SetPenColor(TColor color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    int ClientWidth() const override { return width_; }
    int ClientHeight() const override { return height_; }
    TColor WindowColor() const override { return windowColor_; }

  private:
    QPainter& painter_;
    int width_;
    int height_;
    TColor windowColor_;
    QColor pen_{Qt::black};
    int x_ = 0;
    int y_ = 0;
};

}  // namespace nyanso
