#include <cfenv>
#include <cmath>
#include <limits>

#include "toolz/Toolz.h"

namespace nyanso {

static_assert(std::numeric_limits<long double>::digits == 64,
              "percentages are computed in the 80-bit extended format");

std::int64_t ScaleRound(std::int64_t part, std::int64_t whole, std::int64_t scale) {
    if (whole == 0) {
        return 0;
    }
    // long double is the x87 extended format here: its 64-bit significand holds every
    // 64-bit integer exactly, and the quotient is rounded once, to 64 bits.
    const long double quotient = static_cast<long double>(part) / static_cast<long double>(whole);
    const long double product = quotient * static_cast<long double>(scale);
    if (!std::isfinite(product)) {
        return 0;
    }
    // Halves go to the even neighbour: round to nearest under the default rounding mode,
    // set explicitly so that a caller's mode cannot change the answer.
    const int previousMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double rounded = std::nearbyintl(product);
    std::fesetround(previousMode);
    // 2^63 is the first value outside the signed 64-bit range.
    constexpr long double kLimit = 9223372036854775808.0L;
    if (rounded >= kLimit || rounded < -kLimit) {
        return 0;
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace nyanso
