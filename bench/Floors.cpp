/*
 * Times a benchmark subject against cheaper floor tasks that do only the unavoidable part of its
 * work, and supplies those floors. The floors fill fresh memory through malloc or a huge-page
 * mapping, deflate already-filtered scanlines, or write a buffer to a file in large blocks.
 * MeasureBesideFloor calls Measure for the subject and each floor, adds the results into Timing
 * totals, and turns their means into benchmark counters. HugePageBytes owns an oversized anonymous
 * mapping and hands out an aligned region inside it, which WriteLargeBlocks reads. BenchFile names
 * per-process files under BenchFolder and deletes them when it is destroyed.
 */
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
#include <ctime>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

#include "imagefiles/PngFilter.h"
#include "toolz/FormToolz.h"

namespace nyanso::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Wall time and this thread's processor time (user and system), in seconds.
struct Timing {
    double wall = 0;
    double cpu = 0;
    Timing& operator+=(const Timing& other) {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

// CLOCK_THREAD_CPUTIME_ID counts only the calling thread's processor time. For example, tv_sec 2
// and tv_nsec 500000000 give 2.5.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// prepare runs before either clock is read, so its cost stays out of both figures. The returned
// pair is wall time first, then CPU time, matching the field order of Timing.
Timing Measure(const Task& task, const Task& prepare) {
    if (prepare) {
        prepare();
    }
    const double cpuStart = ThreadCpuSeconds();
    const auto start = Clock::now();
    task();
    return {std::chrono::duration<double>(Clock::now() - start).count(),
            ThreadCpuSeconds() - cpuStart};
}

// glibc hands out blocks of a few MiB from memory it already holds once it has seen such
// a block freed; a user who saves once a minute gets fresh pages from the kernel. Large
// allocations are made to come from the kernel every time, as they would then.
const bool kFreshLargeAllocations = [] {
    // Requests of 4 MiB (4194304 bytes) or more go to mmap. Setting this threshold explicitly also
    // stops glibc from raising it after such a block is freed.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    return true;
}();

// The largest amount WriteLargeBlocks passes to one write call.
constexpr std::size_t kWriteBlock = std::size_t{8} << 20;
// The unit used both to round lengths up and to align the mapped regions.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

// subjectFirst starts false, so the first iteration runs the unsampled floors and then the
// subject. The next iteration runs the subject first, and so on, so drift in the machine falls on
// both sides equally. Only the subject's CPU time becomes the iteration time.
void MeasureBesideFloor(benchmark::State& state, const Task& subject,
                        const std::vector<Floor>& floors, const Task& prepare) {
    Timing subjectTotal;
    std::vector<Timing> floorTotals(floors.size());
    bool subjectFirst = false;
    for (auto _ : state) {
        Timing subjectTime;
        if (subjectFirst) {
            subjectTime = Measure(subject, prepare);
        }
        for (std::size_t i = 0; i < floors.size(); ++i) {
            // Sampled floors are skipped here and run only after the loop.
            if (floors[i].samples == 0) {
                floorTotals[i] += Measure(floors[i].run, prepare);
            }
        }
        if (!subjectFirst) {
            subjectTime = Measure(subject, prepare);
        }
        subjectFirst = !subjectFirst;
        subjectTotal += subjectTime;
        state.SetIterationTime(subjectTime.cpu);
    }
    // If the loop ran zero times, the divisor becomes 1 rather than 0.
    const double iterations =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    bool sampled = false;
    std::vector<Timing> floorMeans(floors.size());
    for (std::size_t i = 0; i < floors.size(); ++i) {
        double runs = iterations;
        // A sampled floor's total covers only its own runs, so it is divided by its sample count.
        // For example, the malloc floor's 3 runs are divided by 3, not by the iteration count.
        if (floors[i].samples > 0) {
            for (int s = 0; s < floors[i].samples; ++s) {
                floorTotals[i] += Measure(floors[i].run, prepare);
            }
            runs = floors[i].samples;
            sampled = true;
        }
        floorMeans[i] = {floorTotals[i].wall / runs, floorTotals[i].cpu / runs};
    }
    // Let whatever a sampled floor disturbed settle before the next benchmark.
    if (sampled) {
        // The unsampled floors run once more here, untimed and without prepare.
        for (const Floor& f : floors) {
            if (f.samples == 0) {
                f.run();
            }
        }
    }
    const double subjectMean = subjectTotal.cpu / iterations;
    // floors.size() serves as the marker for "no non-reference floor found yet".
    std::size_t best = floors.size();
    for (std::size_t i = 0; i < floors.size(); ++i) {
        state.counters[floors[i].name + "_ms"] = floorMeans[i].cpu * 1e3;
        // Reference floors get a ratio but are never chosen as the best floor.
        if (floors[i].reference) {
            state.counters[floors[i].name + "_ratio"] = subjectMean / floorMeans[i].cpu;
        } else if (best == floors.size() || floorMeans[i].cpu < floorMeans[best].cpu) {
            best = i;
        }
    }
    // Happens when every floor is a reference, or when there are no floors at all.
    if (best == floors.size()) {
        return;  // references only
    }
    state.counters["floor_ms"] = floorMeans[best].cpu * 1e3;
    // Example: a subject mean of 30 ms CPU against a best floor of 20 ms gives ratio 1.5 and
    // floor_ms 20. wall_ratio uses the floor chosen by CPU time, which is not necessarily the
    // fastest in wall time.
    state.counters["ratio"] = subjectTotal.cpu / iterations / floorMeans[best].cpu;
    state.counters["wall_ratio"] = subjectTotal.wall / iterations / floorMeans[best].wall;
}

// Naming the flag ties this function to the mallopt setting made in its initializer.
void WriteFreshMallocMemory(std::size_t size) {
    (void)kFreshLargeAllocations;
    auto* p = static_cast<std::uint8_t*>(std::malloc(size));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    // DoNotOptimize and ClobberMemory keep the compiler from dropping a memset into memory that is
    // freed right afterwards. The memset touches every page, so each page faults in.
    benchmark::DoNotOptimize(p);
    std::memset(p, 0x5A, size);
    benchmark::ClobberMemory();
    std::free(p);
}

void WriteFreshHugePageMemory(std::size_t size) {
    // The best such a mapping can do: whole huge pages, starting on a boundary.
    const std::size_t length = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        throw std::bad_alloc();
    }
    auto* const first = static_cast<std::uint8_t*>(raw);
    // If first lies 1 MiB past a boundary, head is 1 MiB. If first is already aligned, the outer %
    // turns 2 MiB into 0.
    const std::size_t head =
        (kHugePage - reinterpret_cast<std::uintptr_t>(first) % kHugePage) % kHugePage;
    std::uint8_t* const p = first + head;
    madvise(p, length, MADV_HUGEPAGE);
    benchmark::DoNotOptimize(p);
    // Only size bytes are written; the rounded tail of the region is left untouched.
    std::memset(p, 0x5A, size);
    benchmark::ClobberMemory();
    // The unmap starts from the original address, not the aligned one, so the whole mapping is
    // released.
    munmap(first, length + kHugePage);
}

// The huge-page floor runs beside the subject on every iteration. The malloc floor runs 3 times
// after the loop.
std::vector<Floor> FreshMemoryFloors(std::size_t size) {
    // Small pages fault one by one, which on these machines costs many times more than
    // the huge ones: a few samples tell their cost without spoiling the other runs.
    return {{"hugepage", [size] { WriteFreshHugePageMemory(size); }, 0},
            {"malloc", [size] { WriteFreshMallocMemory(size); }, 3}};
}

std::vector<std::uint8_t> FilteredScanlines(const TBitmap& bitmap) {
    // Each output row is FilteredScanlineSize(width) long, and row y begins at offset y * line.
    const std::size_t line = FilteredScanlineSize(bitmap.Width());
    std::vector<std::uint8_t> out(line * static_cast<std::size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        FilterSubScanline(bitmap.ScanLine(y), bitmap.Width(), out.data() + y * line);
    }
    return out;
}

std::size_t DeflateOnly(const std::uint8_t* data, std::size_t size) {
    // One 65535-byte buffer per thread, allocated on first use and reused by later calls. Its
    // contents are overwritten and never read.
    static thread_local std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[65535]);
    z_stream z{};
    // Level 7, a 15-bit window with the zlib wrapper, and memLevel 8.
    if (deflateInit2(&z, 7, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    z.next_in = const_cast<std::uint8_t*>(data);
    z.avail_in = static_cast<uInt>(size);
    std::size_t produced = 0;
    for (;;) {
        z.next_out = buffer.get();
        z.avail_out = 65535;
        // Z_FINISH is repeated until Z_STREAM_END. Z_BUF_ERROR only means this pass could make no
        // progress, so the loop continues.
        const int status = deflate(&z, Z_FINISH);
        // The bytes from this pass are counted before the next pass reuses the buffer.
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

void WriteLargeBlocks(const std::string& path, const HugePageBytes& bytes) {
    // O_TRUNC cuts an existing file to length 0. The mode 0666 is reduced by the process umask.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw std::runtime_error("cannot create " + path);
    }
    const std::uint8_t* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may accept less than it was asked for, so the loop advances by the amount actually
        // written. A return of 0 is treated as failure, like -1.
        const ssize_t written = ::write(fd, next, std::min(left, kWriteBlock));
        if (written <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path);
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    ::close(fd);
}

HugePageBytes::HugePageBytes(std::size_t size)
    : length_((size + kHugePage - 1) / kHugePage * kHugePage + kHugePage), size_(size) {
    void* raw = mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        throw std::bad_alloc();
    }
    mapping_ = static_cast<std::uint8_t*>(raw);
    data_ =
        mapping_ + (kHugePage - reinterpret_cast<std::uintptr_t>(mapping_) % kHugePage) % kHugePage;
    // The advised range fits inside the mapping because the offset of data_ from mapping_ is
    // always smaller than one huge page.
    madvise(data_, length_ - kHugePage, MADV_HUGEPAGE);
    // Every byte is written with 0x5A, so the pages are backed and hold nonzero data before any
    // write to a file.
    std::memset(data_, 0x5A, size);
}

HugePageBytes::~HugePageBytes() {
    // The unmap uses mapping_ and length_, not data_ and size_.
    munmap(mapping_, length_);
}

std::string BenchFolder() {
    const char* folder = std::getenv("NYANSO_BENCH_DIR");
    // An empty variable is treated the same as an unset one.
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

BenchFile::BenchFile(const std::string& name)
    : path_(BenchFolder() + "/nyanso-bench-" + std::to_string(::getpid()) + "-" + name) {}

BenchFile::~BenchFile() {
    Remove();
}

void BenchFile::Remove() const {
    // The result is ignored, so removing a file that does not exist is harmless.
    std::remove(path_.c_str());
}

std::unique_ptr<TBitmap> BenchGradient(const benchmark::State& state) {
    // The arguments are width, height and band direction (nonzero means horizontal), with colours
    // 0x00FF0000 and 0.
    return CreateGradientBitmap(0, static_cast<std::int32_t>(state.range(0)),
                                static_cast<std::int32_t>(state.range(1)), 0x00FF0000, 0x00000000,
                                state.range(2) != 0);
}

}  // namespace nyanso::bench
