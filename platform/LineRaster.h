#pragma once

// The pixels of a one-pixel line from a start point up to, but not including, the end
// point (Bresenham). Every canvas draws its lines through this, so they all cover the
// same pixels.

#include <functional>

namespace nyanso {

void ForEachLinePixel(int x0, int y0, int x1, int y1, const std::function<void(int, int)>& plot);

}  // namespace nyanso
