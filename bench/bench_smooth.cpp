// Smooth gradients (dither, 16 bits) streamed to PNG files beside their floor, zlib's
// deflate alone over the same filtered scanlines, and beside the classic rule's file in the
// same run. Each run also reports the sizes of the files it wrote.

#include <sys/stat.h>

#include <benchmark/benchmark.h>

#include "bench/Floors.h"
#include "cli/Render.h"
#include "imagefiles/PngFilter.h"
#include "platform/FileOutput.h"
#include "toolz/SmoothRows.h"

namespace nyanso::bench {
namespace {

constexpr TColor kStart = 0x00FF0000;  // #0000FF, the defaults
constexpr TColor kEnd = 0x00000000;

GradientRequest RequestFor(const benchmark::State& state, Blend blend, bool dither, int depth) {
    return GradientRequest{static_cast<std::int32_t>(state.range(0)),
                           static_cast<std::int32_t>(state.range(1)),
                           kStart,
                           kEnd,
                           BandsFor(state.range(2) != 0),
                           ImageFormat::Png,
                           blend,
                           dither,
                           depth};
}

// The renderer's road: the band values once, then each row made, filtered, compressed and
// written as it comes.
void Render(const GradientRequest& request, const std::string& path) {
    OutputFile out(path);
    RenderGradient(request, out, ProgressReport());
    out.Commit();
}

// The scanlines the encoder compresses, all in memory, for the floor.
std::vector<std::uint8_t> Scanlines(const GradientRequest& request) {
    const SmoothRows rows(request);
    const bool deep = request.depth == 16;
    const std::size_t line =
        deep ? FilteredScanlineSize16(rows.Width()) : FilteredScanlineSize(rows.Width());
    std::vector<std::uint8_t> out(line * static_cast<std::size_t>(rows.Height()));
    std::vector<std::uint8_t> row(rows.RowBytes());
    for (std::int32_t y = 0; y < rows.Height(); ++y) {
        rows.FillRow(y, row.data());
        std::uint8_t* to = out.data() + static_cast<std::size_t>(y) * line;
        if (deep) {
            FilterSubScanline16(row.data(), rows.Width(), to);
        } else {
            FilterSubScanline(row.data(), rows.Width(), to);
        }
    }
    return out;
}

double FileBytes(const std::string& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 ? static_cast<double>(s.st_size) : -1;
}

// Arguments: width, height, horizontal bands (1) or vertical bands (0). Counters beside
// the floor's: "classic_ratio" (this file's time over the classic rule's), "file_bytes" and
// "classic_file_bytes".
void MeasureSmooth(benchmark::State& state, bool dither, int depth) {
    const GradientRequest request = RequestFor(state, Blend::Srgb, dither, depth);
    const GradientRequest classic = RequestFor(state, Blend::Srgb, false, 8);
    const std::vector<std::uint8_t> scanlines = Scanlines(request);
    const BenchFile file("smooth.png");
    const BenchFile classicFile("classic.png");
    MeasureBesideFloor(
        state, [&] { Render(request, file.Path()); },
        {{"deflate", [&] { DeflateOnly(scanlines.data(), scanlines.size()); }},
         {"classic", [&] { Render(classic, classicFile.Path()); }, 0, true}},
        [&] {
            file.Remove();
            classicFile.Remove();
        });
    Render(request, file.Path());
    Render(classic, classicFile.Path());
    state.counters["file_bytes"] = FileBytes(file.Path());
    state.counters["classic_file_bytes"] = FileBytes(classicFile.Path());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(scanlines.size()));
}

void BM_RenderPngDither(benchmark::State& state) {
    MeasureSmooth(state, true, 8);
}

void BM_RenderPng16(benchmark::State& state) {
    MeasureSmooth(state, false, 16);
}

BENCHMARK(BM_RenderPngDither)->Apply(AtBothSizesBothWays);

BENCHMARK(BM_RenderPng16)->Apply(AtBothSizesBothWays);

}  // namespace
}  // namespace nyanso::bench
