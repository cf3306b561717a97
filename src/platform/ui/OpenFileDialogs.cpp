/*
 * Keeps the open-file dialog service in a function-local slot that starts as the Qt dialog. The Qt
 * dialog turns each filter into a Qt name filter before showing a QFileDialog.
 */
#include "platform/ui/OpenFileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace {
ServiceSlot<OpenFileDialogs, QtOpenFileDialogs>& Slot() {
    static ServiceSlot<OpenFileDialogs, QtOpenFileDialogs> slot;
    return slot;
}
}  // namespace

OpenFileDialogs& CurrentOpenFileDialogs() { return Slot().get(); }

std::unique_ptr<OpenFileDialogs> InstallOpenFileDialogs(std::unique_ptr<OpenFileDialogs> dialogs) {
    return Slot().install(std::move(dialogs));
}

QString QtOpenFileDialogs::QtNameFilter(const OpenFileFilter& filter) {
    // "*.*" means every file, also one without a dot in its name.
    const QString pattern = filter.Pattern == QLatin1String("*.*") ? QStringLiteral("*") : filter.Pattern;
    QString label = filter.Label.trimmed();
    const qsizetype open = label.lastIndexOf(u'(');
    // Example: label "Text Files (*.TXT)" with pattern "*.txt" is kept as it is, while "All Files
    // (*.*)" with "*.*" becomes "All Files (*)".
    if (open >= 0 && label.endsWith(u')')) {
        // The dialog matches names without regard to case.
        if (label.mid(open + 1, label.size() - open - 2).compare(pattern, Qt::CaseInsensitive) == 0)
            return label;
        // A parenthesis naming another pattern is dropped, and the real pattern is added after the
        // label.
        label = label.left(open).trimmed();
    }
    return label + QStringLiteral(" (") + pattern + u')';
}

QString QtOpenFileDialogs::askOpenFileName(QWidget* parent, const QList<OpenFileFilter>& filters) {
    QStringList names;
    for (const OpenFileFilter& f : filters) names << QtNameFilter(f);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(names);
    if (!names.isEmpty()) dialog.selectNameFilter(names.first());
    // Only the dialog's folder is set, so the process's working folder stays as it was.
    dialog.setDirectory(QDir::currentPath());
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
