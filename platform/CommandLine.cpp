/*
 * Holds the program path and arguments in one vector, filled by SetCommandLine or
 * SetCommandLineArguments, or else read once from /proc/self/cmdline on first use. ParamCount and
 * ParamStr read that vector, and ScopedCommandLine swaps it and restores it.
 */
#include "platform/CommandLine.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/TextConvert.h"

namespace nyanso {

namespace {

// Element 0 is the program's path; the arguments follow.
std::vector<UString> kept;
// This flag records that kept holds the arguments, so a failed or empty read is not retried.
bool keptSet = false;

// The arguments of the running process as the kernel holds them: NUL-separated.
std::vector<UString> ReadProcessArguments() {
    std::vector<UString> result;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    if (!in) {
        return result;
    }
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t start = 0;
    // Each argument ends in NUL. "a\0b\0" gives "a" and "b" with no empty element at the end,
    // while "a\0\0b" keeps the empty argument between them.
    while (start < all.size()) {
        std::size_t end = all.find('\0', start);
        if (end == std::string::npos) {
            end = all.size();
        }
        result.push_back(FromUtf8(std::string_view(all).substr(start, end - start)));
        start = end + 1;
    }
    return result;
}

const std::vector<UString>& Arguments() {
    if (!keptSet) {
        kept = ReadProcessArguments();
        keptSet = true;
    }
    return kept;
}

}  // namespace

void SetCommandLine(int argc, char** argv) {
    kept.clear();
    // Stops at argc or at the first null entry, whichever comes first.
    for (int i = 0; i < argc && argv != nullptr && argv[i] != nullptr; ++i) {
        kept.push_back(FromUtf8(argv[i]));
    }
    keptSet = true;
}

void SetCommandLineArguments(const UString& program, const std::vector<UString>& arguments) {
    kept.clear();
    kept.push_back(program);
    kept.insert(kept.end(), arguments.begin(), arguments.end());
    keptSet = true;
}

int ParamCount() {
    const auto& all = Arguments();
    // An empty list, as when the read failed, counts as no arguments rather than -1.
    return all.empty() ? 0 : static_cast<int>(all.size()) - 1;
}

UString ParamStr(int index) {
    const auto& all = Arguments();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        return {};
    }
    return all[static_cast<std::size_t>(index)];
}

ScopedCommandLine::ScopedCommandLine(const std::vector<UString>& arguments)
    : previous_(kept), previousSet_(keptSet) {
    // The old program path is kept. If nothing was ever set, a fixed name is used and the process
    // arguments are not read.
    SetCommandLineArguments(previous_.empty() ? UString(u"nyanso") : previous_.front(), arguments);
}

ScopedCommandLine::~ScopedCommandLine() {
    // Restoring keptSet too leaves a never-read state unread, so later calls still read the real
    // arguments.
    kept = previous_;
    keptSet = previousSet_;
}

}  // namespace nyanso
