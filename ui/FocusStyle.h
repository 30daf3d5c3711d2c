#pragma once

// The application's style, with the keyboard focus always shown: the style's own focus
// marks (the frame round the focused control, the focus rectangle in a button) are drawn
// whenever a control has the focus, not only once the keyboard has moved it. A push button
// always gets the focus rectangle, since a default button may otherwise look focused.

#include <QProxyStyle>

namespace nyanso {

class TFocusStyle : public QProxyStyle {
  public:
    TFocusStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

}  // namespace nyanso
