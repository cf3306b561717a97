#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "doubles/ScopedServiceRecorder.h"
#include "platform/ui/FileDialogs.h"

// Test stand-in of the file dialogs. Open answers the queued names in turn
// (empty, or none left: cancelled). Save takes the queued names one after the
// other as names the user confirms: each goes through the request's close
// test, a refused one is kept in `refused` and the next is tried; an empty
// name, or none left, cancels. Every request is recorded.
class RecordingFileDialogs : public FileDialogs {
public:
    QStringList openAnswers;
    QStringList saveAnswers;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QStringList refused;

    QString askOpenFile(QWidget* parent, const FileDialogRequest& request) override;
    QString askSaveFile(QWidget* parent, const FileDialogRequest& request) override;
};

// Installs a RecordingFileDialogs for its lifetime.
using ScopedFileDialogs = ScopedServiceRecorder<RecordingFileDialogs, InstallFileDialogs>;
