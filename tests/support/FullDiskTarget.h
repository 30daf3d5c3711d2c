#pragma once

// An output file that takes a number of bytes and then fails as a full disk does. For
// tests of what a failed save leaves behind.

#include <cerrno>
#include <memory>
#include <string>

#include "imagefiles/SaveFile.h"

namespace nyanso::testing {

class FullDiskFile : public OutputFile {
  public:
    FullDiskFile(const std::string& path, std::size_t room) : OutputFile(path), room_(room) {}
    void Write(const void* data, std::size_t size) override {
        if (size > room_) {
            throw FileError(ENOSPC, path());
        }
        room_ -= size;
        OutputFile::Write(data, size);
    }

  private:
    std::size_t room_;
};

// Every save from now on goes to a real file that fails after `room` bytes.
inline void FillTheDiskAfter(std::size_t room) {
    SetOutputFileOpener([room](const std::string& path) -> std::unique_ptr<OutputFile> {
        return std::make_unique<FullDiskFile>(path, room);
    });
}

}  // namespace nyanso::testing
