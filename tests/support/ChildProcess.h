#pragma once

// Child processes for the tests: a piece of a test run under lowered resource limits, so
// that the limit (memory, file size) hits the code under test and nothing else; and a
// built program run with its arguments, its environment and, if asked, such limits.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace nyanso::testing {

struct ResourceLimit {
    int resource;  // RLIMIT_AS, RLIMIT_FSIZE, ...
    rlim_t bytes;
};

// AddressSanitizer reserves terabytes of address space up front, so an address-space
// limit cannot be tried under it.
constexpr bool kUnderAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

// The address space this process holds now.
inline rlim_t CurrentAddressSpace() {
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// The exit status of `pid`, 128 + the signal that ended it, or -1 when it did not end
// within `limit` (it is then killed and collected).
inline int WaitAtMost(pid_t pid, std::chrono::milliseconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (done < 0) {
            return -1;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Runs `work` (answering an exit status) in a child under `limits`. A write beyond the
// file-size limit fails with EFBIG instead of ending the child. Answers the child's exit
// status, 128 + the signal when a signal ended it, or -1 when it could not be started or
// did not end within four minutes.
template <typename Work>
int RunInChild(const std::vector<ResourceLimit>& limits, Work work) {
    const pid_t pid = ::fork();
    if (pid < 0) {
        return -1;
    }
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        for (const ResourceLimit& limit : limits) {
            const rlimit value{limit.bytes, limit.bytes};
            if (::setrlimit(limit.resource, &value) != 0) {
                ::_exit(120);
            }
        }
        int status = 121;
        try {
            status = work();
        } catch (...) {
            status = 122;
        }
        ::_exit(status);
    }
    return WaitAtMost(pid, std::chrono::minutes(4));
}

// What a program's run left: its exit status (as RunInChild answers it) and everything it
// wrote to standard output and to standard error.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `args` and nothing but `environment` ("NAME=value"), its standard
// input /dev/null, under `limits`, and waits for it to end. Its output goes to files in a
// folder of its own, so nothing can fill a pipe and stall, and nothing lands in the
// test's folders.
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment,
                      const std::vector<ResourceLimit>& limits = {});

}  // namespace nyanso::testing
