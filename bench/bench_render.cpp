// The headless renderer's streamed files beside the same floors as the writers: it never
// holds the image, so its floor is the compressor or the disk alone.

#include <benchmark/benchmark.h>

#include "bench/Floors.h"
#include "cli/Render.h"
#include "imagefiles/BmpEncoder.h"
#include "platform/FileOutput.h"

namespace nyanso::bench {
namespace {

GradientRequest Request(const benchmark::State& state, ImageFormat format) {
    return {static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)),
            0x00FF0000, 0, BandsFor(state.range(2) != 0), format};
}

void Render(const GradientRequest& request, const std::string& path) {
    OutputFile out(path);
    RenderGradient(request, out, ProgressReport());
    out.Commit();
}

// Arguments: width, height, horizontal bands (1) or vertical bands (0). Every run writes a
// new file: replacing one makes the file system put the new one on disk first, which would
// measure the disk, not the code.
void BM_RenderPng(benchmark::State& state) {
    const GradientRequest request = Request(state, ImageFormat::Png);
    const std::vector<std::uint8_t> scanlines = FilteredScanlines(*BenchGradient(state));
    const BenchFile file("render.png");
    MeasureBesideFloor(
        state, [&] { Render(request, file.Path()); },
        {{"deflate", [&] { DeflateOnly(scanlines.data(), scanlines.size()); }}},
        [&] { file.Remove(); });
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(scanlines.size()));
}

void BM_RenderBmp(benchmark::State& state) {
    const GradientRequest request = Request(state, ImageFormat::Bmp);
    const BenchFile file("render.bmp");
    const BenchFile floorFile("floor.bmp");
    const std::size_t size =
        kBmpHeaderSize + RowStride(request.width) * static_cast<std::size_t>(request.height);
    const HugePageBytes bytes(size);
    MeasureBesideFloor(
        state, [&] { Render(request, file.Path()); },
        {{"write", [&] { WriteLargeBlocks(floorFile.Path(), bytes); }}},
        [&] {
            file.Remove();
            floorFile.Remove();
        });
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

BENCHMARK(BM_RenderPng)->Apply(AtBothSizesBothWays);

BENCHMARK(BM_RenderBmp)->Apply(AtBothSizesBothWays);

}  // namespace
}  // namespace nyanso::bench
