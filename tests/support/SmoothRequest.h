#pragma once

// Requests for the smooth-gradient row tests: one line per image kind.

#include "toolz/GradientRequest.h"
#include "toolz/SmoothRows.h"

namespace nyanso::testing {

// The request for an image of the given kind (PNG: the format plays no part in the rows).
inline GradientRequest RequestFor(int width, int height, TColor start, TColor end, bool horizontal,
                                  Blend blend, bool dither, int depth) {
    GradientRequest request{width, height, start, end, BandsFor(horizontal), ImageFormat::Png};
    request.blend = blend;
    request.dither = dither;
    request.depth = depth;
    return request;
}

inline SmoothRows Rows(int width, int height, TColor start, TColor end, bool horizontal,
                       Blend blend, bool dither, int depth) {
    return SmoothRows(RequestFor(width, height, start, end, horizontal, blend, dither, depth));
}

}  // namespace nyanso::testing
