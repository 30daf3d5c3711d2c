#pragma once

// Qt's own texts in the window's language: the standard dialogs' buttons and labels, the
// question before a file is replaced, the colour dialog, the message boxes' buttons. Qt
// speaks English by itself; in Swedish its Swedish catalogue (qt_sv.qm from Qt's
// translations folder) is loaded for the life of the object.

#include <QTranslator>

namespace nyanso {

// Qt's Swedish catalogue, where the standard buttons' texts ("Avbryt", "Spara", "Ja") are
// still filed under the dialog button box, where older Qt looked them up; today's Qt asks
// for them under its platform theme, and is answered from there.
class TQtSwedishTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};

class TQtTranslation {
  public:
    // Loads and installs the Swedish catalogue when IsSwedish() answers true; nothing
    // otherwise, nor when the catalogue is missing (Qt's texts then stay English).
    TQtTranslation();
    ~TQtTranslation();
    TQtTranslation(const TQtTranslation&) = delete;
    TQtTranslation& operator=(const TQtTranslation&) = delete;

    // Whether the Swedish catalogue is installed.
    bool Installed() const { return installed_; }

  private:
    TQtSwedishTranslator translator_;
    bool installed_ = false;
};

}  // namespace nyanso
