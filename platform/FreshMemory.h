#pragma once

// Large blocks of memory straight from the kernel, zero-filled, for data written once
// from front to back: an image's pixels, a block of rows on its way to a file.
//
// Fresh memory costs one page fault per page on first touch. A block of 1 MiB or more is
// rounded up to whole 2 MiB huge pages, placed on a 2 MiB boundary and advised for huge
// pages, so that it faults once per 2 MiB instead of once per 4 KiB: on some machines that
// alone is the difference between 0.2 and 20 milliseconds for each 2 MiB.

#include <cstddef>
#include <cstdint>

namespace nyanso {

// Maps `size` bytes (at least 1) of zeroed, writable memory. Answers nullptr when the
// memory cannot be had.
std::uint8_t* MapFreshMemory(std::size_t size) noexcept;

// Returns a block from MapFreshMemory, given the same `size`. Does nothing for nullptr.
void UnmapFreshMemory(std::uint8_t* block, std::size_t size) noexcept;

// A block of fresh memory owned for a scope. Raises std::bad_alloc when it cannot be had.
class FreshBuffer {
  public:
    explicit FreshBuffer(std::size_t size);
    ~FreshBuffer();
    FreshBuffer(const FreshBuffer&) = delete;
    FreshBuffer& operator=(const FreshBuffer&) = delete;

    std::uint8_t* data() { return data_; }
    std::size_t size() const { return size_; }

  private:
    std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace nyanso
