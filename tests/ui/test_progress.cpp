// The progress bar, driven by WM_PROGRESS posted to the window: its length, its text,
// and which draws are skipped.

#include "WindowFixture.h"
#include "platform/qt/QtWindows.h"
#include "toolz/FormToolz.h"
#include "toolz/ProgressRules.h"
#include "ui/ProgressPicture.h"

namespace nyanso::uitest {
namespace {

// Checks the main window's progress picture by posting WM_PROGRESS to the window and then reading
// pixels of the resulting QImage. The bar is measured along the top row. The text is found as
// every pixel that is neither bar green nor white background. A skipped draw shows up as an
// unchanged QImage::cacheKey. The Progress fixture opens the form for each test, and Send posts
// and then pumps, so every check sees a message that has already been handled. The
// ProgressPictureAt cases call ProgressPicture directly at several device pixel ratios, to show
// that the text is set at the scaled size rather than resampled.
const QColor kBar(0x99, 0xFF, 0x99);
const QColor kBackground(0xFF, 0xFF, 0xFF);  // a button face of 240 lightened by 15

// Bar pixels counted along the top row, where the text never reaches.
int BarLength(const QImage& picture) {
    int length = 0;
    // Stops at the first pixel that is not bar green, so a half bar covering x = 0..98 gives 99
    // and an empty bar gives 0. The width test keeps a full bar from reading past the last column.
    while (length < picture.width() && picture.pixelColor(length, 0) == kBar) {
        ++length;
    }
    return length;
}

// The box around pixels that are neither bar nor background: the text.
QRect TextBox(const QImage& picture) {
    // A default QRect is null, and uniting a null rect with a 1×1 rect gives that rect, so the box
    // grows only from text pixels and stays null when there are none.
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Antialiased edges are blends of the text with bar or background, so they count as
            // text too.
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
        // Every helper below goes through the window whose address is kept here.
        form_ = &Open();
    }
    void Send(WPARAM percent, LPARAM lParam = 0) {
        // A failing ASSERT here leaves only Send, not the test. The post is only queued, so the
        // picture changes only after PumpMessages.
        ASSERT_TRUE(PostMessageW(form_->Handle(), WM_PROGRESS, percent, lParam));
        PumpMessages();
    }
    const QImage& Picture() const { return form_->ImageProgress->Picture(); }
    // The key changes whenever the picture is drawn again, so an equal key after a second message
    // means that draw was skipped.
    qint64 PictureKey() const { return Picture().cacheKey(); }
    TfrmMain* form_ = nullptr;
};

TEST_F(Progress, TheWindowStartsWithAnEmptyBar) {
    ASSERT_EQ(Picture().size(), QSize(198, 24));
    EXPECT_EQ(BarLength(Picture()), 0);
    EXPECT_TRUE(TextBox(Picture()).isNull());
    // The centre of the 198×24 picture is plain background because no text is drawn at 0 %.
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
    // Tag holds the last percent received and LastDrawnPercent the last one drawn; here both agree
    // because every case is a fresh, in-range value.
    EXPECT_EQ(LastDrawnPercent, GetParam().percent);
    EXPECT_EQ(BarLength(Picture()), GetParam().length);
    // The bottom-left pixel shows the bar fills the full height whenever it has any length.
    EXPECT_EQ(Picture().pixelColor(0, 23) == kBar, GetParam().length > 0);
}

// The lengths follow percent × 198 / 100 rounded half to even: 1 % gives 1.98 → 2, 50 % gives 99,
// and 75 % gives 148.5 → 148.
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
    // The middle of the text box must lie within 3 pixels of column 99 and within 4 pixels of row
    // 12.
    EXPECT_LE(std::abs((box.left() + box.right()) / 2 - 99), 3);
    EXPECT_LE(std::abs((box.top() + box.bottom()) / 2 - 12), 4);
    EXPECT_GT(box.width(), 20);  // "42 %" in a 13-pixel face
    bool darkGreen = false;
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            // At least one pixel must be the full dark green, not just an antialiased blend.
            darkGreen = darkGreen || Picture().pixelColor(x, y) == QColor(0x00, 0x66, 0x00);
        }
    }
    EXPECT_TRUE(darkGreen);
}

// -1 travels through WPARAM and comes back as -1. Even a background-only draw is remembered in
// LastDrawnPercent, which is why the identical repeat that follows is skipped.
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

// 37 repeated is skipped, but 37 after 38 is drawn again, because only the last drawn value is
// compared. 37 % of 198 is 73.26, which gives 73 pixels.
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

    // 0 and 100 are drawn again even when repeated. The loop ends on 0, so the bar is empty.
    for (const int percent : {100, 0}) {
        Send(static_cast<WPARAM>(percent));
        key = PictureKey();
        Send(static_cast<WPARAM>(percent));
        EXPECT_NE(PictureKey(), key) << percent;
    }
    EXPECT_EQ(BarLength(Picture()), 0);
}

// A nonzero lParam makes the whole message be ignored: tag, picture and LastDrawnPercent all keep
// the values from 20.
TEST_F(Progress, AMessageWithASecondParameterIsIgnored) {
    Send(20);
    const qint64 key = PictureKey();
    Send(50, 1);
    EXPECT_EQ(form_->ImageProgress->Tag, 20);
    EXPECT_EQ(PictureKey(), key);
    EXPECT_EQ(LastDrawnPercent, 20);
}

// At 99 pixels wide nothing is drawn: the tag moves to 60, but the picture and LastDrawnPercent
// stay at 10.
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
    // The face value keeps red in its low byte (0x60, 0x40, 0x20 for red, green, blue). Each
    // channel is lightened by 15, which gives 0x6F, 0x4F, 0x2F.
    SetSysColorSource(
        [](int index) -> std::uint32_t { return index == COLOR_BTNFACE ? 0x204060 : 0; });
    Send(0);
    EXPECT_EQ(Picture().pixelColor(150, 5), QColor(0x6F, 0x4F, 0x2F));
}

TEST_F(Progress, PostsWaitingInTheQueueAreAllHandledInOrder) {
    // All three posts wait in the queue, so the tag is still 0 until the pump. Afterwards it is 7,
    // and 7 % of 198 = 13.86 gives 14 pixels.
    for (const WPARAM percent : {5, 6, 7}) {
        ASSERT_TRUE(PostMessageW(form_->Handle(), WM_PROGRESS, percent, 0));
    }
    EXPECT_EQ(form_->ImageProgress->Tag, 0);
    PumpMessages();
    EXPECT_EQ(form_->ImageProgress->Tag, 7);
    EXPECT_EQ(BarLength(Picture()), 14);
}

TEST_F(Progress, ThePictureIsShownOnTheWindow) {
    // The window is shown so that grab renders it. At 50 % the bar ends after pixel 98 and pixel
    // 99 is background.
    form_->show();
    Send(50);
    const QImage shown = form_->ImageProgress->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), kBar);
    EXPECT_EQ(shown.pixelColor(98, 0), kBar);
    EXPECT_EQ(shown.pixelColor(99, 0), kBackground);
}

// ---- At other scales: drawn in device pixels ------------------------------------------------

// Whether a colour lies, within rounding, on the way from the dark green text to the
// colour under it: the text's own antialiased edge, not a colour of a resampled picture.
bool IsTextBlend(const QColor& c, const QColor& under) {
    const QColor text(0x00, 0x66, 0x00);
    // The text has no red, so a blend keeps (1 − t) of the under colour's red, and t comes back
    // from the red channel alone. For example, half-way over the bar the red is about 76, giving t
    // ≈ 0.5, and green must then be near 0.5 × 0x66 + 0.5 × 0xFF ≈ 178.
    const double t = 1.0 - static_cast<double>(c.red()) / under.red();
    const auto near = [t](int channel, int from, int to) {
        return std::abs(channel - (t * from + (1.0 - t) * to)) <= 3.0;
    };
    // t may stray 0.02 past 0 and 1 for rounding, and green and blue must both lie within 3 of the
    // same blend.
    return t >= -0.02 && t <= 1.02 && near(c.green(), text.green(), under.green()) &&
           near(c.blue(), text.blue(), under.blue());
}

struct ScaleCase {
    std::string name;
    qreal ratio;
};

class ProgressPictureAt : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ProgressPictureAt, HasTheDevicePixelsAndIsDrawnSharp) {
    const qreal ratio = GetParam().ratio;
    // A 198×24 picture at the given ratio, filled to 73 % over a white face.
    const QImage picture = ProgressPicture(198, 24, ratio, 73, 0xFFFFFF);
    // For example, 1.25 gives 247.5 → 248 by 30, and 1.75 gives 346.5 → 347 by 42.
    const QSize pixels(qRound(198 * ratio), qRound(24 * ratio));
    ASSERT_EQ(picture.size(), pixels);
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(BarLength(picture), ProgressBarLength(73, pixels.width()));

    const QRect box = TextBox(picture);
    ASSERT_FALSE(box.isNull());
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Pixels left of the bar's end lie over bar green; the others lie over background.
            const QColor under = x < BarLength(picture) ? kBar : kBackground;
            ASSERT_TRUE(IsTextBlend(c, under)) << x << "," << y << ": " << c.name().toStdString();
            // Counts pixels whose red is under a quarter of the colour beneath, meaning t is above
            // 0.75, so the box holds real ink and not only faint edges.
            ink += c.red() < under.red() / 4 ? 1 : 0;  // mostly text
        }
    }
    EXPECT_GT(ink, 0);
    // Centred by halves in the device pixels.
    EXPECT_LE(std::abs((box.left() + box.right()) / 2 - pixels.width() / 2), 3 * ratio);
    EXPECT_LE(std::abs((box.top() + box.bottom()) / 2 - pixels.height() / 2), 4 * ratio);

    // The text is set in a face of the scaled size, not enlarged from the 96-dpi picture.
    const QImage plain = ProgressPicture(198, 24, 1.0, 73, 0xFFFFFF);
    const QRect plainBox = TextBox(plain);
    // The box's height and width scale with the ratio within 2.5 and 3.5 pixels. The picture must
    // also differ from both nearest and smooth upscales of the 1.0 picture, which at ratio 1.0
    // would be the same size, so that case is skipped.
    EXPECT_NEAR(box.height(), plainBox.height() * ratio, 2.5);
    EXPECT_NEAR(box.width(), plainBox.width() * ratio, 3.5);
    if (ratio != 1.0) {
        EXPECT_NE(picture, plain.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        EXPECT_NE(picture, plain.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ProgressPictureAt,
                         ::testing::Values(ScaleCase{"Percent100", 1.0},
                                           ScaleCase{"Percent125", 1.25},
                                           ScaleCase{"Percent150", 1.5},
                                           ScaleCase{"Percent175", 1.75},
                                           ScaleCase{"Percent200", 2.0}),
                         [](const auto& info) { return info.param.name; });

// Also run on a screen scaled by QT_SCALE_FACTOR (see CMakeLists.txt): the window's bar
// has as many pixels as the control covers on the screen.
TEST_F(Progress, AtTheScreensScaleThePictureHasItsDevicePixels) {
    // Shown first so the control takes the screen's ratio, which is not 1 when a scale factor is
    // set.
    form_->show();
    const qreal ratio = form_->ImageProgress->devicePixelRatioF();
    Send(50);
    const QSize pixels(qRound(198 * ratio), qRound(24 * ratio));
    EXPECT_EQ(Picture().size(), pixels);
    EXPECT_EQ(Picture().devicePixelRatio(), ratio);
    EXPECT_EQ(BarLength(Picture()), ProgressBarLength(50, pixels.width()));
    const QImage shown = form_->ImageProgress->grab().toImage();
    // grab renders in device pixels, so the shown image has the picture's size and the same bar
    // length.
    ASSERT_EQ(shown.size(), pixels);
    EXPECT_EQ(BarLength(shown), ProgressBarLength(50, pixels.width()));
}

TEST(ProgressPosts, AWindowThatIsGoneTakesNoMessages) {
    HWND handle = 0;
    {
        QWidget widget;
        // The widget lives only inside this block, so the second post goes to a handle whose
        // widget has been destroyed.
        handle = RegisterWindow(&widget);
        EXPECT_TRUE(PostMessageW(handle, WM_PROGRESS, 1, 0));
        PumpMessages();
    }
    EXPECT_FALSE(PostMessageW(handle, WM_PROGRESS, 1, 0));
    UnregisterWindow(handle);
    // A null handle is refused as well.
    EXPECT_FALSE(PostMessageW(0, WM_PROGRESS, 1, 0));
}

}  // namespace
}  // namespace nyanso::uitest
