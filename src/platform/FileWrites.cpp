#include "platform/FileWrites.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Edition.h"
#include "platform/UserFolders.h"

namespace {

// The pages and pictures in the report folder are made anew at every start:
// a new one has to take the place of the old one whole, but not to reach the
// disk first, which takes far longer than writing it.
bool IsScratchFile(const QString& path) {
    return (QFileInfo(path).absolutePath() + u'/').startsWith(ReportFolder());
}

// Writes a new file beside `path` and renames it over `path`; false when
// any step fails, leaving nothing beside it.
bool WriteBesideAndRename(const QString& path, const QByteArray& bytes) {
    const QByteArray target = QFile::encodeName(path);
    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return false;
    bool ok = true;
    if (exists) ::fchmod(fd, existing.st_mode & 07777);  // as the file it replaces
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += n;
    }
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok) ::unlink(temp.constData());
    return ok;
}

}  // namespace

QString FileWriteFailureText(const QString& path, const QString& reason) {
    return EditionText(u"無法寫入檔案 %1：%2", "Cannot write the file %1: %2").arg(path, reason);
}

std::runtime_error CannotCreateFile(const QString& path) {
    return std::runtime_error(("Cannot create file " + path).toStdString());
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error, WhereNoNewFile noNewFile) {
    // The report folder's quick write is only tried: where it fails, the
    // write below runs as for every other file, so that the reason and the
    // choice of writing in place are the same everywhere.
    if (IsScratchFile(path) && WriteBesideAndRename(path, bytes)) return true;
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
