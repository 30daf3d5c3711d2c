#include "imagefiles/SaveImageFile.h"

#include <stdexcept>
#include <utility>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "platform/TextConvert.h"

namespace nyanso {

namespace {

class OutputFileTarget : public SaveTarget {
  public:
    explicit OutputFileTarget(const std::string& path) : file_(path) {}
    void Write(const void* data, std::size_t size) override { file_.Write(data, size); }
    // A saved image replaces what the user had: it must be on the disk before the rename.
    void Commit() override { file_.Commit(true); }

  private:
    OutputFile file_;
};

SaveTargetOpener& Opener() {
    static SaveTargetOpener opener;
    return opener;
}

std::unique_ptr<SaveTarget> OpenTarget(const std::string& path) {
    return Opener() ? Opener()(path) : OpenOutputFileTarget(path);
}

}  // namespace

bool IsImageFormatIndex(int formatIndex) {
    return formatIndex == kFormatPng || formatIndex == kFormatBmp;
}

std::unique_ptr<SaveTarget> OpenOutputFileTarget(const std::string& path) {
    return std::make_unique<OutputFileTarget>(path);
}

SaveTargetOpener SetSaveTargetOpener(SaveTargetOpener opener) {
    return std::exchange(Opener(), std::move(opener));
}

void SaveImageFile(const UString& path, const TBitmap& bitmap, std::int32_t width,
                   std::int32_t height, int formatIndex) {
    if (!IsImageFormatIndex(formatIndex)) {
        throw std::invalid_argument("no image format chosen");
    }
    if (bitmap.Empty()) {
        throw std::invalid_argument("the image has no pixels");
    }
    if (width < 1 || height < 1) {
        throw std::invalid_argument("image size out of range");
    }
    const std::unique_ptr<SaveTarget> target = OpenTarget(ToUtf8(path));
    if (formatIndex == kFormatPng) {
        WritePng(*target, bitmap, width, height);
    } else {
        WriteBmp(*target, bitmap);
    }
    target->Commit();
}

}  // namespace nyanso
