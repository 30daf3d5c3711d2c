#pragma once

// A sink that keeps everything written to it, to look at the bytes a writer made.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileOutput.h"

namespace nyanso::testing {

class MemorySink : public ByteSink {
  public:
    void Write(const void* data, std::size_t size) override {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    // The same bytes as text, to compare with a file read as text.
    std::string Text() const { return {bytes.begin(), bytes.end()}; }

    std::vector<std::uint8_t> bytes;
};

}  // namespace nyanso::testing
