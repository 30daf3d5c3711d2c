// nyanso_save_memory: the memory the window's save takes, measured in a process of its
// own. It does what the save command does (generate the image, save it with
// WritePngFile or WriteBmpFile, release it) and prints the process's peak resident memory beside the
// size of the image.
//
//   nyanso_save_memory WIDTH HEIGHT png|bmp horizontal|vertical OUTPUT

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>

#include "imagefiles/BmpWriter.h"
#include "imagefiles/PngWriter.h"
#include "platform/Bitmap.h"
#include "platform/TextConvert.h"
#include "toolz/FormToolz.h"

namespace {

// A "Vm...:" line of /proc/self/status, in KiB; -1 when it cannot be read.
long StatusKib(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t keyLength = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, keyLength, key) == 0 && line.size() > keyLength &&
            line[keyLength] == ':') {
            return std::strtol(line.c_str() + keyLength + 1, nullptr, 10);
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fputs("usage: nyanso_save_memory WIDTH HEIGHT png|bmp horizontal|vertical OUTPUT\n",
                   stderr);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const bool png = std::strcmp(argv[3], "png") == 0;
    const bool horizontal = std::strcmp(argv[4], "vertical") != 0;
    const long startKib = StatusKib("VmRSS");
    std::size_t imageBytes = 0;
    try {
        auto bitmap = nyanso::CreateGradientBitmap(0, width, height, 0x00FF0000, 0, horizontal);
        imageBytes = bitmap->ImageSize();
        if (png) {
            nyanso::WritePngFile(nyanso::FromUtf8(argv[5]), *bitmap, width, height);
        } else {
            nyanso::WriteBmpFile(nyanso::FromUtf8(argv[5]), *bitmap);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nyanso_save_memory: %s\n", e.what());
        return 1;
    }
    const long peakKib = StatusKib("VmHWM");
    const double mib = 1024.0;
    // One line, in MiB: image, peak, peak at start, peak beyond the image.
    std::printf("image_mib=%.1f peak_mib=%.1f start_mib=%.1f beyond_image_mib=%.1f\n",
                static_cast<double>(imageBytes) / (mib * mib), static_cast<double>(peakKib) / mib,
                static_cast<double>(startKib) / mib,
                static_cast<double>(peakKib) / mib - static_cast<double>(imageBytes) / (mib * mib));
    return 0;
}
