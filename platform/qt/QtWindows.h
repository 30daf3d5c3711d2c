#pragma once

// Window handles for Qt widgets, and window messages delivered as posted events.

#include <QEvent>
#include <QWidget>

#include "platform/Types.h"

namespace nyanso {

// Gives the widget a window handle that the core can post to and own boxes with; the
// handle stops answering when the widget is destroyed or unregistered.
HWND RegisterWindow(QWidget* widget);
void UnregisterWindow(HWND window);
// The widget of a handle; nullptr for 0, an unknown handle or a destroyed widget.
QWidget* WidgetOfWindow(HWND window);

// A posted window message. The receiving widget handles it in its event() override.
class TMessageEvent : public QEvent {
  public:
    TMessageEvent(unsigned message, WPARAM wParam, LPARAM lParam);
    ~TMessageEvent() override;

    static QEvent::Type EventType();

    // The message event behind `event`, nullptr for any other event. Its receiver calls
    // this first: from then on the message no longer counts as waiting.
    static const TMessageEvent* Take(QEvent* event);

    unsigned Message() const { return message_; }
    WPARAM WParam() const { return wParam_; }
    LPARAM LParam() const { return lParam_; }

  private:
    unsigned message_;
    WPARAM wParam_;
    LPARAM lParam_;
    mutable bool waiting_ = true;
};

// Installs the Qt message backend: posts become TMessageEvents queued for the window's
// widget, and processing handles every waiting event, posted ones included.
void InstallQtMessages();

}  // namespace nyanso
