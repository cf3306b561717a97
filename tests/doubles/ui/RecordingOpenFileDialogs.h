#pragma once
#include <QList>
#include <QString>

#include "platform/ReplaceableService.h"
#include "platform/ui/OpenFileDialogs.h"

// Test stand-in: answers the queued paths in turn (empty = cancelled, also
// when the queue is empty) and records the filters of every call.
class RecordingOpenFileDialogs : public OpenFileDialogs {
public:
    QList<QString> answers;
    QList<QList<OpenFileFilter>> asked;

    QString askOpenFileName(QWidget* parent, const QList<OpenFileFilter>& filters) override;
};

// Installs a RecordingOpenFileDialogs for its lifetime.
using ScopedOpenFileDialogs =
    ScopedServiceRecorder<RecordingOpenFileDialogs, OpenFileDialogs, &InstallOpenFileDialogs>;
