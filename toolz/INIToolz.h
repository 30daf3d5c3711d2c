#pragma once

// The settings operations. Each works out the settings path (the place chosen at start,
// or else the executable's path with its extension replaced by ".INI"), opens the file,
// handles one key and closes it. Reads answer their default on any failure; writes that
// fail are dropped.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Types.h"

namespace nyanso {

// ---- The operations (INIToolz.cpp, over platform/ProfileFile.cpp) -----------------------

UString IniReadString(const UString& section, const UString& key, const UString& fallback);
std::int32_t IniReadInteger(const UString& section, const UString& key, std::int32_t fallback);
bool IniReadBool(const UString& section, const UString& key, bool fallback);

void IniWriteString(const UString& section, const UString& key, const UString& value);
void IniWriteInteger(const UString& section, const UString& key, std::int32_t value);
void IniWriteBool(const UString& section, const UString& key, bool value);

// ---- Where the file is (SettingsPath.cpp) -----------------------------------------------

// The settings path for an executable path.
UString SettingsPathFor(const UString& exeName);

// Where a settings file lies.
struct SettingsPlace {
    UString file;             // its path; empty when no place could be found
    bool makeFolder = false;  // its folder is created (mode 0700) by the first write
    bool operator==(const SettingsPlace&) const = default;
};

// Where the program at `exeName` keeps its settings: beside the executable
// (SettingsPathFor) when that file exists and the user may write it, or when it does not
// exist yet and the user may write its folder; otherwise "nyanso/nyanso.INI" in the
// user's configuration folder (UserConfigHome), whose folder the first write creates.
SettingsPlace ChooseSettingsPlace(const UString& exeName);

// Fixes the place of the settings file for the rest of the run; std::nullopt returns to
// the file beside the executable, worked out anew by every operation.
void UseSettingsPlace(std::optional<SettingsPlace> place);

// The place the settings operations use now.
SettingsPlace CurrentSettingsPlace();

// ---- How a value is read as a number (IniIntegerText.cpp) -------------------------------

// A settings value read as a signed 32-bit number: leading blanks, an optional sign, then
// decimal digits in the 32-bit range, or up to 32 bits of hexadecimal digits after "$",
// "x", "X", "0x" or "0X" (taken as a 32-bit pattern, negated after a minus sign).
// std::nullopt for anything else, the empty text among them.
std::optional<std::int32_t> IniTextToInteger(std::u16string_view text);

}  // namespace nyanso
