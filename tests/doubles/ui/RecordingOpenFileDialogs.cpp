/*
 * Records the filter list of each call and answers the next queued path, or an empty string, read
 * as cancelled, once the queue is empty.
 */
#include "doubles/ui/RecordingOpenFileDialogs.h"

QString RecordingOpenFileDialogs::askOpenFileName(QWidget*, const QList<OpenFileFilter>& filters) {
    asked.append(filters);
    return answers.isEmpty() ? QString() : answers.takeFirst();
}
