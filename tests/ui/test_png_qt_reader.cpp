// The PNG writer's files read by an independent decoder, Qt's own PNG reader: every pixel
// of the round-trip images must come back as the generator made it.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <string>
#include <vector>

#include "imagefiles/PngWriter.h"
#include "tests/support/MemorySink.h"
#include "tests/support/PngRoundTrip.h"

namespace nyanso {
namespace {

using testing::PngRoundTripCase;

// Runs over the shared PNG round-trip cases.
class PngQtReaderTest : public ::testing::TestWithParam<PngRoundTripCase> {};

TEST_P(PngQtReaderTest, QtReadsBackTheSamePixels) {
    const PngRoundTripCase& c = GetParam();
    // The case's bitmap is written into memory as PNG and decoded again by Qt, with the "png"
    // format forced on the reader.
    const auto bitmap = testing::RoundTripBitmap(c);
    testing::MemorySink sink;
    WritePng(sink, *bitmap, c.width, c.height);

    // The sink's bytes are copied into a QByteArray, with the size cast to Qt's qsizetype.
    QByteArray file(reinterpret_cast<const char*>(sink.bytes.data()),
                    static_cast<qsizetype>(sink.bytes.size()));
    QBuffer buffer(&file);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QImageReader reader(&buffer, "png");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(read.width(), c.width);
    EXPECT_EQ(read.height(), c.height);
    // Converting to RGB888 puts every decoded image, whatever format Qt picked, into packed red,
    // green, blue bytes.
    const QImage image = read.convertToFormat(QImage::Format_RGB888);
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* row = image.constScanLine(y);
        // Only 3 * width bytes are taken per row, because QImage scanlines are padded to 4-byte
        // boundaries.
        rgb.insert(rgb.end(), row, row + 3 * image.width());
    }
    EXPECT_EQ(rgb, testing::RgbOf(*bitmap));
}

// The case names become the test suffixes.
INSTANTIATE_TEST_SUITE_P(Sizes, PngQtReaderTest, ::testing::ValuesIn(testing::PngRoundTripCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nyanso
