/*
 * Tests OutputFile. Its writes stay out of the target until Commit; without Commit the old file
 * survives and no extra entry is left in the folder. Errors carry the path and the system's
 * reason. Small buffered writes and large blocks arrive in order. A full device raises. A
 * committed file gets mode 0666 masked by the umask. Each test works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/FileOutput.h"
#include "tests/support/TempFolder.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;

class FileOutputTest : public ::testing::Test {
  protected:
    // Counts the entries in the test folder. A count of 1 shows that no side file remains beside
    // the target.
    std::size_t EntryCount() const { return temp_.EntryCount(); }

    testing::TempFolder temp_{"nyanso-fileoutput"};
    const fs::path dir_ = temp_.path();
};

TEST_F(FileOutputTest, NewFileAppearsOnlyOnCommit) {
    const fs::path target = dir_ / "a.png";
    testing::WriteFileBytes(target, "old");
    {
        OutputFile f(target.string());
        f.Write("new content", 11);
        // Before Commit the target still holds its old bytes.
        EXPECT_EQ(testing::ReadFileBytes(target), "old");
        f.Commit();
    }
    EXPECT_EQ(testing::ReadFileBytes(target), "new content");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FileOutputTest, WithoutCommitTheOldFileStaysAndNothingIsLeft) {
    const fs::path target = dir_ / "a.bmp";
    testing::WriteFileBytes(target, "old");
    {
        OutputFile f(target.string());
        f.Write("partial", 7);
    }
    EXPECT_EQ(testing::ReadFileBytes(target), "old");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FileOutputTest, FolderStandingAtThePathFailsTheCommit) {
    // A folder made at the path while the new file is written.
    const fs::path target = dir_ / "taken";
    // The folder is made after the OutputFile exists, so the failure comes at Commit, where the
    // folder blocks the target path.
    OutputFile f(target.string());
    fs::create_directory(target);
    f.Write("x", 1);
    EXPECT_THROW(f.Commit(), FileError);
}

TEST_F(FileOutputTest, MissingFolderFailsWithTheReasonAndThePath) {
    const std::string target = (dir_ / "missing" / "a.png").string();
    try {
        // Construction itself fails when the parent folder does not exist. The error carries the
        // path as given and the system's message.
        OutputFile f(target);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), target);
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos);
    }
}

TEST_F(FileOutputTest, SmallAndLargeWritesArriveInOrder) {
    // Small pieces are buffered; a large block goes out together with them.
    const fs::path target = dir_ / "mixed.bmp";
    std::string expected;
    {
        OutputFile f(target.string());
        // Sizes of 54 bytes, 3 MiB, 7 bytes, 1 MiB and 1 MiB − 1 mix buffered pieces with large
        // blocks.
        for (const std::size_t size : {std::size_t{54}, std::size_t{3} << 20, std::size_t{7},
                                       std::size_t{1} << 20, std::size_t{(1 << 20) - 1}}) {
            // Each piece gets a letter picked by the running length, so pieces written out of
            // order would change the file's content.
            const std::string piece(size, static_cast<char>('a' + expected.size() % 26));
            f.Write(piece.data(), piece.size());
            expected += piece;
        }
        f.Commit();
    }
    EXPECT_EQ(testing::ReadFileBytes(target), expected);
}

TEST_F(FileOutputTest, FullDiskRaises) {
    // Writes to /dev/full fail for lack of space. The error may come from Write or from Commit;
    // the test accepts either.
    OutputFile full("/dev/full");  // a device: written in place
    const std::string block(4 << 20, 'x');
    EXPECT_THROW(
        {
            full.Write(block.data(), block.size());
            full.Commit();
        },
        FileError);
}

TEST_F(FileOutputTest, CommittedFileGetsTheUsualPermissions) {
    const fs::path target = dir_ / "perm.png";
    OutputFile f(target.string());
    f.Commit();
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The umask can only be read by setting it, so it is set to 0 and put straight back.
    const mode_t mask = ::umask(0);  // one thread: the test may change it for a moment
    ::umask(mask);
    // For example, a umask of 022 gives mode 0644.
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

}  // namespace
}  // namespace nyanso
