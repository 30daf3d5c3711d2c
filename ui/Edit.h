#pragma once

// An edit box whose limits bind only the user: typing is held to a number of characters
// and, when asked, to digits, and a paste is cut to the room left; a text the program sets
// is shown whole. Setting the text it already holds changes nothing and raises no change.
// A typed character it refuses is not lost silently: a non-digit in a number box brings up
// a balloon saying so, a character beyond the limit a beep, as the platform's boxes do.
// The whole text is selected when the focus arrives by Tab or Shift+Tab.

#include <QClipboard>
#include <QLineEdit>
#include <functional>

#include "platform/Types.h"
#include "toolz/EditRules.h"

namespace nyanso {

class TBalloonHint;

class TEdit : public QLineEdit {
  public:
    explicit TEdit(QWidget* parent);

    UString Text() const { return text().toStdU16String(); }
    // Replaces the text when it differs; the change handler then runs once.
    void SetText(const UString& value);

    // Characters the user may type; 0 for no limit.
    int MaxTyped = 0;
    // Only "0" to "9" can be typed (a paste is not filtered).
    bool NumbersOnly = false;

    // Runs after every change of the text, typed or set.
    std::function<void()> OnChange;
    // Runs for every key pressed in the box, before the box handles it; the key code is a
    // virtual-key code (0 for keys without one).
    std::function<void(int& key, TShiftState shift)> OnKeyDown;

    // The balloon shown for a refused character; nullptr before the first.
    TBalloonHint* Balloon() const { return balloon_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void PasteFrom(QClipboard::Mode mode);
    // Whether the typed text may go in; tells the user when it may not.
    bool TakesTyped(const QString& typed);
    void HideBalloon();

    TBalloonHint* balloon_ = nullptr;
};

// The virtual-key code and shift state of a Qt key event.
int VirtualKeyOf(int qtKey);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace nyanso
