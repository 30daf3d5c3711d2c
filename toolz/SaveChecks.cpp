/*
 * Checks the width and height texts in a fixed order and turns each outcome into text in the
 * current language, which IsSwedish decides at every call.
 */
#include "toolz/SaveChecks.h"

#include "toolz/Toolz.h"

namespace nyanso {

namespace {

bool InRange(std::u16string_view text) {
    // Only digit-only text reaches here; a value too large for 32 bits turns into the fallback 0,
    // which the range then rejects, so "99999999999" is out of range rather than not an integer.
    const std::int32_t value = StrToIntSafe(text, 0);
    return value >= kMinImageSide && value <= kMaxImageSide;
}

}  // namespace

SizeCheck CheckImageSize(std::u16string_view widthText, std::u16string_view heightText) {
    // Signs fail here: "+5" and "-5" count as not integers, never as out of range.
    if (!IsDigitsOnly(widthText)) {
        return SizeCheck::WidthNotInteger;
    }
    if (!IsDigitsOnly(heightText)) {
        return SizeCheck::HeightNotInteger;
    }
    if (!InRange(widthText)) {
        return SizeCheck::WidthOutOfRange;
    }
    if (!InRange(heightText)) {
        return SizeCheck::HeightOutOfRange;
    }
    return SizeCheck::Ok;
}

UString SizeCheckMessage(SizeCheck check) {
    const bool swedish = IsSwedish();
    switch (check) {
        case SizeCheck::WidthNotInteger:
            return PickText(swedish, u"Ange ett heltal för bredden.",
                            u"Enter an integer for the width.");
        case SizeCheck::HeightNotInteger:
            return PickText(swedish, u"Ange ett heltal för höjden.",
                            u"Enter an integer for the height.");
        case SizeCheck::WidthOutOfRange:
            return PickText(swedish, u"Ange ett värde mellan 1 och 8192 för bredden.",
                            u"Enter a value between 1 and 8192 for the width.");
        case SizeCheck::HeightOutOfRange:
            return PickText(swedish, u"Ange ett värde mellan 1 och 8192 för höjden.",
                            u"Enter a value between 1 and 8192 for the height.");
        // Ok has no message and gets the empty text.
        case SizeCheck::Ok:
            break;
    }
    return {};
}

// The seconds are inserted exactly as given, with no formatting.
UString DoneMessage(const UString& seconds) {
    return PickText(IsSwedish(), u"Klart! Det tog " + seconds + u" sekund(er).",
                    u"Done! That took " + seconds + u" second(s).");
}

UString FailureMessage() {
    return PickText(IsSwedish(), u"Något gick snett.", u"Something went wrong.");
}

}  // namespace nyanso
