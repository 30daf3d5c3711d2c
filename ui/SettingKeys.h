#pragma once

// The values the window keeps between runs: one row per key, in the order they are read
// at start and written at the end. A row names its section, its key, the kind of value and
// the control that holds it; a new key is one more row.

#include <QObject>
#include <span>
#include <string_view>

#include "platform/Types.h"

namespace nyanso {

class TfrmMain;

enum class TSettingKind {
    // An edit box's text, stored unchanged whether valid or not.
    Text,
    // A list's selected item; a stored index that names no item leaves none selected.
    ItemIndex,
    // A check box's or a checkable menu item's state.
    Checked,
    // The position of the checked item in a group of radio menu items (a QActionGroup); a
    // stored number that names no item, or is no number, checks the first.
    RadioIndex,
};

struct TSettingKey {
    std::u16string_view section;
    std::u16string_view key;
    TSettingKind kind;
    // The control in the window that shows the value.
    QObject* (*control)(const TfrmMain& form);
    // For a Text key: the value when none is stored. Without it, and for the other kinds,
    // the control's current value is the default.
    UString (*defaultText)() = nullptr;
};

// Every key of the window, in reading and writing order.
std::span<const TSettingKey> WindowSettingKeys();

// Puts the stored value, or the default, into the key's control.
void RestoreSetting(const TfrmMain& form, const TSettingKey& setting);
// Writes the control's value; a failed write is dropped.
void StoreSetting(const TfrmMain& form, const TSettingKey& setting);

}  // namespace nyanso
