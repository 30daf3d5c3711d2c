#include "platform/UserFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/FileOutput.h"

namespace nyanso {

namespace {

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// The home folder recorded for the effective user's account, or the empty text.
std::string AccountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || !IsAbsolute(found->pw_dir)) {
        return {};
    }
    return found->pw_dir;
}

// The path without the "/" that may end it; "/" stays as it is.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

std::string UserConfigHome() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); IsAbsolute(config)) {
        return WithoutTrailingSlash(config);
    }
    std::string home;
    if (const char* env = std::getenv("HOME"); IsAbsolute(env)) {
        home = env;
    } else {
        home = AccountHome();
    }
    if (home.empty()) {
        return {};
    }
    home = WithoutTrailingSlash(home);
    return (home == "/" ? "" : home) + "/.config";
}

bool MayWrite(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

void MakeFolders(const std::string& path, mode_t mode) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) {
            throw FileError(ENOTDIR, path);
        }
        return;
    }
    if (errno != ENOENT) {
        throw FileError(errno, path);
    }
    // The parent first: the path up to the "/" before its last name. A name right below
    // the root, or without any "/", has none to make.
    const std::size_t lastName = path.find_last_not_of('/');
    const std::size_t slash = lastName == std::string::npos ? lastName : path.rfind('/', lastName);
    if (slash != std::string::npos && slash > 0) {
        MakeFolders(path.substr(0, slash), mode);
    }
    if (::mkdir(path.c_str(), mode) != 0 && errno != EEXIST) {
        throw FileError(errno, path);
    }
}

}  // namespace nyanso
