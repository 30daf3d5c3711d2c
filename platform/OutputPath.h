#pragma once

// What a path given for output is, decided from the path itself: lstat first, then the
// end of the chain of links it starts.

#include <sys/stat.h>

#include <string>

namespace nyanso {

enum class OutputKind {
    NewFile,      // nothing there yet, or a link that points nowhere: created at `place`
    RegularFile,  // a regular file, lying at `place`
    Stream,       // a character device or a named pipe: written in place through the path
};

struct OutputPlace {
    OutputKind kind = OutputKind::NewFile;
    // Where the file lies once links are followed: the new file goes beside it and takes
    // its name. Empty for a regular file whose name cannot be known (one reached through
    // /proc after it was removed): that one can only be written in place.
    std::string place;
    struct stat existing {};  // RegularFile and Stream: what is there now
};

// Raises FileError for a folder, a block device, a socket, a loop of links and whatever
// the system refuses to look at (a missing folder on the way, a path too long).
OutputPlace LocateOutput(const std::string& path);

// The path the chain of symbolic links starting at `path` ends at; that path need not
// exist. A relative link is taken from its own folder. `path` itself when it is no link.
std::string FollowLinks(const std::string& path);

}  // namespace nyanso
