#pragma once

// The save dialog's filter, "description|pattern|description|pattern", in the form of
// Qt's name filters: "description (patterns)" each. Patterns separated by ";" become
// separated by blanks. A description that already ends with its patterns in parentheses
// is kept as it is.

#include <QStringList>

namespace nyanso {

QStringList NameFiltersOf(const QString& filter);

}  // namespace nyanso
