/*
 * Converts between 32-bit numbers and hexadecimal text of either case, with a caller's fallback
 * for text that does not parse.
 */
#include <cstdint>
#include <string_view>

#include "toolz/Toolz.h"

namespace nyanso {

namespace {

constexpr char16_t kUpperDigits[] = u"0123456789ABCDEF";

}  // namespace

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    return -1;
}

UString IntToHexUpper(std::int32_t value, int digits) {
    // A negative value is written as its 32-bit two's complement.
    std::uint32_t rest = static_cast<std::uint32_t>(value);
    UString text;
    do {
        // Digits come out lowest first and each is inserted at the front; the do-while writes "0"
        // for zero.
        text.insert(text.begin(), kUpperDigits[rest & 0xFu]);
        rest >>= 4;
    } while (rest != 0);
    // Padding only widens: 0x12345 with 4 digits stays "12345".
    if (digits > static_cast<int>(text.size())) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), u'0');
    }
    return text;
}

std::int32_t HexToIntDef(std::u16string_view text, std::int32_t fallback) {
    if (text.empty()) {
        return fallback;
    }
    std::uint32_t value = 0;
    for (const char16_t c : text) {
        const int digit = HexDigitValue(c);
        // Any other character, a sign or a blank among them, rejects the whole text.
        if (digit < 0) {
            return fallback;
        }
        // Leading zeros cost nothing; a ninth significant digit does not fit in 32 bits.
        if ((value >> 28) != 0) {
            return fallback;
        }
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    // The bits become the result unchanged: "FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(value);
}

}  // namespace nyanso
