// Qt's own texts (the standard dialogs' buttons, the question before replacing a file, the
// colour dialog) are Swedish exactly when the window is.

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "WindowFixture.h"
#include "ui/QtTranslation.h"

namespace nyanso::uitest {
namespace {

// Each case sets a process locale and command-line switches on the WindowTest fixture, builds a
// TQtTranslation, and checks Installed() and two of Qt's own texts. A /SWEDISH or /ENGLISH switch
// wins over the locale, as the last two cases show.
struct TranslationCase {
    std::string name;
    const char* locale;
    std::vector<UString> switches;
    bool swedish;
};

class QtTexts : public WindowTest, public ::testing::WithParamInterface<TranslationCase> {};

TEST_P(QtTexts, AreSwedishOnlyInASwedishWindow) {
    SetLanguageLocale(GetParam().locale);
    SetSwitches(GetParam().switches);
    const TQtTranslation translation;
    EXPECT_EQ(translation.Installed(), GetParam().swedish);

    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(),
              GetParam().swedish ? QStringLiteral("Avbryt") : QStringLiteral("Cancel"));
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors"),
              GetParam().swedish ? QStringLiteral("&Basfärger") : QStringLiteral("&Basic colors"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, QtTexts,
    ::testing::Values(TranslationCase{"EnglishLocale", "en_US.UTF-8", {}, false},
                      TranslationCase{"SwedishLocale", "sv_SE.UTF-8", {}, true},
                      TranslationCase{"SwedishSwitch", "en_US.UTF-8", {u"/SWEDISH"}, true},
                      TranslationCase{
                          "EnglishSwitchOverSwedishLocale", "sv_SE.UTF-8", {u"/ENGLISH"}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(WindowTest, QtTextsAreEnglishAgainOnceTheTranslationIsGone) {
    SetSwitches({u"/SWEDISH"});
    { const TQtTranslation translation; }
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace nyanso::uitest
