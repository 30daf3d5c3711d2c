#include <cstdint>
#include <string_view>

#include "platform/SysColors.h"
#include "toolz/FormToolz.h"
#include "toolz/Toolz.h"

namespace nyanso {

namespace {

// The 0x00BBGGRR value a colour stands for at this moment: a negative value names a
// system colour by its low byte and is looked up anew on every call.
std::uint32_t ResolvedColor(TColor color) {
    if (color < 0) {
        return GetSysColor(static_cast<int>(static_cast<std::uint32_t>(color) & 0xFFu));
    }
    return static_cast<std::uint32_t>(color);
}

TColor MakeColor(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return red + 256 * green + 65536 * blue;
}

// The sum of a channel and an amount in 64 bits: an amount near the ends of the
// 32-bit range must clamp, not wrap.
TColor ShiftChannels(TColor color, std::int64_t amount) {
    const auto shift = [amount](std::uint8_t channel) {
        return static_cast<std::int32_t>(ClampInt64(channel + amount, 0, 255));
    };
    return MakeColor(shift(RedOf(color)), shift(GreenOf(color)), shift(BlueOf(color)));
}

}  // namespace

std::uint8_t RedOf(TColor color) {
    return static_cast<std::uint8_t>(ResolvedColor(color));
}

std::uint8_t GreenOf(TColor color) {
    return static_cast<std::uint8_t>(ResolvedColor(color) >> 8);
}

std::uint8_t BlueOf(TColor color) {
    return static_cast<std::uint8_t>(ResolvedColor(color) >> 16);
}

TColor LightenColor(TColor color, std::int32_t amount) {
    return ShiftChannels(color, amount);
}

TColor DarkenColor(TColor color, std::int32_t amount) {
    return ShiftChannels(color, -static_cast<std::int64_t>(amount));
}

UString ColorToHex(TColor color) {
    UString text(1, u'#');
    text += IntToHexUpper(RedOf(color), 2);
    text += IntToHexUpper(GreenOf(color), 2);
    text += IntToHexUpper(BlueOf(color), 2);
    return text;
}

TColor HexToColor(std::u16string_view text) {
    if (text.size() != 7 || text[0] != u'#') {
        return 0;
    }
    // Each pair is read on its own: a bad pair is 0 and the others still count.
    const std::int32_t red = HexToIntDef(text.substr(1, 2), 0);
    const std::int32_t green = HexToIntDef(text.substr(3, 2), 0);
    const std::int32_t blue = HexToIntDef(text.substr(5, 2), 0);
    return MakeColor(red, green, blue);
}

}  // namespace nyanso
