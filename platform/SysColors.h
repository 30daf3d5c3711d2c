#pragma once

#include <cstdint>
#include <functional>

#include "platform/Types.h"

namespace nyanso {

// A colour value with the top byte 0xFF refers to the system colour whose index is its
// low byte.
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr int COLOR_BTNFACE = 15;
constexpr TColor clBtnFace = clSystemColor | COLOR_BTNFACE;

// The current value (0x00BBGGRR) of system colour `index`. Indexes the table does not
// know answer black.
std::uint32_t GetSysColor(int index);

// Where system colours come from. An empty function restores the built-in table
// (button face at red, green and blue 240). The window's backend answers from the
// desktop's palette.
using SysColorSource = std::function<std::uint32_t(int index)>;
void SetSysColorSource(SysColorSource source);

}  // namespace nyanso
