// Where the settings file lies. A copy of the program that may write beside itself (run
// from its build folder or from a stick) keeps its settings there: its path with the
// extension replaced by ".INI". An installed copy, whose folder the user may not write or
// which lies under /usr, keeps them in the user's configuration folder instead.

#include <optional>
#include <string>

#include "platform/FileOutput.h"
#include "platform/TextConvert.h"
#include "platform/UserFolders.h"
#include "toolz/INIToolz.h"
#include "toolz/Toolz.h"

namespace nyanso {

namespace {

std::optional<SettingsPlace> chosenPlace;

// The folder part of a path, up to and without its last "/"; "/" for a file in the root.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Programs under /usr belong to the system (a package or `make install`): nothing of a
// user's goes beside them, not even root's, whom the folder would let write there.
bool IsSystemProgram(const UString& exeName) {
    return exeName.starts_with(u"/usr/");
}

bool BesideIsUsable(const UString& exeName) {
    if (exeName.empty() || IsSystemProgram(exeName)) {
        return false;
    }
    const std::string beside = ToUtf8(SettingsPathFor(exeName));
    if (PathExists(beside)) {
        return MayWrite(beside);
    }
    return MayWrite(FolderOf(beside));
}

}  // namespace

UString SettingsPathFor(const UString& exeName) {
    // The extension begins at the last "." of the file name; a "." in a folder name does
    // not count. "\" and ":" end folder names too, so that Windows paths work the same.
    const std::size_t last = exeName.find_last_of(u"./\\:");
    UString path = exeName;
    if (last != UString::npos && exeName[last] == u'.') {
        path.resize(last);
    }
    return path + u".INI";
}

SettingsPlace ChooseSettingsPlace(const UString& exeName) {
    if (BesideIsUsable(exeName)) {
        return {SettingsPathFor(exeName), false};
    }
    const std::string config = UserConfigHome();
    if (config.empty()) {
        return {};
    }
    return {FromUtf8(config + "/nyanso/nyanso.INI"), true};
}

void UseSettingsPlace(std::optional<SettingsPlace> place) {
    chosenPlace = std::move(place);
}

SettingsPlace CurrentSettingsPlace() {
    if (chosenPlace) {
        return *chosenPlace;
    }
    const UString exe = AppExeName();
    if (exe.empty()) {
        return {};
    }
    return {SettingsPathFor(exe), false};
}

}  // namespace nyanso
