#include "platform/qt/QtWindows.h"

#include <QCoreApplication>
#include <QPointer>
#include <map>

#include "platform/Messages.h"

namespace nyanso {

namespace {

std::map<HWND, QPointer<QWidget>>& Registry() {
    static std::map<HWND, QPointer<QWidget>> registry;
    return registry;
}

// Messages posted and not yet delivered or dropped.
int waitingMessages = 0;

class QtMessageBackend : public MessageBackend {
  public:
    bool Post(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) override {
        QWidget* widget = WidgetOfWindow(window);
        if (widget == nullptr) {
            return false;
        }
        QCoreApplication::postEvent(widget, new TMessageEvent(message, wParam, lParam));
        return true;
    }

    void ProcessMessages() override {
        // Events posted while waiting ones are handled are held for the next round, so
        // keep going while any of our messages is still waiting; a handler that posts
        // again and again cannot keep us here for ever.
        constexpr int kMaxRounds = 1000;
        int round = 0;
        do {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        } while (waitingMessages > 0 && ++round < kMaxRounds);
    }
};

QtMessageBackend backend;

}  // namespace

HWND RegisterWindow(QWidget* widget) {
    const HWND handle = reinterpret_cast<HWND>(widget);
    Registry()[handle] = widget;
    return handle;
}

void UnregisterWindow(HWND window) {
    Registry().erase(window);
}

QWidget* WidgetOfWindow(HWND window) {
    const auto found = Registry().find(window);
    if (found == Registry().end()) {
        return nullptr;
    }
    return found->second.data();
}

TMessageEvent::TMessageEvent(unsigned message, WPARAM wParam, LPARAM lParam)
    : QEvent(EventType()), message_(message), wParam_(wParam), lParam_(lParam) {
    ++waitingMessages;
}

// A message dropped undelivered (its widget went away) stops waiting here.
TMessageEvent::~TMessageEvent() {
    if (waiting_) {
        --waitingMessages;
    }
}

const TMessageEvent* TMessageEvent::Take(QEvent* event) {
    if (event == nullptr || event->type() != EventType()) {
        return nullptr;
    }
    const auto* message = static_cast<const TMessageEvent*>(event);
    if (message->waiting_) {
        message->waiting_ = false;
        --waitingMessages;
    }
    return message;
}

QEvent::Type TMessageEvent::EventType() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void InstallQtMessages() {
    SetMessageBackend(&backend);
}

}  // namespace nyanso
