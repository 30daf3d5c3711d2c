#pragma once

// Writes a 24-bit bitmap as a PNG file: truecolour, 8 bits per sample, every scanline
// filtered with Sub, one zlib stream in IDAT chunks of 65535 bytes, nothing but IHDR,
// IDAT and IEND.

#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/FileOutput.h"
#include "platform/Types.h"

namespace nyanso {

// Encodes `bitmap` as a `width` x `height` PNG into `sink`. The bitmap is placed with its
// top-left pixel at (0, 0) on a black image of that size: a bitmap without pixels gives an
// all-black image. Raises std::invalid_argument for a size below 1, and whatever the sink
// raises.
void WritePng(ByteSink& sink, const TBitmap& bitmap, std::int32_t width, std::int32_t height);

// Saves the bitmap as a `width` x `height` PNG file at `path`: the file there is either the
// complete new image or, after any failure, exactly what was there before. Raises
// FileError when the file cannot be made, written or put in place, std::invalid_argument
// for a size below 1 or a bitmap without pixels (there would be no image to write).
void WritePngFile(const UString& path, const TBitmap& bitmap, std::int32_t width,
                  std::int32_t height);

}  // namespace nyanso
