#pragma once

// Colour routines, the gradient generator, the message pump, the busy cursor and the
// bevel drawing of the window's decoration. Each section's heading names the file that
// implements it.

#include <cstdint>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/Types.h"
#include "toolz/GradientRequest.h"

namespace nyanso {

// ---- Colour values (ColorValues.cpp) ----------------------------------------------------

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

// ---- Gradient generator (GradientGenerator.cpp, its rows in GradientRows.cpp) -----------

// The progress message: wParam carries the percentage 0..100, lParam is 0.
constexpr unsigned WM_PROGRESS = WM_USER + 10;

// The percentage the current or last run of the generator posted last.
extern std::int32_t LastPostedPercent;

// Renders a two-colour linear gradient into a new 24-bit bitmap that the caller owns.
// Horizontal: every row one colour, start colour at the top. Otherwise every column one
// colour, start colour at the left. Posts WM_PROGRESS to `window` and processes messages
// as it goes (nothing for window 0). The blend and the dither are the request's; a depth
// other than 8 makes no image. Answers an empty bitmap when the image cannot be made. The
// request's format plays no part.
std::unique_ptr<TBitmap> CreateGradientBitmap(HWND window, const GradientRequest& request);
// The same for the size, colours and direction given one by one.
std::unique_ptr<TBitmap> CreateGradientBitmap(HWND window, std::int32_t width, std::int32_t height,
                                              TColor startColor, TColor endColor, bool horizontal);

// Lets the thread handle every waiting message.
void PumpMessages();

// ---- Busy cursor (PlatformCalls.cpp, as is PumpMessages) --------------------------------

void BusyCursorOn();
void BusyCursorOff();

// ---- Bevels (Bevels.cpp) ----------------------------------------------------------------
// Lines of one pixel on the window's canvas. Raised: top and left light, bottom and right
// dark; sunken the reverse. The top-left corner pixel takes the first colour drawn, the
// other three corners the second.

// A rectangle inset `offset` pixels from the edges of the client area.
void DrawFormBevel(TWindowCanvas& window, bool raised, std::int32_t offset, TColor light,
                   TColor dark);
// A one-colour rectangle around the control, `offset` pixels away from it (0: touching).
void DrawControlFrame(TWindowCanvas& window, const TControlBounds& control, TColor color,
                      std::int32_t offset);
// The rectangle of DrawControlFrame, raised or sunken.
void DrawControlBevel(TWindowCanvas& window, const TControlBounds& control, bool raised,
                      std::int32_t offset, TColor light, TColor dark);
// A dark line and a light one beside it: below it when horizontal, else to its right.
void DrawEtchedLine(TWindowCanvas& window, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2, bool horizontal, TColor light, TColor dark);

// The same with light and dark made from the window's colour and `amount`.
void FormBevel(TWindowCanvas& window, bool raised, std::int32_t offset, std::int32_t amount);
void ControlBevel(TWindowCanvas& window, const TControlBounds& control, bool raised,
                  std::int32_t offset, std::int32_t amount);
void EtchedLine(TWindowCanvas& window, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                std::int32_t y2, bool horizontal, std::int32_t amount);

}  // namespace nyanso
