// Checks a saved image: nyanso_check_image FILE WIDTH HEIGHT #START #END HORIZONTAL(0|1).
// Reads the file with Qt's image readers, not ours, and compares its size and every pixel
// with the gradient the generator makes. Exit 0 when all match, 1 otherwise.

#include <QImage>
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
    const QImage image(QString::fromLocal8Bit(argv[1]));
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const TColor start = HexToColor(FromUtf8(argv[4]));
    const TColor end = HexToColor(FromUtf8(argv[5]));
    const bool horizontal = std::atoi(argv[6]) != 0;
    if (image.isNull()) {
        std::fprintf(stderr, "%s: not an image Qt can read\n", argv[1]);
        return 1;
    }
    if (image.width() != width || image.height() != height) {
        std::fprintf(stderr, "%s: %d x %d, expected %d x %d\n", argv[1], image.width(),
                     image.height(), width, height);
        return 1;
    }
    const auto expected = CreateGradientBitmap(0, width, height, start, end, horizontal);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = expected->ScanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb seen = image.pixel(x, y);
            const int b = row[3 * x], g = row[3 * x + 1], r = row[3 * x + 2];
            if (qRed(seen) != r || qGreen(seen) != g || qBlue(seen) != b) {
                std::fprintf(stderr, "%s: pixel (%d, %d) is %d,%d,%d, expected %d,%d,%d\n", argv[1],
                             x, y, qRed(seen), qGreen(seen), qBlue(seen), r, g, b);
                return 1;
            }
        }
    }
    std::printf("%s: %d x %d, every pixel as generated\n", argv[1], width, height);
    return 0;
}
