// The generator beside the floor of obtaining as much fresh memory and writing every byte
// of it once: page faults, not arithmetic, are what an image this size costs.

#include <benchmark/benchmark.h>

#include "bench/Floors.h"
#include "toolz/FormToolz.h"

namespace nyanso::bench {
namespace {

// Arguments: width, height, horizontal bands (1) or vertical bands (0).
void BM_CreateGradientBitmap(benchmark::State& state) {
    const auto width = static_cast<std::int32_t>(state.range(0));
    const auto height = static_cast<std::int32_t>(state.range(1));
    const bool horizontal = state.range(2) != 0;
    const std::size_t size = RowStride(width) * static_cast<std::size_t>(height);
    MeasureBesideFloor(
        state,
        [&] {
            auto bitmap = CreateGradientBitmap(0, width, height, 0x00FF0000, 0, horizontal);
            benchmark::DoNotOptimize(bitmap->ScanLine(0));
        },
        FreshMemoryFloors(size));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

BENCHMARK(BM_CreateGradientBitmap)->Apply(AtBothSizesBothWays);

}  // namespace
}  // namespace nyanso::bench
