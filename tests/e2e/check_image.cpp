// Checks a saved image: nyanso_check_image FILE WIDTH HEIGHT #START #END HORIZONTAL(0|1).
// Reads the file with Qt's image readers, not ours, and compares its size and every pixel
// with the gradient the generator makes. Exit 0 when all match, 1 otherwise.

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "platform/TextConvert.h"
#include "toolz/FormToolz.h"

int main(int argc, char** argv) {
    using namespace nyanso;
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT #START #END HORIZONTAL\n", argv[0]);
        return 2;
    }
    QImageReader::setAllocationLimit(0);  // an 8192 x 8192 image is larger than the default
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB888);
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const TColor start = HexToColor(FromUtf8(argv[4]));
    const TColor end = HexToColor(FromUtf8(argv[5]));
    const bool horizontal = std::atoi(argv[6]) != 0;
    if (image.isNull()) {
        std::fprintf(stderr, "%s: not an image Qt can read (%s)\n", argv[1],
                     reader.errorString().toLocal8Bit().constData());
        return 1;
    }
    if (image.width() != width || image.height() != height) {
        std::fprintf(stderr, "%s: %d x %d, expected %d x %d\n", argv[1], image.width(),
                     image.height(), width, height);
        return 1;
    }
    const auto expected = CreateGradientBitmap(0, width, height, start, end, horizontal);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* want = expected->ScanLine(y);   // blue, green, red
        const std::uint8_t* seen = image.constScanLine(y);  // red, green, blue
        for (int x = 0; x < width; ++x, want += 3, seen += 3) {
            if (seen[0] != want[2] || seen[1] != want[1] || seen[2] != want[0]) {
                std::fprintf(stderr, "%s: pixel (%d, %d) is %d,%d,%d, expected %d,%d,%d\n", argv[1],
                             x, y, seen[0], seen[1], seen[2], want[2], want[1], want[0]);
                return 1;
            }
        }
    }
    std::printf("%s: %d x %d, every pixel as generated\n", argv[1], width, height);
    return 0;
}
