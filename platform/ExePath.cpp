#include "platform/ExePath.h"

#include <unistd.h>

#include <string>
#include <string_view>

#include "platform/FileOutput.h"
#include "platform/TextConvert.h"

namespace nyanso {

namespace {

std::optional<UString> overridePath;

std::string ReadExeLink() {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            return {};
        }
        if (static_cast<std::size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(n));
            break;
        }
        // The path may have been cut: try again with more room.
        buffer.resize(buffer.size() * 2);
    }
    // An executable replaced while it runs is reported with this mark after its path.
    constexpr std::string_view kDeleted = " (deleted)";
    if (buffer.size() > kDeleted.size() &&
        std::string_view(buffer).substr(buffer.size() - kDeleted.size()) == kDeleted &&
        !PathExists(buffer)) {
        buffer.resize(buffer.size() - kDeleted.size());
    }
    return buffer;
}

}  // namespace

UString ModuleFileName() {
    if (overridePath) {
        return *overridePath;
    }
    return FromUtf8(ReadExeLink());
}

void SetModuleFileNameOverride(std::optional<UString> path) {
    overridePath = std::move(path);
}

ScopedModuleFileName::ScopedModuleFileName(const UString& path) : previous_(overridePath) {
    overridePath = path;
}

ScopedModuleFileName::~ScopedModuleFileName() {
    overridePath = previous_;
}

}  // namespace nyanso
