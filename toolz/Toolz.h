#pragma once

// Text, hex and number helpers, the settings text codec, language, switches, message
// boxes and timing.

#include <cstdint>

#include "platform/Types.h"

namespace nyanso {

// ---- Numbers and hexadecimal text -------------------------------------------------------

// The value brought into [minimum, maximum]; the minimum is tested first.
std::int64_t ClampInt64(std::int64_t value, std::int64_t minimum, std::int64_t maximum);

// The value 0 to 15 of one hexadecimal digit of either case; -1 for any other code unit.
int HexDigitValue(char16_t c);

// Upper-case hexadecimal digits of `value`, padded with "0" to at least `digits` digits.
// A negative value is written as its 32-bit two's complement.
UString IntToHexUpper(std::int32_t value, int digits);

// The value of a text made only of hexadecimal digits (either case), taken as a 32-bit
// pattern; `fallback` for anything else (empty, sign, prefix, blank, more than eight
// significant digits).
std::int32_t HexToIntDef(std::u16string_view text, std::int32_t fallback);

// Part ÷ Whole × Scale in extended precision, rounded with halves to even; 0 when it
// cannot be computed (Whole 0 among others).
std::int64_t ScaleRound(std::int64_t part, std::int64_t whole, std::int64_t scale);

// Decimal digits with a leading "-" when negative, no grouping.
UString IntToText(std::int32_t value);

// The primary screen's width and height in pixels; 0 when there is no screen.
std::int32_t ScreenWidthPx();
std::int32_t ScreenHeightPx();

// The value of a decimal text in the signed 32-bit range; `fallback` otherwise.
std::int32_t StrToIntSafe(std::u16string_view text, std::int32_t fallback);

// True when the text is not empty and every code unit is one of "0" to "9".
bool IsDigitsOnly(std::u16string_view text);

// The negation.
bool InvertBool(bool value);

// ---- Settings text codec ----------------------------------------------------------------

// Four upper-case hexadecimal digits for every UTF-16 code unit.
UString HexEncodeText(std::u16string_view text);

// Groups of four digits back to code units; a short last group counts, a bad group
// gives U+0000.
UString HexDecodeText(std::u16string_view digits);

// The full path of the running executable.
UString AppExeName();

// ---- Language, switches and message boxes -----------------------------------------------

// True when some command-line argument (not the program's own path) equals `name`,
// letter case aside.
bool HasSwitch(std::u16string_view name);

// True for a Swedish user interface: "/SWEDISH" alone, or the locale Swedish (Sweden).
bool IsSwedish();

// `swedish` when the flag is true, else `english`.
UString PickText(bool flag, const UString& swedish, const UString& english);

// Modal message boxes with one OK button. An empty caption shows the default caption of
// the current language ("Information"; "Fel"/"Error"; "Om..."/"About...").
void ShowInfo(HWND owner, const UString& text, const UString& caption);
void ShowError(HWND owner, const UString& text, const UString& caption);
void ShowAbout(HWND owner, const UString& text, const UString& caption);

// ---- Timing -----------------------------------------------------------------------------

// Milliseconds of a monotonic clock, reduced to 32 bits: durations are differences
// modulo 2^32.
std::uint32_t TickCount();

// Seconds from start to stop (modulo 2^32 milliseconds) with two decimals, formatted by
// FormatTwoDecimals.
UString ElapsedSecondsText(std::uint32_t startTick, std::uint32_t stopTick);

// The value by the pattern "#,##0.00;-#,##0.00;0.00" with the user's separators.
UString FormatTwoDecimals(double value);

}  // namespace nyanso
