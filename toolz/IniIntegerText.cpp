// How a settings value is read as a number: blanks first, a sign, then decimal digits or
// hexadecimal digits after "$", "x", "X", "0x" or "0X".

#include <cstdint>

#include "toolz/INIToolz.h"
#include "toolz/Toolz.h"

namespace nyanso {

namespace {

int DigitValue(char16_t c, int base) {
    const int d = HexDigitValue(c);
    return d < base ? d : -1;
}

}  // namespace

std::optional<std::int32_t> IniTextToInteger(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == u'0' &&
               (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size()) {
        return std::nullopt;  // nothing, or a sign or prefix without digits
    }
    // Decimal: the magnitude may reach 2^31 only with a minus sign. Hexadecimal: any
    // 32-bit pattern.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], base);
        if (d < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    // Two's complement arithmetic on 32 bits: "-$FFFFFFFF" is 1, "-2147483648" the minimum.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) {
        bits = 0u - bits;
    }
    return static_cast<std::int32_t>(bits);
}

}  // namespace nyanso
