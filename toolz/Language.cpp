// The user interface's language and the command-line switches.

#include "platform/CharCase.h"
#include "platform/CommandLine.h"
#include "platform/Locale.h"
#include "toolz/Toolz.h"

namespace nyanso {

bool HasSwitch(std::u16string_view name) {
    const UString wanted = UpperCase(name);
    bool found = false;
    for (int i = 1; i <= ParamCount(); ++i) {
        if (UpperCase(ParamStr(i)) == wanted) {
            found = true;
        }
    }
    return found;
}

bool IsSwedish() {
    const bool swedish = HasSwitch(u"/SWEDISH");
    const bool english = HasSwitch(u"/ENGLISH");
    if (swedish != english) {
        return swedish;
    }
    // Neither switch, or both: the locale decides. Only Swedish as used in Sweden counts.
    return GetThreadLocale() == LOCALE_SV_SE;
}

UString PickText(bool flag, const UString& swedish, const UString& english) {
    return flag ? swedish : english;
}

}  // namespace nyanso
