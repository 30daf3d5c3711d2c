/*
 * Holds one table of failing save targets, each with its errno and system text and a function that
 * builds its path inside a test's folder. Tests get back the cases they name.
 */
#include "tests/support/UnwritablePaths.h"

#include <cerrno>
#include <stdexcept>

#include "tests/support/TempFolder.h"

namespace nyanso::testing {

namespace fs = std::filesystem;

namespace {

const UnwritablePath kCases[] = {
    {"MissingFolder", ENOENT, "No such file or directory",
     [](const fs::path& folder, const std::string& fileName) {
         // The folder "missing" is never created, so the file's parent does not exist.
         return folder / "missing" / fileName;
     }},
    {"FolderAtThePath", EISDIR, "Is a directory",
     [](const fs::path& folder, const std::string& fileName) {
         fs::create_directory(folder / fileName);
         return folder / fileName;
     }},
    {"PathThroughAFile", ENOTDIR, "Not a directory",
     [](const fs::path& folder, const std::string& fileName) {
         // A regular file is written first and then used as a folder in the returned path.
         WriteFileBytes(folder / kPlainFileName, kPlainFileText);
         return folder / kPlainFileName / fileName;
     }},
    {"NameTooLong", ENAMETOOLONG, "File name too long",
     [](const fs::path& folder, const std::string& fileName) {
         // 300 characters plus the file's extension make one name component too long, while the
         // folder itself exists.
         return folder / (std::string(300, 'n') + fs::path(fileName).extension().string());
     }},
    {"PathTooLong", ENAMETOOLONG, "File name too long",
     [](const fs::path& folder, const std::string& fileName) {
         std::string path = folder.string();
         // Adds "/folder" until the text passes 5000 characters; none of these folders is created,
         // since only the length matters.
         while (path.size() <= 5000) {
             path += "/folder";
         }
         return fs::path(path) / fileName;
     }},
    {"FullDevice", ENOSPC, "No space left on device",
     [](const fs::path&, const std::string&) { return fs::path("/dev/full"); }},
};

}  // namespace

// Looks up each requested name in the table and keeps the order of the names. A repeated name
// gives the case twice, and an unknown one throws invalid_argument.
std::vector<UnwritablePath> UnwritablePaths(std::initializer_list<std::string_view> names) {
    std::vector<UnwritablePath> chosen;
    for (const std::string_view name : names) {
        bool found = false;
        for (const UnwritablePath& c : kCases) {
            if (c.name == name) {
                chosen.push_back(c);
                found = true;
            }
        }
        if (!found) {
            throw std::invalid_argument("no such unwritable path: " + std::string(name));
        }
    }
    return chosen;
}

}  // namespace nyanso::testing
