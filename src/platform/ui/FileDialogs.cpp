#include "platform/ui/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QStringList>

#include "platform/ReplaceableService.h"

static ServiceSlot<FileDialogs, QtFileDialogs> slot;

FileDialogs& CurrentFileDialogs() { return slot.current(); }

std::unique_ptr<FileDialogs> InstallFileDialogs(std::unique_ptr<FileDialogs> service) {
    return slot.install(std::move(service));
}

namespace {

bool IsPattern(const QString& name) { return name.contains(u'*') || name.contains(u'?'); }

// Icons and types told without opening a file: by kind (drive, folder,
// file) and, for a file, by the type its name gives.
class NameIconProvider : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return QFileIconProvider::icon(Drive);
        if (info.isDir()) return QFileIconProvider::icon(Folder);
        const QIcon file = QFileIconProvider::icon(File);
        if (!info.isFile()) return file;
        const QMimeType mime = ByName(info);
        return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), file));
    }

    QString type(const QFileInfo& info) const override {
        // Drives, folders and links Qt tells by kind already; only a file's
        // type would be read from its contents.
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType mime = ByName(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeType ByName(const QFileInfo& info) const {
        return mimes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase mimes_;
};

// Qt's file dialog with a close test: a confirmed file name is handed to the
// request's CanClose before the dialog may close.
class ConfirmingFileDialog : public QFileDialog {
public:
    ConfirmingFileDialog(QWidget* parent, const FileDialogRequest& request)
        : QFileDialog(parent), canClose_(request.CanClose) {
        setObjectName(QStringLiteral("FileDialog"));
        setOption(QFileDialog::DontUseNativeDialog, true);
        setOption(QFileDialog::DontConfirmOverwrite, true);
        setSizeGripEnabled(true);
        QStringList names;
        for (const OpenFileFilter& f : request.Filters) names << QtNameFilter(f);
        setNameFilters(names);
        if (!names.isEmpty()) selectNameFilter(names.first());
        setDirectory(QDir::currentPath());
        setDefaultSuffix(request.DefaultSuffix);
        // A pattern ("*.ZUL") is what the file list shows already; in the
        // name box this dialog would take it for a file's name and answer
        // Enter with "file not found".
        if (!request.FileName.isEmpty() && !IsPattern(request.FileName)) selectFile(request.FileName);
    }

    void accept() override {
        if (acceptMode() == QFileDialog::AcceptSave && canClose_) {
            const QStringList files = selectedFiles();
            // A folder typed into the name box is opened by the dialog itself.
            if (!files.isEmpty() && !QFileInfo(files.first()).isDir() && !canClose_(files.first())) return;
        }
        QFileDialog::accept();
    }

    QString Run() {
        if (exec() != QDialog::Accepted) return QString();
        const QStringList chosen = selectedFiles();
        return chosen.isEmpty() ? QString() : chosen.first();
    }

private:
    std::function<bool(const QString&)> canClose_;
};

}  // namespace

void ListFilesByName(QFileDialog& dialog) {
    // The dialogs share one provider, which outlives them all (a dialog
    // does not own the one it is given).
    static NameIconProvider* const provider = new NameIconProvider;
    if (dialog.iconProvider() != provider) dialog.setIconProvider(provider);
}

QString QtNameFilter(const OpenFileFilter& filter) {
    // "*.*" means every file, also one without a dot in its name.
    const QString pattern = filter.Pattern == QLatin1String("*.*") ? QStringLiteral("*") : filter.Pattern;
    QString label = filter.Label.trimmed();
    const qsizetype open = label.lastIndexOf(u'(');
    if (open >= 0 && label.endsWith(u')')) {
        // The dialog matches names without regard to case.
        if (label.mid(open + 1, label.size() - open - 2).compare(pattern, Qt::CaseInsensitive) == 0)
            return label;
        label = label.left(open).trimmed();
    }
    return label + QStringLiteral(" (") + pattern + u')';
}

QString QtFileDialogs::askOpenFile(QWidget* parent, const FileDialogRequest& request) {
    ConfirmingFileDialog dialog(parent, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.Run();
}

QString QtFileDialogs::askSaveFile(QWidget* parent, const FileDialogRequest& request) {
    ConfirmingFileDialog dialog(parent, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return dialog.Run();
}
