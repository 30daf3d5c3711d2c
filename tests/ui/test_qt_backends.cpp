// The Qt side of the platform seams: posted messages and their processing, the message
// box, the two dialogs, the desktop and the system colours.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/SysColors.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWindows.h"

namespace nyanso {
namespace {

// Answers the next modal dialog of type T as soon as it is up. Should none come within a
// few seconds, every modal widget is rejected, so that a fault cannot hang the tests.
template <typename T>
void AnswerModal(std::function<void(T&)> answer) {
    // Exercises the Qt side behind the Windows-style platform calls. PostMessageW and
    // ProcessMessages deliver queued events to widgets registered with RegisterWindow.
    // MessageBoxW, TSaveDialog and TColorDialog show Qt dialogs. QtDesktopBackend reports screen
    // size and sets the override cursor, and system colours are read from the application palette.
    // MessageBoxW and Execute block in their own event loops, so AnswerModal arms a polling timer
    // before the call, and it answers the dialog from inside that loop. Colours cross the seam
    // with red in the low byte, as the ToQColor and FromQColor checks show.
    auto* timer = new QTimer;
    // The timer lives on the heap because AnswerModal returns before the dialog opens; deleteLater
    // frees it once the loop runs again. The count is shared, so every run of the lambda sees the
    // same tries. 500 ticks of 10 ms give about five seconds.
    auto tries = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // qobject_cast gives null for no modal widget or one of another type, so polling simply
        // continues.
        if (auto* dialog = qobject_cast<T*>(modal)) {
            // Stopped before answering, so the handler cannot run again while the answer itself
            // opens or closes dialogs.
            timer->stop();
            timer->deleteLater();
            answer(*dialog);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog came up";
            // Rejecting a stray QDialog ends the blocking call so the test can fail instead of
            // waiting forever.
            if (auto* other = qobject_cast<QDialog*>(modal)) {
                other->reject();
            }
        }
    });
    timer->start();
}

// A window that posts itself a new message for each one it gets, up to a count.
class Chain : public QWidget {
  public:
    int received = 0;
    int limit = 5;
    // Registered in the initializer, so the handle is valid as soon as the widget exists; the
    // destructor unregisters it.
    HWND handle = RegisterWindow(this);
    ~Chain() override { UnregisterWindow(handle); }

  protected:
    bool event(QEvent* e) override {
        // Take yields the message only for a posted-message event; other events fall through to
        // QWidget.
        if (const TMessageEvent* message = TMessageEvent::Take(e)) {
            ++received;
            lastWParam = message->WParam();
            if (received < limit) {
                // Each message posts the next one with wParam + 1 until limit is reached. Starting
                // from 1, five messages arrive and the last carries 5.
                PostMessageW(handle, message->Message(), message->WParam() + 1, 0);
            }
            return true;
        }
        return QWidget::event(e);
    }

  public:
    WPARAM lastWParam = 0;
};

TEST(QtMessages, ProcessingHandlesMessagesPostedWhileItRuns) {
    Chain chain;
    ASSERT_TRUE(PostMessageW(chain.handle, 0x0401, 1, 0));
    EXPECT_EQ(chain.received, 0);  // posted, not sent
    // A single ProcessMessages call must also deliver the posts made by the handlers while it
    // runs.
    ProcessMessages();
    EXPECT_EQ(chain.received, 5);
    EXPECT_EQ(chain.lastWParam, 5u);
}

TEST(QtMessages, NestedProcessingInsideAHandlerReturns) {
    class Nested : public Chain {
      protected:
        bool event(QEvent* e) override {
            // Handling the first message runs ProcessMessages again, which delivers the second
            // message inside the first handler. Both calls must return with exactly two received.
            if (TMessageEvent::Take(e) != nullptr) {
                ++received;
                ProcessMessages();  // as a progress handler does
                return true;
            }
            return QWidget::event(e);
        }
    } nested;
    PostMessageW(nested.handle, 0x0401, 0, 0);
    PostMessageW(nested.handle, 0x0401, 0, 0);
    ProcessMessages();
    EXPECT_EQ(nested.received, 2);
}

TEST(QtMessageBox, ShowsTheTextCaptionIconAndOneOkButtonOverTheOwner) {
    QWidget owner;
    // The owner is registered so MessageBoxW can be given its handle and parent the box to it.
    const HWND handle = RegisterWindow(&owner);
    owner.show();
    bool seen = false;
    AnswerModal<QMessageBox>([&](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.text(), QStringLiteral("Något gick snett."));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Fel"));
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box.parentWidget(), &owner);
        box.button(QMessageBox::Ok)->click();
    });
    // Blocks until the Ok button is clicked by the answer armed above. MB_OK | MB_ICONERROR must
    // come out as a Critical box with exactly one Ok button.
    MessageBoxW(handle, u"Något gick snett.", u"Fel", MB_OK | MB_ICONERROR);
    EXPECT_TRUE(seen);
    UnregisterWindow(handle);
}

TEST(QtDialogs, SaveDialogCarriesTitleFilterSuffixAndAsksBeforeReplacing) {
    TSaveDialog dialog;
    dialog.Title = u"Browse";
    dialog.DefaultExt = u"PNG";
    // The text before the bar becomes the Qt name filter.
    dialog.Filter = u"PNG Files (*.PNG)|*.PNG";
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("picture"));
    AnswerModal<QFileDialog>([&](QFileDialog& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Browse"));
        EXPECT_EQ(box.nameFilters(), QStringList{QStringLiteral("PNG Files (*.PNG)")});
        EXPECT_EQ(box.defaultSuffix(), QStringLiteral("PNG"));
        EXPECT_EQ(box.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(box.testOption(QFileDialog::DontConfirmOverwrite));
        box.selectFile(chosen);
        // Accepting with "picture" selected must give the chosen name with ".PNG" appended from
        // DefaultExt.
        static_cast<QDialog&>(box).accept();  // the file dialog's own accept is protected
    });
    // Owner handle 0: the dialog runs without a registered parent.
    ASSERT_TRUE(dialog.Execute(0));
    EXPECT_EQ(QString::fromStdU16String(dialog.FileName), chosen + QStringLiteral(".PNG"));
}

TEST(QtDialogs, ChoosingAnExistingFileAsksBeforeReplacingIt) {
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("old.PNG"));
    QFile(existing).open(QIODevice::WriteOnly);
    TSaveDialog dialog;
    dialog.DefaultExt = u"PNG";
    bool asked = false;
    AnswerModal<QFileDialog>([&](QFileDialog& box) {
        // Armed before accept, because accepting an existing file opens the replace question as a
        // second modal inside the file dialog's loop.
        AnswerModal<QMessageBox>([&](QMessageBox& question) {
            asked = true;
            question.button(QMessageBox::Yes)->click();
        });
        box.selectFile(existing);
        static_cast<QDialog&>(box).accept();
    });
    ASSERT_TRUE(dialog.Execute(0));
    EXPECT_TRUE(asked);
    // Answering Yes keeps the chosen path unchanged.
    EXPECT_EQ(QString::fromStdU16String(dialog.FileName), existing);
}

TEST(QtDialogs, CancelledSaveDialogKeepsTheFileName) {
    TSaveDialog dialog;
    dialog.FileName = u"";
    AnswerModal<QFileDialog>([](QFileDialog& box) { box.reject(); });
    EXPECT_FALSE(dialog.Execute(0));
    // A rejected dialog returns false and leaves FileName as it was.
    EXPECT_EQ(dialog.FileName, u"");
}

TEST(QtDialogs, ColourDialogStartsAtTheColourAndAnswersTheChoice) {
    TColorDialog dialog;
    dialog.Color = 0x563412;
    AnswerModal<QColorDialog>([](QColorDialog& box) {
        // 0x563412 with red in the low byte opens as 0x12, 0x34, 0x56, and the chosen 0xAB, 0xCD,
        // 0xEF is stored back as 0xEFCDAB.
        EXPECT_EQ(box.currentColor(), QColor(0x12, 0x34, 0x56));
        box.setCurrentColor(QColor(0xAB, 0xCD, 0xEF));
        box.accept();
    });
    ASSERT_TRUE(dialog.Execute(0));
    EXPECT_EQ(dialog.Color, 0xEFCDAB);

    AnswerModal<QColorDialog>([](QColorDialog& box) {
        box.setCurrentColor(QColor(Qt::red));
        box.reject();
    });
    // A rejected dialog keeps the earlier colour even though red was picked in it.
    EXPECT_FALSE(dialog.Execute(0));
    EXPECT_EQ(dialog.Color, 0xEFCDAB);
}

TEST(QtDesktop, ScreenSizeIsThePrimaryScreenAsThePlatformReportsIt) {
    const std::optional<TScreenReading> reading = ReadPrimaryScreen();
    ASSERT_TRUE(reading.has_value());
    ASSERT_FALSE(reading->nativeSize.isEmpty());
    QtDesktopBackend desktop;
    EXPECT_EQ(desktop.ScreenWidth(), reading->nativeSize.width());
    EXPECT_EQ(desktop.ScreenHeight(), reading->nativeSize.height());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The reported width also agrees within 1 pixel with the logical width times the device pixel
    // ratio.
    EXPECT_NEAR(desktop.ScreenWidth(), screen->geometry().width() * screen->devicePixelRatio(), 1);
}

struct ScaledScreenCase {
    std::string name;
    QSize pixels;
    int percent;
};

class ScaledScreen : public ::testing::TestWithParam<ScaledScreenCase> {};

// Qt gives the screen's size in logical pixels, rounded, and the scale as the device
// pixel ratio; the platform knows the size in device pixels.
TEST_P(ScaledScreen, SizeIsTheScreensOwnPixelsAtEveryScale) {
    const QSize pixels = GetParam().pixels;
    const qreal ratio = GetParam().percent / 100.0;
    // The reading holds the logical size (pixels / ratio, rounded by QSize), the ratio, and the
    // native size. At 1.75, 1366 becomes 780.57 → 781, and 781 × 1.75 = 1366.75 would round back
    // to 1367, so the exact width needs the native size.
    const TScreenReading reading{pixels * (1.0 / ratio), ratio, pixels};
    QtDesktopBackend desktop([reading] { return std::optional<TScreenReading>(reading); });
    EXPECT_EQ(desktop.ScreenWidth(), pixels.width());
    EXPECT_EQ(desktop.ScreenHeight(), pixels.height());
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledScreen,
                         ::testing::Values(ScaledScreenCase{"Wide100", {1366, 768}, 100},
                                           ScaledScreenCase{"Wide125", {1366, 768}, 125},
                                           ScaledScreenCase{"Wide150", {1366, 768}, 150},
                                           ScaledScreenCase{"Wide175", {1366, 768}, 175},
                                           ScaledScreenCase{"Wide200", {1366, 768}, 200},
                                           ScaledScreenCase{"Square100", {1280, 1024}, 100},
                                           ScaledScreenCase{"Square125", {1280, 1024}, 125},
                                           ScaledScreenCase{"Square150", {1280, 1024}, 150},
                                           ScaledScreenCase{"Square175", {1280, 1024}, 175},
                                           ScaledScreenCase{"Square200", {1280, 1024}, 200}),
                         [](const auto& info) { return info.param.name; });

TEST(QtDesktop, WithoutThePlatformsSizeTheLogicalSizeIsScaledBack) {
    const TScreenReading reading{{1280, 720}, 1.5, {}};
    // With no native size, the logical size is multiplied back: 1280 × 1.5 = 1920 and 720 × 1.5 =
    // 1080.
    EXPECT_EQ(DevicePixelSize(reading), QSize(1920, 1080));
}

TEST(QtDesktop, WithoutAScreenTheSizeIsZero) {
    // A reader that finds no screen gives a size of 0 × 0.
    QtDesktopBackend desktop([] { return std::optional<TScreenReading>(); });
    EXPECT_EQ(desktop.ScreenWidth(), 0);
    EXPECT_EQ(desktop.ScreenHeight(), 0);
}

TEST(QtDesktop, BusyCursorOverridesTheApplicationAndIsRestoredOnce) {
    QtDesktopBackend desktop;
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    desktop.SetScreenCursor(TCursor::crHourGlass);
    // Qt's override cursors stack, so a single crDefault must leave none. That holds only if the
    // repeated busy call did not push a second one; a crDefault with none set changes nothing.
    desktop.SetScreenCursor(TCursor::crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    desktop.SetScreenCursor(TCursor::crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    desktop.SetScreenCursor(TCursor::crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtSysColors, ButtonFaceComesFromThePalette) {
    // After installation, clBtnFace and GetSysColor both follow the palette's Button colour.
    InstallQtSysColors();
    const QColor button = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(ToQColor(clBtnFace), button);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), static_cast<std::uint32_t>(FromQColor(button)));
}

TEST(QtColors, ChannelsGoToTheirPlaces) {
    // The low byte goes to red and the third byte to blue; FromQColor reverses this.
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}

}  // namespace
}  // namespace nyanso
