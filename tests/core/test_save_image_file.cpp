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

#include "FullDiskTarget.h"
#include "PngTestReader.h"
#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "imagefiles/SaveImageFile.h"
#include "platform/TextConvert.h"
#include "tests/support/TempFolder.h"
#include "toolz/FormToolz.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;
using testing::MemorySink;

// Copies the sink's bytes into a string, the form that ReadFileBytes' result is compared with.
std::string Bytes(const MemorySink& sink) {
    return {sink.bytes.begin(), sink.bytes.end()};
}

// Each test gets a fresh 13 × 7 gradient, saves it with the PNG or BMP file writer, and counts
// entries in its temp folder to spot leftovers.
class SaveImageFileTest : public ::testing::Test {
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
    // Writes kOld at the path so a failed save can be shown to have left it intact.
    void PutOldFile(const fs::path& path) { std::ofstream(path, std::ios::binary) << kOld; }

    // 39 bytes per row is not a multiple of 4, so BMP rows gain one padding byte, giving 40.
    static constexpr std::int32_t kWidth = 13;  // rows of 39 bytes: BMP pads them
    static constexpr std::int32_t kHeight = 7;
    static constexpr const char* kOld = "the picture that was here before";
    testing::TempFolder temp_{"nyanso-save"};
    const fs::path dir_ = temp_.path();
    std::unique_ptr<TBitmap> bitmap_;
};

TEST_F(SaveImageFileTest, PngIsWhatThePngWriterMakesAndReplacesTheOldFile) {
    const fs::path path = dir_ / "a.PNG";
    PutOldFile(path);
    Save(path, ImageFormat::Png);
    MemorySink expected;
    WritePng(expected, *bitmap_, kWidth, kHeight);
    EXPECT_EQ(testing::ReadFileBytes(path), Bytes(expected));
    // Exactly one entry shows the old file was replaced in place and no temporary file remains.
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SaveImageFileTest, BmpIsWhatTheBmpWriterMakes) {
    const fs::path path = dir_ / "a.BMP";
    Save(path, ImageFormat::Bmp);
    MemorySink expected;
    WriteBmp(expected, *bitmap_);
    EXPECT_EQ(testing::ReadFileBytes(path), Bytes(expected));
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(SaveImageFileTest, ASizeBelowOneWritesNothing) {
    const fs::path path = dir_ / "none.png";
    EXPECT_THROW(WritePngFile(FromUtf8(path.string()), *bitmap_, 0, kHeight),
                 std::invalid_argument);
    // The size is rejected before anything is created, so the folder stays empty.
    EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(SaveImageFileTest, AnEmptyBitmapWritesNothing) {
    const fs::path path = dir_ / "a.PNG";
    PutOldFile(path);
    const TBitmap empty;
    EXPECT_THROW(WritePngFile(FromUtf8(path.string()), empty, kWidth, kHeight),
                 std::invalid_argument);
    // Both writers refuse a bitmap with no pixels, and the old file keeps its bytes.
    EXPECT_THROW(WriteBmpFile(FromUtf8(path.string()), empty), std::invalid_argument);
    EXPECT_EQ(testing::ReadFileBytes(path), kOld);
    EXPECT_EQ(EntryCount(), 1u);
}

// A failure case names itself and builds its own obstacle.
struct FailureCase {
    std::string name;
    // Prepares the folder and answers the path to save to.
    std::function<fs::path(const fs::path& dir)> path;
};

class SaveFailure : public SaveImageFileTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailure, RaisesAndLeavesTheFolderAsItWas) {
    // Runs before the baseline count, so anything the case creates is included in it.
    const fs::path path = GetParam().path(dir_);
    const std::size_t before = EntryCount();
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Bmp}) {
        try {
            Save(path, format);
            ADD_FAILURE() << "no failure for " << path;
        } catch (const FileError& e) {
            // The error must return the path as given and also mention it in its message.
            EXPECT_EQ(e.path(), path.string());
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos);
        }
    }
    // An unchanged count shows that no partial or temporary file was left behind.
    EXPECT_EQ(EntryCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveFailure,
                         ::testing::Values(FailureCase{"MissingFolder",
                                                       [](const fs::path& d) {
                                                           // The folder "missing" is never created, so the
                                                           // file's parent does not exist.
                                                           return d / "missing" / "a.PNG";
                                                       }},
                                           FailureCase{"FolderAtThePath",
                                                       [](const fs::path& d) {
                                                           // A directory sits at the target name, so no file
                                                           // can replace it.
                                                           fs::create_directory(d / "a.PNG");
                                                           return d / "a.PNG";
                                                       }},
                                           FailureCase{"PathThroughAFile",
                                                       [](const fs::path& d) {
                                                           // "plain" is a regular file used as a folder in the
                                                           // path. The temporary stream closes at the end of
                                                           // the statement, so the file exists before the save
                                                           // runs.
                                                           std::ofstream(d / "plain") << "x";
                                                           return d / "plain" / "a.PNG";
                                                       }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveImageFileTest, AFullDeviceRaises) {
    // On Linux, every write to /dev/full fails with "no space left"; the test is skipped where the
    // device is missing.
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Bmp}) {
        EXPECT_THROW(Save("/dev/full", format), FileError) << static_cast<int>(format);
    }
}

TEST_F(SaveImageFileTest, ADiskFillingUpHalfwayKeepsTheOldFileAndRemovesThePartOne) {
    const fs::path path = dir_ / "a.BMP";
    PutOldFile(path);
    // Each writer produces more than 60 bytes for this image, so both fail partway through.
    testing::FillTheDiskAfter(60);  // both writers make more of this image
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Bmp}) {
        EXPECT_THROW(Save(path, format), FileError) << static_cast<int>(format);
        // The old file still reads kOld and is the only entry, so the partly written file was
        // removed.
        EXPECT_EQ(testing::ReadFileBytes(path), kOld);
        EXPECT_EQ(EntryCount(), 1u);
    }
}

// A device path is written to directly, not replaced, so /dev/null stays a non-regular file
// afterwards.
TEST_F(SaveImageFileTest, ADeviceAtThePathIsWrittenInPlace) {
    Save("/dev/null", ImageFormat::Png);
    EXPECT_TRUE(fs::exists("/dev/null"));
    EXPECT_FALSE(fs::is_regular_file("/dev/null"));
}

}  // namespace
}  // namespace nyanso
