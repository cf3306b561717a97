#include "platform/FileWrites.h"

#include <QSaveFile>

#include "platform/Edition.h"

QString FileWriteFailureText(const QString& path, const QString& reason) {
    return EditionText(u"無法寫入檔案 %1：%2", "Cannot write the file %1: %2").arg(path, reason);
}

std::runtime_error CannotCreateFile(const QString& path) {
    return std::runtime_error(("Cannot create file " + path).toStdString());
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error, WhereNoNewFile noNewFile) {
    QSaveFile file(path);
    file.setDirectWriteFallback(noNewFile == WhereNoNewFile::WriteInPlace);
    // Unbuffered and written until all is in, so that a write that stops
    // short (a full disk) is asked again and tells its own reason.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; ok && done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        ok = n > 0;
        done += n;
    }
    if (ok && file.commit()) return true;
    if (error) *error = FileWriteFailureText(path, file.errorString());
    file.cancelWriting();
    return false;
}
