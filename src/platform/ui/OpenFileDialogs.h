#pragma once
#include <QList>
#include <QString>
#include <memory>

#include "platform/ReplaceableService.h"

class QWidget;

// The dialog that picks an existing file to open, behind a service that
// tests replace so no test waits on a modal dialog.

// One entry of the dialog's file-type list: what the user reads, and the
// pattern it stands for ("*.*" is every file).
struct OpenFileFilter {
    QString Label;    // "Text Files (*.TXT)"
    QString Pattern;  // "*.txt"
    bool operator==(const OpenFileFilter&) const = default;
};

class OpenFileDialogs {
public:
    virtual ~OpenFileDialogs() = default;
    // Asks for an existing file, offering `filters` in their order (the first
    // chosen), with no file name filled in, starting in the current folder,
    // which it leaves unchanged. The full path, or empty when cancelled.
    virtual QString askOpenFileName(QWidget* parent, const QList<OpenFileFilter>& filters) = 0;
};

// The service in use (the Qt dialog unless replaced).
OpenFileDialogs& CurrentOpenFileDialogs();
// Installs a service and returns the previous one; null puts the Qt dialog back.
std::unique_ptr<OpenFileDialogs> InstallOpenFileDialogs(std::unique_ptr<OpenFileDialogs> dialogs);

// The dialog of a running program: QFileDialog for an existing file.
class QtOpenFileDialogs : public OpenFileDialogs {
public:
    QString askOpenFileName(QWidget* parent, const QList<OpenFileFilter>& filters) override;
    // The name filter the Qt dialog shows for `filter`: its label with the
    // pattern the file system understands ("All Files (*)" for "*.*").
    static QString QtNameFilter(const OpenFileFilter& filter);
};
