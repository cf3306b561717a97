#pragma once
// The dialogs that pick a file to open or to save (the frame's file commands,
// the comparison's case files), behind a service that tests replace, so no
// test waits on a modal dialog.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

// One entry of a dialog's file-type list: what the user reads, and the
// pattern it stands for ("*.*" is every file).
struct OpenFileFilter {
    QString Label;    // "Text Files (*.TXT)"
    QString Pattern;  // "*.txt"
    bool operator==(const OpenFileFilter&) const = default;
};

// The name filter Qt's dialog shows for `filter`: its label with the pattern
// the file system understands ("All Files (*)" for "*.*").
QString QtNameFilter(const OpenFileFilter& filter);

struct FileDialogRequest {
    // The file-type list in its order, the first chosen. A pattern may hold
    // several globs separated by blanks ("*.ZUL *.zul").
    QList<OpenFileFilter> Filters;
    // The text of the file-name box: a proposed name, or a pattern ("*.ZUL"),
    // which Qt's dialog leaves to its file list (the name box starts empty).
    QString FileName;
    // Added as ".<suffix>" to a typed name without an extension (save).
    QString DefaultSuffix;
    // Asked with the chosen file when the user confirms a name in the save
    // dialog; false keeps the dialog open for another name. The dialog asks
    // nothing of its own (no overwrite prompt).
    std::function<bool(const QString& file)> CanClose;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // An existing file (the path and the file must exist); empty when cancelled.
    virtual QString askOpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // A file to write (its folder must exist); empty when cancelled.
    virtual QString askSaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
};

// The service in use (the Qt dialogs unless replaced).
FileDialogs& CurrentFileDialogs();
// Installs a service and returns the previous one; null puts the Qt dialogs back.
std::unique_ptr<FileDialogs> InstallFileDialogs(std::unique_ptr<FileDialogs> service);

// Lets `dialog` tell each file's icon and type by the file's name and kind
// alone. Qt's own guess reads the start of every file a dialog lists, and a
// file such as /proc/kmsg never answers: the dialog would hang, and so would
// every later one, since Qt opens the next in the folder the last one
// showed. The application gives every file dialog this as it is shown (Qt's
// own ones too, such as the print dialog's file browser), before the
// dialog's list is filled; a dialog that shows the desktop's file dialog
// has no list of Qt's and is left as it is.
void ListFilesByName(QFileDialog& dialog);

// The dialogs of a running program: Qt's own (non-native) file dialog,
// resizable, starting in the current folder, which they leave unchanged.
class QtFileDialogs : public FileDialogs {
public:
    QString askOpenFile(QWidget* parent, const FileDialogRequest& request) override;
    QString askSaveFile(QWidget* parent, const FileDialogRequest& request) override;
};
