#include "imagefiles/PngFilter.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define NYANSO_FILTER_SSSE3 1
#endif

namespace nyanso {

namespace {

constexpr std::uint8_t kFilterSub = 1;

// Pixels [from, width): each sample minus the same sample of the pixel on its left, red
// first. The pixel on the left is read from the row itself, so there is no running state
// and the loop can start anywhere after the first pixel.
void FilterPixels(const std::uint8_t* bgrRow, std::size_t from, std::size_t width,
                  std::uint8_t* samples) {
    for (std::size_t x = from; x < width; ++x) {
        const std::uint8_t* p = bgrRow + 3 * x;
        std::uint8_t* q = samples + 3 * x;
        q[0] = static_cast<std::uint8_t>(p[2] - p[-1]);
        q[1] = static_cast<std::uint8_t>(p[1] - p[-2]);
        q[2] = static_cast<std::uint8_t>(p[0] - p[-3]);
    }
}

#ifdef NYANSO_FILTER_SSSE3

// Four pixels at a time: one subtraction of the row from itself shifted by a pixel, then
// one shuffle that turns each blue-green-red triple into red-green-blue. Answers the first
// pixel left for the plain loop.
__attribute__((target("ssse3"))) std::size_t FilterPixelsSsse3(const std::uint8_t* bgrRow,
                                                               std::size_t width,
                                                               std::uint8_t* samples) {
    const __m128i swap = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
    std::size_t x = 1;
    // Each step reads 16 bytes from pixel x on, of which it uses 12.
    for (; 3 * x + 16 <= 3 * width; x += 4) {
        const __m128i current = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgrRow + 3 * x));
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgrRow + 3 * x - 3));
        const __m128i rgb = _mm_shuffle_epi8(_mm_sub_epi8(current, left), swap);
        std::uint8_t* q = samples + 3 * x;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(q), rgb);
        const auto high = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(rgb, 8)));
        std::memcpy(q + 8, &high, sizeof high);
    }
    return x;
}

const bool kHasSsse3 = __builtin_cpu_supports("ssse3");

#endif

}  // namespace

std::size_t FilteredScanlineSize(std::int32_t width) {
    return 1 + 3 * static_cast<std::size_t>(width > 0 ? width : 0);
}

void FilterSubScanline(const std::uint8_t* bgrRow, std::int32_t width, std::uint8_t* out) {
    out[0] = kFilterSub;
    if (width < 1) {
        return;
    }
    std::uint8_t* samples = out + 1;
    // The first pixel has nothing on its left: its samples go in unchanged.
    samples[0] = bgrRow[2];
    samples[1] = bgrRow[1];
    samples[2] = bgrRow[0];
    const auto w = static_cast<std::size_t>(width);
    std::size_t from = 1;
#ifdef NYANSO_FILTER_SSSE3
    if (kHasSsse3) {
        from = FilterPixelsSsse3(bgrRow, w, samples);
    }
#endif
    FilterPixels(bgrRow, from, w, samples);
}

std::size_t FilteredScanlineSize16(std::int32_t width) {
    return 1 + 6 * static_cast<std::size_t>(width > 0 ? width : 0);
}

void FilterSubScanline16(const std::uint8_t* __restrict rgb16Row, std::int32_t width,
                         std::uint8_t* __restrict out) {
    out[0] = kFilterSub;
    if (width < 1) {
        return;
    }
    const std::size_t size = 6 * static_cast<std::size_t>(width);
    std::uint8_t* __restrict samples = out + 1;
    std::memcpy(samples, rgb16Row, 6);
    // No running state: the compiler turns this into wide subtractions.
    for (std::size_t i = 6; i < size; ++i) {
        samples[i] = static_cast<std::uint8_t>(rgb16Row[i] - rgb16Row[i - 6]);
    }
}

}  // namespace nyanso
