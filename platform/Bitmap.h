#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace nyanso {

// Raised when the memory for a bitmap's pixels cannot be obtained.
class BitmapAllocError : public std::bad_alloc {
  public:
    const char* what() const noexcept override { return "not enough memory for the bitmap"; }
};

// Bytes in one stored row of a 24-bit image: 3 * width rounded up to a multiple of 4.
// Answers 0 for a width below 1.
std::size_t RowStride(int width);

// A 24-bit image. The rows are stored bottom-up in one block, as a device-independent
// bitmap, each padded with zero bytes to a multiple of 4; a pixel is blue, green, red.
// A new bitmap is empty (0 x 0).
class TBitmap {
  public:
    TBitmap() = default;
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Bytes per stored row.
    std::size_t Stride() const { return RowStride(width_); }
    // Bytes of the whole pixel block (Stride() * Height()).
    std::size_t ImageSize() const { return size_; }

    // Gives the bitmap a new size with every byte 0. A width or height of 0 (or less)
    // makes it empty. Raises BitmapAllocError when the memory cannot be had; the bitmap
    // is then empty.
    void SetSize(int width, int height);

    // The memory of one row; row 0 is the top row.
    std::uint8_t* ScanLine(int row);
    const std::uint8_t* ScanLine(int row) const;

    // The whole pixel block as stored: the bottom row first.
    const std::uint8_t* Bits() const { return bits_; }

    // Takes over the other bitmap's whole content (size and pixels); the other becomes empty.
    void TakeOver(TBitmap& other) noexcept;

    // Releases the pixels: the bitmap becomes empty.
    void Clear() noexcept;

  private:
    std::uint8_t* bits_ = nullptr;
    std::size_t size_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// While one of these lives, every bitmap allocation on this thread fails, as it would
// when memory runs out. For tests.
class ScopedBitmapAllocFailure {
  public:
    ScopedBitmapAllocFailure();
    ~ScopedBitmapAllocFailure();
    ScopedBitmapAllocFailure(const ScopedBitmapAllocFailure&) = delete;
    ScopedBitmapAllocFailure& operator=(const ScopedBitmapAllocFailure&) = delete;

  private:
    bool previous_;
};

}  // namespace nyanso
