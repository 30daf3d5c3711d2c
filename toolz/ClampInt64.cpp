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

}  // namespace nyanso
