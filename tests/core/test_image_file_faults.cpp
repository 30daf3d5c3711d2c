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
#include <tuple>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "platform/Bitmap.h"
#include "platform/FileOutput.h"
#include "platform/TextConvert.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;

enum class Writer { Png, Bmp };

enum class Fault {
    NameTooLong,   // one name beyond what the file system allows
    PathTooLong,   // a whole path beyond what the system takes
    FileTooLarge,  // the file may not grow past a few bytes: a disk full part-way
};

// 64 x 64 pixels of noise: no compression brings it below a few bytes.
void MakeNoise(TBitmap& bitmap) {
    bitmap.SetSize(64, 64);
    std::uint32_t state = 12345;
    for (int y = 0; y < 64; ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < 64 * 3; ++x) {
            state = state * 1103515245u + 12345u;
            row[x] = static_cast<std::uint8_t>(state >> 16);
        }
    }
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

class ImageFileFaultTest : public ::testing::TestWithParam<std::tuple<Writer, Fault>> {
  protected:
    testing::TempFolder temp_{"nyanso-image-faults"};
    const fs::path dir_ = temp_.path();
};

TEST_P(ImageFileFaultTest, RaisesFileErrorWithTheReasonAndThePath) {
    const auto [writer, fault] = GetParam();
    TBitmap bitmap;
    MakeNoise(bitmap);
    const std::string ext = writer == Writer::Png ? ".png" : ".bmp";
    switch (fault) {
        case Fault::NameTooLong: {
            const std::string path = (dir_ / (std::string(300, 'n') + ext)).string();
            EXPECT_EQ(FailureCode(writer, path, bitmap), ENAMETOOLONG);
            break;
        }
        case Fault::PathTooLong: {
            std::string path = dir_.string();
            while (path.size() <= 5000) {
                path += "/folder";
            }
            path += "/a" + ext;
            EXPECT_EQ(FailureCode(writer, path, bitmap), ENAMETOOLONG);
            break;
        }
        case Fault::FileTooLarge: {
            const std::string path = (dir_ / ("a" + ext)).string();
            const int status = testing::RunInChild({{RLIMIT_FSIZE, 1024}}, [&] {
                return FailureCode(writer, path, bitmap) == EFBIG ? 0 : 1;
            });
            EXPECT_EQ(status, 0);
            break;
        }
    }
    // Nothing but, at most, the file itself.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().extension(), ext) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ImageFileFaultTest,
                         ::testing::Combine(::testing::Values(Writer::Png, Writer::Bmp),
                                            ::testing::Values(Fault::NameTooLong,
                                                              Fault::PathTooLong,
                                                              Fault::FileTooLarge)),
                         [](const auto& info) {
                             const char* writer =
                                 std::get<0>(info.param) == Writer::Png ? "Png" : "Bmp";
                             switch (std::get<1>(info.param)) {
                                 case Fault::NameTooLong:
                                     return std::string(writer) + "NameTooLong";
                                 case Fault::PathTooLong:
                                     return std::string(writer) + "PathTooLong";
                                 case Fault::FileTooLarge:
                                     return std::string(writer) + "FileTooLarge";
                             }
                             return std::string(writer);
                         });

// The temporary file beside the target must not need a longer name than the target.
TEST(OutputFileNameTest, LongestNameTheFileSystemTakesIsReplaced) {
    const fs::path dir =
        fs::temp_directory_path() / ("nyanso-longest-name-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path target = dir / (std::string(251, 'n') + ".png");
    ASSERT_EQ(target.filename().string().size(), 255u);
    std::ofstream(target) << "old";
    {
        OutputFile file(target.string());
        file.Write("new", 3);
        file.Commit();
    }
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nyanso
