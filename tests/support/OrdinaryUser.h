#pragma once

// Tests where permissions matter run the code as an ordinary user. As root (CI) the work is
// handed to user and group 65534 (setpriv for a program, setresuid in a child process), in
// a folder that user owns and can reach; as anyone else it runs as it is.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/TempFolder.h"

namespace nyanso::testing {

constexpr uid_t kOrdinaryUid = 65534;
constexpr gid_t kOrdinaryGid = 65534;
constexpr const char* kSetpriv = "/usr/bin/setpriv";

inline bool IsRoot() {
    return ::geteuid() == 0;
}

// True when everyone may pass through every folder from the root down to `folder`.
inline bool ReachableByEveryone(const std::filesystem::path& folder) {
    for (std::filesystem::path p = folder;; p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) {
            return false;
        }
        if (p == p.root_path() || p.empty()) {
            return true;
        }
    }
}

// A fresh folder owned by the ordinary user, removed with everything in it afterwards.
// usable() is false (with why()) when no such folder can be made here.
class OrdinaryUserFolder {
  public:
    explicit OrdinaryUserFolder(const std::string& prefix) {
        if (IsRoot() && ::access(kSetpriv, X_OK) != 0) {
            why_ = "setpriv is not installed: cannot run as an ordinary user";
            return;
        }
        for (const std::filesystem::path& base :
             {std::filesystem::temp_directory_path(), std::filesystem::path("/tmp"),
              std::filesystem::path("/var/tmp")}) {
            if (!ReachableByEveryone(base)) {
                continue;
            }
            std::string pattern = (base / (prefix + "-XXXXXX")).string();
            if (::mkdtemp(pattern.data()) == nullptr) {
                continue;
            }
            path_ = pattern;
            ::chmod(path_.c_str(), 0755);
            if (IsRoot() && ::chown(path_.c_str(), kOrdinaryUid, kOrdinaryGid) != 0) {
                why_ = "cannot give a folder to user 65534";
                return;
            }
            return;
        }
        why_ = "no folder that user 65534 can reach (every temporary folder is closed)";
    }
    ~OrdinaryUserFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    OrdinaryUserFolder(const OrdinaryUserFolder&) = delete;
    OrdinaryUserFolder& operator=(const OrdinaryUserFolder&) = delete;

    bool usable() const { return why_.empty(); }
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return path_; }
    std::size_t EntryCount() const { return EntriesIn(path_); }

  private:
    std::filesystem::path path_;
    std::string why_;
};

// What goes before a command to run it as the ordinary user: setpriv as root, nothing
// otherwise.
inline std::vector<std::string> AsOrdinaryUser() {
    if (!IsRoot()) {
        return {};
    }
    return {kSetpriv, "--reuid=" + std::to_string(kOrdinaryUid),
            "--regid=" + std::to_string(kOrdinaryGid), "--clear-groups"};
}

// In a child process: becomes the ordinary user for good. False when that fails.
inline bool BecomeOrdinaryUser() {
    if (!IsRoot()) {
        return true;
    }
    return ::setgroups(0, nullptr) == 0 &&
           ::setresgid(kOrdinaryGid, kOrdinaryGid, kOrdinaryGid) == 0 &&
           ::setresuid(kOrdinaryUid, kOrdinaryUid, kOrdinaryUid) == 0;
}

// Gives a file (or a folder) to the ordinary user.
inline void GiveToOrdinaryUser(const std::filesystem::path& path) {
    if (IsRoot()) {
        EXPECT_EQ(::lchown(path.c_str(), kOrdinaryUid, kOrdinaryGid), 0) << path;
    }
}

}  // namespace nyanso::testing
