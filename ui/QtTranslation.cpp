/*
 * Installs Qt's Swedish catalogue for the life of a TQtTranslation. TQtSwedishTranslator answers
 * platform-theme lookups that the catalogue misses from its dialog-button-box entries.
 */
#include "ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "toolz/Toolz.h"

namespace nyanso {

QString TQtSwedishTranslator::translate(const char* context, const char* sourceText,
                                        const char* disambiguation, int n) const {
    QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    // Only an empty answer under QPlatformTheme is looked up again. A miss in any other context
    // stays empty, so Qt falls back to its source text.
    if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0) {
        text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
    }
    return text;
}

TQtTranslation::TQtTranslation() {
    if (!IsSwedish()) {
        return;
    }
    // Qt's Swedish texts come in one catalogue, qt_sv.qm (there is no qtbase_sv.qm).
    if (translator_.load(QStringLiteral("qt_sv"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // installed_ stays false if loading or installing fails, so the destructor removes only a
        // translator that was actually installed.
        installed_ = QCoreApplication::installTranslator(&translator_);
    }
}

TQtTranslation::~TQtTranslation() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

}  // namespace nyanso
