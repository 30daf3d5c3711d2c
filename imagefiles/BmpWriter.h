#pragma once

// The window's BMP: its 24-bit bitmap through the BMP encoder.

#include "imagefiles/BmpEncoder.h"
#include "platform/Bitmap.h"
#include "platform/FileOutput.h"
#include "platform/Types.h"

namespace nyanso {

// The bitmap's headers and its pixel block as it is stored (bottom row first) into
// `sink`; nothing at all for a bitmap without pixels.
void WriteBmp(ByteSink& sink, const TBitmap& bitmap);

// Saves the bitmap as a BMP file at `path`: the file there is either the complete new
// image or, after any failure, exactly what was there before. Raises FileError when the
// file cannot be made, written or put in place, std::invalid_argument for a bitmap
// without pixels (there would be no image to write).
void WriteBmpFile(const UString& path, const TBitmap& bitmap);

}  // namespace nyanso
