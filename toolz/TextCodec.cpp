// The settings file's text codec: every UTF-16 code unit as four hexadecimal digits, so
// that the file holds nothing but ASCII.

#include "toolz/Toolz.h"

namespace nyanso {

UString HexEncodeText(std::u16string_view text) {
    UString result;
    result.reserve(text.size() * 4);
    for (char16_t unit : text) {
        result += IntToHexUpper(static_cast<std::int32_t>(unit), 4);
    }
    return result;
}

UString HexDecodeText(std::u16string_view digits) {
    UString result;
    result.reserve((digits.size() + 3) / 4);
    for (std::size_t pos = 0; pos < digits.size(); pos += 4) {
        // The last group may be short: it stands for the code unit its digits denote.
        const std::u16string_view group = digits.substr(pos, 4);
        // A bad group gives U+0000; four digits always fit in one code unit.
        result += static_cast<char16_t>(HexToIntDef(group, 0) & 0xFFFF);
    }
    return result;
}

}  // namespace nyanso
