#pragma once

// The user's locale as a Windows-style locale identifier (language and country in one
// number), taken from the environment.

#include <cstdint>
#include <string_view>

namespace nyanso {

using LCID = std::uint32_t;

constexpr LCID LOCALE_EN_US = 0x0409;  // English (United States); also C and POSIX
constexpr LCID LOCALE_SV_SE = 0x041D;  // Swedish (Sweden)
constexpr LCID LOCALE_SV_FI = 0x081D;  // Swedish (Finland)
// A locale the table does not know.
constexpr LCID LOCALE_CUSTOM_UNSPECIFIED = 0x1000;

// The identifier of a POSIX locale name such as "sv_SE", "sv_SE.UTF-8" or "sv_SE@euro".
// The encoding and the modifier do not matter, nor does letter case. "C", "POSIX" and
// the empty name give English (United States); a language without a country gives the
// language's main country ("sv" is Swedish as used in Sweden).
LCID LocaleIdFromName(std::string_view name);

// The locale for messages, decided anew at each call from the environment: the first of
// LC_ALL, LC_MESSAGES and LANG that is set to a non-empty text.
LCID GetThreadLocale();

}  // namespace nyanso
