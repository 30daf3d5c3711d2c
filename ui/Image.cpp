/*
 * Keeps a copy of the picture and paints it from the top-left corner on each repaint. The progress
 * value is stored apart from the picture and announced to assistive technology only when it
 * changes.
 */
#include "ui/Image.h"

#include <QAccessible>
#include <QPainter>

namespace nyanso {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TImage::SetProgressValue(int percent) {
    if (percent != progressValue_) {
        progressValue_ = percent;
        QAccessibleValueChangeEvent event(this, percent);
        QAccessible::updateAccessibility(&event);
    }
}

void TImage::paintEvent(QPaintEvent*) {
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }
}

}  // namespace nyanso
