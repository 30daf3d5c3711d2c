#include "ui/FocusStyle.h"

#include <QStyleOption>

namespace nyanso {

namespace {

// While it lives, an option of a control that has the focus also says the focus came by
// keyboard, which is when styles draw their focus marks. The options handed to a style are
// the caller's own working copies; the flag is taken off again afterwards.
class TFocusShown {
  public:
    explicit TFocusShown(const QStyleOption* option) : option_(const_cast<QStyleOption*>(option)) {
        if (option_ != nullptr && (option_->state & QStyle::State_HasFocus) &&
            !(option_->state & QStyle::State_KeyboardFocusChange)) {
            option_->state |= QStyle::State_KeyboardFocusChange;
            added_ = true;
        }
    }
    ~TFocusShown() {
        if (added_) {
            option_->state &= ~QStyle::State_KeyboardFocusChange;
        }
    }
    TFocusShown(const TFocusShown&) = delete;
    TFocusShown& operator=(const TFocusShown&) = delete;

  private:
    QStyleOption* option_;
    bool added_ = false;
};

}  // namespace

TFocusStyle::TFocusStyle() = default;

void TFocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const TFocusShown shown(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TFocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const TFocusShown shown(option);
    QProxyStyle::drawControl(element, option, painter, widget);
    // Some styles draw a default button as they draw a focused one: the button also gets
    // the style's focus rectangle inside its edge.
    if (element == CE_PushButton && option != nullptr && (option->state & State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        const int inset = pixelMetric(PM_DefaultFrameWidth, option, widget) + 2;
        focus.rect = option->rect.adjusted(inset, inset, -inset, -inset);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void TFocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const TFocusShown shown(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace nyanso
