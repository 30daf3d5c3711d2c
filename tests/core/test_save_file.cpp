// Saving a generated image: the file is the writers' bytes, appears only complete, and
// after any failure the path holds exactly what it held before, with no litter beside it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "imagefiles/SaveFile.h"
#include "platform/TextConvert.h"
#include "tests/support/FullDiskTarget.h"
#include "tests/support/PngTestReader.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnwritablePaths.h"
#include "toolz/FormToolz.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;
using testing::MemorySink;

// Each test gets a fresh 13 × 7 gradient, saves it through the file writers, and counts entries in
// its temp folder to find stray files.
class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bitmap_ = CreateGradientBitmap(0, kWidth, kHeight, 0x0000FF, 0xFF8000, false);
    }
    // Resets any output file opener a test installed, so it does not reach later tests.
    void TearDown() override { SetOutputFileOpener(nullptr); }

    void Save(const fs::path& path, ImageFormat format) {
        if (format == ImageFormat::Png) {
            WritePngFile(FromUtf8(path.string()), *bitmap_, kWidth, kHeight);
        } else {
            WriteBmpFile(FromUtf8(path.string()), *bitmap_);
        }
    }
    std::size_t EntryCount() const { return temp_.EntryCount(); }
    // Writes kOld at the path so tests can check it survives a failed save.
    void PutOldFile(const fs::path& path) { std::ofstream(path, std::ios::binary) << kOld; }

    // 13 × 3 = 39 bytes per row; BMP pads each row to a multiple of 4, so 40.
    static constexpr std::int32_t kWidth = 13;  // rows of 39 bytes: BMP pads them
    static constexpr std::int32_t kHeight = 7;
    static constexpr const char* kOld = "the picture that was here before";
    testing::TempFolder temp_{"nyanso-save"};
    const fs::path dir_ = temp_.path();
    std::unique_ptr<TBitmap> bitmap_;
};

TEST_F(SaveFileTest, PngIsWhatThePngWriterMakesAndReplacesTheOldFile) {
    const fs::path path = dir_ / "a.PNG";
    PutOldFile(path);
    Save(path, ImageFormat::Png);
    MemorySink expected;
    WritePng(expected, *bitmap_, kWidth, kHeight);
    EXPECT_EQ(testing::ReadFileBytes(path), expected.Text());
    // A single entry means no temporary file was left beside the saved one.
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SaveFileTest, BmpIsWhatTheBmpWriterMakes) {
    const fs::path path = dir_ / "a.BMP";
    Save(path, ImageFormat::Bmp);
    MemorySink expected;
    WriteBmp(expected, *bitmap_);
    EXPECT_EQ(testing::ReadFileBytes(path), expected.Text());
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SaveFileTest, ASizeBelowOneWritesNothing) {
    const fs::path path = dir_ / "none.png";
    EXPECT_THROW(WritePngFile(FromUtf8(path.string()), *bitmap_, 0, kHeight),
                 std::invalid_argument);
    // The size is rejected before any file is created, so the folder stays empty.
    EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(SaveFileTest, AnEmptyBitmapWritesNothing) {
    const fs::path path = dir_ / "a.PNG";
    PutOldFile(path);
    const TBitmap empty;
    EXPECT_THROW(WritePngFile(FromUtf8(path.string()), empty, kWidth, kHeight),
                 std::invalid_argument);
    // Both writers refuse a bitmap without pixels; the old file is unchanged and still alone.
    EXPECT_THROW(WriteBmpFile(FromUtf8(path.string()), empty), std::invalid_argument);
    EXPECT_EQ(testing::ReadFileBytes(path), kOld);
    EXPECT_EQ(EntryCount(), 1u);
}

// Adds an UnwritablePath parameter, whose prepare sets up the obstacle inside dir_ and returns the
// path to save to.
class SaveFailure : public SaveFileTest,
                    public ::testing::WithParamInterface<testing::UnwritablePath> {};

TEST_P(SaveFailure, RaisesAndLeavesTheFolderAsItWas) {
    const fs::path path = GetParam().prepare(dir_, "a.PNG");
    // Counted after prepare, so whatever the obstacle created is included in the baseline.
    const std::size_t before = EntryCount();
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Bmp}) {
        try {
            Save(path, format);
            ADD_FAILURE() << "no failure for " << path;
        } catch (const FileError& e) {
            // The error must carry the path as given and mention it in its message.
            EXPECT_EQ(e.path(), path.string());
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos);
        }
    }
    EXPECT_EQ(EntryCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveFailure,
                         ::testing::ValuesIn(testing::UnwritablePaths(
                             {"MissingFolder", "FolderAtThePath", "PathThroughAFile"})),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveFileTest, AFullDeviceRaises) {
    // On Linux, every write to /dev/full fails with "no space left"; the test is skipped where the
    // device is missing.
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Bmp}) {
        EXPECT_THROW(Save("/dev/full", format), FileError) << static_cast<int>(format);
    }
}

// Each writer produces more than 60 bytes here, so both fail partway. The old file must still read
// kOld and remain the only entry.
TEST_F(SaveFileTest, ADiskFillingUpHalfwayKeepsTheOldFileAndRemovesThePartOne) {
    const fs::path path = dir_ / "a.BMP";
    PutOldFile(path);
    testing::FillTheDiskAfter(60);  // both writers make more of this image
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Bmp}) {
        EXPECT_THROW(Save(path, format), FileError) << static_cast<int>(format);
        EXPECT_EQ(testing::ReadFileBytes(path), kOld);
        EXPECT_EQ(EntryCount(), 1u);
    }
}

// A device path is written to directly, not replaced, so /dev/null stays a non-regular file.
TEST_F(SaveFileTest, ADeviceAtThePathIsWrittenInPlace) {
    Save("/dev/null", ImageFormat::Png);
    EXPECT_TRUE(fs::exists("/dev/null"));
    EXPECT_FALSE(fs::is_regular_file("/dev/null"));
}

}  // namespace
}  // namespace nyanso
