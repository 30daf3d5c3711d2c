#pragma once

// The checks and the result texts that every path saving an image shares: the window's
// save command and the headless renderer refuse the same sizes with the same words.

#include <cstdint>
#include <string_view>

#include "platform/Types.h"

namespace nyanso {

enum class SizeCheck {
    Ok,
    WidthNotInteger,  // empty, or not all digits
    HeightNotInteger,
    WidthOutOfRange,  // below 1 or above 8192 (or beyond the 32-bit range)
    HeightOutOfRange,
};

constexpr std::int32_t kMinImageSide = 1;
constexpr std::int32_t kMaxImageSide = 8192;

// The first check that fails: the width before the height, both text checks before both
// range checks.
SizeCheck CheckImageSize(std::u16string_view widthText, std::u16string_view heightText);

// The message for a failed check, in the current language.
UString SizeCheckMessage(SizeCheck check);

// "Done! That took <seconds> second(s)." in the current language.
UString DoneMessage(const UString& seconds);

// "Something went wrong." in the current language.
UString FailureMessage();

}  // namespace nyanso
