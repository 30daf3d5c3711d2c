/*
 * Turns a locale name into an LCID by an exact lookup of its language and country parts in a fixed
 * table. SplitLocaleName does the splitting; GetThreadLocale feeds the lookup the name
 * LocaleNameFromEnvironment gives for LC_MESSAGES.
 */
#include "platform/Locale.h"

#include "platform/LocaleName.h"

namespace nyanso {

namespace {

// One row of the table: a language and country pair and the identifier it answers; both strings
// must match whole.
struct Entry {
    const char* language;
    const char* country;  // "" for the language's main country
    LCID id;
};

// The main countries come first for each language; the first entry with an empty
// country answers a name without a country.
constexpr Entry kLocales[] = {
    {"ar", "", 0x0401},   {"ar", "SA", 0x0401}, {"ar", "EG", 0x0C01}, {"bg", "", 0x0402},
    {"ca", "", 0x0403},   {"ca", "ES", 0x0403}, {"zh", "", 0x0804},   {"zh", "CN", 0x0804},
    {"zh", "TW", 0x0404}, {"zh", "HK", 0x0C04}, {"zh", "SG", 0x1004}, {"cs", "", 0x0405},
    {"cs", "CZ", 0x0405}, {"da", "", 0x0406},   {"da", "DK", 0x0406}, {"de", "", 0x0407},
    {"de", "DE", 0x0407}, {"de", "CH", 0x0807}, {"de", "AT", 0x0C07}, {"de", "LU", 0x1007},
    {"de", "LI", 0x1407}, {"el", "", 0x0408},   {"el", "GR", 0x0408}, {"en", "", 0x0409},
    {"en", "US", 0x0409}, {"en", "GB", 0x0809}, {"en", "AU", 0x0C09}, {"en", "CA", 0x1009},
    {"en", "NZ", 0x1409}, {"en", "IE", 0x1809}, {"en", "ZA", 0x1C09}, {"en", "IN", 0x4009},
    {"es", "", 0x0C0A},   {"es", "ES", 0x0C0A}, {"es", "MX", 0x080A}, {"es", "AR", 0x2C0A},
    {"es", "US", 0x540A}, {"fi", "", 0x040B},   {"fi", "FI", 0x040B}, {"fr", "", 0x040C},
    {"fr", "FR", 0x040C}, {"fr", "BE", 0x080C}, {"fr", "CA", 0x0C0C}, {"fr", "CH", 0x100C},
    {"fr", "LU", 0x140C}, {"he", "", 0x040D},   {"he", "IL", 0x040D}, {"hu", "", 0x040E},
    {"hu", "HU", 0x040E}, {"is", "", 0x040F},   {"is", "IS", 0x040F}, {"it", "", 0x0410},
    {"it", "IT", 0x0410}, {"it", "CH", 0x0810}, {"ja", "", 0x0411},   {"ja", "JP", 0x0411},
    {"ko", "", 0x0412},   {"ko", "KR", 0x0412}, {"nl", "", 0x0413},   {"nl", "NL", 0x0413},
    {"nl", "BE", 0x0813}, {"nb", "", 0x0414},   {"nb", "NO", 0x0414}, {"no", "", 0x0414},
    {"no", "NO", 0x0414}, {"nn", "", 0x0814},   {"nn", "NO", 0x0814}, {"pl", "", 0x0415},
    {"pl", "PL", 0x0415}, {"pt", "", 0x0816},   {"pt", "BR", 0x0416}, {"pt", "PT", 0x0816},
    {"ro", "", 0x0418},   {"ro", "RO", 0x0418}, {"ru", "", 0x0419},   {"ru", "RU", 0x0419},
    {"hr", "", 0x041A},   {"hr", "HR", 0x041A}, {"sk", "", 0x041B},   {"sk", "SK", 0x041B},
    {"sv", "", 0x041D},   {"sv", "SE", 0x041D}, {"sv", "FI", 0x081D}, {"th", "", 0x041E},
    {"th", "TH", 0x041E}, {"tr", "", 0x041F},   {"tr", "TR", 0x041F}, {"id", "", 0x0421},
    {"id", "ID", 0x0421}, {"uk", "", 0x0422},   {"uk", "UA", 0x0422}, {"sl", "", 0x0424},
    {"sl", "SI", 0x0424}, {"et", "", 0x0425},   {"et", "EE", 0x0425}, {"lv", "", 0x0426},
    {"lv", "LV", 0x0426}, {"lt", "", 0x0427},   {"lt", "LT", 0x0427}, {"vi", "", 0x042A},
    {"vi", "VN", 0x042A}, {"fo", "", 0x0438},   {"fo", "FO", 0x0438}, {"se", "", 0x043B},
    {"se", "NO", 0x043B}, {"se", "SE", 0x083B}, {"se", "FI", 0x0C3B}, {"ga", "", 0x083C},
    {"ga", "IE", 0x083C}, {"hi", "", 0x0439},   {"hi", "IN", 0x0439}, {"kl", "", 0x046F},
    {"kl", "GL", 0x046F},
};

}  // namespace

LCID LocaleIdFromName(std::string_view name) {
    const LocaleName parts = SplitLocaleName(name);
    // A name with no language, or the C or POSIX locale, carries no language choice and answers
    // LOCALE_EN_US rather than the unspecified value.
    if (parts.language.empty() || parts.language == "c" || parts.language == "posix") {
        return LOCALE_EN_US;
    }
    // A linear scan where the first matching row wins; a name without a country matches the row
    // whose country is "", so "pt" alone answers 0x0816, as "PT" does, not "BR".
    for (const Entry& e : kLocales) {
        if (parts.language == e.language && parts.country == e.country) {
            return e.id;
        }
    }
    // A pair not in the table, even a listed language with an unlisted country, gets no fallback
    // to that language's main row.
    return LOCALE_CUSTOM_UNSPECIFIED;
}

LCID GetThreadLocale() {
    // Only the message category is consulted, and it is looked up anew on each call.
    return LocaleIdFromName(LocaleNameFromEnvironment("LC_MESSAGES"));
}

}  // namespace nyanso
