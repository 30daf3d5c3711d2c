// Whole numbers as text and back, and the other small value helpers.

#include <cstdint>

#include "toolz/Toolz.h"

namespace nyanso {

std::int64_t ClampInt64(std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
    // The minimum is tested first: with minimum > maximum a low value answers the minimum.
    if (value < minimum) {
        return minimum;
    }
    if (value > maximum) {
        return maximum;
    }
    return value;
}

UString IntToText(std::int32_t value) {
    // The magnitude on 64 bits, so that the minimum has one too.
    std::int64_t v = value;
    const bool negative = v < 0;
    if (negative) {
        v = -v;
    }
    UString digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + v % 10));
        v /= 10;
    } while (v != 0);
    return negative ? u"-" + digits : digits;
}

std::int32_t StrToIntSafe(std::u16string_view text, std::int32_t fallback) {
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i >= text.size()) {
        return fallback;
    }
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < u'0' || c > u'9') {
            return fallback;
        }
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit) {
            return fallback;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

bool IsDigitsOnly(std::u16string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char16_t c : text) {
        // Only the ASCII digits: full-width and other scripts' digits do not count.
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

bool InvertBool(bool value) {
    return !value;
}

}  // namespace nyanso
