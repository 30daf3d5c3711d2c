#include "ui/BalloonHint.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>

namespace nyanso {

// The tool-tip, frameless and no-focus flags make the balloon a top-level popup that never takes
// the keyboard from the edit box under it.
TBalloonHint::TBalloonHint(QWidget* control)
    : QFrame(control, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      control_(control),
      title_(new QLabel(this)),
      text_(new QLabel(this)) {
    // Shown without activating, so typing continues in the edit box while the balloon is up.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);

    auto* icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(side, side));
    QFont bold = font();
    bold.setBold(true);
    title_->setFont(bold);
    for (QLabel* label : {title_, text_}) {
        // Plain text stops a title or message that looks like markup from being rendered as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setForegroundRole(QPalette::ToolTipText);
    }

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 10, 8);
    layout->setHorizontalSpacing(6);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(title_, 0, 1);
    layout->addWidget(text_, 1, 1);

    timer_.setSingleShot(true);
    timer_.setInterval(kShownMilliseconds);
    // Each ShowUnder restarts the single-shot timer, so the balloon hides a fixed time after the
    // latest message.
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void TBalloonHint::ShowUnder(const QString& title, const QString& text) {
    title_->setText(title);
    text_->setText(text);
    // The size follows the new texts before the balloon is placed.
    adjustSize();
    // A top-level popup is placed in screen coordinates, so the point under the control is mapped
    // to global ones.
    move(control_->mapToGlobal(QPoint(control_->width() / 4, control_->height())));
    show();
    raise();
    timer_.start();
}

QString TBalloonHint::Title() const {
    return title_->text();
}

QString TBalloonHint::Text() const {
    return text_->text();
}

}  // namespace nyanso
