// The settings file rewritten by another user than its owner, or in a folder its user may
// not write: it keeps its owner and mode, and the values still reach it.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/ProfileFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolder.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;

// Every test is skipped, with the folder's own reason, when the OrdinaryUserFolder cannot be used
// here.
class SettingsOwnershipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!work_.usable()) {
            GTEST_SKIP() << "cannot run as an ordinary user here: " << work_.why();
        }
    }
    // A failed stat records a test failure but does not stop the test; the zeroed st is returned
    // then.
    struct stat StatOf(const fs::path& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st;
    }

    testing::OrdinaryUserFolder work_{"nyanso-settings-owner"};
    const fs::path dir_ = work_.path();
};

// Only root can rewrite another user's file, so the test is skipped otherwise. After the write,
// owner, group and mode 0600 must be unchanged. The folder must still hold a single entry, so no
// temporary file is left behind.
TEST_F(SettingsOwnershipTest, TheAdministratorsRewriteLeavesTheFileToItsUser) {
    if (!testing::IsRoot()) {
        GTEST_SKIP() << "only the administrator can write another user's file";
    }
    const fs::path file = dir_ / "nyanso.INI";
    testing::WriteFileBytes(file, "[Main]\nWidth=0031\n");
    ::chmod(file.c_str(), 0600);
    testing::GiveToOrdinaryUser(file);
    WriteProfileString(file.string(), u"Main", u"Width", u"0032");
    EXPECT_EQ(testing::ReadFileBytes(file), "[Main]\nWidth=0032\n");
    const struct stat st = StatOf(file);
    EXPECT_EQ(st.st_uid, testing::kOrdinaryUid);
    EXPECT_EQ(st.st_gid, testing::kOrdinaryGid);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(work_.EntryCount(), 1u);
}

TEST_F(SettingsOwnershipTest, AFileTheUserMayWriteInAFolderTheyMayNotIsRewrittenInPlace) {
    const fs::path folder = dir_ / "closed";
    fs::create_directory(folder);
    const fs::path file = folder / "nyanso.INI";
    testing::WriteFileBytes(file, "[Main]\nWidth=0031\nHeight=0032\n");
    testing::GiveToOrdinaryUser(file);
    testing::GiveToOrdinaryUser(folder);
    // With the folder at 0555, not even its owner can create a file in it, so the rewrite cannot
    // go through a new file beside the settings.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);  // no room for a temporary file
    const ino_t before = StatOf(file).st_ino;
    // The write runs in a child that first becomes the ordinary user. It returns 10 if that fails,
    // so the status tells that apart from a failed write.
    const int status = testing::RunInChild({}, [&] {
        if (!testing::BecomeOrdinaryUser()) {
            return 10;
        }
        WriteProfileString(file.string(), u"Main", u"Width", u"0037");
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(testing::ReadFileBytes(file), "[Main]\nWidth=0037\nHeight=0032\n");
    // The inode number is unchanged, so the file was rewritten in place rather than replaced by a
    // renamed copy.
    EXPECT_EQ(StatOf(file).st_ino, before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
    ::chmod(folder.c_str(), 0755);
}

}  // namespace
}  // namespace nyanso
