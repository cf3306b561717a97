#include "project/RecentFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

#include "platform/FileWrites.h"
#include "platform/UserFolders.h"

namespace {

bool IsBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

QList<QByteArray> Tokens(const QByteArray& bytes) {
    QList<QByteArray> tokens;
    qsizetype i = 0;
    const qsizetype size = bytes.size();
    while (i < size) {
        while (i < size && IsBlankByte(bytes[i])) ++i;
        const qsizetype start = i;
        while (i < size && !IsBlankByte(bytes[i])) ++i;
        if (i > start) tokens.append(bytes.mid(start, i - start));
    }
    return tokens;
}

// The one rule for an entry, on the bytes the settings file holds for it:
// not empty, at most kMaxRecentEntryBytes bytes, no NUL, no blank-separated
// part ending in "?" (the writer's "?" after it would end the entry early),
// and bytes that name the same path again once decoded and encoded (bytes
// that are not in the file system's encoding would come back as other
// bytes). The reader leaves out what fails it, the writer never writes it.
bool StorableBytes(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > kMaxRecentEntryBytes || bytes.contains('\0')) return false;
    for (const QByteArray& part : Tokens(bytes))
        if (part.endsWith('?')) return false;
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

}  // namespace

QString RecentFilesPath() { return WritableProgramFolder() + QStringLiteral("zulfile.ini"); }

int RecentFileCount(const RecentFileList& list) {
    int n = 0;
    while (n < kRecentFileCount && !list[n].isEmpty()) ++n;
    return n;
}

bool IsStorableRecentPath(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return StorableBytes(bytes) && QFile::decodeName(bytes) == path;
}

RecentFileList ParseRecentFiles(const QByteArray& bytes) {
    const QList<QByteArray> tokens = Tokens(bytes);
    RecentFileList list;
    int stored = 0;
    int read = 0;  // entries of the file looked at; only the first ten are
    QByteArray entry;
    for (const QByteArray& token : tokens) {
        if (read == kRecentFileCount) break;
        if (!entry.isEmpty()) entry += ' ';
        if (!token.endsWith('?')) {
            entry += token;
            continue;
        }
        const bool last = token.endsWith("??");
        entry += token.left(token.size() - (last ? 2 : 1));
        ++read;
        if (StorableBytes(entry)) list[stored++] = QFile::decodeName(entry);
        entry.clear();
        if (last) break;
    }
    return list;
}

RecentFileList LoadRecentFiles(const QString& path, bool* existed) {
    const QFileInfo info(path);
    if (existed) *existed = info.isFile();
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return {};
    return ParseRecentFiles(file.readAll());
}

RecentStamp RecentFileStamp(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime).toLocalTime();
    file.close();
    if (!modified.isValid()) return std::nullopt;
    // The local date and time of day, in units of two seconds.
    return modified.date().toJulianDay() * 43200 + modified.time().msecsSinceStartOfDay() / 2000;
}

void SortRecentFiles(RecentFileList& list, int n, const RecentStampOf& stampOf) {
    n = std::clamp(n, 0, kRecentFileCount);
    std::array<RecentStamp, kRecentFileCount> stamps;
    for (int i = 0; i < n; ++i) stamps[i] = stampOf(list[i]);
    std::array<int, kRecentFileCount> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.begin() + n, [&](int a, int b) {
        if (stamps[a].has_value() != stamps[b].has_value()) return stamps[a].has_value();
        return stamps[a].has_value() && *stamps[a] > *stamps[b];
    });
    const RecentFileList before = list;
    for (int i = 0; i < n; ++i) list[i] = before[order[i]];
}

bool AddRecentFile(RecentFileList& list, const QString& path, const RecentStampOf& stampOf) {
    if (!IsStorableRecentPath(path)) return false;
    if (std::find(list.begin(), list.end(), path) != list.end()) return false;
    int count = RecentFileCount(list);
    if (count < kRecentFileCount) list[count++] = path;
    else list[kRecentFileCount - 1] = path;
    SortRecentFiles(list, count, stampOf);
    return true;
}

bool RecentFileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

QByteArray RecentFileBytes(const RecentFileList& list, const RecentExists& exists) {
    std::array<bool, kRecentFileCount> kept{};
    for (int k = 0; k < kRecentFileCount; ++k)
        kept[k] = !list[k].isEmpty() && IsStorableRecentPath(list[k]) && exists(list[k]);
    QByteArray out;
    for (int k = 0; k < kRecentFileCount; ++k) {
        if (!kept[k]) continue;
        // Entry 0 starts the file; every other entry starts with a line
        // break, even when no entry stands before it.
        if (k > 0) out += '\n';
        out += QFile::encodeName(list[k]);
        out += '?';
        const bool laterKept = std::any_of(kept.begin() + k + 1, kept.end(), [](bool b) { return b; });
        if (!laterKept) out += '?';
    }
    return out;
}

bool SaveRecentFiles(const RecentFileList& list, const QString& path, const RecentExists& exists) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    return WriteFileWhole(path, RecentFileBytes(list, exists));
}

QString RecentMenuCaption(int k, const QString& path) {
    QString shown = path;
    shown.replace(u'&', QStringLiteral("&&"));
    return QString::number(k) + shown;
}
