/*
 * Provides a single-line edit box whose typed, composed and pasted text is checked before it goes
 * in. Key presses are passed first to OnKeyDown as a virtual-key code and shift state, then paste
 * shortcuts, the context menu's paste and middle-click paste all go through PasteFrom, which keeps
 * the first line and cuts it to the room left. Typed characters and input-method text go through
 * TakesTyped, which either accepts them or refuses them with a balloon (not a digit) or a beep
 * (too long). Text changes from any source reach OnChange.
 */
#include "ui/Edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "toolz/Toolz.h"
#include "ui/BalloonHint.h"

namespace nyanso {

namespace {

// Text a key press would type: printable characters only (no control codes).
bool IsTypedText(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        // Control codes such as Backspace or Tab (below 0x20) and DEL are editing keys, not text,
        // and are left to QLineEdit.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return false;
        }
    }
    return true;
}

}  // namespace

int VirtualKeyOf(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        // Qt's F1 to F24 are consecutive, as are the virtual keys, so F5 maps to VK_F1 + 4.
        return VK_F1 + (qtKey - Qt::Key_F1);
    }
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        return VK_RETURN;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        // Any other key gives 0.
        return qtKey;  // digits and letters share their codes
    }
    return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) {
        shift |= ssShift;
    }
    if (modifiers & Qt::AltModifier) {
        shift |= ssAlt;
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= ssCtrl;
    }
    return shift;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // Dropping is turned off, so dragged text cannot get past the checks that typing and pasting
    // go through.
    setAcceptDrops(false);
    // textChanged fires for changes made in code too, so OnChange sees SetText as well as typing.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) {
            OnChange();
        }
    });
}

void TEdit::SetText(const UString& value) {
    const QString text = QString::fromStdU16String(value);
    // Setting the same text again is skipped, so no change signal fires and the cursor stays where
    // it is.
    if (text != this->text()) {
        setText(text);
    }
}

bool TEdit::TakesTyped(const QString& typed) {
    // The selection's length is passed because typed text replaces it, e.g. 4 characters with 2
    // selected leave room as if 2 were there.
    const TypedVerdict verdict =
        JudgeTypedText(static_cast<int>(text().size()), static_cast<int>(selectedText().size()),
                       typed.toStdU16String(), MaxTyped, NumbersOnly);
    switch (verdict) {
        case TypedVerdict::Accepted:
            HideBalloon();
            return true;
        case TypedVerdict::NotADigit: {
            // The balloon is made on the first refusal only; the edit box, as its parent, owns it.
            if (balloon_ == nullptr) {
                balloon_ = new TBalloonHint(this);
            }
            const bool swedish = IsSwedish();
            balloon_->ShowUnder(
                QString::fromStdU16String(
                    PickText(swedish, u"Otillåtet tecken", u"Unacceptable character")),
                QString::fromStdU16String(PickText(swedish, u"Du kan bara skriva ett tal här.",
                                                   u"You can only type a number here.")));
            return false;
        }
        // Too long for MaxTyped: a beep, no balloon.
        case TypedVerdict::OverTheLimit:
            QApplication::beep();
            return false;
    }
    return false;
}

void TEdit::HideBalloon() {
    if (balloon_ != nullptr) {
        balloon_->hide();
    }
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    HideBalloon();
    QLineEdit::focusOutEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    // OnKeyDown sees every key before any check, including keys that are then refused; keys
    // without a mapping arrive as 0, and any change the handler makes to key is not used
    // afterwards.
    if (OnKeyDown) {
        int key = VirtualKeyOf(event->key());
        OnKeyDown(key, ShiftStateOf(event->modifiers()));
    }
    // The paste shortcut is taken over so that pasted text gets the same single-line and length
    // limits.
    if (event->matches(QKeySequence::Paste)) {
        PasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Ctrl and Meta combinations are shortcuts, not typing, so they go to QLineEdit unchecked.
    if (IsTypedText(event->text()) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
        !TakesTyped(event->text())) {
        event->accept();  // refused: the character is not typed
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text committed by an input method is judged like typed text; composing without a commit
    // passes through.
    if (!event->commitString().isEmpty() && !TakesTyped(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // Only the menu's paste action is rewired, so it goes through PasteFrom; the other entries
        // keep their standard behaviour.
        if (action->objectName() == QStringLiteral("edit-paste")) {
            action->disconnect();
            connect(action, &QAction::triggered, this,
                    [this] { PasteFrom(QClipboard::Clipboard); });
        }
    }
    // The menu deletes itself once closed, since popup does not wait for it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    // Only where the clipboard has a selection buffer is the middle-click paste handled here, at
    // the point clicked.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        PasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::PasteFrom(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    QString pasted = QApplication::clipboard()->text(mode);
    // Only text before the first line break is kept, as the box holds one line.
    const qsizetype lineEnd = pasted.indexOf(QLatin1Char('\n'));
    if (lineEnd >= 0) {
        pasted.truncate(lineEnd);
    }
    const int room =
        PasteRoom(static_cast<int>(text().size()), static_cast<int>(selectedText().size()),
                  static_cast<int>(pasted.size()), MaxTyped);
    // With no room left, e.g. at MaxTyped with nothing selected, nothing is inserted; insert
    // replaces any selection.
    if (room > 0) {
        insert(pasted.left(room));
    }
}

}  // namespace nyanso
