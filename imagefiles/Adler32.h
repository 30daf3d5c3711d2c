#pragma once

// The Adler-32 checksum that ends a zlib stream (RFC 1950), the same function as zlib's
// adler32, thirty-two bytes at a time where the processor has SSSE3.

#include <cstddef>
#include <cstdint>

namespace nyanso {

// The checksum of an empty input.
constexpr std::uint32_t kAdler32Start = 1;

// Continues `adler` over `size` bytes at `data`.
std::uint32_t UpdateAdler32(std::uint32_t adler, const std::uint8_t* data, std::size_t size);

}  // namespace nyanso
