#pragma once

// The command line of nyanso-render, read into a request. No side effects: the parser
// only looks at the arguments, so it can be tested and fuzzed on its own.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace nyanso {

enum class ImageFormat { Png, Bmp };

struct RenderRequest {
    std::int32_t width = 1920;
    std::int32_t height = 1080;
    TColor startColor = 0x00FF0000;  // #0000FF
    TColor endColor = 0x00000000;    // #000000
    bool horizontal = true;
    ImageFormat format = ImageFormat::Png;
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
