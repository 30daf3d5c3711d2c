#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "platform/TextConvert.h"
#include "toolz/FormToolz.h"

namespace {

// A file in the temporary folder, removed when the benchmark ends.
class TempFile {
  public:
    explicit TempFile(const char* extension)
        : path_("/tmp/nyanso-bench-" + std::to_string(::getpid()) + extension) {}
    ~TempFile() { std::remove(path_.c_str()); }
    nyanso::UString Path() const { return nyanso::FromUtf8(path_); }

  private:
    std::string path_;
};

// Arguments: width, height, horizontal (1) or vertical (0) bands.
std::unique_ptr<nyanso::TBitmap> Gradient(const benchmark::State& state) {
    return nyanso::CreateGradientBitmap(0, static_cast<std::int32_t>(state.range(0)),
                                        static_cast<std::int32_t>(state.range(1)), 0x00FF0000,
                                        0x000080FF, state.range(2) != 0);
}

void BM_WritePngFile(benchmark::State& state) {
    const auto bitmap = Gradient(state);
    const TempFile file(".png");
    for (auto _ : state) {
        nyanso::WritePngFile(file.Path(), *bitmap, bitmap->Width(), bitmap->Height());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bitmap->Width()) *
                            bitmap->Height() * 3);
}

void BM_WriteBmpFile(benchmark::State& state) {
    const auto bitmap = Gradient(state);
    const TempFile file(".bmp");
    for (auto _ : state) {
        nyanso::WriteBmpFile(file.Path(), *bitmap);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bitmap->ImageSize()));
}

BENCHMARK(BM_WritePngFile)
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 0})
    ->Args({8192, 8192, 1})
    ->Args({8192, 8192, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBmpFile)
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 0})
    ->Args({8192, 8192, 1})
    ->Args({8192, 8192, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
