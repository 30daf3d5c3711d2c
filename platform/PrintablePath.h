#pragma once

#include <string>
#include <string_view>

namespace nyanso {

// A file path as it may be shown on a terminal: control characters (C0, DEL and the C1
// range), bytes that are not part of valid UTF-8 and the backslash itself are written as
// escapes ("\n", "\t", "\e", "\\", "\xHH"), so that a name cannot move the cursor, change
// colours or hide what it is. Every other character stays as it is.
std::string PrintablePath(std::string_view path);

}  // namespace nyanso
