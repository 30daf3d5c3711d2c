#pragma once

// Saving a generated image as the file the user chose: PNG or BMP by the format list's
// index, written so that the file at the path is either the complete new image or, after
// any failure, exactly what was there before.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/FileOutput.h"
#include "platform/Types.h"

namespace nyanso {

// The items of the window's format list.
constexpr int kFormatPng = 0;
constexpr int kFormatBmp = 1;

// True for an index the list offers: PNG or BMP.
bool IsImageFormatIndex(int formatIndex);

// Where a save's bytes go. Nothing takes the place of the chosen path before Commit(); a
// target dropped without Commit() leaves no trace.
class SaveTarget : public ByteSink {
  public:
    virtual void Commit() = 0;
};

// The usual target: a regular file is written under a temporary name beside the path and
// renamed over it once complete and on disk; a device is written in place.
std::unique_ptr<SaveTarget> OpenOutputFileTarget(const std::string& path);

// How targets are opened. Tests put in targets that fail as a full disk does; an empty
// function restores OpenOutputFileTarget. Answers the previous way.
using SaveTargetOpener = std::function<std::unique_ptr<SaveTarget>(const std::string& path)>;
SaveTargetOpener SetSaveTargetOpener(SaveTargetOpener opener);

// Writes `bitmap` as a `width` x `height` PNG (format index 0) or as a BMP (index 1) to
// `path`. Raises on every failure, with the path left as it was: FileError when the file
// cannot be made, written or put in place, std::invalid_argument for another format index
// or a bitmap without pixels (there would be no image to write).
void SaveImageFile(const UString& path, const TBitmap& bitmap, std::int32_t width,
                   std::int32_t height, int formatIndex);

}  // namespace nyanso
