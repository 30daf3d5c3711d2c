// nyanso-render: the gradient images of the window, from a script.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "cli/ProgressLine.h"
#include "cli/Render.h"
#include "cli/RenderOptions.h"
#include "cli/SignalCleanup.h"
#include "platform/CommandLine.h"
#include "platform/FileOutput.h"
#include "platform/NumberFormat.h"
#include "platform/PrintablePath.h"
#include "platform/TextConvert.h"
#include "toolz/SaveChecks.h"
#include "toolz/Toolz.h"

namespace {

using namespace nyanso;

constexpr int kExitWriteFailed = 1;
constexpr int kExitBadInput = 2;

void PrintLine(std::FILE* out, const std::string& text) {
    std::fputs((text + "\n").c_str(), out);
}

constexpr const char* kTerminalAdvice = "give a file name or send the output into a pipe";

int Render(const RenderRequest& request) {
    // Opened before anything is shown: a refusal leaves the terminal as it was. The
    // temporary file is registered for removal before a stopping signal can come through.
    RemoveOnStopSignal cleanup;
    std::optional<FdSink> standardOutput;
    std::optional<OutputFile> file;
    try {
        if (request.output == "-") {
            standardOutput.emplace(STDOUT_FILENO, "standard output", false);
        } else {
            const HeldStopSignals held;
            file.emplace(request.output);
            cleanup.Remove(file->temporaryPath());
        }
    } catch (const TerminalOutputError& e) {
        PrintLine(stderr, "nyanso-render: " + PrintablePath(e.path()) + " is a terminal; " +
                              kTerminalAdvice);
        return kExitBadInput;
    } catch (const std::exception& e) {
        PrintLine(stderr, ToUtf8(FailureMessage()) + " " + e.what());
        return kExitWriteFailed;
    }
    FdSink& out = file ? static_cast<FdSink&>(*file) : *standardOutput;

    std::optional<ProgressLine> bar;
    if (!request.quiet && ::isatty(STDERR_FILENO)) {
        bar.emplace(stderr);
    }
    ProgressReport progress;
    if (bar) {
        progress = [&bar](int percent) { bar->Show(percent); };
    }

    std::uint32_t startTick = 0;
    std::uint32_t stopTick = 0;
    try {
        startTick = TickCount();
        RenderGradient(request.image, out, progress);
        stopTick = TickCount();
        if (file) {
            // The new file takes the place of an existing one only once it is complete.
            file->Commit();
        } else {
            out.Flush();
        }
    } catch (const std::exception& e) {
        if (bar) {
            bar->Clear();
        }
        PrintLine(stderr, ToUtf8(FailureMessage()) + " " + e.what());
        return kExitWriteFailed;
    }
    if (bar) {
        bar->Clear();
    }
    if (!request.quiet) {
        PrintLine(stderr, ToUtf8(DoneMessage(ElapsedSecondsText(startTick, stopTick))));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SetCommandLine(argc, argv);
    InitNumberFormat();
    // A closed pipe is a write failure like any other, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    // Ctrl+C and the like remove a half-written file before the program ends.
    InstallSignalCleanup();

    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedArgs parsed = ParseRenderArgs(args);
    switch (parsed.action) {
        case RenderAction::Help:
            std::fputs(RenderUsage().c_str(), stdout);
            return 0;
        case RenderAction::Version:
            std::fputs(RenderVersion().c_str(), stdout);
            return 0;
        case RenderAction::Refuse:
            PrintLine(stderr, "nyanso-render: " + ToUtf8(parsed.message));
            if (parsed.usage) {
                std::fputs(RenderUsage().c_str(), stderr);
            }
            return kExitBadInput;
        case RenderAction::Render:
            break;
    }
    if (parsed.request.output == "-" && ::isatty(STDOUT_FILENO)) {
        PrintLine(stderr,
                  std::string("nyanso-render: standard output is a terminal; ") + kTerminalAdvice);
        return kExitBadInput;
    }
    return Render(parsed.request);
}
