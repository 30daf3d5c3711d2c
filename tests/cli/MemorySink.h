#pragma once

#include <string>

#include "platform/FileOutput.h"

namespace nyanso {

// Keeps everything written to it.
class MemorySink : public ByteSink {
  public:
    void Write(const void* data, std::size_t size) override {
        bytes.append(static_cast<const char*>(data), size);
    }
    std::string bytes;
};

}  // namespace nyanso
