#pragma once

#include <cstdint>

namespace nyanso {

// Milliseconds of the system's monotonic clock, reduced to 32 bits: the count wraps to 0
// after 2^32 - 1 milliseconds, so durations are differences modulo 2^32.
std::uint32_t GetTickCount();

}  // namespace nyanso
