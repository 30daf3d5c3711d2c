/*
 * Works out the decimal and thousands separators for a locale name and keeps one pair for the
 * whole process. A name is tried as the C locale first, then against the system's installed locale
 * data, then against a built-in language table, and ends with English. The kept pair is filled
 * from the numeric locale on first read and can be replaced outright. ScopedNumberSeparators swaps
 * it for a scope and puts the old pair back in its destructor.
 */
#include "platform/NumberFormat.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/LocaleName.h"
#include "platform/TextConvert.h"

namespace nyanso {

namespace {

constexpr char16_t kNoBreakSpace = u'\u00A0';

struct LanguageSeparators {
    const char* language;
    char16_t decimal;
    char16_t thousands;
};

// Languages that do not write numbers as English does: 1,234.57.
constexpr LanguageSeparators kLanguages[] = {
    {"sv", u',', kNoBreakSpace}, {"fi", u',', kNoBreakSpace}, {"nb", u',', kNoBreakSpace},
    {"nn", u',', kNoBreakSpace}, {"no", u',', kNoBreakSpace}, {"fr", u',', kNoBreakSpace},
    {"ru", u',', kNoBreakSpace}, {"uk", u',', kNoBreakSpace}, {"pl", u',', kNoBreakSpace},
    {"cs", u',', kNoBreakSpace}, {"sk", u',', kNoBreakSpace}, {"hu", u',', kNoBreakSpace},
    {"et", u',', kNoBreakSpace}, {"lv", u',', kNoBreakSpace}, {"lt", u',', kNoBreakSpace},
    {"bg", u',', kNoBreakSpace}, {"da", u',', u'.'},          {"de", u',', u'.'},
    {"nl", u',', u'.'},          {"es", u',', u'.'},          {"it", u',', u'.'},
    {"pt", u',', u'.'},          {"tr", u',', u'.'},          {"el", u',', u'.'},
    {"id", u',', u'.'},          {"ro", u',', u'.'},          {"hr", u',', u'.'},
    {"sl", u',', u'.'},          {"is", u',', u'.'},          {"vi", u',', u'.'},
};

const NumberSeparators kEnglish{u".", u","};

bool IsCLocale(const LocaleName& parts) {
    return parts.language.empty() || parts.language == "c" || parts.language == "posix";
}

// The separators of the system's locale data, when the locale is installed and its
// texts are UTF-8 or plain ASCII.
std::optional<NumberSeparators> FromSystem(const std::string& name) {
    // LC_CTYPE is loaded together with LC_NUMERIC so that CODESET reports the encoding the
    // separator texts are written in.
    locale_t loc = ::newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name.c_str(), nullptr);
    if (loc == nullptr) {
        return std::nullopt;
    }
    // The texts are copied before freelocale, because the pointers nl_langinfo_l answers belong to
    // the locale object.
    const std::string decimal = ::nl_langinfo_l(RADIXCHAR, loc);
    const std::string thousands = ::nl_langinfo_l(THOUSEP, loc);
    const std::string codeset = ::nl_langinfo_l(CODESET, loc);
    ::freelocale(loc);
    const auto ascii = [](const std::string& s) {
        for (unsigned char c : s) {
            if (c >= 0x80) {
                return false;
            }
        }
        return true;
    };
    const bool utf8 = codeset == "UTF-8" || codeset == "utf8";
    // An empty decimal separator is refused. For a locale that is not UTF-8, a byte of 0x80 or
    // more is in some other encoding and must not reach FromUtf8, so the built-in table is used
    // instead.
    if (decimal.empty() || (!utf8 && !(ascii(decimal) && ascii(thousands)))) {
        return std::nullopt;
    }
    return NumberSeparators{FromUtf8(decimal), FromUtf8(thousands)};
}

NumberSeparators kept;
bool keptSet = false;

}  // namespace

NumberSeparators NumberSeparatorsForLocale(std::string_view name) {
    const LocaleName parts = SplitLocaleName(name);
    if (IsCLocale(parts)) {
        // The C locale has no thousands separator at all; a user without a locale
        // expects numbers written as in English.
        return kEnglish;
    }
    if (auto system = FromSystem(std::string(name))) {
        return *system;
    }
    // Matching is by language only: "de_AT" and "de_DE" both give ',' and '.'.
    for (const LanguageSeparators& l : kLanguages) {
        if (parts.language == l.language) {
            return {UString(1, l.decimal), UString(1, l.thousands)};
        }
    }
    return kEnglish;
}

void InitNumberFormat() {
    kept = NumberSeparatorsForLocale(LocaleNameFromEnvironment("LC_NUMERIC"));
    keptSet = true;
}

const NumberSeparators& GetNumberSeparators() {
    // Without InitNumberFormat, the first read decides from the environment. A SetNumberSeparators
    // before any read makes that read skip the environment.
    if (!keptSet) {
        InitNumberFormat();
    }
    return kept;
}

void SetNumberSeparators(const NumberSeparators& separators) {
    kept = separators;
    keptSet = true;
}

ScopedNumberSeparators::ScopedNumberSeparators(const NumberSeparators& separators)
    : previous_(GetNumberSeparators()) {
    SetNumberSeparators(separators);
}

ScopedNumberSeparators::~ScopedNumberSeparators() {
    SetNumberSeparators(previous_);
}

}  // namespace nyanso
