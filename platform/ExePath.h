#pragma once

// Where the running executable lies.

#include <optional>

#include "platform/Types.h"

namespace nyanso {

// The full path of the running executable, as the system reports it (without a limit
// on its length); the empty text when the system cannot tell.
UString ModuleFileName();

// Makes ModuleFileName() answer `path` instead; std::nullopt returns to the real one.
// For tests, so that the settings file lands in a folder of theirs.
void SetModuleFileNameOverride(std::optional<UString> path);

// Overrides the executable's path for the life of the object.
class ScopedModuleFileName {
  public:
    explicit ScopedModuleFileName(const UString& path);
    ~ScopedModuleFileName();
    ScopedModuleFileName(const ScopedModuleFileName&) = delete;
    ScopedModuleFileName& operator=(const ScopedModuleFileName&) = delete;

  private:
    std::optional<UString> previous_;
};

}  // namespace nyanso
