#pragma once

// A new file that takes the place of an old one keeps what the old one had: its owner,
// its group and its permission bits.

#include <sys/stat.h>

#include <string>

namespace nyanso {

// Gives the open file `fd` the owner, the group and the permission bits of `old`, as far as
// the system lets this process. When the owner or the group cannot be given (an ordinary
// user replacing another user's file) and the new file would leave the old owner or the
// old group's members with less access than they had, raises FileError (EPERM) naming
// `path`; so does a failure to set the permission bits.
void TakeOverOwnership(int fd, const struct stat& old, const std::string& path);

// True when a file owned by `now`'s owner and group, with `now`'s permission bits, gives
// the owner and the group of `old` less than `old` gave them. Members of `old`'s group are
// taken to be outside `now`'s group unless the two groups are one.
bool TakesAccessAway(const struct stat& old, const struct stat& now);

}  // namespace nyanso
