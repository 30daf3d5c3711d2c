#pragma once

// The decisions behind the window's edit boxes and lists, free of any widget: what
// typing may add, how much of a paste fits, when a colour text is complete, which key
// opens the colour dialog and which stored format index the list can select.

#include <string_view>

namespace nyanso {

// Shift state of a key press.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;

// Virtual-key codes the window reacts to.
constexpr int VK_RETURN = 13;
constexpr int VK_F1 = 112;
constexpr int VK_F5 = 116;

// What typing `typed` into a box meets: refused as not a digit, refused as more than the
// box takes, or accepted. The digits are checked first: a letter in a full number box is
// refused as a letter.
enum class TypedVerdict { Accepted, NotADigit, OverTheLimit };

TypedVerdict JudgeTypedText(int textLength, int selectedLength, std::u16string_view typed,
                            int maxTyped, bool numbersOnly);

// Whether typing `typed` into a box holding `textLength` characters, `selectedLength` of
// them selected (and replaced), is allowed: only digits when `numbersOnly`, and no more
// than `maxTyped` characters afterwards when `maxTyped` is above 0. A text the program put
// in may be longer than the limit; typing can then only shorten it.
bool AcceptsTypedText(int textLength, int selectedLength, std::u16string_view typed, int maxTyped,
                      bool numbersOnly);

// How many characters of a paste of `pastedLength` fit under the typing limit; all of
// them when `maxTyped` is 0 or less.
int PasteRoom(int textLength, int selectedLength, int pastedLength, int maxTyped);

// A colour text the swatch follows: exactly 7 characters with "#" first.
bool IsCompleteColorText(std::u16string_view text);

// F5 alone, without Shift, Ctrl or Alt.
bool OpensColorDialog(int key, TShiftState shift);

// The item a list of `itemCount` items selects for a stored index: the index when it
// names an item, else -1 (no selection).
int ListIndexFor(int storedIndex, int itemCount);

}  // namespace nyanso
