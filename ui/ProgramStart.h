#pragma once

// What the program does before its window exists: --help and --version, which need no
// display, and one clear line instead of Qt's abort when there is no display to open.

#include <optional>
#include <string>

#include "platform/Types.h"

namespace nyanso {

// The text that --help or --version (the first of them among the arguments after the
// program's path) asks to print, or std::nullopt when neither is given. The window's own
// switches (/SWEDISH, /ENGLISH, /LINES) are not looked at here.
// The usage names `settingsFile` as the place of the settings.
std::optional<std::string> InformationRequest(int argc, const char* const* argv,
                                              const UString& settingsFile);

// The usage text, in the current language; it names the settings file in use.
std::string WindowUsage(const UString& settingsFile);

// The version line.
std::string WindowVersion();

// The line that explains, in the current language, why no window could be shown: no
// display named, or the named one out of reach.
std::string NoDisplayMessage();

// Watches the creation of the application object. While it runs, Qt's messages are held
// back; if Qt gives up because no display platform could be started, the program prints
// NoDisplayMessage() when Qt could not reach a display (else a line that hands over to
// Qt's own messages) and exits with status 1 instead of aborting. Started() (or the
// destructor) ends the watch and passes the held messages on.
class DisplayStartGuard {
  public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

    void Started();
};

}  // namespace nyanso
