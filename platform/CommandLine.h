#pragma once

// The program's command-line arguments, kept once at start-up.

#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace nyanso {

// Keeps the program's arguments; called once by main. argv[0] is the program's own path.
// Arguments are taken as UTF-8.
void SetCommandLine(int argc, char** argv);

// Replaces the kept arguments: `program` is the program's path, `arguments` the rest.
// For tests.
void SetCommandLineArguments(const UString& program, const std::vector<UString>& arguments);

// The number of arguments after the program's own path. When SetCommandLine was never
// called, the arguments of the running process are read from the system.
int ParamCount();

// Argument `index`: 0 is the program's own path, 1 to ParamCount() the arguments;
// the empty text for any other index.
UString ParamStr(int index);

// Sets the arguments for the life of the object and restores the previous ones after.
class ScopedCommandLine {
  public:
    explicit ScopedCommandLine(const std::vector<UString>& arguments);
    ~ScopedCommandLine();
    ScopedCommandLine(const ScopedCommandLine&) = delete;
    ScopedCommandLine& operator=(const ScopedCommandLine&) = delete;

  private:
    std::vector<UString> previous_;
    bool previousSet_;
};

}  // namespace nyanso
