/*
 * Builds the Options menu, owned by the menu bar, with a checkable dither item and an exclusive
 * group of three blend items. Each item's index in mnuOptionsBlendItems is its Blend value, and
 * reading and setting the blend convert between the two through that index.
 */
#include "ui/OptionsMenu.h"

namespace nyanso {

TOptionsMenu::TOptionsMenu(QMenuBar& bar, QAction* before) {
    mnuOptions = new QMenu(QStringLiteral("Alternativ"), &bar);
    bar.insertMenu(before, mnuOptions);
    mnuOptionsDither = mnuOptions->addAction(QStringLiteral("Mjuka steg (dithring)"));
    mnuOptionsDither->setCheckable(true);
    mnuOptionsBlend = mnuOptions->addMenu(QStringLiteral("Blandning"));
    // Being exclusive, the group unchecks the other items when one is checked, so SetBlend needs
    // no clearing.
    blendGroup_ = new QActionGroup(mnuOptionsBlend);
    blendGroup_->setExclusive(true);
    const QString texts[3] = {QStringLiteral("sRGB (klassisk)"), QStringLiteral("Linjärt ljus"),
                              QStringLiteral("Perceptuell (OKLab)")};
    for (std::size_t i = 0; i < mnuOptionsBlendItems.size(); ++i) {
        QAction* item = mnuOptionsBlend->addAction(texts[i]);
        item->setCheckable(true);
        blendGroup_->addAction(item);
        mnuOptionsBlendItems[i] = item;
    }
    mnuOptionsBlendItems[0]->setChecked(true);
}

void TOptionsMenu::PutEnglishTexts() {
    mnuOptions->setTitle(QStringLiteral("Options"));
    mnuOptionsDither->setText(QStringLiteral("Smooth steps (dither)"));
    mnuOptionsBlend->setTitle(QStringLiteral("Blend"));
    mnuOptionsBlendItems[0]->setText(QStringLiteral("sRGB (classic)"));
    mnuOptionsBlendItems[1]->setText(QStringLiteral("Linear light"));
    mnuOptionsBlendItems[2]->setText(QStringLiteral("Perceptual (OKLab)"));
}

Blend TOptionsMenu::CurrentBlend() const {
    for (std::size_t i = 0; i < mnuOptionsBlendItems.size(); ++i) {
        if (mnuOptionsBlendItems[i]->isChecked()) {
            // The checked item's index converts back to Blend, relying on the items' order.
            return static_cast<Blend>(i);
        }
    }
    // Reached only when no item is checked; the blend then reads as sRGB.
    return Blend::Srgb;
}

void TOptionsMenu::SetBlend(Blend blend) {
    // The Blend value is used directly as the index, so it must be one of the three values.
    mnuOptionsBlendItems[static_cast<std::size_t>(blend)]->setChecked(true);
}

}  // namespace nyanso
