#pragma once

#include <cstdint>
#include <string>

namespace nyanso {

// Texts are UTF-16 throughout the core: lengths count UTF-16 code units.
using UString = std::u16string;

// A colour value: 0x00BBGGRR for a plain colour, negative for a reference to a system colour.
using TColor = std::int32_t;

// A window handle. 0 means "no window".
using HWND = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

}  // namespace nyanso
