// The generator when the memory for the image cannot be had: the empty image, no crash,
// the save that follows refuses it and leaves the user's file alone, and the next,
// smaller image works again.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "imagefiles/PngWriter.h"
#include "platform/Bitmap.h"
#include "platform/TextConvert.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "toolz/FormToolz.h"

namespace nyanso {
namespace {

using testing::CurrentAddressSpace;
using testing::kUnderAddressSanitizer;
using testing::ResourceLimit;
using testing::RunInChild;

constexpr rlim_t kMiB = rlim_t{1} << 20;

TEST(OutOfMemoryTest, ImageBeyondTheAddressSpaceIsEmptyAndNeverSaved) {
    if (kUnderAddressSanitizer) {
        GTEST_SKIP() << "an address-space limit cannot be set under AddressSanitizer";
    }
    const testing::TempFolder temp("nyanso-out-of-memory");
    const std::filesystem::path userFile = temp.path() / "wallpaper.png";
    testing::WriteFileBytes(userFile, "the user's picture");

    // Room for the program and a small image, far from the 192 MiB of an 8192 x 8192 one.
    const rlim_t limit = CurrentAddressSpace() + 64 * kMiB;
    const int status = RunInChild({{RLIMIT_AS, limit}}, [&userFile] {
        const auto big = CreateGradientBitmap(0, 8192, 8192, 0x00FF0000, 0, true);
        if (big == nullptr || !big->Empty() || big->Width() != 0 || big->Height() != 0) {
            return 1;
        }
        // Saving what came back is refused before the file is touched.
        try {
            WritePngFile(FromUtf8(userFile.string()), *big, 8192, 8192);
            return 3;
        } catch (const std::invalid_argument&) {
        }
        // The failure left nothing behind that stops the next image.
        const auto small = CreateGradientBitmap(0, 64, 64, 0x00FF0000, 0, true);
        if (small == nullptr || small->Width() != 64 || small->ScanLine(0)[0] != 0xFF) {
            return 2;
        }
        return 0;
    });
    EXPECT_EQ(status, 0) << "1: no empty image, 2: the next image failed, 3: the empty image "
                            "was saved, >128: a signal";
    EXPECT_EQ(testing::ReadFileBytes(userFile), "the user's picture");
    EXPECT_EQ(temp.EntryCount(), 1u);
}

}  // namespace
}  // namespace nyanso
