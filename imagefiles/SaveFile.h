#pragma once

// Where a saved image's bytes go: an OutputFile at the path the user chose, so that the file
// there is either the complete new image or, after any failure, exactly what was there
// before. WritePngFile and WriteBmpFile open their files here.

#include <functional>
#include <memory>
#include <string>

#include "platform/FileOutput.h"

namespace nyanso {

// How saves open their file: OutputFile by default. Tests put in a file that fails
// part-way as a full disk does; an empty function restores the default. Answers the
// previous way.
using OutputFileOpener = std::function<std::unique_ptr<OutputFile>(const std::string& path)>;
OutputFileOpener SetOutputFileOpener(OutputFileOpener opener);

// The file for `path`, opened the current way. Nothing takes the place of the chosen path
// before its Commit(); a file dropped without Commit() leaves no trace.
std::unique_ptr<OutputFile> OpenSaveFile(const std::string& path);

}  // namespace nyanso
