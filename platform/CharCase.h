#pragma once

#include <string_view>

#include "platform/Types.h"

namespace nyanso {

// The text in upper case by the system's Unicode rules, one UTF-16 code unit at a time:
// every unit becomes its own upper-case unit, so the length never changes ("ß" stays).
UString UpperCase(std::u16string_view text);

}  // namespace nyanso
