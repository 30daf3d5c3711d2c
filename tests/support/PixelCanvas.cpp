/*
 * Implements the test canvas. Colours are resolved to plain values when they are set, LineTo plots
 * through ForEachLinePixel from the current position, and Pixel reads back what was stored.
 */
#include "tests/support/PixelCanvas.h"

#include "platform/LineRaster.h"
#include "platform/SysColors.h"

namespace nyanso {

namespace {

// A system colour reference becomes its current plain value.
std::int32_t Resolve(TColor color) {
    // A negative colour names a system colour by its low byte. It is resolved to GetSysColor's
    // value at the time of the call.
    if (color < 0) {
        return static_cast<std::int32_t>(GetSysColor(color & 0xFF) & 0xFFFFFF);
    }
    return color & 0xFFFFFF;
}

}  // namespace

TPixelCanvas::TPixelCanvas(int width, int height, TColor windowColor, TColor background)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      windowColor_(windowColor),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Resolve(background)) {}

void TPixelCanvas::SetPenColor(TColor color) {
    pen_ = Resolve(color);
}

void TPixelCanvas::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void TPixelCanvas::LineTo(int x, int y) {
    ForEachLinePixel(x_, y_, x, y, [this](int px, int py) {
        // Pixels outside the area are dropped. The pen still moves to the line's end, so clipped
        // lines chain like drawn ones.
        if (px >= 0 && py >= 0 && px < width_ && py < height_) {
            pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(px)] = pen_;
        }
    });
    x_ = x;
    y_ = y;
}

std::int32_t TPixelCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return -1;
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

}  // namespace nyanso
