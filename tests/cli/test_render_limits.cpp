// The built nyanso-render under lowered limits: it streams, so the largest image fits in
// a small part of the memory the whole image would take; and a disk that fills up
// part-way fails the run with the reason, leaving the file that was there untouched.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;
using testing::ResourceLimit;

using Outcome = testing::ProgramRun;

class RenderLimitTest : public ::testing::Test {
  protected:
    // Runs the program under the limits, its messages in English.
    static Outcome Run(const std::vector<ResourceLimit>& limits,
                       const std::vector<std::string>& args) {
        return testing::RunProgram(NYANSO_RENDER_PATH, args, {"LC_ALL=C.UTF-8"}, limits);
    }

    std::size_t EntryCount() const { return temp_.EntryCount(); }

    testing::TempFolder temp_{"nyanso-render-limits"};
    const fs::path dir_ = temp_.path();
};

TEST_F(RenderLimitTest, LargestImageStreamsWithinAFractionOfItsSize) {
    if (testing::kUnderAddressSanitizer) {
        GTEST_SKIP() << "an address-space limit cannot be set under AddressSanitizer";
    }
    // 64 MiB of address space for the whole program; the image alone is 192 MiB.
    const fs::path target = dir_ / "big.png";
    const Outcome r = Run({{RLIMIT_AS, rlim_t{64} << 20}},
                          {"-q", "--width", "8192", "--height", "8192", target.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string png = testing::ReadFileBytes(target);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

TEST_F(RenderLimitTest, DiskFullingUpPartWayKeepsTheOldFile) {
    // The file may not grow past 4 KiB, as on a disk with that little room left.
    for (const char* name : {"old.png", "old.bmp"}) {
        const fs::path target = dir_ / name;
        std::ofstream(target, std::ios::binary) << "the user's file";
        const Outcome r = Run({{RLIMIT_FSIZE, 4096}},
                              {"-q", "--width", "2048", "--height", "2048", "--vertical", "--start",
                               "#123456", "--end", "#FEDCBA", target.string()});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_EQ(r.err, "Something went wrong. File too large: " + target.string() + "\n");
        EXPECT_EQ(testing::ReadFileBytes(target), "the user's file");
    }
    EXPECT_EQ(EntryCount(), 2u);  // no temporary file left behind
}

}  // namespace
}  // namespace nyanso
