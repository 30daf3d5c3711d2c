/*
 * Holds the table of window settings and moves each value between its control and the settings
 * file. RestoreSetting and StoreSetting switch on a row's kind, fetch the control through the
 * row's accessor and cast it to the type that kind expects. The helpers read or set a checked
 * state on either a button or a menu action, and find the checked action's position in a group.
 */
#include "ui/SettingKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <algorithm>
#include <array>

#include "toolz/EditRules.h"
#include "toolz/INIToolz.h"
#include "toolz/Toolz.h"
#include "ui/Main.h"

namespace nyanso {

namespace {

constexpr std::u16string_view kMain = u"Main";
constexpr std::u16string_view kOptions = u"Options";

// Width and Height default to the screen's size written as text, so a screen 1920 pixels wide
// gives "1920". The other Text rows fall back to what their control already holds.
const std::array<TSettingKey, 8> kKeys{{
    {kMain, u"Width", TSettingKind::Text, [](const TfrmMain& f) -> QObject* { return f.txtWidth; },
     [] { return IntToText(ScreenWidthPx()); }},
    {kMain, u"Height", TSettingKind::Text,
     [](const TfrmMain& f) -> QObject* { return f.txtHeight; },
     [] { return IntToText(ScreenHeightPx()); }},
    {kMain, u"StartColor", TSettingKind::Text,
     [](const TfrmMain& f) -> QObject* { return f.txtStartColor; }},
    {kMain, u"EndColor", TSettingKind::Text,
     [](const TfrmMain& f) -> QObject* { return f.txtEndColor; }},
    {kMain, u"Format", TSettingKind::ItemIndex,
     [](const TfrmMain& f) -> QObject* { return f.cbFormat; }},
    {kMain, u"Horizontal", TSettingKind::Checked,
     [](const TfrmMain& f) -> QObject* { return f.cbHorizontal; }},
    {kOptions, u"Dither", TSettingKind::Checked,
     [](const TfrmMain& f) -> QObject* { return f.Options->mnuOptionsDither; }},
    {kOptions, u"Blend", TSettingKind::RadioIndex,
     [](const TfrmMain& f) -> QObject* { return f.Options->BlendGroup(); }},
}};

// The position of the group's checked item; 0 when none is.
std::int32_t CheckedIndex(const QObject* control) {
    // Used only for RadioIndex rows, whose control is a QActionGroup. With three actions and the
    // second checked, this returns 1.
    const QList<QAction*> items = qobject_cast<const QActionGroup*>(control)->actions();
    const auto checked = std::find_if(items.begin(), items.end(),
                                      [](const QAction* item) { return item->isChecked(); });
    return checked == items.end() ? 0 : static_cast<std::int32_t>(checked - items.begin());
}

bool IsChecked(const QObject* control) {
    // A button is tried first, then a menu action. Any other object reads as unchecked.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->isChecked();
    }
    const auto* action = qobject_cast<const QAction*>(control);
    return action != nullptr && action->isChecked();
}

// An object that is neither a button nor an action is left untouched.
void SetChecked(QObject* control, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setChecked(checked);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setChecked(checked);
    }
}

}  // namespace

std::span<const TSettingKey> WindowSettingKeys() {
    return kKeys;
}

void RestoreSetting(const TfrmMain& form, const TSettingKey& setting) {
    const UString section(setting.section);
    const UString key(setting.key);
    QObject* control = setting.control(form);
    switch (setting.kind) {
        case TSettingKind::Text: {
            auto* edit = dynamic_cast<TEdit*>(control);
            // Without a defaultText the edit's current text is the fallback, so a missing key
            // leaves the box unchanged.
            const UString fallback =
                setting.defaultText != nullptr ? setting.defaultText() : edit->Text();
            edit->SetText(IniReadString(section, key, fallback));
            break;
        }
        case TSettingKind::ItemIndex: {
            auto* list = qobject_cast<QComboBox*>(control);
            // The list's current index is the fallback. ListIndexFor then maps the number against
            // the list's item count.
            const std::int32_t index = IniReadInteger(section, key, list->currentIndex());
            list->setCurrentIndex(ListIndexFor(index, list->count()));
            break;
        }
        case TSettingKind::Checked:
            SetChecked(control, IniReadBool(section, key, IsChecked(control)));
            break;
        case TSettingKind::RadioIndex: {
            const QList<QAction*> items = qobject_cast<QActionGroup*>(control)->actions();
            const std::int32_t index = IniReadInteger(section, key, CheckedIndex(control));
            // A stored index out of range checks the first action. With three actions, a stored 5
            // checks index 0.
            items[index >= 0 && index < items.size() ? index : 0]->setChecked(true);
            break;
        }
    }
}

void StoreSetting(const TfrmMain& form, const TSettingKey& setting) {
    const UString section(setting.section);
    const UString key(setting.key);
    const QObject* control = setting.control(form);
    switch (setting.kind) {
        case TSettingKind::Text:
            IniWriteString(section, key, dynamic_cast<const TEdit*>(control)->Text());
            break;
        case TSettingKind::ItemIndex:
            // Stores whatever index is current, including Qt's -1 when nothing is selected.
            IniWriteInteger(section, key, qobject_cast<const QComboBox*>(control)->currentIndex());
            break;
        case TSettingKind::Checked:
            IniWriteBool(section, key, IsChecked(control));
            break;
        case TSettingKind::RadioIndex:
            // Stores 0 when no action is checked, so the next restore checks the first action.
            IniWriteInteger(section, key, CheckedIndex(control));
            break;
    }
}

}  // namespace nyanso
