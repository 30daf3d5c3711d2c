// The save dialog's filter in the form of Qt's name filters.

#include <gtest/gtest.h>

#include "platform/qt/FilterText.h"

namespace nyanso {
namespace {

TEST(SaveFilter, BecomesQtNameFilters) {
    EXPECT_EQ(NameFiltersOf(QStringLiteral("PNG Files (*.PNG)|*.PNG")),
              QStringList{QStringLiteral("PNG Files (*.PNG)")});
    EXPECT_EQ(NameFiltersOf(QStringLiteral("BMP-filer|*.BMP;*.DIB|Alla|*")),
              (QStringList{QStringLiteral("BMP-filer (*.BMP *.DIB)"), QStringLiteral("Alla (*)")}));
    EXPECT_TRUE(NameFiltersOf(QString()).isEmpty());
}

}  // namespace
}  // namespace nyanso
