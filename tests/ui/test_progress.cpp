// The progress bar, driven by WM_PROGRESS posted to the window: its length, its text,
// and which draws are skipped.

#include "WindowFixture.h"
#include "platform/qt/QtWindows.h"
#include "toolz/FormToolz.h"

namespace nyanso::uitest {
namespace {

const QColor kBar(0x99, 0xFF, 0x99);
const QColor kBackground(0xFF, 0xFF, 0xFF);  // a button face of 240 lightened by 15

// Bar pixels counted along the top row, where the text never reaches.
int BarLength(const QImage& picture) {
    int length = 0;
    while (length < picture.width() && picture.pixelColor(length, 0) == kBar) {
        ++length;
    }
    return length;
}

// The box around pixels that are neither bar nor background: the text.
QRect TextBox(const QImage& picture) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c != kBar && c != kBackground) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

class Progress : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form_ = &Open();
    }
    void Send(WPARAM percent, LPARAM lParam = 0) {
        ASSERT_TRUE(PostMessageW(form_->Handle(), WM_PROGRESS, percent, lParam));
        PumpMessages();
    }
    const QImage& Picture() const { return form_->ImageProgress->Picture(); }
    qint64 PictureKey() const { return Picture().cacheKey(); }
    TfrmMain* form_ = nullptr;
};

TEST_F(Progress, TheWindowStartsWithAnEmptyBar) {
    ASSERT_EQ(Picture().size(), QSize(198, 24));
    EXPECT_EQ(BarLength(Picture()), 0);
    EXPECT_TRUE(TextBox(Picture()).isNull());
    EXPECT_EQ(Picture().pixelColor(100, 12), kBackground);
}

struct LengthCase {
    std::string name;
    int percent;
    int length;
};

class BarLengthAt : public Progress, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(BarLengthAt, MatchesThePercentageOfTheWidth) {
    Send(static_cast<WPARAM>(GetParam().percent));
    EXPECT_EQ(form_->ImageProgress->Tag, GetParam().percent);
    EXPECT_EQ(LastDrawnPercent, GetParam().percent);
    EXPECT_EQ(BarLength(Picture()), GetParam().length);
    EXPECT_EQ(Picture().pixelColor(0, 23) == kBar, GetParam().length > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, BarLengthAt,
    ::testing::Values(LengthCase{"OnePercent", 1, 2}, LengthCase{"Quarter", 25, 50},
                      LengthCase{"Half", 50, 99}, LengthCase{"ThreeQuartersRoundsToEven", 75, 148},
                      LengthCase{"NinetyNine", 99, 196}, LengthCase{"Full", 100, 198}),
    [](const auto& info) { return info.param.name; });

TEST_F(Progress, TheTextIsWrittenInDarkGreenRoundTheCentre) {
    Send(42);
    const QRect box = TextBox(Picture());
    ASSERT_FALSE(box.isNull());
    EXPECT_LE(std::abs((box.left() + box.right()) / 2 - 99), 3);
    EXPECT_LE(std::abs((box.top() + box.bottom()) / 2 - 12), 4);
    EXPECT_GT(box.width(), 20);  // "42 %" in a 13-pixel face
    bool darkGreen = false;
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            darkGreen = darkGreen || Picture().pixelColor(x, y) == QColor(0x00, 0x66, 0x00);
        }
    }
    EXPECT_TRUE(darkGreen);
}

TEST_F(Progress, OutsideZeroToHundredOnlyTheBackgroundIsDrawnAndRemembered) {
    for (const int percent : {101, -1}) {
        Send(static_cast<WPARAM>(percent));
        EXPECT_EQ(LastDrawnPercent, percent);
        EXPECT_EQ(BarLength(Picture()), 0);
        EXPECT_TRUE(TextBox(Picture()).isNull());
        const qint64 key = PictureKey();
        Send(static_cast<WPARAM>(percent));  // the same again: skipped
        EXPECT_EQ(PictureKey(), key);
    }
}

TEST_F(Progress, ARepeatIsSkippedExceptZeroAndHundred) {
    Send(37);
    qint64 key = PictureKey();
    Send(37);
    EXPECT_EQ(PictureKey(), key);
    Send(38);
    EXPECT_NE(PictureKey(), key);
    key = PictureKey();
    Send(37);
    EXPECT_NE(PictureKey(), key);
    EXPECT_EQ(BarLength(Picture()), 73);

    for (const int percent : {100, 0}) {
        Send(static_cast<WPARAM>(percent));
        key = PictureKey();
        Send(static_cast<WPARAM>(percent));
        EXPECT_NE(PictureKey(), key) << percent;
    }
    EXPECT_EQ(BarLength(Picture()), 0);
}

TEST_F(Progress, AMessageWithASecondParameterIsIgnored) {
    Send(20);
    const qint64 key = PictureKey();
    Send(50, 1);
    EXPECT_EQ(form_->ImageProgress->Tag, 20);
    EXPECT_EQ(PictureKey(), key);
    EXPECT_EQ(LastDrawnPercent, 20);
}

TEST_F(Progress, ANarrowControlIsNeverDrawn) {
    Send(10);
    form_->ImageProgress->resize(99, 24);
    const qint64 key = PictureKey();
    Send(60);
    EXPECT_EQ(form_->ImageProgress->Tag, 60);
    EXPECT_EQ(PictureKey(), key);
    EXPECT_EQ(LastDrawnPercent, 10);
}

TEST_F(Progress, TheBackgroundFollowsTheButtonFace) {
    SetSysColorSource(
        [](int index) -> std::uint32_t { return index == COLOR_BTNFACE ? 0x204060 : 0; });
    Send(0);
    EXPECT_EQ(Picture().pixelColor(150, 5), QColor(0x6F, 0x4F, 0x2F));
}

TEST_F(Progress, PostsWaitingInTheQueueAreAllHandledInOrder) {
    for (const WPARAM percent : {5, 6, 7}) {
        ASSERT_TRUE(PostMessageW(form_->Handle(), WM_PROGRESS, percent, 0));
    }
    EXPECT_EQ(form_->ImageProgress->Tag, 0);
    PumpMessages();
    EXPECT_EQ(form_->ImageProgress->Tag, 7);
    EXPECT_EQ(BarLength(Picture()), 14);
}

TEST_F(Progress, ThePictureIsShownOnTheWindow) {
    form_->show();
    Send(50);
    const QImage shown = form_->ImageProgress->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), kBar);
    EXPECT_EQ(shown.pixelColor(98, 0), kBar);
    EXPECT_EQ(shown.pixelColor(99, 0), kBackground);
}

TEST(ProgressPosts, AWindowThatIsGoneTakesNoMessages) {
    HWND handle = 0;
    {
        QWidget widget;
        handle = RegisterWindow(&widget);
        EXPECT_TRUE(PostMessageW(handle, WM_PROGRESS, 1, 0));
        PumpMessages();
    }
    EXPECT_FALSE(PostMessageW(handle, WM_PROGRESS, 1, 0));
    UnregisterWindow(handle);
    EXPECT_FALSE(PostMessageW(0, WM_PROGRESS, 1, 0));
}

}  // namespace
}  // namespace nyanso::uitest
