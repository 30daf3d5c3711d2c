#include "imagefiles/SaveImageFile.h"

#include <utility>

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

}  // namespace

std::unique_ptr<SaveTarget> OpenOutputFileTarget(const std::string& path) {
    return std::make_unique<OutputFileTarget>(path);
}

SaveTargetOpener SetSaveTargetOpener(SaveTargetOpener opener) {
    return std::exchange(Opener(), std::move(opener));
}

std::unique_ptr<SaveTarget> OpenSaveTarget(const std::string& path) {
    return Opener() ? Opener()(path) : OpenOutputFileTarget(path);
}

}  // namespace nyanso
