#pragma once

// Colour routines, the gradient generator, the message pump, the busy cursor and the
// bevel drawing of the window's decoration.

#include <cstdint>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Messages.h"
#include "platform/Types.h"

namespace nyanso {

// ---- Colour values ----------------------------------------------------------------------

// Channels of the colour, a system colour resolved at the moment of reading.
std::uint8_t RedOf(TColor color);
std::uint8_t GreenOf(TColor color);
std::uint8_t BlueOf(TColor color);

// Each channel plus (Lighten) or minus (Darken) the amount, clamped to 0..255; a plain
// colour.
TColor LightenColor(TColor color, std::int32_t amount);
TColor DarkenColor(TColor color, std::int32_t amount);

// "#RRGGBB" with upper-case digits.
UString ColorToHex(TColor color);

// The plain colour of a "#RRGGBB" text (either case); 0 for any other text, and 0 for a
// channel whose two characters are not hexadecimal digits.
TColor HexToColor(std::u16string_view text);

// ---- Gradient generator -----------------------------------------------------------------

// The progress message: wParam carries the percentage 0..100, lParam is 0.
constexpr unsigned WM_PROGRESS = WM_USER + 10;

// The percentage the current or last run of the generator posted last.
extern std::int32_t LastPostedPercent;

// Renders a two-colour linear gradient into a new 24-bit bitmap that the caller owns.
// Horizontal: every row one colour, start colour at the top. Otherwise every column one
// colour, start colour at the left. Posts WM_PROGRESS to `window` and processes messages
// as it goes (nothing for window 0). Answers an empty bitmap when the image cannot be
// made.
std::unique_ptr<TBitmap> CreateGradientBitmap(HWND window, std::int32_t width,
                                              std::int32_t height, TColor startColor,
                                              TColor endColor, bool horizontal);

// Lets the thread handle every waiting message.
void PumpMessages();

// ---- Busy cursor ------------------------------------------------------------------------

void BusyCursorOn();
void BusyCursorOff();

}  // namespace nyanso
