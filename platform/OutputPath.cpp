/*
 * Decides what a path given for output refers to and where its file really lies. LocateOutput
 * looks at the path with lstat, then at the end of its link chain with stat. It sorts the result
 * into a new file, a regular file or a stream, and raises FileError for anything else. FollowLinks
 * walks the chain one readlink at a time; it serves a dangling link and also names the real file
 * behind a link.
 */
#include "platform/OutputPath.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/FileOutput.h"

namespace nyanso {

namespace {

// As many links as the system itself follows before it answers ELOOP.
constexpr int kLinkLimit = 40;

}  // namespace

std::string FollowLinks(const std::string& path) {
    std::string current = path;
    // Each pass checks one path and follows at most one link. After 41 links have been followed
    // the loop ends in ELOOP, even if the last target is no link.
    for (int followed = 0; followed <= kLinkLimit; ++followed) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return current;
        }
        // st_size is the length of the link text without a terminator. One spare byte lets a
        // complete read be told apart from a cut-off one, and 255 is used when the size reported
        // is 0.
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        for (;;) {
            const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
            if (n < 0) {
                throw FileError(errno, path);
            }
            if (static_cast<std::size_t>(n) < target.size()) {
                target.resize(static_cast<std::size_t>(n));
                break;
            }
            target.resize(target.size() * 2);  // the link grew meanwhile (or /proc said 0)
        }
        std::string next(target.begin(), target.end());
        if (next.empty()) {
            throw FileError(ENOENT, path);
        }
        // A relative target is joined to the folder of the link it came from. When the link's name
        // has no slash, the link lies in the current folder and the target is kept as it is.
        if (next.front() != '/') {
            const std::size_t slash = current.rfind('/');
            if (slash != std::string::npos) {
                next = current.substr(0, slash + 1) + next;
            }
        }
        current = std::move(next);
    }
    throw FileError(ELOOP, path);
}

OutputPlace LocateOutput(const std::string& path) {
    OutputPlace out;
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0) {
        if (errno != ENOENT) {
            throw FileError(errno, path);
        }
        out.place = path;
        return out;
    }
    struct stat& st = out.existing;
    if (!S_ISLNK(own.st_mode)) {
        st = own;
        out.place = path;
    } else if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            throw FileError(errno, path);
        }
        // A link to nothing: its target is made.
        out.place = FollowLinks(path);
        return out;
    }
    // st now describes the end of the chain: the path itself when it is no link, else what stat
    // found through the links.
    if (S_ISREG(st.st_mode)) {
        out.kind = OutputKind::RegularFile;
        if (S_ISLNK(own.st_mode)) {
            // The name the file really has, provided it is this very file: a link in /proc
            // to a removed file names something that is not there.
            const std::string place = FollowLinks(path);
            struct stat there {};
            const bool same = ::lstat(place.c_str(), &there) == 0 && S_ISREG(there.st_mode) &&
                              there.st_dev == st.st_dev && there.st_ino == st.st_ino;
            out.place = same ? place : std::string();
        }
        return out;
    }
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
        out.kind = OutputKind::Stream;
        out.place = path;
        return out;
    }
    if (S_ISDIR(st.st_mode)) {
        throw FileError(EISDIR, path);
    }
    if (S_ISBLK(st.st_mode)) {
        throw FileError(EINVAL, "Is a block device, which is never written", path);
    }
    if (S_ISSOCK(st.st_mode)) {
        throw FileError(EINVAL, "Is a socket, which cannot be written as a file", path);
    }
    throw FileError(EINVAL, "Is not a file that can be written", path);
}

}  // namespace nyanso
