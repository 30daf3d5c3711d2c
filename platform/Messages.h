#pragma once

#include "platform/Types.h"

namespace nyanso {

// The first message number free for a program's own messages.
constexpr unsigned WM_USER = 0x0400;

// Where posted window messages go and how waiting messages are handled. The window's Qt
// backend delivers posts as events to the window; headless runs use a queue that drops them.
class MessageBackend {
  public:
    virtual ~MessageBackend() = default;
    // Queues a message for a window; answers whether it was queued.
    virtual bool Post(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) = 0;
    // Handles every waiting message and returns when none is left.
    virtual void ProcessMessages() = 0;
};

// Posts a message to a window without waiting for it to be handled.
bool PostMessageW(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);

// Lets the thread handle every waiting message.
void ProcessMessages();

// Installs a backend and answers the one it replaces. nullptr restores the headless queue,
// which drops what it holds whenever messages are processed.
MessageBackend* SetMessageBackend(MessageBackend* backend);

}  // namespace nyanso
