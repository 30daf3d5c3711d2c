#pragma once

// Taking POSIX locale names apart, and finding the one in force for a category.

#include <string>
#include <string_view>

namespace nyanso {

struct LocaleName {
    std::string language;  // lower case: "sv"
    std::string country;   // upper case: "SE"; empty when the name has none
};

// "sv_SE.UTF-8@euro" gives "sv" and "SE"; the encoding and the modifier are dropped.
LocaleName SplitLocaleName(std::string_view name);

// The locale name in force for a category: the first of LC_ALL, the category's own
// variable (such as "LC_NUMERIC") and LANG that is set to a non-empty text; the empty
// text when none is.
std::string LocaleNameFromEnvironment(const char* categoryVariable);

}  // namespace nyanso
