/*
 * Escapes a path byte by byte for showing on a terminal. Printable ASCII and valid, non-control
 * UTF-8 sequences pass through whole; every other byte becomes a short escape or \xHH.
 * SequenceLength decides whether the bytes at the front form one such sequence.
 */
#include "platform/PrintablePath.h"

#include <cstdint>

namespace nyanso {

namespace {

void AppendHex(std::string& out, unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

// The length of the valid UTF-8 sequence that starts `text`, 0 when it is not one.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 and up could
    // only encode code points past U+10FFFF or nothing, so they are rejected here.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // For example, E0 80 80 decodes to 0, which is below 0x800, so it is refused as overlong.
    // Two-byte overlong forms were already excluded by the lead-byte range.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) {
        return 0;
    }
    // C1 controls (U+0080 to U+009F) act on many terminals as their escape sequences do:
    // their bytes are shown one by one.
    if (code >= 0x80 && code <= 0x9F) {
        return 0;
    }
    return length;
}

}  // namespace

std::string PrintablePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    while (!path.empty()) {
        const auto c = static_cast<unsigned char>(path.front());
        std::size_t taken = 1;
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == 0x1B) {
            out += "\\e";
        } else if (c < 0x20 || c == 0x7F) {
            AppendHex(out, c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::size_t length = SequenceLength(path)) {
            out.append(path.substr(0, length));
            taken = length;
        } else {
            AppendHex(out, c);
        }
        path.remove_prefix(taken);
    }
    return out;
}

}  // namespace nyanso
