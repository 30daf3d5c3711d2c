// Where the settings live: beside a copy that may write there, in the user's configuration
// folder otherwise. Permissions are checked as an ordinary user: as root every folder is
// writable, so the choices are made in a child process that drops to uid 65534 first.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "platform/ExePath.h"
#include "platform/TextConvert.h"
#include "platform/UserFolders.h"
#include "tests/core/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "toolz/INIToolz.h"

namespace nyanso {
namespace {

namespace fs = std::filesystem;

// Both uid and gid of the child when this process is root. Each Access case gives owner and others
// the same rights, so the expected answers do not depend on which user this is.
constexpr uid_t kNobody = 65534;

// Runs `work` in a child process as an ordinary user (uid and gid 65534 when this process
// is root, else this user) and answers the text it returns; std::nullopt when the child
// failed.
template <typename Work>
std::optional<std::string> AsOrdinaryUser(Work work) {
    // The pipe carries the child's answer back to the parent; nothing else crosses the fork.
    int fds[2];
    if (::pipe(fds) != 0) {
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Supplementary groups go first, then the gid, then the uid. Once the uid is dropped, the
        // process can no longer change its groups or gid. Any failure exits with status 2, which
        // the parent reports as std::nullopt.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
             ::setresuid(kNobody, kNobody, kNobody) != 0)) {
            ::_exit(2);
        }
        // The answer is sent with a single write. A short write exits with status 3 instead of
        // returning a cut-off path.
        const std::string answer = work();
        const bool written =
            ::write(fds[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(fds[1]);
    std::string answer;
    char buffer[512];
    // Reading runs until end of file, which comes when the child exits and its write end closes.
    // Draining before waitpid keeps a long answer from blocking the child on a full pipe.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    // This also covers a failed fork. With no child, the read above ends at once because the only
    // write end was already closed.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return answer;
}

// Writable for everyone or for no-one: the same answer for the owner and for uid 65534.
enum class Access { None, Missing, ReadOnly, Writable };

struct PlaceCase {
    const char* name;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
    Access folder;  // the executable's folder: ReadOnly or Writable
    Access file;    // the settings file beside it
    bool beside;    // expected: beside the executable, else in the configuration folder
};

// SetUp opens the temporary folder to everyone so uid 65534 can reach bin_ and home_. It points
// HOME at home_ and unsets XDG_CONFIG_HOME, so the fallback is home_/.config/nyanso/nyanso.INI.
class SettingsPlaceTest : public ::testing::TestWithParam<PlaceCase> {
  protected:
    void SetUp() override {
        fs::permissions(temp_.path(), fs::perms::all);
        fs::create_directories(bin_);
        fs::create_directories(home_);
        env_.Set("HOME", home_.c_str());
        env_.Set("XDG_CONFIG_HOME", nullptr);
    }
    // Gives the owner full rights on bin_ again, since a ReadOnly case leaves it without write
    // permission and its contents could not be removed.
    void TearDown() override { fs::permissions(bin_, fs::perms::owner_all); }

    testing::TempFolder temp_{"nyanso-place"};
    const fs::path bin_ = temp_.path() / "bin";
    const fs::path home_ = temp_.path() / "home";
    testing::ScopedEnv env_;
};

// The file is created before bin_ is made read-only, because creating it needs write permission on
// the folder.
TEST_P(SettingsPlaceTest, BesideTheExecutableOnlyWhenTheUserMayWriteThere) {
    const PlaceCase& c = GetParam();
    const fs::path beside = bin_ / "nyanso.INI";
    if (c.file != Access::Missing) {
        testing::WriteFileBytes(beside, "[Main]\n");
        fs::permissions(
            beside, c.file == Access::Writable
                        ? fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write
                        : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    fs::permissions(bin_, c.folder == Access::Writable
                              ? fs::perms::all
                              : fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);

    const std::string exe = (bin_ / "nyanso").string();
    // ChooseSettingsPlace runs in the child, so its writability checks use the ordinary user's
    // rights rather than root's.
    const std::optional<std::string> chosen =
        AsOrdinaryUser([&] { return ToUtf8(ChooseSettingsPlace(FromUtf8(exe)).file); });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, c.beside ? beside.string() : (home_ / ".config/nyanso/nyanso.INI").string());
}

// A writable file wins even in a read-only folder. A read-only file sends the settings to the
// configuration folder even when its folder is writable. With no file, the folder's write
// permission decides.
INSTANTIATE_TEST_SUITE_P(
    Permissions, SettingsPlaceTest,
    ::testing::Values(
        PlaceCase{"NewFileInWritableFolder", Access::Writable, Access::Missing, true},
        PlaceCase{"WritableFileInWritableFolder", Access::Writable, Access::Writable, true},
        PlaceCase{"WritableFileInReadOnlyFolder", Access::ReadOnly, Access::Writable, true},
        PlaceCase{"ReadOnlyFileInWritableFolder", Access::Writable, Access::ReadOnly, false},
        PlaceCase{"NoFileInReadOnlyFolder", Access::ReadOnly, Access::Missing, false},
        PlaceCase{"ReadOnlyFileInReadOnlyFolder", Access::ReadOnly, Access::ReadOnly, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Root may write /usr/bin, but an installed program's settings are still the user's.
TEST(SettingsPlace, AProgramUnderUsrUsesTheConfigurationFolderEvenWhenItMayWriteThere) {
    // Both paths must give the configuration file with true as the second member. The beside
    // result in WithoutChoice carries false instead.
    testing::ScopedEnv env;
    env.Set("XDG_CONFIG_HOME", "/home/u/conf");
    for (const UString exe : {u"/usr/bin/nyanso", u"/usr/local/bin/nyanso"}) {
        EXPECT_EQ(ChooseSettingsPlace(exe),
                  (SettingsPlace{u"/home/u/conf/nyanso/nyanso.INI", true}));
    }
}

TEST(SettingsPlace, UnknownExecutablePathUsesTheConfigurationFolder) {
    testing::ScopedEnv env;
    env.Set("XDG_CONFIG_HOME", "/home/u/conf");
    // An empty executable path cannot give a neighbouring file, so the configuration folder is
    // used.
    EXPECT_EQ(ChooseSettingsPlace(u""), (SettingsPlace{u"/home/u/conf/nyanso/nyanso.INI", true}));
}

struct ConfigCase {
    const char* name;
    friend void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }
    const char* xdgConfigHome;  // nullptr: unset
    const char* home;
    std::string expected;
};

class ConfigHomeTest : public ::testing::TestWithParam<ConfigCase> {};

// XDG_CONFIG_HOME is followed only when absolute, with a trailing slash dropped. When it is unset,
// empty or relative, the result is HOME plus /.config, again without a doubled slash. For example,
// a HOME of / gives /.config.
TEST_P(ConfigHomeTest, FollowsXdgConfigHomeOnlyWhenAbsolute) {
    testing::ScopedEnv env;
    env.Set("XDG_CONFIG_HOME", GetParam().xdgConfigHome);
    env.Set("HOME", GetParam().home);
    EXPECT_EQ(UserConfigHome(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, ConfigHomeTest,
    ::testing::Values(ConfigCase{"Absolute", "/srv/conf", "/home/u", "/srv/conf"},
                      ConfigCase{"AbsoluteWithSlash", "/srv/conf/", "/home/u", "/srv/conf"},
                      ConfigCase{"Unset", nullptr, "/home/u", "/home/u/.config"},
                      ConfigCase{"Empty", "", "/home/u", "/home/u/.config"},
                      ConfigCase{"Relative", "conf", "/home/u", "/home/u/.config"},
                      ConfigCase{"HomeWithSlash", nullptr, "/home/u/", "/home/u/.config"},
                      ConfigCase{"HomeIsRoot", nullptr, "/", "/.config"}),
    [](const auto& info) { return std::string(info.param.name); });

// With XDG unset and HOME relative, only the result's shape is checked: absolute, ending in
// /.config, and not built from the relative HOME.
TEST(ConfigHome, WithoutUsableHomeTakesTheAccountsHomeFolder) {
    testing::ScopedEnv env;
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("HOME", "relative/home");
    const std::string config = UserConfigHome();
    ASSERT_FALSE(config.empty());
    EXPECT_EQ(config.front(), '/');
    EXPECT_TRUE(config.ends_with("/.config"));
    EXPECT_EQ(config.find("relative"), std::string::npos);
}

// The settings operations in the configuration folder: the same file format, the folders
// made by the first write, nobody else let in.
class ConfigFolderSettingsTest : public ::testing::Test {
  protected:
    // Each test writes to file_ under the temporary folder. The choice is cleared afterwards so
    // that later tests go back to the place worked out from the executable.
    void SetUp() override { UseSettingsPlace(SettingsPlace{FromUtf8(file_.string()), true}); }
    void TearDown() override { UseSettingsPlace(std::nullopt); }

    testing::TempFolder temp_{"nyanso-config"};
    const fs::path folder_ = temp_.path() / ".config" / "nyanso";
    const fs::path file_ = folder_ / "nyanso.INI";
};

// A read of a missing file returns the default and must not create any folder.
TEST_F(ConfigFolderSettingsTest, ReadsCreateNothing) {
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"1920");
    EXPECT_FALSE(fs::exists(temp_.path() / ".config"));
}

// The first write creates both .config and nyanso with mode 0700. The value is stored as four hex
// digits per character, so 800 becomes 003800300030, as the round trip through IniReadString
// confirms.
TEST_F(ConfigFolderSettingsTest, FirstWriteCreatesThePrivateFolders) {
    IniWriteString(u"Main", u"Width", u"800");
    EXPECT_EQ(testing::ReadFileBytes(file_), "[Main]\nWidth=003800300030\n");
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"800");
    for (const fs::path& made : {folder_, folder_.parent_path()}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0) << made;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
    }
}

// A folder that already exists is used as it is, and its 0750 mode is not tightened to 0700.
TEST_F(ConfigFolderSettingsTest, AnExistingFolderKeepsItsMode) {
    fs::create_directories(folder_);
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    IniWriteBool(u"Main", u"Horizontal", false);
    EXPECT_FALSE(IniReadBool(u"Main", u"Horizontal", true));
    EXPECT_EQ(fs::status(folder_).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// A regular file named .config blocks the folders. The write fails without throwing, the read
// returns the default, and the blocking file is left as it was.
TEST_F(ConfigFolderSettingsTest, AFileInTheFoldersWayDropsTheWriteSilently) {
    testing::WriteFileBytes(temp_.path() / ".config", "not a folder");
    IniWriteString(u"Main", u"Width", u"800");
    EXPECT_EQ(IniReadString(u"Main", u"Width", u"1920"), u"1920");
    EXPECT_EQ(testing::ReadFileBytes(temp_.path() / ".config"), "not a folder");
}

// UseSettingsPlace(std::nullopt) first clears any choice an earlier test left. Then the place is
// worked out from the overridden executable path: beside it, with false as the second member.
TEST(SettingsPlace, WithoutChoiceTheFileIsBesideTheExecutable) {
    UseSettingsPlace(std::nullopt);
    ScopedModuleFileName exe(u"/opt/tools/nyanso");
    EXPECT_EQ(CurrentSettingsPlace(), (SettingsPlace{u"/opt/tools/nyanso.INI", false}));
}

}  // namespace
}  // namespace nyanso
