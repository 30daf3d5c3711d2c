#pragma once

// A window test's surroundings: settings in a fresh temporary folder, English unless a
// test says otherwise, no switches, a 1920 x 1080 desktop, a button face of 240, and
// every message box and dialog answered by a recorder instead of a person.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/ExePath.h"
#include "platform/MessageBox.h"
#include "platform/SysColors.h"
#include "platform/qt/QtPlatform.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "ui/Application.h"
#include "ui/Main.h"

namespace nyanso::uitest {

// Reports a screen size that tests may change through width and height, and ignores cursor
// changes.
class FakeDesktop : public DesktopBackend {
  public:
    int width = 1920;
    int height = 1080;
    int ScreenWidth() override { return width; }
    int ScreenHeight() override { return height; }
    void SetScreenCursor(TCursor) override {}
};

// Sets an environment variable for the life of the object.
class ScopedEnvVar {
  public:
    ScopedEnvVar(const char* name, const char* value) : name_(name) {
        // The earlier value is kept only when the variable was set, so the destructor knows
        // whether to restore it or unset it.
        if (const char* old = std::getenv(name)) {
            previous_ = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnvVar() {
        if (previous_) {
            ::setenv(name_.c_str(), previous_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedEnvVar(const ScopedEnvVar&) = delete;
    ScopedEnvVar& operator=(const ScopedEnvVar&) = delete;

  private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Gives 0xF0F0F0, which is 240 in each channel, for the button face and 0 for every other system
// colour.
inline std::uint32_t Face240(int index) {
    return index == COLOR_BTNFACE ? 0xF0F0F0 : 0;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "nyanso-ui-XXXXXX");
        // A failed ASSERT here stops SetUp, and the test body is skipped.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The program's own path points into the temporary folder, the same folder SettingsFile
        // uses for the INI file.
        exe_ = std::make_unique<ScopedModuleFileName>((dir_ / "nyanso").u16string());
        SetLanguageLocale("en_US.UTF-8");
        SetSwitches({});
        boxes_ = std::make_unique<ScopedMessageBoxBackend>(&messageBoxes);
        dialogScope_ = std::make_unique<ScopedDialogBackend>(&dialogs);
        previousDesktop_ = SetDesktopBackend(&desktop);
        SetSysColorSource(Face240);
        LastDrawnPercent = 0;
        SetApplicationTitle(u"Nyanso 1.50");
    }

    void TearDown() override {
        form_.reset();
        InstallQtSysColors();
        SetDesktopBackend(previousDesktop_);
        dialogScope_.reset();
        boxes_.reset();
        commandLine_.reset();
        locale_.reset();
        exe_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    void SetLanguageLocale(const char* name) {
        // Resetting first lets the old scope restore the variable before the new one records it.
        // Assigning directly would build the new scope first, so it would record this test's
        // earlier locale and put that back at the end.
        locale_.reset();
        locale_ = std::make_unique<ScopedEnvVar>("LC_ALL", name);
    }

    void SetSwitches(const std::vector<UString>& switches) {
        commandLine_.reset();
        commandLine_ = std::make_unique<ScopedCommandLine>(switches);
    }

    // Creates the window (FormCreate runs).
    TfrmMain& Open() {
        form_ = std::make_unique<TfrmMain>();
        return *form_;
    }

    // Creates the window and shows it, active, as the user sees it.
    TfrmMain& OpenShown() {
        TfrmMain& form = Open();
        form.show();
        form.activateWindow();
        // This is only an expectation, so the form is returned even if it never became active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // Destroys the window (FormDestroy runs).
    void Destroy() { form_.reset(); }

    std::filesystem::path SettingsFile() const { return dir_ / "nyanso.INI"; }

    RecordingMessageBoxBackend messageBoxes;
    RecordingDialogBackend dialogs;
    FakeDesktop desktop;

  private:
    std::filesystem::path dir_;
    std::unique_ptr<ScopedModuleFileName> exe_;
    std::unique_ptr<ScopedEnvVar> locale_;
    std::unique_ptr<ScopedCommandLine> commandLine_;
    std::unique_ptr<ScopedMessageBoxBackend> boxes_;
    std::unique_ptr<ScopedDialogBackend> dialogScope_;
    DesktopBackend* previousDesktop_ = nullptr;
    std::unique_ptr<TfrmMain> form_;
};

inline UString Text(const QString& text) {
    return text.toStdU16String();
}

}  // namespace nyanso::uitest
