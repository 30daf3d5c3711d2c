#include "platform/FileOwnership.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/FileOutput.h"

namespace nyanso {

namespace {

mode_t OwnerBits(mode_t mode) {
    return (mode >> 6) & 7;
}
mode_t GroupBits(mode_t mode) {
    return (mode >> 3) & 7;
}
mode_t OtherBits(mode_t mode) {
    return mode & 7;
}

// True when user `uid` belongs to group `gid`, as its main group or as another.
bool IsMember(uid_t uid, gid_t gid) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
        return false;
    }
    if (entry.pw_gid == gid) {
        return true;
    }
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    while (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        if (groups[static_cast<std::size_t>(i)] == gid) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool TakesAccessAway(const struct stat& old, const struct stat& now) {
    if (now.st_uid != old.st_uid) {
        // The old owner now gets what the new file's group or everyone else gets.
        const mode_t theirs =
            IsMember(old.st_uid, now.st_gid) ? GroupBits(now.st_mode) : OtherBits(now.st_mode);
        if ((OwnerBits(old.st_mode) & ~theirs) != 0) {
            return true;
        }
    }
    return now.st_gid != old.st_gid && (GroupBits(old.st_mode) & ~OtherBits(now.st_mode)) != 0;
}

void TakeOverOwnership(int fd, const struct stat& old, const std::string& path) {
    // The administrator can give both; an ordinary user at most a group of their own.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    // Set after the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        throw FileError(errno, path);
    }
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        throw FileError(errno, path);
    }
    if (TakesAccessAway(old, now)) {
        throw FileError(EPERM, "Belongs to another user; replacing it would take their access away",
                        path);
    }
}

}  // namespace nyanso
