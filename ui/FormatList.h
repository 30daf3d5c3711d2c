#pragma once

// The window's format list: PNG first, BMP second. Only the window knows formats by their
// place in the list; everything below it speaks of ImageFormat.

#include <optional>

#include "toolz/GradientRequest.h"

namespace nyanso {

constexpr int kFormatPng = 0;
constexpr int kFormatBmp = 1;

// The format the item at `index` stands for; nothing for no selection (-1) or an index
// the list does not have.
constexpr std::optional<ImageFormat> FormatOfListIndex(int index) {
    switch (index) {
        case kFormatPng:
            return ImageFormat::Png;
        case kFormatBmp:
            return ImageFormat::Bmp;
        default:
            return std::nullopt;
    }
}

}  // namespace nyanso
