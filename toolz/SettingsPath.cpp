// The settings file lies beside the executable: its path with the extension replaced by
// ".INI".

#include "toolz/INIToolz.h"

namespace nyanso {

UString SettingsPathFor(const UString& exeName) {
    // The extension begins at the last "." of the file name; a "." in a folder name does
    // not count. "\" and ":" end folder names too, so that Windows paths work the same.
    const std::size_t last = exeName.find_last_of(u"./\\:");
    UString path = exeName;
    if (last != UString::npos && exeName[last] == u'.') {
        path.resize(last);
    }
    return path + u".INI";
}

}  // namespace nyanso
