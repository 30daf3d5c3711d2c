#pragma once

// What the fuzz targets share: a check that stops the run with a message when something
// that must always hold does not, and the fuzz input read as UTF-16 text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/Types.h"

namespace nyanso::fuzz {

// Unlike assert(), stays on in every build type.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

// Pairs of bytes as UTF-16 code units, low byte first; an odd last byte stands alone.
inline UString BytesToUnits(std::string_view bytes) {
    UString text;
    text.reserve((bytes.size() + 1) / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        text += static_cast<char16_t>(low | (high << 8));
    }
    return text;
}

// Every byte as one code unit, so that texts a person types (ASCII) are found quickly.
inline UString BytesToLatin1(std::string_view bytes) {
    UString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        text += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    return text;
}

}  // namespace nyanso::fuzz
