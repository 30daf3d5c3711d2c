#include "imagefiles/BmpWriter.h"

#include <memory>
#include <stdexcept>

#include "imagefiles/SaveFile.h"
#include "platform/TextConvert.h"

namespace nyanso {

void WriteBmp(ByteSink& sink, const TBitmap& bitmap) {
    if (bitmap.Empty()) {
        return;
    }
    BmpEncoder encoder(sink, bitmap.Width(), bitmap.Height());
    // The bitmap stores its rows exactly as the file does: bottom row first, padded.
    encoder.WriteStoredRows(bitmap.Bits(), static_cast<std::size_t>(bitmap.Height()));
    encoder.Finish();
}

void WriteBmpFile(const UString& path, const TBitmap& bitmap) {
    if (bitmap.Empty()) {
        throw std::invalid_argument("the image has no pixels");
    }
    const std::unique_ptr<OutputFile> target = OpenSaveFile(ToUtf8(path));
    WriteBmp(*target, bitmap);
    target->Commit();
}

}  // namespace nyanso
