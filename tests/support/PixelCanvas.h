#pragma once

// A canvas over a plain buffer of colour values, one per pixel, rows from the top.
// Pixels outside the buffer are not drawn. The tests draw the window's decoration into it
// to look at every pixel without a display.

#include <cstdint>
#include <vector>

#include "platform/Canvas.h"

namespace nyanso {

class TPixelCanvas : public TWindowCanvas {
  public:
    // A width x height area filled with `background`; `windowColor` is what the drawing
    // routines take as the window's colour.
    TPixelCanvas(int width, int height, TColor windowColor, TColor background);

    void SetPenColor(TColor color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    int ClientWidth() const override { return width_; }
    int ClientHeight() const override { return height_; }
    TColor WindowColor() const override { return windowColor_; }

    // The plain colour (0x00BBGGRR) at (x, y); -1 outside the area.
    std::int32_t Pixel(int x, int y) const;

  private:
    int width_;
    int height_;
    TColor windowColor_;
    TColor pen_ = 0;
    int x_ = 0;
    int y_ = 0;
    std::vector<std::int32_t> pixels_;
};

}  // namespace nyanso
