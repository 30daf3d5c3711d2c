#pragma once

// A control that shows a picture handed to it, with an integer tag for its owner's use.

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace nyanso {

class TImage : public QWidget {
  public:
    explicit TImage(QWidget* parent);

    std::int32_t Tag = 0;

    // Shows the picture from the top-left corner.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};

}  // namespace nyanso
