#include "platform/CharCase.h"

#include <locale.h>
#include <wctype.h>

namespace nyanso {

namespace {

// A locale with the full Unicode case tables; the C locale knows only ASCII.
locale_t UnicodeLocale() {
    static const locale_t loc = [] {
        locale_t l = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return l != nullptr ? l : ::newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return loc;
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

UString UpperCase(std::u16string_view text) {
    const locale_t loc = UnicodeLocale();
    UString result(text);
    for (char16_t& unit : result) {
        if (unit < 0x80) {
            if (unit >= u'a' && unit <= u'z') {
                unit = static_cast<char16_t>(unit - u'a' + u'A');
            }
            continue;
        }
        if (IsSurrogate(unit) || loc == nullptr) {
            continue;
        }
        const wint_t upper = ::towupper_l(static_cast<wint_t>(unit), loc);
        // A mapping that leaves the 16-bit range would need two units: keep the unit.
        if (upper <= 0xFFFF && !IsSurrogate(static_cast<char32_t>(upper))) {
            unit = static_cast<char16_t>(upper);
        }
    }
    return result;
}

}  // namespace nyanso
