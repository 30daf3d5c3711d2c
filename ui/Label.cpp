/*
 * Labels show plain text; setting a caption widens the label to its size hint when AutoSize is on.
 */
#include "ui/Label.h"

namespace nyanso {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const UString& caption) {
    setText(QString::fromStdU16String(caption));
    if (AutoSize) {
        resize(sizeHint().width(), height());
    }
}

}  // namespace nyanso
