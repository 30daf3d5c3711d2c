#pragma once

// A colour swatch: a rounded square filled with the brush colour and outlined with the pen
// colour. Reports mouse presses of any button and the pointer entering and leaving it.

#include <QWidget>
#include <functional>

#include "platform/Types.h"

namespace nyanso {

class TShape : public QWidget {
  public:
    explicit TShape(QWidget* parent);

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color);
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color);

    // The hint shown while the pointer rests on the swatch.
    void SetHint(const UString& hint);
    UString Hint() const { return toolTip().toStdU16String(); }

    std::function<void(Qt::MouseButton button)> OnMouseDown;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    TColor brushColor_ = 0xFFFFFF;
    TColor penColor_ = 0;
};

}  // namespace nyanso
