// Smooth gradients (dither, 16 bits) streamed to PNG files beside their floor, zlib's
// deflate alone over the same filtered scanlines, and beside the classic rule's file in the
// same run. Each run also reports the sizes of the files it wrote.

#include <sys/stat.h>

#include <benchmark/benchmark.h>

#include "bench/Floors.h"
#include "imagefiles/PngEncoder.h"
#include "imagefiles/PngFilter.h"
#include "platform/FileOutput.h"
#include "toolz/SmoothRows.h"

namespace nyanso::bench {
namespace {

constexpr TColor kStart = 0x00FF0000;  // #0000FF, the defaults
constexpr TColor kEnd = 0x00000000;

struct Combination {
    Blend blend;
    bool dither;
    int depth;
};

SmoothRows RowsFor(const benchmark::State& state, const Combination& c) {
    return SmoothRows(static_cast<std::int32_t>(state.range(0)),
                      static_cast<std::int32_t>(state.range(1)), kStart, kEnd, state.range(2) != 0,
                      c.blend, c.dither, c.depth);
}

// What the renderer does for a PNG: the band values once, then each row made, filtered,
// compressed and written as it comes.
void RenderPng(const benchmark::State& state, const Combination& c, const std::string& path) {
    const SmoothRows rows = RowsFor(state, c);
    OutputFile out(path);
    PngEncoder encoder(out, rows.Width(), rows.Height(), rows.Depth());
    std::vector<std::uint8_t> row(rows.RowBytes());
    for (std::int32_t y = 0; y < rows.Height(); ++y) {
        if (y == 0 || !rows.RowsAreEqual()) {
            rows.FillRow(y, row.data());
        }
        encoder.WriteRow(row.data());
    }
    encoder.Finish();
    out.Commit();
}

// The scanlines the encoder compresses, all in memory, for the floor.
std::vector<std::uint8_t> Scanlines(const benchmark::State& state, const Combination& c) {
    const SmoothRows rows = RowsFor(state, c);
    const std::size_t line =
        c.depth == 16 ? FilteredScanlineSize16(rows.Width()) : FilteredScanlineSize(rows.Width());
    std::vector<std::uint8_t> out(line * static_cast<std::size_t>(rows.Height()));
    std::vector<std::uint8_t> row(rows.RowBytes());
    for (std::int32_t y = 0; y < rows.Height(); ++y) {
        rows.FillRow(y, row.data());
        std::uint8_t* to = out.data() + static_cast<std::size_t>(y) * line;
        if (c.depth == 16) {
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
void MeasureSmooth(benchmark::State& state, const Combination& c) {
    const std::vector<std::uint8_t> scanlines = Scanlines(state, c);
    const BenchFile file("smooth.png");
    const BenchFile classicFile("classic.png");
    const Combination classic{Blend::Srgb, false, 8};
    MeasureBesideFloor(
        state, [&] { RenderPng(state, c, file.Path()); },
        {{"deflate", [&] { DeflateOnly(scanlines.data(), scanlines.size()); }},
         {"classic", [&] { RenderPng(state, classic, classicFile.Path()); }, 0, true}},
        [&] {
            file.Remove();
            classicFile.Remove();
        });
    RenderPng(state, c, file.Path());
    RenderPng(state, classic, classicFile.Path());
    state.counters["file_bytes"] = FileBytes(file.Path());
    state.counters["classic_file_bytes"] = FileBytes(classicFile.Path());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(scanlines.size()));
}

void BM_RenderPngDither(benchmark::State& state) {
    MeasureSmooth(state, {Blend::Srgb, true, 8});
}

void BM_RenderPng16(benchmark::State& state) {
    MeasureSmooth(state, {Blend::Srgb, false, 16});
}

BENCHMARK(BM_RenderPngDither)->Apply(AtBothSizesBothWays);

BENCHMARK(BM_RenderPng16)->Apply(AtBothSizesBothWays);

}  // namespace
}  // namespace nyanso::bench
