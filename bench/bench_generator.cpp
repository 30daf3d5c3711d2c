#include <benchmark/benchmark.h>

#include "toolz/FormToolz.h"

namespace {

void BM_CreateGradientBitmap(benchmark::State& state) {
    const auto width = static_cast<std::int32_t>(state.range(0));
    const auto height = static_cast<std::int32_t>(state.range(1));
    const bool horizontal = state.range(2) != 0;
    for (auto _ : state) {
        auto bitmap = nyanso::CreateGradientBitmap(0, width, height, 0x00FF0000, 0, horizontal);
        benchmark::DoNotOptimize(bitmap->ScanLine(0));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(width) * height * 3);
}

BENCHMARK(BM_CreateGradientBitmap)
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 0})
    ->Args({8192, 8192, 1})
    ->Args({8192, 8192, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
