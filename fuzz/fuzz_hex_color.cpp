// Colour and number texts as a person types or pastes them: HexToColor always answers a
// plain colour, and agrees with ColorToHex; HexToIntDef answers either the default or
// the value its digits denote.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "toolz/FormToolz.h"
#include "toolz/Toolz.h"

using namespace nyanso;
using namespace nyanso::fuzz;

namespace {

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

void CheckColor(const UString& text) {
    const TColor color = HexToColor(text);
    // A plain colour: never a system-colour reference, nothing above the blue byte.
    FUZZ_CHECK(color >= 0);
    FUZZ_CHECK((static_cast<std::uint32_t>(color) & 0xFF000000u) == 0);
    if (text.size() != 7 || text[0] != u'#') {
        FUZZ_CHECK(color == 0);
        return;
    }
    // Each pair on its own: a good pair is written back as it was read, upper-cased.
    const UString back = ColorToHex(color);
    for (std::size_t pair = 1; pair < 7; pair += 2) {
        const bool good = IsHexDigit(text[pair]) && IsHexDigit(text[pair + 1]);
        for (std::size_t i = pair; i < pair + 2; ++i) {
            const char16_t expected =
                !good ? u'0' : (text[i] >= u'a' ? static_cast<char16_t>(text[i] - 32) : text[i]);
            FUZZ_CHECK(back[i] == expected);
        }
    }
    FUZZ_CHECK(HexToColor(back) == color);
}

void CheckNumber(const UString& text, std::int32_t fallback) {
    const std::int32_t value = HexToIntDef(text, fallback);
    bool allDigits = !text.empty();
    std::size_t significant = 0;
    for (const char16_t c : text) {
        allDigits = allDigits && IsHexDigit(c);
        if (significant > 0 || c != u'0') {
            ++significant;
        }
    }
    if (!allDigits || significant > 8) {
        FUZZ_CHECK(value == fallback);
        return;
    }
    // The digits are read back from the value's own upper-case text.
    const UString digits = IntToHexUpper(value, static_cast<int>(text.size()));
    FUZZ_CHECK(digits.size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i] >= u'a' ? static_cast<char16_t>(text[i] - 32) : text[i];
        FUZZ_CHECK(digits[i] == c);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const UString& text : {BytesToLatin1(bytes), BytesToUnits(bytes)}) {
        CheckColor(text);
        CheckNumber(text, 0);
        CheckNumber(text, -12345);
    }
    return 0;
}
