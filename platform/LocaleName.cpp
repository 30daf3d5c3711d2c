/*
 * Splits a POSIX locale name into a lower-case language and an upper-case country. It also picks
 * the locale name in force from the environment, where LC_ALL wins over the category's own
 * variable and LANG.
 */
#include "platform/LocaleName.h"

#include <cctype>
#include <cstdlib>

namespace nyanso {

LocaleName SplitLocaleName(std::string_view name) {
    LocaleName result;
    std::size_t i = 0;
    // The language runs up to the first '_', '.' or '@', so "sv.UTF-8" gives "sv" and no country.
    while (i < name.size() && name[i] != '_' && name[i] != '.' && name[i] != '@') {
        result.language += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
        ++i;
    }
    if (i < name.size() && name[i] == '_') {
        ++i;
        while (i < name.size() && name[i] != '.' && name[i] != '@') {
            result.country += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
            ++i;
        }
    }
    return result;
}

std::string LocaleNameFromEnvironment(const char* categoryVariable) {
    for (const char* variable : {"LC_ALL", categoryVariable, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

}  // namespace nyanso
