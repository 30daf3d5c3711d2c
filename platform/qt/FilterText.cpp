/*
 * Turns a "description|pattern" filter text into Qt name filters, one per pair.
 */
#include "platform/qt/FilterText.h"

namespace nyanso {

QStringList NameFiltersOf(const QString& filter) {
    QStringList result;
    const QStringList items = filter.split(QLatin1Char('|'));
    // Pairs are taken two at a time, so a last description with no pattern is dropped. For
    // example, "Text|*.txt;*.log" gives "Text (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString description = items[i].trimmed();
        const QString patterns =
            items[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        const QString suffix = QStringLiteral("(") + patterns + QStringLiteral(")");
        result.append(description.endsWith(suffix) ? description
                                                   : description + QLatin1Char(' ') + suffix);
    }
    return result;
}

}  // namespace nyanso
