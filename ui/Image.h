#pragma once

// A control that shows a picture handed to it, with an integer tag for its owner's use.
// The picture may have more pixels than the control, by the screen's device pixel ratio:
// it is shown at the control's size, one picture pixel on one screen pixel.

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace nyanso {

class TImage : public QWidget {
  public:
    explicit TImage(QWidget* parent);

    std::int32_t Tag = 0;

    // The picture shows a progress: assistive technology is told of a progress bar and
    // its value. Set before the control is shown.
    bool ShowsProgress = false;
    // The percentage the picture shows, 0 to 100; a change is announced.
    int ProgressValue() const { return progressValue_; }
    void SetProgressValue(int percent);

    // Shows the picture from the top-left corner.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    int progressValue_ = 0;
};

}  // namespace nyanso
