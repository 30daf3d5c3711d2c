/*
 * A message box backend that shows nothing and stores the owner, text, caption and style of each
 * Show call in call order. Reset empties the list so a test can check only the boxes from a later
 * step.
 */
#pragma once

// Keeps every message box it is asked to show, without showing anything.

#include <vector>

#include "platform/MessageBox.h"
#include "tests/support/ScopedBackend.h"

namespace nyanso {

class RecordingMessageBoxBackend : public MessageBoxBackend {
  public:
    struct Shown {
        HWND owner;
        UString text;
        UString caption;
        unsigned style;
    };
    void Show(HWND owner, const UString& text, const UString& caption, unsigned style) override {
        shown_.push_back({owner, text, caption, style});
    }
    const std::vector<Shown>& shown() const { return shown_; }
    void Reset() { shown_.clear(); }

  private:
    std::vector<Shown> shown_;
};

using ScopedMessageBoxBackend = ScopedBackend<MessageBoxBackend, SetMessageBoxBackend>;

}  // namespace nyanso
