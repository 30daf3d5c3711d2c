#pragma once

// An advisory lock on the folder a file lies in, for the length of one read, change and
// replace of that file. The folder, not the file: the file is replaced by a new one on
// every write, and a lock on the old one would guard nothing.

#include <chrono>
#include <string>

namespace nyanso {

class FolderLock {
  public:
    // Locks the folder of the file at `path`, waiting at most `patience` for another
    // holder. When the lock cannot be had (a holder that never lets go, a file system
    // without locks), the object holds nothing and the caller goes on unguarded: a
    // lock must never stop the program.
    explicit FolderLock(const std::string& path,
                        std::chrono::milliseconds patience = std::chrono::seconds(2));
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace nyanso
