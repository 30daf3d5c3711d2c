#include "cli/SignalCleanup.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace nyanso {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The file to remove, or nullptr. Written only outside the handler, with the signals held
// or before any file exists; read by the handler.
std::atomic<char*> gTemporaryFile{nullptr};
static_assert(std::atomic<char*>::is_always_lock_free);

extern "C" void OnStopSignal(int signal) {
    const int saved = errno;
    if (const char* path = gTemporaryFile.load()) {
        ::unlink(path);
    }
    // The handler was reset to the default on entry (SA_RESETHAND): once this returns, the
    // signal raised again ends the program as it would have without us.
    ::raise(signal);
    errno = saved;
}

sigset_t StopSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : kStopSignals) {
        sigaddset(&set, s);
    }
    return set;
}

}  // namespace

void InstallSignalCleanup() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_mask = StopSignalSet();
    action.sa_flags = SA_RESETHAND;
    for (const int s : kStopSignals) {
        struct sigaction before {};
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) {
            ::sigaction(s, &action, nullptr);
        }
    }
}

HeldStopSignals::HeldStopSignals() {
    const sigset_t set = StopSignalSet();
    ::sigprocmask(SIG_BLOCK, &set, nullptr);
}

HeldStopSignals::~HeldStopSignals() {
    const sigset_t set = StopSignalSet();
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void RemoveOnStopSignal::Remove(const std::string& path) {
    if (path.empty()) {
        return;
    }
    char* copy = new char[path.size() + 1];
    std::memcpy(copy, path.c_str(), path.size() + 1);
    delete[] gTemporaryFile.exchange(copy);
}

RemoveOnStopSignal::~RemoveOnStopSignal() {
    delete[] gTemporaryFile.exchange(nullptr);
}

}  // namespace nyanso
