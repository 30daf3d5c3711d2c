#pragma once

// The ways a path cannot take a new file, one table for every test of a save that must
// fail: each case prepares a folder and answers the path to save to, with the error the
// system gives for it.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace nyanso::testing {

struct UnwritablePath {
    std::string name;    // names the test case: MissingFolder, FolderAtThePath, ...
    int error;           // the errno of the failure
    const char* reason;  // the system's text for it
    // Prepares `folder` and answers the path that cannot take a file named `fileName`.
    std::filesystem::path (*prepare)(const std::filesystem::path& folder,
                                     const std::string& fileName);
};

// PathThroughAFile saves below this file in the folder, which holds this text.
inline constexpr const char* kPlainFileName = "plain";
inline constexpr const char* kPlainFileText = "a file, not a folder";

// The cases, by name, in the order given: MissingFolder, FolderAtThePath, PathThroughAFile,
// NameTooLong (one name beyond what the file system allows), PathTooLong (a whole path
// beyond what the system takes), FullDevice (/dev/full, written in place).
std::vector<UnwritablePath> UnwritablePaths(std::initializer_list<std::string_view> names);

}  // namespace nyanso::testing
