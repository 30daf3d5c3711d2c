// The generator when the memory for the image cannot be had: the empty image, no crash,
// and the next, smaller image works again.

#include <gtest/gtest.h>

#include <memory>

#include "platform/Bitmap.h"
#include "tests/core/ChildProcess.h"
#include "toolz/FormToolz.h"

namespace nyanso {
namespace {

using testing::CurrentAddressSpace;
using testing::kUnderAddressSanitizer;
using testing::ResourceLimit;
using testing::RunInChild;

constexpr rlim_t kMiB = rlim_t{1} << 20;

TEST(OutOfMemoryTest, LargestImageBeyondTheAddressSpaceGivesTheEmptyImage) {
    if (kUnderAddressSanitizer) {
        GTEST_SKIP() << "an address-space limit cannot be set under AddressSanitizer";
    }
    // Room for the program and a small image, far from the 192 MiB of an 8192 x 8192 one.
    const rlim_t limit = CurrentAddressSpace() + 64 * kMiB;
    const int status = RunInChild({{RLIMIT_AS, limit}}, [] {
        const auto big = CreateGradientBitmap(0, 8192, 8192, 0x00FF0000, 0, true);
        if (big == nullptr || !big->Empty() || big->Width() != 0 || big->Height() != 0) {
            return 1;
        }
        // The failure left nothing behind that stops the next image.
        const auto small = CreateGradientBitmap(0, 64, 64, 0x00FF0000, 0, true);
        if (small == nullptr || small->Width() != 64 || small->ScanLine(0)[0] != 0xFF) {
            return 2;
        }
        return 0;
    });
    EXPECT_EQ(status, 0) << "1: no empty image, 2: the next image failed, >128: a signal";
}

}  // namespace
}  // namespace nyanso
