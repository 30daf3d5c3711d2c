#pragma once

// A save command's surroundings: the window shown, a folder of its own for the files,
// the cursor calls counted, and every message box recorded together with the state of
// the window at the moment it came up.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "imagefiles/SaveFile.h"
#include "platform/TextConvert.h"
#include "toolz/FormToolz.h"
#include "ui/FormatList.h"

namespace nyanso::uitest {

namespace fs = std::filesystem;

// What the user sees of the window.
struct WindowState {
    std::array<bool, 7> enabled{};  // the seven input controls in their order
    TCursor cursor = TCursor::crDefault;
    std::int32_t tag = 0;
    std::int32_t lastDrawn = 0;
    bool visible = false;

    bool AllEnabled() const {
        for (const bool e : enabled) {
            if (!e) {
                return false;
            }
        }
        return true;
    }
};

inline WindowState StateOf(const TfrmMain& form) {
    WindowState s;
    s.enabled = {form.txtWidth->isEnabled(),      form.txtHeight->isEnabled(),
                 form.txtStartColor->isEnabled(), form.txtEndColor->isEnabled(),
                 form.cbHorizontal->isEnabled(),  form.cbFormat->isEnabled(),
                 form.btnSave->isEnabled()};
    s.cursor = CurrentScreenCursor();
    s.tag = form.ImageProgress->Tag;
    s.lastDrawn = LastDrawnPercent;
    s.visible = form.isVisible();
    return s;
}

class CursorDesktop : public FakeDesktop {
  public:
    void SetScreenCursor(TCursor cursor) override { calls.push_back(cursor); }
    std::vector<TCursor> calls;
};

class SaveTest : public WindowTest {
  protected:
    struct Box {
        UString text;
        unsigned style;
        WindowState state;
    };

    // Records each box with the window's state when it comes up.
    class StateBoxes : public MessageBoxBackend {
      public:
        explicit StateBoxes(SaveTest& test) : test_(test) {}
        void Show(HWND, const UString& text, const UString&, unsigned style) override {
            test_.boxes.push_back(
                {text, style, test_.form_ ? StateOf(*test_.form_) : WindowState{}});
        }

      private:
        SaveTest& test_;
    };

    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        previousDesktop_ = SetDesktopBackend(&cursorDesktop);
        boxScope_ = std::make_unique<ScopedMessageBoxBackend>(&stateBoxes_);
        form_ = &OpenShown();
    }

    void TearDown() override {
        boxScope_.reset();
        SetDesktopBackend(previousDesktop_);
        SetOutputFileOpener(nullptr);
        WindowTest::TearDown();
    }

    TfrmMain& Form() { return *form_; }

    // Closes the window and opens it again in Swedish.
    void ReopenInSwedish() {
        form_ = nullptr;
        Destroy();
        SetLanguageLocale("sv_SE.UTF-8");
        form_ = &OpenShown();
    }
    fs::path Folder() const { return fs::path(folder_.path().toStdString()); }

    void SetSize(const UString& width, const UString& height) {
        form_->txtWidth->SetText(width);
        form_->txtHeight->SetText(height);
    }

    // The dialog answers with this path.
    void Choose(const fs::path& path) {
        dialogs.saveAccepts = true;
        dialogs.saveFileName = FromUtf8(path.string());
    }

    void ClickSave() { QTest::mouseClick(form_->btnSave, Qt::LeftButton); }

    std::size_t EntryCount() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(Folder()), fs::directory_iterator{}));
    }

    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The bytes the writers make of the generator's image.
    static std::string ExpectedFile(int format, std::int32_t width, std::int32_t height,
                                    TColor start, TColor end, bool horizontal) {
        const auto bitmap = CreateGradientBitmap(0, width, height, start, end, horizontal);
        struct : ByteSink {
            std::string bytes;
            void Write(const void* data, std::size_t size) override {
                bytes.append(static_cast<const char*>(data), size);
            }
        } sink;
        if (format == kFormatPng) {
            WritePng(sink, *bitmap, width, height);
        } else {
            WriteBmp(sink, *bitmap);
        }
        return sink.bytes;
    }

    // After every save, successful or not: controls enabled, the default cursor, an empty
    // bar, the focus on Save and the dialog cleared.
    void ExpectRestored() {
        TfrmMain& form = *form_;
        const WindowState now = StateOf(form);
        EXPECT_TRUE(now.AllEnabled());
        EXPECT_EQ(now.cursor, TCursor::crDefault);
        EXPECT_EQ(now.tag, 0);
        EXPECT_EQ(form.ImageProgress->Picture().pixelColor(0, 0), QColor(0xFF, 0xFF, 0xFF));
        EXPECT_TRUE(QTest::qWaitFor([&form] { return form.btnSave->hasFocus(); }));
        EXPECT_EQ(form.sdSaveDialog.DefaultExt, u"");
        EXPECT_EQ(form.sdSaveDialog.FileName, u"");
        EXPECT_EQ(form.sdSaveDialog.Filter, u"");
        EXPECT_EQ(cursorDesktop.calls,
                  (std::vector<TCursor>{TCursor::crHourGlass, TCursor::crDefault}));
        ASSERT_EQ(boxes.size(), 1u);
        // The box came up after everything was restored.
        EXPECT_TRUE(boxes[0].state.AllEnabled());
        EXPECT_EQ(boxes[0].state.cursor, TCursor::crDefault);
        EXPECT_EQ(boxes[0].state.tag, 0);
        EXPECT_EQ(boxes[0].state.lastDrawn, 0);
    }

    void ExpectFailureReported() {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, u"Something went wrong.");
        EXPECT_EQ(boxes[0].style & 0xF0, MB_ICONERROR);
    }

    CursorDesktop cursorDesktop;
    std::vector<Box> boxes;

  private:
    QTemporaryDir folder_;
    StateBoxes stateBoxes_{*this};
    std::unique_ptr<ScopedMessageBoxBackend> boxScope_;
    DesktopBackend* previousDesktop_ = nullptr;
    TfrmMain* form_ = nullptr;
};

}  // namespace nyanso::uitest
