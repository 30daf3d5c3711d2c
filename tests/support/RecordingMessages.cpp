/*
 * Posts always succeed and are stamped with the pump count so far, telling whether each came
 * before or after a ProcessMessages call.
 */
#include "tests/support/RecordingMessages.h"

namespace nyanso {

bool RecordingMessageBackend::Post(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    posted_.push_back({window, message, wParam, lParam, pumps_});
    return true;
}

void RecordingMessageBackend::ProcessMessages() {
    ++pumps_;
}

void RecordingMessageBackend::Reset() {
    posted_.clear();
    pumps_ = 0;
}

}  // namespace nyanso
