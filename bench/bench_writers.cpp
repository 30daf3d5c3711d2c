// The writers of the window's save, each beside its floor: deflate alone for the PNG, plain
// large writes for the BMP.

#include <benchmark/benchmark.h>

#include "bench/Floors.h"
#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "platform/TextConvert.h"

namespace nyanso::bench {
namespace {

// Arguments: width, height, horizontal bands (1) or vertical bands (0). Every run writes a
// new file: replacing one makes the file system put the new one on disk first, which would
// measure the disk, not the code.
void BM_WritePngFile(benchmark::State& state) {
    const auto bitmap = BenchGradient(state);
    const std::vector<std::uint8_t> scanlines = FilteredScanlines(*bitmap);
    const BenchFile file("writer.png");
    const UString path = FromUtf8(file.Path());
    MeasureBesideFloor(
        state, [&] { WritePngFile(path, *bitmap, bitmap->Width(), bitmap->Height()); },
        {{"deflate", [&] { DeflateOnly(scanlines.data(), scanlines.size()); }}},
        [&] { file.Remove(); });
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(scanlines.size()));
}

void BM_WriteBmpFile(benchmark::State& state) {
    const auto bitmap = BenchGradient(state);
    const BenchFile file("writer.bmp");
    const BenchFile floorFile("floor.bmp");
    const std::size_t size = kBmpHeaderSize + bitmap->ImageSize();
    const HugePageBytes bytes(size);
    MeasureBesideFloor(
        state, [&] { WriteBmpFile(FromUtf8(file.Path()), *bitmap); },
        {{"write", [&] { WriteLargeBlocks(floorFile.Path(), bytes); }}},
        [&] {
            file.Remove();
            floorFile.Remove();
        });
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

BENCHMARK(BM_WritePngFile)->Apply(AtBothSizesBothWays);

BENCHMARK(BM_WriteBmpFile)->Apply(AtBothSizesBothWays);

}  // namespace
}  // namespace nyanso::bench
