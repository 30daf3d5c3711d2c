/*
 * Owns the bottom-up 24-bit pixel block of a TBitmap, allocated zeroed through MapFreshMemory. A
 * thread-local flag lets tests force every allocation on that thread to fail.
 */
#include "platform/Bitmap.h"

#include <limits>
#include <utility>

#include "platform/FreshMemory.h"

namespace nyanso {

namespace {

// Saved and restored by ScopedBitmapAllocFailure, so nested scopes return to the outer state.
thread_local bool allocFails = false;

std::uint8_t* AllocatePixels(std::size_t size) {
    if (allocFails) {
        throw BitmapAllocError();
    }
    // Large blocks come straight from the kernel, already zeroed, in huge pages where the
    // system has them: the page faults of the first write are most of a generator run.
    std::uint8_t* bits = MapFreshMemory(size);
    if (bits == nullptr) {
        throw BitmapAllocError();
    }
    return bits;
}

void ReleasePixels(std::uint8_t* bits, std::size_t size) noexcept {
    UnmapFreshMemory(bits, size);
}

}  // namespace

std::size_t RowStride(int width) {
    if (width < 1) {
        return 0;
    }
    // Bits per row are rounded up to 32-bit words. For a width of 5: (120 + 31) / 32 = 4 words,
    // which is 16 bytes for 15 bytes of pixels.
    return ((static_cast<std::size_t>(width) * 24 + 31) / 32) * 4;
}

TBitmap::~TBitmap() {
    Clear();
}

void TBitmap::Clear() noexcept {
    ReleasePixels(bits_, size_);
    bits_ = nullptr;
    size_ = 0;
    width_ = 0;
    height_ = 0;
}

void TBitmap::SetSize(int width, int height) {
    // Clearing first leaves the bitmap empty if the check or the allocation below throws.
    Clear();
    if (width < 1 || height < 1) {
        return;
    }
    const std::size_t stride = RowStride(width);
    // This guards stride * height against wrapping past size_t, which would allocate a block too
    // small.
    if (stride > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(height)) {
        throw BitmapAllocError();
    }
    const std::size_t size = stride * static_cast<std::size_t>(height);
    bits_ = AllocatePixels(size);
    size_ = size;
    // The size is recorded only after the memory exists, so a failed SetSize never reports a size
    // it has no pixels for.
    width_ = width;
    height_ = height;
}

std::uint8_t* TBitmap::ScanLine(int row) {
    // Rows are stored bottom-up. With a height of 3, row 0 starts at 2 * Stride().
    return bits_ + static_cast<std::size_t>(height_ - 1 - row) * Stride();
}

const std::uint8_t* TBitmap::ScanLine(int row) const {
    return bits_ + static_cast<std::size_t>(height_ - 1 - row) * Stride();
}

void TBitmap::TakeOver(TBitmap& other) noexcept {
    // Without this check, Clear would release the pixels it is about to take.
    if (&other == this) {
        return;
    }
    Clear();
    bits_ = std::exchange(other.bits_, nullptr);
    size_ = std::exchange(other.size_, 0);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
}

ScopedBitmapAllocFailure::ScopedBitmapAllocFailure() : previous_(allocFails) {
    allocFails = true;
}

ScopedBitmapAllocFailure::~ScopedBitmapAllocFailure() {
    allocFails = previous_;
}

}  // namespace nyanso
