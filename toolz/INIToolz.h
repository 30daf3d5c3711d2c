#pragma once

// The settings operations. Each works out the settings path (the executable's path with
// its extension replaced by ".INI"), opens the file, handles one key and closes it.
// Reads answer their default on any failure; writes that fail are dropped.

#include <cstdint>

#include "platform/Types.h"

namespace nyanso {

UString IniReadString(const UString& section, const UString& key, const UString& fallback);
std::int32_t IniReadInteger(const UString& section, const UString& key, std::int32_t fallback);
bool IniReadBool(const UString& section, const UString& key, bool fallback);

void IniWriteString(const UString& section, const UString& key, const UString& value);
void IniWriteInteger(const UString& section, const UString& key, std::int32_t value);
void IniWriteBool(const UString& section, const UString& key, bool value);

// The settings path for an executable path.
UString SettingsPathFor(const UString& exeName);

}  // namespace nyanso
