#include "platform/ReportFolderSweep.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/UserFolders.h"

namespace {

// Opens `name` inside the folder `dirFd` as a folder, never through a link,
// creating it (0700) when missing. -1 on failure.
int OpenOwnLevel(int dirFd, const QByteArray& name) {
    int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        if (::mkdirat(dirFd, name.constData(), 0700) != 0 && errno != EEXIST) return -1;
        fd = ::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    if ((st.st_mode & 0077) != 0) ::fchmod(fd, 0700);
    return fd;
}

void DeleteRegularFiles(int dirFd) {
    const int listFd = ::dup(dirFd);
    if (listFd < 0) return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    while (struct dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
        struct stat st;
        if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Only regular files go; unlinkat never follows a link, so even an
        // entry swapped for a link meanwhile would lose only the link.
        if (S_ISREG(st.st_mode)) ::unlinkat(dirFd, name, 0);
    }
    ::closedir(dir);
}

}  // namespace

bool PrepareReportFolder(const QString& folder) {
    // The report folder ends in ".../<product>/<program>/PELIX Temp/F_temp":
    // those four levels belong to the programs and are opened without
    // following links; the levels above them are the user's own.
    constexpr int kOwnLevels = 4;
    const QString clean = QDir::cleanPath(folder);
    QStringList parts = clean.split(u'/', Qt::SkipEmptyParts);
    if (parts.size() < kOwnLevels) return false;
    const QStringList own = parts.mid(parts.size() - kOwnLevels);
    parts = parts.mid(0, parts.size() - kOwnLevels);
    const QString base = (clean.startsWith(u'/') ? QStringLiteral("/") : QString()) + parts.join(u'/');
    if (!base.isEmpty() && !QDir().mkpath(base)) return false;
    int fd = ::open(QFile::encodeName(base.isEmpty() ? QStringLiteral(".") : base).constData(),
                    O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    for (const QString& level : own) {
        const int next = OpenOwnLevel(fd, QFile::encodeName(level));
        ::close(fd);
        if (next < 0) return false;
        fd = next;
    }
    DeleteRegularFiles(fd);
    ::close(fd);
    return true;
}

bool PrepareReportFolder() { return PrepareReportFolder(ReportFolder()); }
