// The settings text codec: decoding any text at all never fails, always gives one code
// unit per group of four, and decoding an encoding gives the text back.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "toolz/Toolz.h"

using namespace nyanso;
using namespace nyanso::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Whatever a person put into the file: one character per byte, and as UTF-16.
    for (const UString& digits : {BytesToLatin1(bytes), BytesToUnits(bytes)}) {
        const UString decoded = HexDecodeText(digits);
        FUZZ_CHECK(decoded.size() == (digits.size() + 3) / 4);
        // Encoding a decoded text gives the input back wherever the input was four
        // hexadecimal digits, in upper case.
        const UString again = HexEncodeText(decoded);
        FUZZ_CHECK(again.size() == 4 * decoded.size());
        FUZZ_CHECK(HexDecodeText(again) == decoded);
    }

    // Any text survives the round trip, surrogates, U+0000 and U+FFFF among them.
    const UString text = BytesToUnits(bytes);
    const UString encoded = HexEncodeText(text);
    FUZZ_CHECK(encoded.size() == 4 * text.size());
    for (const char16_t c : encoded) {
        FUZZ_CHECK((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));
    }
    FUZZ_CHECK(HexDecodeText(encoded) == text);
    return 0;
}
