/*
 * Implements EditRules.h as pure arithmetic on lengths, text and key codes. AcceptsTypedText is
 * JudgeTypedText reduced to a yes or no, and PasteRoom applies the same length limit to a paste.
 */
#include "toolz/EditRules.h"

#include <algorithm>

namespace nyanso {

TypedVerdict JudgeTypedText(int textLength, int selectedLength, std::u16string_view typed,
                            int maxTyped, bool numbersOnly) {
    if (numbersOnly && !std::all_of(typed.begin(), typed.end(),
                                    [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
        return TypedVerdict::NotADigit;
    }
    if (maxTyped <= 0) {
        return TypedVerdict::Accepted;
    }
    // Computes the length in long long so the sum cannot overflow int; 5 characters with 2
    // selected, typing 1 under a limit of 4 gives 4 and is accepted.
    const long long after =
        static_cast<long long>(textLength) - selectedLength + static_cast<long long>(typed.size());
    return after <= maxTyped ? TypedVerdict::Accepted : TypedVerdict::OverTheLimit;
}

bool AcceptsTypedText(int textLength, int selectedLength, std::u16string_view typed, int maxTyped,
                      bool numbersOnly) {
    return JudgeTypedText(textLength, selectedLength, typed, maxTyped, numbersOnly) ==
           TypedVerdict::Accepted;
}

int PasteRoom(int textLength, int selectedLength, int pastedLength, int maxTyped) {
    if (maxTyped <= 0) {
        return std::max(pastedLength, 0);
    }
    // Room is negative when a longer text was put in by the program; limit 7, text 9, nothing
    // selected gives -2, clamped to 0.
    const int room = maxTyped - (textLength - selectedLength);
    return std::clamp(room, 0, std::max(pastedLength, 0));
}

bool IsCompleteColorText(std::u16string_view text) {
    return text.size() == 7 && text.front() == u'#';
}

bool OpensColorDialog(int key, TShiftState shift) {
    // Masking with only the three modifier bits ignores any other bits in shift.
    return key == VK_F5 && (shift & (ssShift | ssAlt | ssCtrl)) == 0;
}

int ListIndexFor(int storedIndex, int itemCount) {
    return storedIndex >= 0 && storedIndex < itemCount ? storedIndex : -1;
}

}  // namespace nyanso
