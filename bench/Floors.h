#pragma once

// What the benchmarks compare against: the cost of the work that cannot be avoided,
// measured in the same run as the code under test. The machines are shared and noisy, so
// a figure on its own says little; its ratio to a floor taken moments before or after
// says how much we add.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace nyanso::bench {

using Task = std::function<void()>;

// One way of doing the unavoidable work; the floor is the fastest of them. A floor with
// `samples` above 0 is not run beside the subject but that many times after the loop: one
// that disturbs what runs next (small pages break up the huge ones the next allocation
// wants) would otherwise slow down the subject and the other floors.
// A floor with `reference` set is timed beside the subject like the others but is not a
// floor: another way of doing more or less the same job (the classic rule beside a new
// one), reported as "<name>_ms" and "<name>_ratio" (the subject's time over its own).
struct Floor {
    std::string name;
    Task run;
    int samples = 0;
    bool reference = false;
};

// Runs the subject and every floor once per iteration, alternating which goes first, and
// reports the subject's time as the benchmark's (use UseManualTime()). The time is this
// thread's processor time, user and system: the work measured is the processor's (page
// faults and copies into the page cache included, no waiting for a disk), and the time
// that other processes of a shared machine take from it is left out. Counters: each
// floor's mean time in milliseconds ("<name>_ms"), "floor_ms" for the fastest floor,
// "ratio", the subject's mean time over that floor's, and "wall_ratio", the same in wall
// time. `prepare`, when given, runs untimed
// before the subject and before each floor (to remove the files of the last round, say).
void MeasureBesideFloor(benchmark::State& state, const Task& subject,
                        const std::vector<Floor>& floors, const Task& prepare = Task());

// Fresh memory, written once: `size` bytes from malloc (allocations this large always come
// straight from the kernel in these benchmarks), every byte written, released.
void WriteFreshMallocMemory(std::size_t size);

// The same through an anonymous mapping advised for huge pages, rounded up to whole huge
// pages and placed on a huge-page boundary.
void WriteFreshHugePageMemory(std::size_t size);

// Both of the above, as the floor of obtaining and filling `size` bytes.
std::vector<Floor> FreshMemoryFloors(std::size_t size);

// The scanlines a PNG encoder feeds its compressor for `bitmap`: each row Sub-filtered
// behind its filter-type byte, top row first.
std::vector<std::uint8_t> FilteredScanlines(const TBitmap& bitmap);

// zlib's deflate alone, with the PNG writer's settings, over `size` bytes already in
// memory, into a 65535-byte buffer that is thrown away whenever it fills. Answers the
// length of the compressed stream.
std::size_t DeflateOnly(const std::uint8_t* data, std::size_t size);

// `size` bytes of something other than zeros in memory, in huge pages where the system has
// them: the best memory to hand the kernel.
class HugePageBytes {
  public:
    explicit HugePageBytes(std::size_t size);
    ~HugePageBytes();
    HugePageBytes(const HugePageBytes&) = delete;
    HugePageBytes& operator=(const HugePageBytes&) = delete;
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    std::uint8_t* mapping_;
    std::uint8_t* data_;
    std::size_t length_;
    std::size_t size_;
};

// Writes `bytes`, already in memory, to a new file at `path` (cut to length 0 when it
// exists) in blocks of 8 MiB, and closes it.
void WriteLargeBlocks(const std::string& path, const HugePageBytes& bytes);

// A folder for the benchmark's files: $NYANSO_BENCH_DIR, else the temporary folder.
std::string BenchFolder();

// A file name in BenchFolder(), unique to this process, removed when the object goes.
class BenchFile {
  public:
    explicit BenchFile(const std::string& name);
    ~BenchFile();
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;
    const std::string& Path() const { return path_; }
    // Removes the file, if there is one.
    void Remove() const;

  private:
    std::string path_;
};

// A gradient bitmap for arguments (width, height, horizontal 1 or vertical 0).
std::unique_ptr<TBitmap> BenchGradient(const benchmark::State& state);

// The cases every benchmark runs: 1920 x 1080 and 8192 x 8192, horizontal and vertical
// bands, timed by MeasureBesideFloor. Use as BENCHMARK(...)->Apply(AtBothSizesBothWays).
inline void AtBothSizesBothWays(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "horizontal"})
        ->Args({1920, 1080, 1})
        ->Args({1920, 1080, 0})
        ->Args({8192, 8192, 1})
        ->Args({8192, 8192, 0})
        ->UseManualTime()
        ->MinTime(1.0)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace nyanso::bench
