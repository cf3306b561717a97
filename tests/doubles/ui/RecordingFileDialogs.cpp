/*
 * Answers open requests from openAnswers and save requests from saveAnswers, recording every
 * request.
 */
#include "doubles/ui/RecordingFileDialogs.h"

QString RecordingFileDialogs::askOpenFile(QWidget*, const FileDialogRequest& request) {
    openRequests.append(request);
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString RecordingFileDialogs::askSaveFile(QWidget*, const FileDialogRequest& request) {
    saveRequests.append(request);
    while (!saveAnswers.isEmpty()) {
        const QString name = saveAnswers.takeFirst();
        if (name.isEmpty()) return QString();
        // A request without CanClose accepts the first name; with answers {"a","b"} and CanClose
        // refusing "a", "b" is returned and refused holds "a".
        if (!request.CanClose || request.CanClose(name)) return name;
        refused.append(name);
    }
    return QString();
}
