#pragma once

// The user's own folders and what the user may write, as the system tells them.

#include <sys/types.h>

#include <string>

namespace nyanso {

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ".config" in the home folder ($HOME when it is an absolute path, else the home folder
// of the user's account). The empty text when none of them is known.
std::string UserConfigHome();

// True when the user running the program may write to the file or folder at `path` (as
// the system's permission check answers for the effective user).
bool MayWrite(const std::string& path);

// Creates the folder at `path` and any missing folders above it, each new one with
// `mode` (less the process's umask). A folder that exists already is left as it is.
// Raises FileError when a folder cannot be created or something else is in the way.
void MakeFolders(const std::string& path, mode_t mode);

}  // namespace nyanso
