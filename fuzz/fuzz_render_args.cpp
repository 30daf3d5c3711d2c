// The renderer's command line: any arguments are either refused with a message or give
// a request the renderer can carry out, and carrying it out writes exactly the bytes the
// format asks for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/Render.h"
#include "cli/RenderOptions.h"
#include "fuzz/FuzzCheck.h"
#include "imagefiles/BmpEncoder.h"
#include "platform/Bitmap.h"
#include "platform/CommandLine.h"
#include "platform/FileOutput.h"
#include "platform/TextConvert.h"

using namespace nyanso;
using namespace nyanso::fuzz;

namespace {

// Counts the bytes and keeps the first few.
class CountingSink : public ByteSink {
  public:
    void Write(const void* data, std::size_t size) override {
        const auto* bytes = static_cast<const char*>(data);
        for (std::size_t i = 0; i < size && head.size() < 8; ++i) {
            head += bytes[i];
        }
        count += size;
    }
    std::size_t count = 0;
    std::string head;
};

void CheckRequest(const RenderRequest& request) {
    const GradientRequest& r = request.image;
    FUZZ_CHECK(r.width >= 1 && r.width <= 8192);
    FUZZ_CHECK(r.height >= 1 && r.height <= 8192);
    for (const TColor c : {r.startColor, r.endColor}) {
        FUZZ_CHECK(c >= 0 && c <= 0xFFFFFF);
    }
    FUZZ_CHECK(!request.output.empty());
    // 16 bits only as an undithered PNG.
    FUZZ_CHECK(r.depth == 8 || (r.depth == 16 && r.format == ImageFormat::Png && !r.dither));
    // Small images are rendered in full; the renderer streams, so size never matters to it.
    if (static_cast<std::int64_t>(r.width) * r.height > 4096) {
        return;
    }
    CountingSink sink;
    std::int32_t lastPercent = -1;
    RenderGradient(r, sink, [&lastPercent](int percent) {
        // Rising, and 100 at the end even when the last row reported it already, as the
        // window's generator does.
        FUZZ_CHECK((percent > lastPercent && percent <= 100) ||
                   (percent == 100 && lastPercent == 100));
        lastPercent = percent;
    });
    FUZZ_CHECK(lastPercent == 100);
    if (r.format == ImageFormat::Bmp) {
        FUZZ_CHECK(sink.count ==
                   kBmpHeaderSize + RowStride(r.width) * static_cast<std::size_t>(r.height));
        FUZZ_CHECK(sink.head.substr(0, 2) == "BM");
    } else {
        FUZZ_CHECK(sink.head == "\x89PNG\r\n\x1a\n");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Arguments are separated by NUL bytes, as the system hands them over.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    if (size == 0) {
        args.clear();
    }
    // The language switches count as they would in a real run.
    std::vector<UString> wide;
    for (const std::string& a : args) {
        wide.push_back(FromUtf8(a));
    }
    ScopedCommandLine commandLine(wide);

    const ParsedArgs parsed = ParseRenderArgs(args);
    switch (parsed.action) {
        case RenderAction::Render:
            CheckRequest(parsed.request);
            break;
        case RenderAction::Refuse:
            FUZZ_CHECK(!parsed.message.empty());
            break;
        case RenderAction::Help:
        case RenderAction::Version:
            break;
    }
    for (const std::string& a : args) {
        const ImageFormat f = FormatFromPath(a);
        FUZZ_CHECK(f == ImageFormat::Png || f == ImageFormat::Bmp);
    }
    return 0;
}
