#include "bench/Floors.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

#include "imagefiles/PngFilter.h"
#include "toolz/FormToolz.h"

namespace nyanso::bench {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(const Task& task) {
    const auto start = Clock::now();
    task();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// glibc hands out blocks of a few MiB from memory it already holds once it has seen such
// a block freed; a user who saves once a minute gets fresh pages from the kernel. Large
// allocations are made to come from the kernel every time, as they would then.
const bool kFreshLargeAllocations = [] {
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    return true;
}();

constexpr std::size_t kWriteBlock = std::size_t{8} << 20;

}  // namespace

void MeasureBesideFloor(benchmark::State& state, const Task& subject,
                        const std::vector<Floor>& floors) {
    double subjectTotal = 0;
    std::vector<double> floorTotals(floors.size(), 0.0);
    bool subjectFirst = false;
    for (auto _ : state) {
        double subjectTime = 0;
        if (subjectFirst) {
            subjectTime = Seconds(subject);
        }
        for (std::size_t i = 0; i < floors.size(); ++i) {
            if (floors[i].samples == 0) {
                floorTotals[i] += Seconds(floors[i].run);
            }
        }
        if (!subjectFirst) {
            subjectTime = Seconds(subject);
        }
        subjectFirst = !subjectFirst;
        subjectTotal += subjectTime;
        state.SetIterationTime(subjectTime);
    }
    const double iterations =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    bool sampled = false;
    std::vector<double> floorMeans(floors.size());
    for (std::size_t i = 0; i < floors.size(); ++i) {
        if (floors[i].samples == 0) {
            floorMeans[i] = floorTotals[i] / iterations;
            continue;
        }
        for (int s = 0; s < floors[i].samples; ++s) {
            floorTotals[i] += Seconds(floors[i].run);
        }
        floorMeans[i] = floorTotals[i] / floors[i].samples;
        sampled = true;
    }
    // Let whatever a sampled floor disturbed settle before the next benchmark.
    if (sampled) {
        for (const Floor& f : floors) {
            if (f.samples == 0) {
                f.run();
            }
        }
    }
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < floors.size(); ++i) {
        state.counters[floors[i].name + "_ms"] = floorMeans[i] * 1e3;
        best = std::min(best, floorMeans[i]);
    }
    state.counters["floor_ms"] = best * 1e3;
    state.counters["ratio"] = subjectTotal / iterations / best;
}

void WriteFreshMallocMemory(std::size_t size) {
    (void)kFreshLargeAllocations;
    auto* p = static_cast<std::uint8_t*>(std::malloc(size));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    benchmark::DoNotOptimize(p);
    std::memset(p, 0x5A, size);
    benchmark::ClobberMemory();
    std::free(p);
}

void WriteFreshHugePageMemory(std::size_t size) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        throw std::bad_alloc();
    }
    madvise(p, size, MADV_HUGEPAGE);
    benchmark::DoNotOptimize(p);
    std::memset(p, 0x5A, size);
    benchmark::ClobberMemory();
    munmap(p, size);
}

std::vector<Floor> FreshMemoryFloors(std::size_t size) {
    // Small pages fault one by one, which on these machines costs many times more than
    // the huge ones: a few samples tell their cost without spoiling the other runs.
    return {{"hugepage", [size] { WriteFreshHugePageMemory(size); }, 0},
            {"malloc", [size] { WriteFreshMallocMemory(size); }, 3}};
}

std::vector<std::uint8_t> FilteredScanlines(const TBitmap& bitmap) {
    const std::size_t line = FilteredScanlineSize(bitmap.Width());
    std::vector<std::uint8_t> out(line * static_cast<std::size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        FilterSubScanline(bitmap.ScanLine(y), bitmap.Width(), out.data() + y * line);
    }
    return out;
}

std::size_t DeflateOnly(const std::uint8_t* data, std::size_t size) {
    static thread_local std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[65535]);
    z_stream z{};
    if (deflateInit2(&z, 7, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    z.next_in = const_cast<std::uint8_t*>(data);
    z.avail_in = static_cast<uInt>(size);
    std::size_t produced = 0;
    for (;;) {
        z.next_out = buffer.get();
        z.avail_out = 65535;
        const int status = deflate(&z, Z_FINISH);
        produced += 65535 - z.avail_out;
        if (status == Z_STREAM_END) {
            break;
        }
        if (status != Z_OK && status != Z_BUF_ERROR) {
            deflateEnd(&z);
            throw std::runtime_error("deflate failed");
        }
    }
    deflateEnd(&z);
    benchmark::DoNotOptimize(produced);
    return produced;
}

void WriteLargeBlocks(const std::string& path, std::size_t size) {
    static const std::unique_ptr<std::uint8_t[]> block = [] {
        std::unique_ptr<std::uint8_t[]> b(new std::uint8_t[kWriteBlock]);
        std::memset(b.get(), 0x5A, kWriteBlock);
        return b;
    }();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw std::runtime_error("cannot create " + path);
    }
    while (size > 0) {
        const std::size_t n = std::min(size, kWriteBlock);
        const ssize_t written = ::write(fd, block.get(), n);
        if (written <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path);
        }
        size -= static_cast<std::size_t>(written);
    }
    ::close(fd);
}

std::string BenchFolder() {
    const char* folder = std::getenv("NYANSO_BENCH_DIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

BenchFile::BenchFile(const std::string& name)
    : path_(BenchFolder() + "/nyanso-bench-" + std::to_string(::getpid()) + "-" + name) {}

BenchFile::~BenchFile() {
    std::remove(path_.c_str());
}

std::unique_ptr<TBitmap> BenchGradient(const benchmark::State& state) {
    return CreateGradientBitmap(0, static_cast<std::int32_t>(state.range(0)),
                                static_cast<std::int32_t>(state.range(1)), 0x00FF0000, 0x00000000,
                                state.range(2) != 0);
}

}  // namespace nyanso::bench
