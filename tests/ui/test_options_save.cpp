// Saves with the Options menu's choices: the file equals what nyanso-render writes for the
// same request, byte for byte; the options count as they are when Save is pressed; and the
// files (the renderer's 16-bit PNG too) read back through Qt's own image readers.

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <functional>

#include "SaveFixture.h"
#include "cli/Render.h"
#include "platform/qt/QtWindows.h"
#include "toolz/SmoothRows.h"
#include "toolz/Toolz.h"

namespace nyanso::uitest {
namespace {

// Runs the command-line renderer into a ByteSink that appends every written block in order, and
// returns the whole file as one string.
std::string RendererBytes(const GradientRequest& request) {
    struct : ByteSink {
        std::string bytes;
        void Write(const void* data, std::size_t size) override {
            bytes.append(static_cast<const char*>(data), size);
        }
    } sink;
    RenderGradient(request, sink, ProgressReport());
    return sink.bytes;
}

// The blend item is picked by the Blend value's integer (0 Srgb, 1 Linear, 2 Oklab). Dither is
// triggered only when it differs, because each trigger flips it.
void ChooseOptions(TfrmMain& form, Blend blend, bool dither) {
    TOptionsMenu& options = *form.Options;
    options.mnuOptionsBlendItems[static_cast<std::size_t>(blend)]->trigger();
    if (options.Dither() != dither) {
        options.mnuOptionsDither->trigger();
    }
}

struct SaveCase {
    const char* name;
    GradientRequest request;
};

class OptionsSaveTest : public SaveTest, public ::testing::WithParamInterface<SaveCase> {};

// The window is filled from the request, the way the user would fill it, and saved. It must report
// one success box and write exactly the bytes the renderer writes for the same request.
TEST_P(OptionsSaveTest, SavedFileEqualsTheRenderersBytes) {
    const GradientRequest& request = GetParam().request;
    TfrmMain& form = Form();
    SetSize(IntToText(request.width), IntToText(request.height));
    form.txtStartColor->SetText(ColorToHex(request.startColor));
    form.txtEndColor->SetText(ColorToHex(request.endColor));
    form.cbFormat->setCurrentIndex(request.format == ImageFormat::Png ? kFormatPng : kFormatBmp);
    form.cbHorizontal->setChecked(request.bands == Bands::Horizontal);
    ChooseOptions(form, request.blend, request.dither);
    const fs::path path = Folder() / (request.format == ImageFormat::Png ? "a.png" : "a.bmp");
    Choose(path);
    ClickSave();
    ASSERT_EQ(boxes.size(), 1u);
    // Masking with 0xF0 keeps only the icon bits of the box's style.
    EXPECT_EQ(boxes[0].style & 0xF0, MB_ICONINFORMATION);
    const std::string saved = Read(path);
    const std::string rendered = RendererBytes(request);
    // The sizes are compared first so that a length mismatch is reported plainly. The whole files
    // are then compared with EXPECT_TRUE, which keeps a failure from printing both byte strings.
    ASSERT_EQ(saved.size(), rendered.size());
    EXPECT_TRUE(saved == rendered);
}

// The first six fields come from the aggregate order; blend and dither are set afterwards.
GradientRequest Request(int width, int height, TColor start, TColor end, Bands bands,
                        ImageFormat format, Blend blend, bool dither) {
    GradientRequest request{width, height, start, end, bands, format};
    request.blend = blend;
    request.dither = dither;
    return request;
}

constexpr auto H = Bands::Horizontal;
constexpr auto V = Bands::Vertical;
constexpr auto Png = ImageFormat::Png;
constexpr auto Bmp = ImageFormat::Bmp;
// TColor keeps red in the low byte, so 0x0000FF is pure red.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kNavy = 0x402010;
constexpr TColor kDeep = 0x301808;

// Each blend is saved both with and without dither, across both formats and both band directions,
// at assorted sizes down to 1 x 1.
INSTANTIATE_TEST_SUITE_P(
    Combinations, OptionsSaveTest,
    ::testing::Values(
        SaveCase{"ClassicPng", Request(40, 30, kRed, kGreen, H, Png, Blend::Srgb, false)},
        SaveCase{"DitherSrgbPngHorizontal",
                 Request(70, 300, kNavy, kDeep, H, Png, Blend::Srgb, true)},
        SaveCase{"DitherSrgbBmpVertical",
                 Request(301, 20, kNavy, kDeep, V, Bmp, Blend::Srgb, true)},
        SaveCase{"LinearPngVertical", Request(257, 3, kRed, kGreen, V, Png, Blend::Linear, false)},
        SaveCase{"LinearDitherBmpHorizontal",
                 Request(33, 65, kRed, kGreen, H, Bmp, Blend::Linear, true)},
        SaveCase{"OklabPngHorizontal", Request(5, 129, kRed, kGreen, H, Png, Blend::Oklab, false)},
        SaveCase{"OklabBmpVertical", Request(101, 7, kNavy, kGreen, V, Bmp, Blend::Oklab, false)},
        SaveCase{"OklabDitherPngVertical",
                 Request(500, 40, kRed, kNavy, V, Png, Blend::Oklab, true)},
        SaveCase{"OklabDitherBmpOnePixel", Request(1, 1, kRed, kNavy, H, Bmp, Blend::Oklab, true)}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls `action` once, when the window gets its first progress message after 0.
class DuringSave : public QObject {
  public:
    // The filter is installed on the window for this object's lifetime. The test keeps it in its
    // own block so that later saves are not watched.
    DuringSave(TfrmMain& form, std::function<void()> action)
        : form_(form), action_(std::move(action)) {
        form_.installEventFilter(this);
    }
    ~DuringSave() override { form_.removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The action is checked first, so after it has run once, every later event passes through
        // untouched.
        if (watched == &form_ && event->type() == TMessageEvent::EventType() && action_) {
            const auto* message = static_cast<const TMessageEvent*>(event);
            if (message->Message() == WM_PROGRESS && message->WParam() > 0) {
                // std::exchange clears action_ before the call. A progress message that arrives
                // while the action runs therefore cannot start it a second time.
                std::exchange(action_, nullptr)();
            }
        }
        // Returns false, so the window still gets every message it watches.
        return false;
    }

  private:
    TfrmMain& form_;
    std::function<void()> action_;
};

// The options change while the first save runs. That file must still match the classic request,
// while dither now reads as on and the second save must match the Oklab-and-dither request.
TEST_F(OptionsSaveTest, OptionsChangedDuringASaveCountFromTheNextOne) {
    TfrmMain& form = Form();
    SetSize(u"64", u"200");
    const GradientRequest classic = Request(64, 200, 0xFF0000, 0, H, Png, Blend::Srgb, false);
    const GradientRequest smooth = Request(64, 200, 0xFF0000, 0, H, Png, Blend::Oklab, true);
    {
        DuringSave change(form, [&form] { ChooseOptions(form, Blend::Oklab, true); });
        Choose(Folder() / "first.png");
        ClickSave();
    }
    EXPECT_TRUE(form.Options->Dither());
    EXPECT_TRUE(Read(Folder() / "first.png") == RendererBytes(classic));
    // Clears the message boxes from the first save before the second one runs.
    boxes.clear();
    Choose(Folder() / "second.png");
    ClickSave();
    EXPECT_TRUE(Read(Folder() / "second.png") == RendererBytes(smooth));
}

// Qt's readers, which share nothing with our writers, see the pixels of the rows.
TEST_F(OptionsSaveTest, SavedDitheredFileReadsBackThroughQt) {
    // Both files use the same window settings: 50 x 40, vertical bands, Oklab and dither. Each
    // file is read back by Qt and compared pixel by pixel with the rows SmoothRows generates.
    TfrmMain& form = Form();
    SetSize(u"50", u"40");
    form.cbHorizontal->setChecked(false);
    ChooseOptions(form, Blend::Oklab, true);
    for (const char* name : {"b.png", "b.bmp"}) {
        // name[2] is 'p' in "b.png" and 'b' in "b.bmp", which picks the list item for that format.
        form.cbFormat->setCurrentIndex(name[2] == 'p' ? kFormatPng : kFormatBmp);
        Choose(Folder() / name);
        ClickSave();
        QImageReader reader(QString::fromStdString((Folder() / name).string()));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << name << " " << reader.errorString().toStdString();
        // A request matching the window's settings, used only to generate the expected rows.
        const GradientRequest request = Request(50, 40, 0xFF0000, 0, V, Png, Blend::Oklab, true);
        const SmoothRows rows(request);
        std::vector<std::uint8_t> row(rows.RowBytes());
        for (int y = 0; y < 40; ++y) {
            rows.FillRow(y, row.data());
            for (int x = 0; x < 50; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // The generated rows hold 3 bytes per pixel in the order blue, green, red.
                ASSERT_EQ(qBlue(pixel), row[3 * x]) << name << " " << x << "," << y;
                ASSERT_EQ(qGreen(pixel), row[3 * x + 1]) << name << " " << x << "," << y;
                ASSERT_EQ(qRed(pixel), row[3 * x + 2]) << name << " " << x << "," << y;
            }
        }
    }
}

// A 16-bit Oklab PNG from the renderer, in both band directions, decoded from memory by Qt.
TEST(RendererSixteenBitPng, ReadsBackThroughQtWithEverySample) {
    for (const Bands bands : {Bands::Horizontal, Bands::Vertical}) {
        GradientRequest request{300, 200, 0x0000FF, 0x00FF00, bands, ImageFormat::Png};
        request.blend = Blend::Oklab;
        request.depth = 16;
        QByteArray bytes = QByteArray::fromStdString(RendererBytes(request));
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "png");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.depth(), 64);  // 16 bits per sample kept, not cut to 8
        const SmoothRows rows(request);
        std::vector<std::uint8_t> row(rows.RowBytes());
        for (int y = 0; y < 200; ++y) {
            rows.FillRow(y, row.data());
            for (int x = 0; x < 300; ++x) {
                const QRgba64 pixel = image.pixelColor(x, y).rgba64();
                // At 16 bits each pixel takes 6 bytes: red, green and blue as pairs with the high
                // byte first.
                const std::uint8_t* p = &row[6 * x];
                // The two bytes are joined high byte first, so 0x12 and 0x34 give 0x1234, which is
                // compared with Qt's 16-bit red.
                ASSERT_EQ(pixel.red(), (p[0] << 8) | p[1]) << x << "," << y;
                ASSERT_EQ(pixel.green(), (p[2] << 8) | p[3]) << x << "," << y;
                ASSERT_EQ(pixel.blue(), (p[4] << 8) | p[5]) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace nyanso::uitest
