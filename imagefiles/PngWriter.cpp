/*
 * Feeds a bitmap's rows, top row first, into a PngEncoder, cropping or padding with black to the
 * requested size. WritePngFile checks its arguments before any file exists, writes through a file
 * that replaces the path only on Commit, and commits only after the encoder has finished.
 */
#include "imagefiles/PngWriter.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "imagefiles/PngEncoder.h"
#include "imagefiles/SaveFile.h"
#include "platform/TextConvert.h"

namespace nyanso {

void WritePng(ByteSink& sink, const TBitmap& bitmap, std::int32_t width, std::int32_t height) {
    // The encoder checks the size and writes the signature and IHDR before any row is read.
    PngEncoder encoder(sink, width, height);
    // Each ScanLine row holds at least 3 * width bytes, and the encoder reads only those, so the
    // row padding is never read.
    if (bitmap.Width() == width && bitmap.Height() == height) {
        // The usual case: the rows go to the encoder straight from the bitmap.
        for (std::int32_t y = 0; y < height; ++y) {
            encoder.WriteRow(bitmap.ScanLine(y));
        }
    } else {
        // Another size: the part of the bitmap that overlaps the image, the rest black.
        std::vector<std::uint8_t> row(3 * static_cast<std::size_t>(width), 0);
        // These are the bytes copied from each bitmap row. For an image 4 wide and a bitmap 2
        // wide, 6 bytes are copied and bytes 6 to 11 keep their initial zeros.
        const std::size_t covered =
            3 * static_cast<std::size_t>(std::min(width, std::max(bitmap.Width(), 0)));
        for (std::int32_t y = 0; y < height; ++y) {
            if (y < bitmap.Height() && covered > 0) {
                std::memcpy(row.data(), bitmap.ScanLine(y), covered);
            } else if (y == bitmap.Height()) {
                std::fill(row.begin(), row.end(), 0);
            }
            encoder.WriteRow(row.data());
        }
    }
    encoder.Finish();
}

void WritePngFile(const UString& path, const TBitmap& bitmap, std::int32_t width,
                  std::int32_t height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("PNG image size out of range");
    }
    if (bitmap.Empty()) {
        throw std::invalid_argument("the image has no pixels");
    }
    // If writing throws, the file is dropped without Commit and the path keeps its old content.
    const std::unique_ptr<OutputFile> target = OpenSaveFile(ToUtf8(path));
    WritePng(*target, bitmap, width, height);
    target->Commit();
}

}  // namespace nyanso
