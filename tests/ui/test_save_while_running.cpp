// What happens while a save runs: the progress bar follows the generator, the menu and
// the swatches stay usable, and a quit request waits for the save and its message.

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "SaveFixture.h"
#include "platform/qt/QtWindows.h"

namespace nyanso::uitest {
namespace {

// Runs `handler` for every WM_PROGRESS that reaches the window, before the window
// handles it. With `dispatch`, the filter lets the window handle the message itself and
// calls `after` once it has.
class ProgressWatch : public QObject {
  public:
    ProgressWatch(TfrmMain& form, std::function<void(WPARAM)> before,
                  std::function<void()> after = nullptr)
        : form_(form), before_(std::move(before)), after_(std::move(after)) {
        form_.installEventFilter(this);
    }
    ~ProgressWatch() override {
        if (alive_) {
            form_.removeEventFilter(this);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &form_ || event->type() != TMessageEvent::EventType()) {
            return false;
        }
        const auto* message = static_cast<const TMessageEvent*>(event);
        if (message->Message() != WM_PROGRESS) {
            return false;
        }
        before_(message->WParam());
        if (!after_) {
            return false;
        }
        static_cast<QObject&>(form_).event(event);
        after_();
        return true;
    }

  private:
    TfrmMain& form_;
    QPointer<QObject> alive_{&form_};
    std::function<void(WPARAM)> before_;
    std::function<void()> after_;
};

// Answers every message box that comes up, as a user would with OK, and notes what it
// said and how things stood at that moment.
class BoxAnswerer {
  public:
    struct Seen {
        QString title;
        QString text;
        bool windowVisible;
        std::int32_t lastPosted;  // the generator's progress while the box is open
    };

    // `keepOpenTicks`: polls of 10 ms to leave an About box open before answering.
    BoxAnswerer(TfrmMain& form, int keepOpenTicks = 0) : form_(form), keepOpen_(keepOpenTicks) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    std::vector<Seen> seen;

  private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        if (box->windowTitle().startsWith(QStringLiteral("About")) && ticks_++ < keepOpen_) {
            return;
        }
        ticks_ = 0;
        seen.push_back({box->windowTitle(), box->text(), form_.isVisible(), LastPostedPercent});
        box->button(QMessageBox::Ok)->click();
    }

    TfrmMain& form_;
    int keepOpen_;
    int ticks_ = 0;
    QTimer timer_;
};

const QRegularExpression kDone(QStringLiteral("^Done! That took \\d+\\.\\d\\d second\\(s\\)\\.$"));

TEST_F(SaveTest, TheBarFollowsTheGeneratorOncePerPercentageAndIsEmptiedBeforeTheMessage) {
    TfrmMain& form = Form();
    SetSize(u"50", u"200");
    Choose(Folder() / "a.PNG");
    // Every change of the bar's picture, with the percentage it shows, in time order.
    std::vector<std::int32_t> drawn;
    qint64 key = form.ImageProgress->Picture().cacheKey();
    const auto look = [&] {
        if (form.ImageProgress->Picture().cacheKey() != key) {
            key = form.ImageProgress->Picture().cacheKey();
            drawn.push_back(form.ImageProgress->Tag);
        }
    };
    std::size_t barAtHalf = 0;
    ProgressWatch watch(
        form,
        [&](WPARAM percent) {
            look();
            if (percent == 51) {
                barAtHalf = static_cast<std::size_t>(form.ImageProgress->Tag);
            }
        },
        look);

    ClickSave();
    look();

    ASSERT_GE(drawn.size(), 4u);
    EXPECT_EQ(drawn.front(), 0);
    EXPECT_EQ(drawn.back(), 0);  // emptied after the save
    EXPECT_EQ(barAtHalf, 50u);   // the bar showed 50 % while the generator went on
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 100), 2);
    for (std::int32_t p = 1; p < 100; ++p) {
        EXPECT_LE(std::count(drawn.begin(), drawn.end(), p), 1) << p;
    }
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end() - 1));
    ExpectRestored();
}

struct QuitCase {
    std::string name;
    void (*request)(TfrmMain& form);
};

class QuitDuringASave : public SaveTest, public ::testing::WithParamInterface<QuitCase> {};

// As in the program: the application ends when its last window has closed.
TEST_P(QuitDuringASave, TheSaveEndsShowsItsMessageAndThenTheProgramEndsAndStoresSettings) {
    TfrmMain& form = Form();
    QtMessageBoxBackend realBoxes;
    ScopedMessageBoxBackend boxScope(&realBoxes);
    SetSize(u"300", u"200");
    const fs::path path = Folder() / "a.PNG";
    Choose(path);
    bool asked = false;
    ProgressWatch watch(form, [&](WPARAM percent) {
        if (percent >= 20 && !asked) {
            asked = true;
            GetParam().request(form);
            EXPECT_TRUE(form.isVisible());
        }
    });
    BoxAnswerer answerer(form);
    QTimer guard;  // a fault must not hang the tests
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(30000);
    QApplication::setQuitOnLastWindowClosed(true);
    QTimer::singleShot(0, form.btnSave, [&form] { form.btnSave->click(); });
    const int result = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(asked);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_TRUE(kDone.match(answerer.seen[0].text).hasMatch())
        << answerer.seen[0].text.toStdString();
    EXPECT_TRUE(answerer.seen[0].windowVisible);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Read(path), ExpectedFile(kFormatPng, 300, 200, 0xFF0000, 0x000000, true));

    Destroy();
    const std::string settings = Read(SettingsFile());
    EXPECT_NE(settings.find("Width=003300300030"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Height=003200300030"), std::string::npos) << settings;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, QuitDuringASave,
    ::testing::Values(
        QuitCase{"CtrlQ", [](TfrmMain& f) { QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier); }},
        QuitCase{"MenuQuit", [](TfrmMain& f) { f.mnuMainFileQuit->trigger(); }},
        QuitCase{"CloseWindow", [](TfrmMain& f) { f.close(); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveTest, AboutOpensDuringASaveAndTheGenerationWaitsForIt) {
    TfrmMain& form = Form();
    QtMessageBoxBackend realBoxes;
    ScopedMessageBoxBackend boxScope(&realBoxes);
    SetSize(u"100", u"400");
    Choose(Folder() / "a.PNG");
    std::int32_t postedAtAbout = -1;
    ProgressWatch watch(form, [&](WPARAM percent) {
        if (percent == 30 && postedAtAbout < 0) {
            postedAtAbout = LastPostedPercent;
            QTest::keyClick(&form, Qt::Key_F1);
        }
    });
    BoxAnswerer answerer(form, 10);
    ClickSave();

    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("About Vexa-Nyanso 1.50"));
    EXPECT_EQ(answerer.seen[0].lastPosted, postedAtAbout);  // no row was made meanwhile
    EXPECT_LT(answerer.seen[0].lastPosted, 100);
    EXPECT_TRUE(kDone.match(answerer.seen[1].text).hasMatch());
    EXPECT_EQ(answerer.seen[1].lastPosted, 100);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(SaveTest, ASwatchOpensTheColourDialogDuringASaveAndTheRunningSaveKeepsItsColours) {
    TfrmMain& form = Form();
    SetSize(u"40", u"300");
    const fs::path path = Folder() / "a.BMP";
    form.cbFormat->setCurrentIndex(kFormatBmp);
    Choose(path);
    dialogs.colorAccepts = true;
    dialogs.colorChosen = 0x00FF00;
    bool clicked = false;
    ProgressWatch watch(form, [&](WPARAM percent) {
        if (percent == 40 && !clicked) {
            clicked = true;
            QTest::mouseClick(form.ShapeEndColor, Qt::LeftButton);
        }
    });
    ClickSave();

    ASSERT_EQ(dialogs.colorRuns().size(), 1u);
    EXPECT_EQ(dialogs.colorRuns()[0].startColor, 0x000000);
    EXPECT_EQ(form.txtEndColor->Text(), u"#00FF00");
    EXPECT_EQ(form.ShapeEndColor->BrushColor(), 0x00FF00);
    EXPECT_EQ(Read(path), ExpectedFile(kFormatBmp, 40, 300, 0xFF0000, 0x000000, true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style & 0xF0, MB_ICONINFORMATION);
}

}  // namespace
}  // namespace nyanso::uitest
