#pragma once

// A label that, unless told otherwise, takes the width of its text whenever the text is
// set; its height and position stay.

#include <QLabel>

#include "platform/Types.h"

namespace nyanso {

class TLabel : public QLabel {
  public:
    explicit TLabel(QWidget* parent);

    bool AutoSize = true;

    void SetCaption(const UString& caption);
    UString Caption() const { return text().toStdU16String(); }
};

}  // namespace nyanso
