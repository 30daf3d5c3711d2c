// The millisecond tick counter and durations between two of its readings.

#include "platform/Tick.h"
#include "toolz/Toolz.h"

namespace nyanso {

std::uint32_t TickCount() {
    return GetTickCount();
}

UString ElapsedSecondsText(std::uint32_t startTick, std::uint32_t stopTick) {
    // Unsigned subtraction is modulo 2^32: a wrap of the counter between the readings
    // still gives the right, never negative, duration.
    const std::uint32_t milliseconds = stopTick - startTick;
    return FormatTwoDecimals(static_cast<double>(milliseconds) / 1000.0);
}

}  // namespace nyanso
