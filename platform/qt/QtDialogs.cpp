/*
 * Runs the core's save and colour dialogs as modal Qt dialogs. Each call fills the dialog from the
 * record, and writes the result back only when the user accepts.
 */
#include <QColorDialog>
#include <QFileDialog>

#include "platform/Dialogs.h"
#include "platform/qt/FilterText.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWindows.h"

namespace nyanso {

bool QtDialogBackend::RunSaveDialog(HWND owner, TSaveDialog& dialog) {
    QFileDialog box(WidgetOfWindow(owner), QString::fromStdU16String(dialog.Title));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    // The record asks for a prompt, while Qt's option turns it off, hence the negation.
    box.setOption(QFileDialog::DontConfirmOverwrite, !dialog.OverwritePrompt);
    box.setSizeGripEnabled(true);
    const QStringList filters = NameFiltersOf(QString::fromStdU16String(dialog.Filter));
    // An empty list leaves the dialog's own filters in place.
    if (!filters.isEmpty()) {
        box.setNameFilters(filters);
    }
    box.setDefaultSuffix(QString::fromStdU16String(dialog.DefaultExt));
    if (!dialog.FileName.empty()) {
        box.selectFile(QString::fromStdU16String(dialog.FileName));
    }
    // On cancel, dialog.FileName keeps what it held.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return false;
    }
    dialog.FileName = box.selectedFiles().first().toStdU16String();
    return true;
}

bool QtDialogBackend::RunColorDialog(HWND owner, TColorDialog& dialog) {
    // A system colour reference opens at its current value, and the answer is always a plain
    // colour.
    QColorDialog box(ToQColor(dialog.Color), WidgetOfWindow(owner));
    if (box.exec() != QDialog::Accepted) {
        return false;
    }
    dialog.Color = FromQColor(box.selectedColor());
    return true;
}

}  // namespace nyanso
