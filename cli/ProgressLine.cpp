/*
 * Builds a text progress bar and redraws it in place by returning to column 0 with a carriage
 * return. Clear erases the bar only if Show has drawn one.
 */
#include "cli/ProgressLine.h"

#include <algorithm>

namespace nyanso {

std::string ProgressLineText(int percent, int width) {
    const int clamped = std::clamp(percent, 0, 100);
    // Example: a percent of 42 with width 40 gives 16 '#' cells and 24 spaces.
    const int filled = clamped * width / 100;
    std::string line = "[";
    line.append(static_cast<std::size_t>(filled), '#');
    line.append(static_cast<std::size_t>(width - filled), ' ');
    line += "] ";
    const std::string number = std::to_string(clamped);
    // Pads the number to three characters, so "7" gets two leading spaces.
    line.append(3 - std::min<std::size_t>(3, number.size()), ' ');
    line.append(number);
    line.append(" %");
    return line;
}

void ProgressLine::Show(int percent) {
    std::fputc('\r', out_);
    std::fputs(ProgressLineText(percent, 40).c_str(), out_);
    std::fflush(out_);
    shown_ = true;
}

void ProgressLine::Clear() {
    if (shown_) {
        // The carriage return goes to column 0, and ESC [ K erases to the end of the line.
        std::fputs("\r\033[K", out_);
        std::fflush(out_);
        shown_ = false;
    }
}

}  // namespace nyanso
