// The image writers on paths that cannot take a file and on a disk that fills up while
// they write: a FileError naming the system's reason and the path, never a crash, and
// nothing created beside the path.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "platform/Bitmap.h"
#include "platform/FileOutput.h"
#include "platform/TextConvert.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Noise.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnwritablePaths.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;

enum class Writer { Png, Bmp };

// NameTooLong and PathTooLong from the table of unwritable paths, and FileTooLarge: the
// file may not grow past a few bytes, a disk full part-way.
constexpr const char* kFileTooLarge = "FileTooLarge";

// 64 x 64 pixels of noise: no compression brings it below a few bytes.
void MakeNoise(TBitmap& bitmap) {
    bitmap.SetSize(64, 64);
    testing::FillWithNoise(bitmap, 12345);
}

void Write(Writer writer, const std::string& path, const TBitmap& bitmap) {
    if (writer == Writer::Png) {
        WritePngFile(FromUtf8(path), bitmap, bitmap.Width(), bitmap.Height());
    } else {
        WriteBmpFile(FromUtf8(path), bitmap);
    }
}

// The error code of the FileError the write raised for `path`; 0 when it raised none,
// -1 when it raised something else or named another path.
int FailureCode(Writer writer, const std::string& path, const TBitmap& bitmap) {
    try {
        Write(writer, path, bitmap);
        return 0;
    } catch (const FileError& e) {
        return e.path() == path && std::string(e.what()).find(path) != std::string::npos ? e.code()
                                                                                         : -1;
    } catch (...) {
        return -1;
    }
}

class ImageFileFaultTest : public ::testing::TestWithParam<std::tuple<Writer, std::string_view>> {
  protected:
    testing::TempFolder temp_{"nyanso-image-faults"};
    const fs::path dir_ = temp_.path();
};

TEST_P(ImageFileFaultTest, RaisesFileErrorWithTheReasonAndThePath) {
    const auto [writer, fault] = GetParam();
    TBitmap bitmap;
    MakeNoise(bitmap);
    const std::string ext = writer == Writer::Png ? ".png" : ".bmp";
    if (fault == kFileTooLarge) {
        const std::string path = (dir_ / ("a" + ext)).string();
        const int status = testing::RunInChild({{RLIMIT_FSIZE, 1024}}, [&] {
            return FailureCode(writer, path, bitmap) == EFBIG ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
    } else {
        const testing::UnwritablePath unwritable = testing::UnwritablePaths({fault}).front();
        const std::string path = unwritable.prepare(dir_, "a" + ext).string();
        EXPECT_EQ(FailureCode(writer, path, bitmap), unwritable.error);
    }
    // Nothing but, at most, the file itself.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().extension(), ext) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ImageFileFaultTest,
                         ::testing::Combine(::testing::Values(Writer::Png, Writer::Bmp),
                                            ::testing::Values("NameTooLong", "PathTooLong",
                                                              kFileTooLarge)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Writer::Png ? "Png"
                                                                                       : "Bmp") +
                                    std::string(std::get<1>(info.param));
                         });

// The temporary file beside the target must not need a longer name than the target.
TEST(OutputFileNameTest, LongestNameTheFileSystemTakesIsReplaced) {
    const testing::TempFolder temp("nyanso-longest-name");
    const fs::path target = temp.path() / (std::string(251, 'n') + ".png");
    ASSERT_EQ(target.filename().string().size(), 255u);
    testing::WriteFileBytes(target, "old");
    {
        OutputFile file(target.string());
        file.Write("new", 3);
        file.Commit();
    }
    EXPECT_EQ(testing::ReadFileBytes(target), "new");
    EXPECT_EQ(temp.EntryCount(), 1u);
}

}  // namespace
}  // namespace nyanso
