#include "platform/Messages.h"

#include <cstddef>

namespace nyanso {

namespace {

// Headless: nothing is there to receive a message, so what is posted waits until the
// next processing and is then dropped.
class HeadlessQueue : public MessageBackend {
  public:
    bool Post(HWND window, unsigned, WPARAM, LPARAM) override {
        if (window == 0) {
            return false;
        }
        ++waiting_;
        return true;
    }
    void ProcessMessages() override { waiting_ = 0; }

  private:
    std::size_t waiting_ = 0;
};

HeadlessQueue headless;
MessageBackend* current = &headless;

}  // namespace

bool PostMessageW(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    return current->Post(window, message, wParam, lParam);
}

void ProcessMessages() {
    current->ProcessMessages();
}

MessageBackend* SetMessageBackend(MessageBackend* backend) {
    MessageBackend* previous = current;
    current = backend != nullptr ? backend : &headless;
    return previous == &headless ? nullptr : previous;
}

}  // namespace nyanso
