#include "cli/RenderOptions.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "platform/TextConvert.h"
#include "toolz/FormToolz.h"
#include "toolz/SaveChecks.h"
#include "toolz/Toolz.h"

namespace nyanso {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsLanguageSwitch(std::string_view arg) {
    const std::string lower = Lower(arg);
    return lower == "/swedish" || lower == "/english";
}

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A complete colour text: "#" and six hexadecimal digits, either case.
std::optional<TColor> ParseColorText(const UString& text) {
    if (text.size() != 7 || text[0] != u'#' ||
        !std::all_of(text.begin() + 1, text.end(), IsHexDigit)) {
        return std::nullopt;
    }
    return HexToColor(text);
}

UString Quoted(const std::string& text) {
    return u"\"" + FromUtf8(text) + u"\"";
}

ParsedArgs Refuse(UString message, bool usage) {
    ParsedArgs result;
    result.action = RenderAction::Refuse;
    result.message = std::move(message);
    result.usage = usage;
    return result;
}

bool TakesValue(std::string_view name) {
    return name == "--width" || name == "--height" || name == "--start" || name == "--end" ||
           name == "--format";
}

}  // namespace

ImageFormat FormatFromPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return ImageFormat::Png;
    }
    return Lower(std::string_view(path).substr(dot)) == ".bmp" ? ImageFormat::Bmp
                                                               : ImageFormat::Png;
}

ParsedArgs ParseRenderArgs(const std::vector<std::string>& args) {
    const bool swedish = IsSwedish();
    ParsedArgs result;
    RenderRequest& request = result.request;
    UString widthText = u"1920";
    UString heightText = u"1080";
    std::optional<ImageFormat> format;
    std::optional<std::string> output;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && IsLanguageSwitch(arg)) {
            continue;
        }
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            if (output) {
                return Refuse(PickText(swedish, u"Bara en utfil kan anges: ",
                                       u"Only one output file can be given: ") +
                                  Quoted(arg),
                              true);
            }
            if (arg.empty()) {
                // No file has an empty name; taking it would fail only at the write.
                return Refuse(
                    PickText(swedish, u"Utfilens namn är tomt.", u"The output file name is empty."),
                    true);
            }
            output = arg;
            continue;
        }
        // "--name value" or "--name=value".
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        if (!TakesValue(name) && inlineValue) {
            return Refuse(
                PickText(swedish, u"Flaggan tar inget värde: ", u"The option takes no value: ") +
                    FromUtf8(name),
                true);
        }
        if (name == "--help" || name == "-h") {
            result.action = RenderAction::Help;
            return result;
        }
        if (name == "--version") {
            result.action = RenderAction::Version;
            return result;
        }
        if (name == "--vertical") {
            request.horizontal = false;
            continue;
        }
        if (name == "--quiet" || name == "-q") {
            request.quiet = true;
            continue;
        }
        if (!TakesValue(name)) {
            return Refuse(PickText(swedish, u"Okänd flagga: ", u"Unknown option: ") + FromUtf8(arg),
                          true);
        }
        std::optional<std::string> value = inlineValue;
        if (!value && i + 1 < args.size()) {
            value = args[++i];
        }
        if (!value) {
            return Refuse(
                PickText(swedish, u"Flaggan saknar värde: ", u"The option needs a value: ") +
                    FromUtf8(name),
                true);
        }
        if (name == "--width") {
            widthText = FromUtf8(*value);
        } else if (name == "--height") {
            heightText = FromUtf8(*value);
        } else if (name == "--start" || name == "--end") {
            const std::optional<TColor> color = ParseColorText(FromUtf8(*value));
            if (!color) {
                return Refuse(FromUtf8(name) + u": " +
                                  PickText(swedish, u"ange en färg som #RRGGBB, inte ",
                                           u"expected a colour as #RRGGBB, not ") +
                                  Quoted(*value),
                              false);
            }
            (name == "--start" ? request.startColor : request.endColor) = *color;
        } else {
            const std::string lower = Lower(*value);
            if (lower == "png") {
                format = ImageFormat::Png;
            } else if (lower == "bmp") {
                format = ImageFormat::Bmp;
            } else {
                return Refuse(u"--format: " +
                                  PickText(swedish, u"ange png eller bmp, inte ",
                                           u"expected png or bmp, not ") +
                                  Quoted(*value),
                              false);
            }
        }
    }

    if (const SizeCheck check = CheckImageSize(widthText, heightText); check != SizeCheck::Ok) {
        return Refuse(SizeCheckMessage(check), false);
    }
    if (!output) {
        return Refuse(PickText(swedish, u"Ingen utfil angiven.", u"No output file given."), true);
    }
    request.width = StrToIntSafe(widthText, 0);
    request.height = StrToIntSafe(heightText, 0);
    request.output = *output;
    request.format = format.value_or(FormatFromPath(*output));
    result.action = RenderAction::Render;
    return result;
}

std::string RenderUsage() {
    return "Usage: nyanso-render [options] OUTPUT\n"
           "Renders a two-colour linear gradient as a PNG or BMP file.\n"
           "\n"
           "  --width N          image width in pixels, 1 to 8192 (default 1920)\n"
           "  --height N         image height in pixels, 1 to 8192 (default 1080)\n"
           "  --start #RRGGBB    colour of the first band (default #0000FF)\n"
           "  --end #RRGGBB      colour of the last band (default #000000)\n"
           "  --vertical         colour follows the column: start colour in the left column,\n"
           "                     end colour in the right (default: horizontal bands, start\n"
           "                     colour in the top row, end colour in the bottom row)\n"
           "  --format png|bmp   file format (default: from OUTPUT's extension, else png)\n"
           "  --quiet            no progress and no final message\n"
           "  --help, --version\n"
           "  /SWEDISH, /ENGLISH messages in Swedish or English (default: the locale)\n"
           "OUTPUT               the file to write, or - for standard output\n";
}

std::string RenderVersion() {
    return "Nyanso 1.50\n";
}

}  // namespace nyanso
