/*
 * Runs a built program in a forked child through RunInChild. Its standard input comes from
 * /dev/null, and its standard output and error go to files in a temporary folder. Both files are
 * read back after the child has been waited for.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>

#include "tests/support/TempFolder.h"

namespace nyanso::testing {

namespace {

// Opens `path` as descriptor `fd` of this process; false when it cannot.
bool Redirect(int fd, const char* path, int flags) {
    const int opened = ::open(path, flags, 0644);
    // When open already returned the wanted descriptor, no dup2 is needed; otherwise the copy is
    // moved onto fd and the spare descriptor closed, so it does not leak into the program.
    return opened >= 0 && (opened == fd || (::dup2(opened, fd) == fd && ::close(opened) == 0));
}

}  // namespace

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment,
                      const std::vector<ResourceLimit>& limits) {
    const TempFolder capture("nyanso-program-output");
    const std::filesystem::path out = capture.path() / "stdout";
    const std::filesystem::path err = capture.path() / "stderr";
    // Everything the child needs is made before the fork.
    std::vector<std::string> strings = args;
    // argv[0] is the program's path. The char* entries point into `strings` and `envStrings`,
    // which must stay alive and unresized until execve.
    strings.insert(strings.begin(), program.string());
    std::vector<char*> argv;
    for (std::string& a : strings) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = environment;
    std::vector<char*> envp;
    for (std::string& e : envStrings) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    ProgramRun run;
    run.status = RunInChild(limits, [&] {
        constexpr int kWrite = O_WRONLY | O_CREAT | O_TRUNC;
        if (!Redirect(0, "/dev/null", O_RDONLY) || !Redirect(1, out.c_str(), kWrite) ||
            !Redirect(2, err.c_str(), kWrite)) {
            // 124 marks a failed redirect. execve returns only on failure, so 123 means the
            // program never started.
            return 124;
        }
        ::execve(program.c_str(), argv.data(), envp.data());
        return 123;
    });
    // The files are complete here because RunInChild has already waited for the child.
    run.out = ReadFileBytes(out);
    run.err = ReadFileBytes(err);
    return run;
}

}  // namespace nyanso::testing
