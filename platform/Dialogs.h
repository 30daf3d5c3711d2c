#pragma once

// The two common dialogs of the window: a save-file dialog and a colour dialog. Each is a
// plain object holding its properties; running it goes through a backend, so the window's
// Qt backend shows the real dialog while headless runs cancel and tests answer at once.

#include "platform/Types.h"

namespace nyanso {

class TSaveDialog {
  public:
    UString Title;
    // Added, after a ".", to a file name chosen without an extension.
    UString DefaultExt;
    // The chosen file's full path after a successful run; the name offered before it.
    UString FileName;
    // Pairs of a description and a pattern, every item separated by "|":
    // "PNG Files (*.PNG)|*.PNG".
    UString Filter;
    // Ask before replacing an existing file.
    bool OverwritePrompt = true;

    // Runs the dialog modally over `owner`; true when the user accepted a file name,
    // which is then in FileName.
    bool Execute(HWND owner);
};

class TColorDialog {
  public:
    // The colour the dialog starts with and, after OK, the one the user chose.
    TColor Color = 0;

    // Runs the dialog modally over `owner`; true when the user pressed OK.
    bool Execute(HWND owner);
};

class DialogBackend {
  public:
    virtual ~DialogBackend() = default;
    virtual bool RunSaveDialog(HWND owner, TSaveDialog& dialog) = 0;
    virtual bool RunColorDialog(HWND owner, TColorDialog& dialog) = 0;
};

// Installs a backend and answers the one it replaces; nullptr restores the headless one,
// which cancels every dialog.
DialogBackend* SetDialogBackend(DialogBackend* backend);

}  // namespace nyanso
