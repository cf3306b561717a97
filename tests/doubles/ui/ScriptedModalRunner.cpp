/*
 * Runs a dialog without waiting: it shows the dialog, lets a queued script act on it, and closes
 * it if still open.
 */
#include "doubles/ui/ScriptedModalRunner.h"

#include <QCoreApplication>
#include <QDialog>

int ScriptedModalRunner::run(QDialog& dialog) {
    ++runs;
    // Preset to Rejected, so the result stays Rejected unless the script accepts the dialog.
    dialog.setResult(QDialog::Rejected);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    // Pending events are handled so the dialog is shown and active before the script acts on it.
    QCoreApplication::processEvents();
    if (!scripts.isEmpty()) scripts.takeFirst()(dialog);
    if (dialog.isVisible()) {
        leftOpen.append(dialog.objectName());
        dialog.reject();
    }
    return dialog.result();
}
