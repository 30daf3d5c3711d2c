#include "platform/Bitmap.h"

#include <sys/mman.h>

#include <limits>
#include <utility>

namespace nyanso {

namespace {

thread_local bool allocFails = false;

// Large blocks come straight from the kernel, already zeroed; huge pages cut the
// number of page faults when the pixels are first written.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::uint8_t* AllocatePixels(std::size_t size) {
    if (allocFails) {
        throw BitmapAllocError();
    }
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        throw BitmapAllocError();
    }
    if (size >= kHugePage) {
        madvise(p, size, MADV_HUGEPAGE);
    }
    return static_cast<std::uint8_t*>(p);
}

void ReleasePixels(std::uint8_t* bits, std::size_t size) noexcept {
    if (bits != nullptr) {
        munmap(bits, size);
    }
}

}  // namespace

std::size_t RowStride(int width) {
    if (width < 1) {
        return 0;
    }
    return ((static_cast<std::size_t>(width) * 24 + 31) / 32) * 4;
}

TBitmap::~TBitmap() { Clear(); }

void TBitmap::Clear() noexcept {
    ReleasePixels(bits_, size_);
    bits_ = nullptr;
    size_ = 0;
    width_ = 0;
    height_ = 0;
}

void TBitmap::SetSize(int width, int height) {
    Clear();
    if (width < 1 || height < 1) {
        return;
    }
    const std::size_t stride = RowStride(width);
    if (stride > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(height)) {
        throw BitmapAllocError();
    }
    const std::size_t size = stride * static_cast<std::size_t>(height);
    bits_ = AllocatePixels(size);
    size_ = size;
    width_ = width;
    height_ = height;
}

std::uint8_t* TBitmap::ScanLine(int row) {
    return bits_ + static_cast<std::size_t>(height_ - 1 - row) * Stride();
}

const std::uint8_t* TBitmap::ScanLine(int row) const {
    return bits_ + static_cast<std::size_t>(height_ - 1 - row) * Stride();
}

void TBitmap::TakeOver(TBitmap& other) noexcept {
    if (&other == this) {
        return;
    }
    Clear();
    bits_ = std::exchange(other.bits_, nullptr);
    size_ = std::exchange(other.size_, 0);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
}

ScopedBitmapAllocFailure::ScopedBitmapAllocFailure() : previous_(allocFails) { allocFails = true; }

ScopedBitmapAllocFailure::~ScopedBitmapAllocFailure() { allocFails = previous_; }

}  // namespace nyanso
