// The settings' number conversion over any text: a value that converts is what a
// plain reading of the text gives, and the program's own decimal text of any value
// converts back to it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "toolz/INIToolz.h"
#include "toolz/Toolz.h"

using namespace nyanso;
using namespace nyanso::fuzz;

namespace {

// An independent reading: blanks, a sign, a prefix, digits; 64-bit arithmetic with an
// early stop, so nothing can overflow.
std::optional<std::int32_t> Reference(std::u16string_view t) {
    // Only spaces count as leading blanks, and nothing past the digits is skipped: "" and "   "
    // read as nothing, and "12 " fails because the trailing space is not a digit.
    std::size_t i = t.find_first_not_of(u' ');
    if (i == std::u16string_view::npos) {
        return std::nullopt;
    }
    const bool negative = t[i] == u'-';
    if (t[i] == u'-' || t[i] == u'+') {
        ++i;
    }
    std::uint64_t base = 10;
    const std::u16string_view rest = t.substr(i);
    // "0x" is tried before "x", and a prefix counts only when something follows it: "0x" alone
    // stays decimal and then fails on the 'x'. A prefix may follow a sign, as in "-$1F".
    for (const std::u16string_view prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (rest.substr(0, prefix.size()) == prefix && rest.size() > prefix.size()) {
            base = 16;
            i += prefix.size();
            break;
        }
    }
    // A sign or prefix with nothing after it, such as "-", reads as nothing.
    if (i >= t.size()) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i];
        // 99 marks a character that is no digit; it is at least any base, so the check below
        // refuses it.
        std::uint64_t d = 99;
        if (c >= u'0' && c <= u'9') {
            d = c - u'0';
        } else if (base == 16 && c >= u'a' && c <= u'f') {
            d = c - u'a' + 10;
        } else if (base == 16 && c >= u'A' && c <= u'F') {
            d = c - u'A' + 10;
        }
        if (d >= base) {
            return std::nullopt;
        }
        magnitude = magnitude * base + d;
        // Stopping once the value passes 2^32 - 1 keeps magnitude * 16 + 15 far inside 64 bits on
        // the next step.
        if (magnitude > 0xFFFFFFFFull) {
            return std::nullopt;
        }
    }
    // Decimal text must fit the signed range once the sign is applied: "-2147483648" reads,
    // "2147483648" does not.
    if (base == 10) {
        const std::int64_t v =
            negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
        if (v < INT32_MIN || v > INT32_MAX) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(v);
    }
    // Hexadecimal gives the 32-bit pattern, negated modulo 2^32: "$FFFFFFFF" and "-$1" both give
    // -1, and "-$FFFFFFFF" gives 1.
    const std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The same bytes are checked as two texts, one from BytesToLatin1 and one from BytesToUnits.
    for (const UString& text : {BytesToLatin1(bytes), BytesToUnits(bytes)}) {
        const std::optional<std::int32_t> value = IniTextToInteger(text);
        const std::optional<std::int32_t> expected = Reference(text);
        FUZZ_CHECK(value.has_value() == expected.has_value());
        if (value) {
            FUZZ_CHECK(*value == *expected);
            // Whatever converts must come back unchanged through the program's decimal text.
            FUZZ_CHECK(IniTextToInteger(IntToText(*value)) == value);
        }
    }
    // The first four bytes, little-endian, give any 32-bit value directly, INT32_MIN among them,
    // which the text inputs rarely reach.
    if (size >= 4) {
        const std::int32_t any = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
            static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24);
        FUZZ_CHECK(IniTextToInteger(IntToText(any)) == any);
    }
    return 0;
}
