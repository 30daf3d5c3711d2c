/*
 * Keeps one process-wide opener that SetOutputFileOpener swaps. OpenSaveFile calls it when set and
 * otherwise builds a plain OutputFile.
 */
#include "imagefiles/SaveFile.h"

#include <utility>

namespace nyanso {

namespace {

OutputFileOpener& Opener() {
    static OutputFileOpener opener;
    return opener;
}

}  // namespace

OutputFileOpener SetOutputFileOpener(OutputFileOpener opener) {
    return std::exchange(Opener(), std::move(opener));
}

std::unique_ptr<OutputFile> OpenSaveFile(const std::string& path) {
    return Opener() ? Opener()(path) : std::make_unique<OutputFile>(path);
}

}  // namespace nyanso
