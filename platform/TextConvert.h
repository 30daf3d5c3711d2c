#pragma once

#include <string>
#include <string_view>

#include "platform/Types.h"

namespace nyanso {

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// UTF-8 to UTF-16; a byte that does not begin a valid sequence becomes U+FFFD.
UString FromUtf8(std::string_view text);

// ASCII text to UTF-16, one code unit per byte. For the program's own literals.
UString FromAscii(std::string_view text);

}  // namespace nyanso
