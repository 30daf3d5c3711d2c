/*
 * Bresenham's error term moves each step one pixel in x, in y or both.
 */
#include "platform/LineRaster.h"

#include <cstdlib>

namespace nyanso {

void ForEachLinePixel(int x0, int y0, int x1, int y1, const std::function<void(int, int)>& plot) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    // Equal endpoints plot nothing; (0,0) to (2,1) plots (0,0) and (1,1), stopping before (2,1).
    while (x != x1 || y != y1) {
        plot(x, y);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y += sy;
        }
    }
}

}  // namespace nyanso
