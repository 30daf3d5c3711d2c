/*
 * Turns nyanso-render's command-line arguments into a RenderRequest and an action, and builds the
 * usage and version text. Each option is an entry in kOptions whose apply function updates a
 * Reading that points into the result. ParseRenderArgs walks the arguments and uses FindOption to
 * match each one by name or alias. Checks that need the whole command line, such as size, output
 * file and format-depth combinations, run after the loop. The same table drives RenderUsage, so
 * the table's order is the order of the usage text. A refusal carries a Swedish or English message
 * and a flag saying whether to show the usage.
 */
#include "cli/RenderOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "Version.h"
#include "platform/TextConvert.h"
#include "toolz/FormToolz.h"
#include "toolz/SaveChecks.h"
#include "toolz/Toolz.h"

namespace nyanso {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // Each character is cast to unsigned char before tolower, because passing a negative char is
    // undefined.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsLanguageSwitch(std::string_view arg) {
    const std::string lower = Lower(arg);
    // Matching is case-insensitive, so "/SWEDISH" counts as a language switch.
    return lower == "/swedish" || lower == "/english";
}

// A complete colour text: "#" and six hexadecimal digits, either case.
std::optional<TColor> ParseColorText(const UString& text) {
    // Rejects short forms such as "#FFF", and any text other than exactly seven characters, before
    // HexToColor sees it. "#00ff00" is accepted.
    if (text.size() != 7 || text[0] != u'#' ||
        !std::all_of(text.begin() + 1, text.end(),
                     [](char16_t c) { return HexDigitValue(c) >= 0; })) {
        return std::nullopt;
    }
    return HexToColor(text);
}

UString Quoted(const std::string& text) {
    return u"\"" + FromUtf8(text) + u"\"";
}

// What the options have said so far. The size stays text until the end, where it is
// checked as the window checks it.
struct Reading {
    // Stores references into the ParsedArgs, so each apply function writes straight into the
    // result. A Reading must not outlive that result.
    Reading(RenderRequest& r, RenderAction& a) : request(r), action(a) {}

    bool swedish = IsSwedish();
    RenderRequest& request;
    RenderAction& action;
    // The width and height stay as typed, for example "abc", so CheckImageSize can judge the
    // user's own text.
    UString widthText = u"1920";
    UString heightText = u"1080";
    // Left empty, the format is taken from the output file's extension at the end of parsing.
    std::optional<ImageFormat> format;
};

// An option's effect on the reading; answers why the value is refused, or nothing.
using Apply = std::optional<UString> (*)(Reading& reading, const std::string& name,
                                         const std::string& value);

struct Option {
    std::string_view name;
    std::string_view alias;  // a one-letter form, or empty
    std::string_view value;  // what the value looks like in the usage; empty: takes none
    std::string_view help;   // the usage's description; a line break continues it
    Apply apply;
};

// Shared by --start and --end. The option name picks the colour field: "--start" sets startColor,
// and any other name sets endColor.
std::optional<UString> SetColor(Reading& reading, const std::string& name,
                                const std::string& value) {
    const std::optional<TColor> color = ParseColorText(FromUtf8(value));
    if (!color) {
        return FromUtf8(name) + u": " +
               PickText(reading.swedish, u"ange en färg som #RRGGBB, inte ",
                        u"expected a colour as #RRGGBB, not ") +
               Quoted(value);
    }
    GradientRequest& image = reading.request.image;
    (name == "--start" ? image.startColor : image.endColor) = *color;
    return std::nullopt;
}

std::optional<UString> SetFormat(Reading& reading, const std::string&, const std::string& value) {
    // Matching is case-insensitive, so "PNG" works. An explicit format later overrides the file
    // extension.
    const std::string lower = Lower(value);
    if (lower == "png") {
        reading.format = ImageFormat::Png;
    } else if (lower == "bmp") {
        reading.format = ImageFormat::Bmp;
    } else {
        return u"--format: " +
               PickText(reading.swedish, u"ange png eller bmp, inte ",
                        u"expected png or bmp, not ") +
               Quoted(value);
    }
    return std::nullopt;
}

std::optional<UString> SetBlend(Reading& reading, const std::string&, const std::string& value) {
    // Matching is case-insensitive, so "OKLab" selects Blend::Oklab.
    const std::string lower = Lower(value);
    if (lower == "srgb") {
        reading.request.image.blend = Blend::Srgb;
    } else if (lower == "linear") {
        reading.request.image.blend = Blend::Linear;
    } else if (lower == "oklab") {
        reading.request.image.blend = Blend::Oklab;
    } else {
        return u"--blend: " +
               PickText(reading.swedish, u"ange srgb, linear eller oklab, inte ",
                        u"expected srgb, linear or oklab, not ") +
               Quoted(value);
    }
    return std::nullopt;
}

std::optional<UString> SetDepth(Reading& reading, const std::string&, const std::string& value) {
    // Only the exact texts "8" and "16" are accepted; "08" is refused.
    if (value == "8" || value == "16") {
        reading.request.image.depth = value == "8" ? 8 : 16;
        return std::nullopt;
    }
    return u"--depth: " +
           PickText(reading.swedish, u"ange 8 eller 16, inte ", u"expected 8 or 16, not ") +
           Quoted(value);
}

// Every option, in the order the usage lists them.
constexpr std::array kOptions{
    Option{"--width", "", "N", "image width in pixels, 1 to 8192 (default 1920)",
           [](Reading& r, const std::string&, const std::string& v) -> std::optional<UString> {
               // Nothing is checked here. The last --width given wins, and its text is checked
               // after the loop.
               r.widthText = FromUtf8(v);
               return std::nullopt;
           }},
    Option{"--height", "", "N", "image height in pixels, 1 to 8192 (default 1080)",
           [](Reading& r, const std::string&, const std::string& v) -> std::optional<UString> {
               r.heightText = FromUtf8(v);
               return std::nullopt;
           }},
    Option{"--start", "", "#RRGGBB", "colour of the first band (default #0000FF)", SetColor},
    Option{"--end", "", "#RRGGBB", "colour of the last band (default #000000)", SetColor},
    Option{"--vertical", "", "",
           "colour follows the column: start colour in the left column,\n"
           "end colour in the right (default: horizontal bands, start\n"
           "colour in the top row, end colour in the bottom row)",
           [](Reading& r, const std::string&, const std::string&) -> std::optional<UString> {
               r.request.image.bands = Bands::Vertical;
               return std::nullopt;
           }},
    Option{"--format", "", "png|bmp", "file format (default: from OUTPUT's extension, else png)",
           SetFormat},
    Option{"--blend", "", "srgb|linear|oklab",
           "how the two colours mix: their sRGB values (default, the\n"
           "classic rule), linear light, or the perceptual OKLab space,\n"
           "whose middle stays bright and even",
           SetBlend},
    Option{"--dither", "", "",
           "smooth steps: ordered dither (16 x 16) instead of rounding,\n"
           "so wide gradients between close colours show no bands",
           [](Reading& r, const std::string&, const std::string&) -> std::optional<UString> {
               r.request.image.dither = true;
               return std::nullopt;
           }},
    Option{"--depth", "", "8|16", "bits per channel (default 8); 16 for PNG only, without --dither",
           SetDepth},
    Option{"--quiet", "-q", "", "no progress and no final message",
           [](Reading& r, const std::string&, const std::string&) -> std::optional<UString> {
               r.request.quiet = true;
               return std::nullopt;
           }},
    Option{"--help", "-h", "", "",
           [](Reading& r, const std::string&, const std::string&) -> std::optional<UString> {
               // Setting the action makes ParseRenderArgs return as soon as this option has been
               // applied.
               r.action = RenderAction::Help;
               return std::nullopt;
           }},
    Option{"--version", "", "", "",
           [](Reading& r, const std::string&, const std::string&) -> std::optional<UString> {
               r.action = RenderAction::Version;
               return std::nullopt;
           }},
};

const Option* FindOption(std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), [name](const Option& o) {
        // An empty alias never matches, because the alias is compared only when it is not empty.
        return o.name == name || (!o.alias.empty() && o.alias == name);
    });
    return found == kOptions.end() ? nullptr : &*found;
}

// usage is true for mistakes in the shape of the command line and false for a refused value.
ParsedArgs Refuse(UString message, bool usage) {
    ParsedArgs result;
    result.action = RenderAction::Refuse;
    result.message = std::move(message);
    result.usage = usage;
    return result;
}

// The usage column where descriptions start.
constexpr std::size_t kHelpColumn = 21;

// Example: "  --width N" is 11 characters and is padded to 21. "  --blend srgb|linear|oklab" is 27
// characters, so its help text starts on the next line, indented 21 spaces.
std::string UsageLine(std::string_view left, std::string_view help) {
    std::string line = "  " + std::string(left);
    if (line.size() < kHelpColumn) {
        line.append(kHelpColumn - line.size(), ' ');
    } else {
        line += "\n" + std::string(kHelpColumn, ' ');  // too long: the text goes below
    }
    for (const char c : help) {
        line += c;
        // Each embedded line break is followed by 21 spaces, so continuation lines line up under
        // the first.
        if (c == '\n') {
            line.append(kHelpColumn, ' ');
        }
    }
    return line + "\n";
}

}  // namespace

ImageFormat FormatFromPath(const std::string& path) {
    // A dot before the last slash belongs to a folder name, so "out.d/image" gives PNG. The
    // comparison ignores case, so "A.BMP" gives BMP, and "-" gives PNG.
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return ImageFormat::Png;
    }
    return Lower(std::string_view(path).substr(dot)) == ".bmp" ? ImageFormat::Bmp
                                                               : ImageFormat::Png;
}

ParsedArgs ParseRenderArgs(const std::vector<std::string>& args) {
    ParsedArgs result;
    Reading reading(result.request, result.action);
    const bool swedish = reading.swedish;
    std::optional<std::string> output;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Language switches are skipped only before "--". After "--" they count as file names.
        if (!optionsEnded && IsLanguageSwitch(arg)) {
            continue;
        }
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" (standard output), an empty argument, or anything after "--" is taken as the
        // output file. An empty argument lands here so it can be refused below.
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
        std::optional<std::string> value;
        // Splits at the first '=', so "--start=#FF0000" gives the name "--start" and the value
        // "#FF0000".
        if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const Option* option = FindOption(name);
        const bool takesValue = option && !option->value.empty();
        // This check comes before the unknown-option check, so "--bogus=1" is reported as taking
        // no value, not as unknown.
        if (!takesValue && value) {
            return Refuse(
                PickText(swedish, u"Flaggan tar inget värde: ", u"The option takes no value: ") +
                    FromUtf8(name),
                true);
        }
        if (!option) {
            return Refuse(PickText(swedish, u"Okänd flagga: ", u"Unknown option: ") + FromUtf8(arg),
                          true);
        }
        if (takesValue && !value) {
            if (i + 1 >= args.size()) {
                return Refuse(
                    PickText(swedish, u"Flaggan saknar värde: ", u"The option needs a value: ") +
                        FromUtf8(name),
                    true);
            }
            // The next argument is taken as the value even if it starts with '-'. For example,
            // "--start --end" passes "--end" to SetColor, which refuses it.
            value = args[++i];
        }
        // Options without a value receive an empty string.
        if (std::optional<UString> refused = option->apply(reading, name, value.value_or(""))) {
            return Refuse(std::move(*refused), false);
        }
        // Only --help and --version change the action inside the loop, so any value other than
        // Refuse means one of them was seen. The remaining arguments are never read, even invalid
        // ones.
        if (result.action != RenderAction::Refuse) {
            return result;  // --help or --version: nothing else matters
        }
    }

    // The size is checked only after every argument has been read, so the last --width or --height
    // counts. A bad size is reported before a missing output file.
    if (const SizeCheck check = CheckImageSize(reading.widthText, reading.heightText);
        check != SizeCheck::Ok) {
        return Refuse(SizeCheckMessage(check), false);
    }
    if (!output) {
        return Refuse(PickText(swedish, u"Ingen utfil angiven.", u"No output file given."), true);
    }
    GradientRequest& image = result.request.image;
    image.width = StrToIntSafe(reading.widthText, 0);
    image.height = StrToIntSafe(reading.heightText, 0);
    // An explicit --format wins; otherwise the extension decides.
    image.format = reading.format.value_or(FormatFromPath(*output));
    // These combinations can be judged only now, because the format may come from the output path.
    if (image.depth == 16 && image.format == ImageFormat::Bmp) {
        return Refuse(
            PickText(swedish, u"--depth 16 kräver PNG: en BMP-fil rymmer 8 bitar per kanal.",
                     u"--depth 16 needs PNG: a BMP file holds 8 bits per channel."),
            false);
    }
    if (image.depth == 16 && image.dither) {
        return Refuse(PickText(swedish, u"--dither fungerar bara med 8 bitar, inte med --depth 16.",
                               u"--dither works with 8 bits only, not with --depth 16."),
                      false);
    }
    result.request.output = *output;
    result.action = RenderAction::Render;
    return result;
}

std::string RenderUsage() {
    std::string usage =
        "Usage: nyanso-render [options] OUTPUT\n"
        "Renders a two-colour linear gradient as a PNG or BMP file.\n"
        "\n";
    std::string plain;  // the options without a description, on one line
    // Options with no help text (--help and --version) are collected into one comma-separated
    // line, "--help, --version".
    for (const Option& o : kOptions) {
        if (o.help.empty()) {
            plain += (plain.empty() ? "" : ", ") + std::string(o.name);
            continue;
        }
        std::string left(o.name);
        if (!o.value.empty()) {
            left += " " + std::string(o.value);
        }
        usage += UsageLine(left, o.help);
    }
    usage += "  " + plain + "\n";
    usage +=
        UsageLine("/SWEDISH, /ENGLISH", "messages in Swedish or English (default: the locale)");
    // The description starts at column 21, like the rows from UsageLine, though this line has no
    // two-space indent.
    usage += "OUTPUT               the file to write, or - for standard output\n";
    usage +=
        "\n"
        "Examples:\n"
        "  nyanso-render --blend oklab --start '#FF0000' --end '#00FF00' --vertical mix.png\n"
        "  nyanso-render --dither --start '#203040' --end '#102030' --width 3840 sky.png\n"
        "  nyanso-render --depth 16 --start '#0000FF' --end '#000000' deep.png\n";
    return usage;
}

std::string RenderVersion() {
    return std::string("Nyanso ") + kVersionText + "\n";
}

}  // namespace nyanso
