#pragma once

// Writes a 24-bit bitmap as a Windows BMP file: a 14-byte file header, a 40-byte
// BITMAPINFOHEADER, no colour table, then the rows bottom-up, each padded with zero
// bytes to a multiple of 4 bytes.

#include <array>
#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/FileOutput.h"
#include "platform/Types.h"

namespace nyanso {

constexpr std::size_t kBmpHeaderSize = 54;

// The file and info headers of a `width` x `height` 24-bit BMP. Raises
// std::invalid_argument for a side below 1 and std::length_error when the file would not
// fit the format's 32-bit sizes.
std::array<std::uint8_t, kBmpHeaderSize> BmpHeaderBytes(std::int32_t width, std::int32_t height);

// The bitmap's headers and its pixel block as it is stored (bottom row first) into
// `sink`; nothing at all for a bitmap without pixels.
void WriteBmp(ByteSink& sink, const TBitmap& bitmap);

// Creates the file at `path` (an existing file is cut to length 0) and writes the BMP; a
// bitmap without pixels leaves the file empty. Raises FileError when the file cannot be
// created or written; a truncated file may remain.
void WriteBmpFile(const UString& path, const TBitmap& bitmap);

}  // namespace nyanso
