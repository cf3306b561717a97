#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

#include "platform/Edition.h"

QString WithSlash(QString p) {
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

namespace {

QString OverrideRoot() { return qEnvironmentVariable("JUNCTA_USER_HOME"); }

QString CacheBase() {
    const QString root = OverrideRoot();
    if (!root.isEmpty()) return WithSlash(root) + QStringLiteral("cache/");
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
}

QString DataBase() {
    const QString root = OverrideRoot();
    if (!root.isEmpty()) return WithSlash(root) + QStringLiteral("data/");
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

// "<product>/<program>/": the two programs may run at the same time, so each
// keeps what it writes in a folder of its own, beside the other's.
QString ProgramSubfolder() {
    const QString program = IsEnglishEdition() ? QStringLiteral("tavrik") : QStringLiteral("signal");
    return ProductTitle() + u'/' + program + u'/';
}

}  // namespace

// Each program empties its own report folder when it starts.
QString ReportFolder() { return CacheBase() + ProgramSubfolder() + QStringLiteral("PELIX Temp/F_temp/"); }

QString AppDataFolder() { return DataBase(); }

// Each program rewrites its recent-file list at exit: a shared file would
// keep only the list of the one that ended last.
QString WritableProgramFolder() { return DataBase() + ProgramSubfolder(); }

QString ProgramFolder() {
    if (QCoreApplication::instance()) return WithSlash(QCoreApplication::applicationDirPath());
    return WithSlash(QDir::currentPath());
}

bool EnsurePrivateFolder(const QString& path) {
    QString clean = QDir::cleanPath(path);
    QFileInfo info(clean);
    if (info.isSymLink()) return false;
    if (!info.exists()) {
        // Create each missing level private to the user.
        const QStringList parts = clean.split(u'/', Qt::SkipEmptyParts);
        QString cur = clean.startsWith(u'/') ? QStringLiteral("/") : QString();
        for (const QString& part : parts) {
            cur += part;
            QFileInfo level(cur);
            if (!level.exists()) {
                const QByteArray native = QFile::encodeName(cur);
                if (::mkdir(native.constData(), 0700) != 0) return false;
            }
            cur += u'/';
        }
    }
    struct stat st;
    const QByteArray native = QFile::encodeName(clean);
    if (::lstat(native.constData(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & 0077) != 0) ::chmod(native.constData(), 0700);
    return true;
}
