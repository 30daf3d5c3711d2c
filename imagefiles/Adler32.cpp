#include "imagefiles/Adler32.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define NYANSO_ADLER_SSSE3 1
#endif

namespace nyanso {

namespace {

constexpr std::uint32_t kBase = 65521;  // the largest prime below 2^16
// The most bytes that can be summed before the second sum could pass 2^32 - 1.
constexpr std::size_t kMaxRun = 5552;

void SumPlain(std::uint32_t& a, std::uint32_t& b, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const std::size_t run = std::min(size, kMaxRun);
        for (std::size_t i = 0; i < run; ++i) {
            a += data[i];
            b += a;
        }
        a %= kBase;
        b %= kBase;
        data += run;
        size -= run;
    }
}

#ifdef NYANSO_ADLER_SSSE3

constexpr std::size_t kBlock = 32;

// Whole blocks of 32 bytes. Over one block, with a and b the sums before it:
//   a' = a + (sum of the bytes)
//   b' = b + 32 a + (32 byte[0] + 31 byte[1] + ... + 1 byte[31]).
// The 32 a terms are gathered as the sum of the a values before each block, times 32.
// Answers the bytes done.
__attribute__((target("ssse3"))) std::size_t SumBlocksSsse3(std::uint32_t& a, std::uint32_t& b,
                                                            const std::uint8_t* data,
                                                            std::size_t size) {
    const __m128i weightsHigh =
        _mm_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17);
    const __m128i weightsLow = _mm_setr_epi8(16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(1);
    std::size_t blocks = size / kBlock;
    const std::size_t done = blocks * kBlock;
    while (blocks > 0) {
        const std::size_t run = std::min(blocks, kMaxRun / kBlock);
        blocks -= run;
        // The a before each block, summed; it starts with the a we come in with, once per
        // block of the run.
        __m128i aBefore = _mm_setr_epi32(static_cast<int>(a * run), 0, 0, 0);
        __m128i aSum = zero;
        __m128i bSum = _mm_setr_epi32(static_cast<int>(b), 0, 0, 0);
        for (std::size_t i = 0; i < run; ++i, data += kBlock) {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16));
            aBefore = _mm_add_epi32(aBefore, aSum);
            aSum = _mm_add_epi32(aSum, _mm_sad_epu8(low, zero));
            aSum = _mm_add_epi32(aSum, _mm_sad_epu8(high, zero));
            bSum = _mm_add_epi32(bSum, _mm_madd_epi16(_mm_maddubs_epi16(low, weightsHigh), ones));
            bSum = _mm_add_epi32(bSum, _mm_madd_epi16(_mm_maddubs_epi16(high, weightsLow), ones));
        }
        bSum = _mm_add_epi32(bSum, _mm_slli_epi32(aBefore, 5));
        // Add up the four lanes of each.
        aSum = _mm_add_epi32(aSum, _mm_shuffle_epi32(aSum, _MM_SHUFFLE(1, 0, 3, 2)));
        bSum = _mm_add_epi32(bSum, _mm_shuffle_epi32(bSum, _MM_SHUFFLE(2, 3, 0, 1)));
        bSum = _mm_add_epi32(bSum, _mm_shuffle_epi32(bSum, _MM_SHUFFLE(1, 0, 3, 2)));
        a = (a + static_cast<std::uint32_t>(_mm_cvtsi128_si32(aSum))) % kBase;
        b = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bSum)) % kBase;
    }
    return done;
}

const bool kHasSsse3 = __builtin_cpu_supports("ssse3");

#endif

}  // namespace

std::uint32_t UpdateAdler32(std::uint32_t adler, const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = adler & 0xFFFF;
    std::uint32_t b = adler >> 16;
#ifdef NYANSO_ADLER_SSSE3
    if (kHasSsse3) {
        const std::size_t done = SumBlocksSsse3(a, b, data, size);
        data += done;
        size -= done;
    }
#endif
    SumPlain(a, b, data, size);
    return (b << 16) | a;
}

}  // namespace nyanso
