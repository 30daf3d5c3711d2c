#pragma once

// A save target that takes a number of bytes and then fails as a full disk does. For
// tests of what a failed save leaves behind.

#include <cerrno>
#include <memory>
#include <string>
#include <utility>

#include "imagefiles/SaveImageFile.h"

namespace nyanso::testing {

class FullDiskTarget : public SaveTarget {
  public:
    FullDiskTarget(std::unique_ptr<SaveTarget> target, std::string path, std::size_t room)
        : target_(std::move(target)), path_(std::move(path)), room_(room) {}
    void Write(const void* data, std::size_t size) override {
        if (size > room_) {
            throw FileError(ENOSPC, path_);
        }
        room_ -= size;
        target_->Write(data, size);
    }
    void Commit() override { target_->Commit(); }

  private:
    std::unique_ptr<SaveTarget> target_;
    std::string path_;
    std::size_t room_;
};

// Every save from now on goes to a real target that fails after `room` bytes.
inline void FillTheDiskAfter(std::size_t room) {
    SetSaveTargetOpener([room](const std::string& path) -> std::unique_ptr<SaveTarget> {
        return std::make_unique<FullDiskTarget>(OpenOutputFileTarget(path), path, room);
    });
}

}  // namespace nyanso::testing
