#pragma once

// Ctrl+C (SIGINT), SIGTERM and SIGHUP while the renderer writes a new file beside its
// output: the hidden temporary file is removed, then the program ends as the signal
// would have ended it. SIGKILL cannot be caught; a file it leaves is named ".NAME.XXXXXX"
// beside the output.

#include <string>

namespace nyanso {

// Installs the handlers. A signal that was ignored when the program started (nohup, a
// background job) stays ignored.
void InstallSignalCleanup();

// Holds the three signals back while it lives, so that a file made meanwhile can be
// registered before any of them is handled.
class HeldStopSignals {
  public:
    HeldStopSignals();
    ~HeldStopSignals();
    HeldStopSignals(const HeldStopSignals&) = delete;
    HeldStopSignals& operator=(const HeldStopSignals&) = delete;
};

// While it lives, a stopping signal removes the file registered with Remove(). Declare it
// before the file's owner, so that the owner removes the file before this forgets it.
class RemoveOnStopSignal {
  public:
    RemoveOnStopSignal() = default;
    ~RemoveOnStopSignal();
    RemoveOnStopSignal(const RemoveOnStopSignal&) = delete;
    RemoveOnStopSignal& operator=(const RemoveOnStopSignal&) = delete;

    // Registers `path` (nothing for an empty one); the text is copied beforehand, the
    // handler only calls unlink().
    void Remove(const std::string& path);
};

}  // namespace nyanso
