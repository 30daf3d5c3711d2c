// The settings operations. Each one is complete in itself: it works out the settings
// path, reads or writes its one key and leaves nothing open. Reads answer their default
// on any failure; a write that fails is dropped without a word.

#include "toolz/INIToolz.h"

#include <stdexcept>
#include <string>

#include "platform/ProfileFile.h"
#include "platform/TextConvert.h"
#include "platform/UserFolders.h"
#include "toolz/Toolz.h"

namespace nyanso {

namespace {

// The settings file of the running program, in the file system's encoding.
std::string SettingsFile(const SettingsPlace& place) {
    if (place.file.empty()) {
        throw std::runtime_error("no place for the settings file");
    }
    return ToUtf8(place.file);
}

// The stored text of a key, or `fallback`; raises when the path cannot be worked out.
UString ReadRaw(const UString& section, const UString& key, const UString& fallback) {
    return ReadProfileString(SettingsFile(CurrentSettingsPlace()), section, key, fallback);
}

void WriteRaw(const UString& section, const UString& key, const UString& value) {
    const SettingsPlace place = CurrentSettingsPlace();
    const std::string file = SettingsFile(place);
    if (place.makeFolder) {
        // The settings are the user's own: nobody else may look into their folder.
        MakeFolders(file.substr(0, file.rfind('/')), 0700);
    }
    WriteProfileString(file, section, key, value);
}

}  // namespace

UString IniReadString(const UString& section, const UString& key, const UString& fallback) {
    try {
        return HexDecodeText(ReadRaw(section, key, HexEncodeText(fallback)));
    } catch (...) {
        return fallback;
    }
}

std::int32_t IniReadInteger(const UString& section, const UString& key, std::int32_t fallback) {
    try {
        return IniTextToInteger(ReadRaw(section, key, UString())).value_or(fallback);
    } catch (...) {
        return fallback;
    }
}

bool IniReadBool(const UString& section, const UString& key, bool fallback) {
    return IniReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniWriteString(const UString& section, const UString& key, const UString& value) {
    try {
        WriteRaw(section, key, HexEncodeText(value));
    } catch (...) {
        // Dropped: the file stays as it was.
    }
}

void IniWriteInteger(const UString& section, const UString& key, std::int32_t value) {
    try {
        WriteRaw(section, key, IntToText(value));
    } catch (...) {
    }
}

void IniWriteBool(const UString& section, const UString& key, bool value) {
    try {
        WriteRaw(section, key, value ? u"1" : u"0");
    } catch (...) {
    }
}

}  // namespace nyanso
