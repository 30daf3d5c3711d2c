#pragma once

// A progress bar with the percentage, redrawn in place on a terminal.

#include <cstdio>
#include <string>

namespace nyanso {

// The line for a percentage: a bar of `width` cells and the percentage, "[####    ]  42 %".
std::string ProgressLineText(int percent, int width);

class ProgressLine {
  public:
    explicit ProgressLine(std::FILE* terminal) : out_(terminal) {}
    void Show(int percent);
    // Removes the line, leaving the cursor at the start of an empty line.
    void Clear();

  private:
    std::FILE* out_;
    bool shown_ = false;
};

}  // namespace nyanso
