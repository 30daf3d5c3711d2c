// The window's format list: which format each item stands for.

#include <gtest/gtest.h>

#include "ui/FormatList.h"

namespace nyanso {
namespace {

TEST(FormatList, ItemsStandForPngThenBmp) {
    EXPECT_EQ(FormatOfListIndex(kFormatPng), ImageFormat::Png);
    EXPECT_EQ(FormatOfListIndex(kFormatBmp), ImageFormat::Bmp);
}

TEST(FormatList, NoSelectionAndUnknownItemsStandForNoFormat) {
    EXPECT_EQ(FormatOfListIndex(-1), std::nullopt);
    EXPECT_EQ(FormatOfListIndex(2), std::nullopt);
}

}  // namespace
}  // namespace nyanso
