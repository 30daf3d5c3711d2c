#include "ui/Shape.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/QtColors.h"

namespace nyanso {

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::SetBrushColor(TColor color) {
    if (color != brushColor_) {
        brushColor_ = color;
        update();
        // Assistive technology describes the swatch by its colour.
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TShape::SetPenColor(TColor color) {
    if (color != penColor_) {
        penColor_ = color;
        update();
    }
}

void TShape::SetHint(const UString& hint) {
    setToolTip(QString::fromStdU16String(hint));
}

void TShape::paintEvent(QPaintEvent*) {
    // A square as large as the swatch, its corners rounded by a quarter of the side; the
    // one-pixel outline lies on the outermost pixels.
    QPainter painter(this);
    const int side = std::min(width(), height());
    const qreal radius = side / 8.0;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ToQColor(penColor_), 1));
    painter.setBrush(ToQColor(brushColor_));
    painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1.0, side - 1.0), radius, radius);
}

void TShape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (OnMouseDown) {
        OnMouseDown(event->button());
    }
}

void TShape::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (OnMouseEnter) {
        OnMouseEnter();
    }
}

void TShape::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (OnMouseLeave) {
        OnMouseLeave();
    }
}

}  // namespace nyanso
