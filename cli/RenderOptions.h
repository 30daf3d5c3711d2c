#pragma once

// The command line of nyanso-render, read into a request. No side effects: the parser
// only looks at the arguments, so it can be tested and fuzzed on its own.

#include <string>
#include <vector>

#include "platform/Types.h"
#include "toolz/GradientRequest.h"

namespace nyanso {

struct RenderRequest {
    // 1920 x 1080, #0000FF to #000000 in horizontal bands, PNG unless OUTPUT says BMP.
    GradientRequest image{1920, 1080, 0x00FF0000, 0x00000000, Bands::Horizontal,
                          ImageFormat::Png};
    bool quiet = false;
    std::string output;  // a path, or "-" for standard output
};

enum class RenderAction {
    Render,   // the request is complete
    Help,     // print the usage and succeed
    Version,  // print the version and succeed
    Refuse,   // bad usage or bad input: print `message` and fail with status 2
};

struct ParsedArgs {
    RenderAction action = RenderAction::Refuse;
    RenderRequest request;
    UString message;     // why the arguments were refused, in the current language
    bool usage = false;  // the refusal should be followed by the usage text
};

// Reads the arguments after the program's own path. "/SWEDISH" and "/ENGLISH" (any letter
// case) choose the language and are otherwise passed over.
ParsedArgs ParseRenderArgs(const std::vector<std::string>& args);

// The format an output name asks for: its extension .png or .bmp in any letter case,
// PNG for anything else.
ImageFormat FormatFromPath(const std::string& path);

// The usage text shown by --help and after a usage error.
std::string RenderUsage();

// The version line.
std::string RenderVersion();

}  // namespace nyanso
