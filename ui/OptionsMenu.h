#pragma once

// The Options menu of the window: "Smooth steps (dither)" and the Blend submenu of three
// radio items. The window keeps both in section "Options" of the settings file (see
// SettingKeys.cpp).

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "toolz/BandValues.h"

namespace nyanso {

class TOptionsMenu {
  public:
    // Builds the menu with its Swedish texts and inserts it into `bar` before `before` (the
    // Help menu's action). Dither off, blend sRGB.
    TOptionsMenu(QMenuBar& bar, QAction* before);

    void PutEnglishTexts();

    bool Dither() const { return mnuOptionsDither->isChecked(); }
    Blend CurrentBlend() const;
    void SetDither(bool on) { mnuOptionsDither->setChecked(on); }
    void SetBlend(Blend blend);
    // The three blend items, in the order of the Blend values: sRGB, linear light, OKLab.
    QActionGroup* BlendGroup() const { return blendGroup_; }

    QMenu* mnuOptions = nullptr;
    QAction* mnuOptionsDither = nullptr;
    QMenu* mnuOptionsBlend = nullptr;
    // In the order of the Blend values: sRGB, linear light, OKLab.
    std::array<QAction*, 3> mnuOptionsBlendItems{};

  private:
    QActionGroup* blendGroup_ = nullptr;
};

}  // namespace nyanso
