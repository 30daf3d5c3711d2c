#pragma once

// A message queue that keeps everything posted to it and counts how often messages were
// processed, to see what a routine posted.

#include <cstddef>
#include <vector>

#include "platform/Messages.h"
#include "tests/support/ScopedBackend.h"

namespace nyanso {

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

using ScopedMessageBackend = ScopedBackend<MessageBackend, SetMessageBackend>;

}  // namespace nyanso
