#pragma once

#include <cstddef>
#include <vector>

#include "platform/Types.h"

namespace nyanso {

// The first message number free for a program's own messages.
constexpr unsigned WM_USER = 0x0400;

// Where posted window messages go and how waiting messages are handled. The window's Qt
// backend delivers posts as events to the window; headless runs and tests use a queue.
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

// A queue that keeps everything posted to it and counts how often messages were
// processed. Tests install it to see what a routine posted.
class RecordingMessageBackend : public MessageBackend {
public:
    struct Posted {
        HWND window;
        unsigned message;
        WPARAM wParam;
        LPARAM lParam;
        std::size_t pumpsBefore;  // how often messages had been processed before this post
    };

    bool Post(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) override;
    void ProcessMessages() override;

    const std::vector<Posted>& posted() const { return posted_; }
    std::size_t pumpCount() const { return pumps_; }
    void Reset();

private:
    std::vector<Posted> posted_;
    std::size_t pumps_ = 0;
};

// Installs a backend for the life of the object and restores the previous one after.
class ScopedMessageBackend {
public:
    explicit ScopedMessageBackend(MessageBackend* backend)
        : previous_(SetMessageBackend(backend)) {}
    ~ScopedMessageBackend() { SetMessageBackend(previous_); }
    ScopedMessageBackend(const ScopedMessageBackend&) = delete;
    ScopedMessageBackend& operator=(const ScopedMessageBackend&) = delete;

private:
    MessageBackend* previous_;
};

}  // namespace nyanso
