#pragma once

// A small balloon under a control with a bold title and a line of text, as the platform
// shows under a number-only edit box that refuses a character. It hides itself after a few
// seconds; its owner may hide it sooner.

#include <QFrame>
#include <QTimer>

class QLabel;

namespace nyanso {

class TBalloonHint : public QFrame {
  public:
    // How long the balloon stays when nothing hides it sooner.
    static constexpr int kShownMilliseconds = 5000;

    // The balloon of `control`, which owns it.
    explicit TBalloonHint(QWidget* control);

    // Shows the texts under the control, from a quarter of its width; a balloon already
    // shown takes the new texts and stays for the full time again.
    void ShowUnder(const QString& title, const QString& text);

    QString Title() const;
    QString Text() const;

  private:
    QWidget* control_;
    QLabel* title_;
    QLabel* text_;
    QTimer timer_;
};

}  // namespace nyanso
