#pragma once

// Where a saved image's bytes go: a file at the path the user chose, written so that the
// file there is either the complete new image or, after any failure, exactly what was
// there before. WritePngFile and WriteBmpFile write through these targets.

#include <functional>
#include <memory>
#include <string>

#include "platform/FileOutput.h"

namespace nyanso {

// Nothing takes the place of the chosen path before Commit(); a target dropped without
// Commit() leaves no trace.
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

// The target for `path`, opened the current way.
std::unique_ptr<SaveTarget> OpenSaveTarget(const std::string& path);

}  // namespace nyanso
