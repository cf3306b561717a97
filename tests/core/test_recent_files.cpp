// The recent-file list on plain data: adding, ordering by the files' stamps,
// reading damaged settings files, writing only existing entries.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <iterator>
#include <map>
#include <random>
#include <ostream>

#include "project/RecentFiles.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QStringList Entries(const RecentFileList& list) {
    QStringList out;
    for (const QString& e : list)
        if (!e.isEmpty()) out << e;
    return out;
}

RecentFileList ListOf(const QStringList& paths) {
    RecentFileList list;
    for (int i = 0; i < paths.size() && i < kRecentFileCount; ++i) list[i] = paths[i];
    return list;
}

// Stamps set explicitly: a path missing from the map has no stamp (its file
// cannot be opened).
RecentStampOf Stamps(const std::map<QString, qint64>& stamps) {
    return [stamps](const QString& path) -> RecentStamp {
        const auto it = stamps.find(path);
        if (it == stamps.end()) return std::nullopt;
        return it->second;
    };
}

QString Path(int i) { return QStringLiteral("/p/f%1.ZUL").arg(i); }

QStringList TenPaths() {
    QStringList l;
    for (int i = 0; i < 10; ++i) l << Path(i);
    return l;
}

QByteArray TenPathsBytes() {
    QByteArray b;
    for (int i = 0; i < 10; ++i) b += (i ? "\n" : "") + QFile::encodeName(Path(i)) + (i == 9 ? "??" : "?");
    return b;
}

}  // namespace

TEST(RecentFiles, AddingKeepsListedPathsAndOrdersByStamp) {
    const QStringList ten = TenPaths();
    std::map<QString, qint64> tenStamps;
    for (int i = 0; i < 10; ++i) tenStamps[Path(i)] = 100 - i;

    const struct {
        const char* name;
        QStringList before;
        std::map<QString, qint64> stamps;
        QString added;
        bool changed;
        QStringList after;
    } cases[] = {
        {"first entry", {}, {{"/a.ZUL", 1}}, "/a.ZUL", true, {"/a.ZUL"}},
        {"newer goes first", {"/a.ZUL"}, {{"/a.ZUL", 1}, {"/b.ZUL", 2}}, "/b.ZUL", true, {"/b.ZUL", "/a.ZUL"}},
        // A listed path changes nothing, even when its file is now the newest.
        {"listed path", {"/b.ZUL", "/a.ZUL"}, {{"/a.ZUL", 9}, {"/b.ZUL", 2}}, "/a.ZUL", false,
         {"/b.ZUL", "/a.ZUL"}},
        // ... it rises at the next sort, which the next new path brings.
        {"re-saved rises later", {"/b.ZUL", "/a.ZUL"}, {{"/a.ZUL", 9}, {"/b.ZUL", 2}, {"/c.ZUL", 1}},
         "/c.ZUL", true, {"/a.ZUL", "/b.ZUL", "/c.ZUL"}},
        {"letter case counts", {"/a.ZUL"}, {{"/a.ZUL", 2}, {"/A.ZUL", 1}}, "/A.ZUL", true, {"/a.ZUL", "/A.ZUL"}},
        {"equal stamps keep order", {"/a.ZUL", "/b.ZUL"}, {{"/a.ZUL", 5}, {"/b.ZUL", 5}, {"/c.ZUL", 5}},
         "/c.ZUL", true, {"/a.ZUL", "/b.ZUL", "/c.ZUL"}},
        {"no stamp goes last", {"/gone.ZUL", "/a.ZUL"}, {{"/a.ZUL", 1}, {"/c.ZUL", 2}}, "/c.ZUL", true,
         {"/c.ZUL", "/a.ZUL", "/gone.ZUL"}},
        {"over-long path left out", {"/a.ZUL"}, {{"/a.ZUL", 1}}, QString(255, u'x'), false, {"/a.ZUL"}},
        {"'?' ending a part left out", {}, {}, "/p/a? b.ZUL", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecentFileList list = ListOf(c.before);
        EXPECT_EQ(AddRecentFile(list, c.added, Stamps(c.stamps)), c.changed);
        EXPECT_EQ(Entries(list), c.after);
    }

    // An eleventh path replaces the last entry, then the list is sorted.
    for (const auto& [stamp, expectedFirst, expectedLast] :
         {std::tuple{qint64(50), Path(0), QStringLiteral("/new.ZUL")},
          std::tuple{qint64(500), QStringLiteral("/new.ZUL"), Path(8)}}) {
        RecentFileList list = ListOf(ten);
        auto stamps = tenStamps;
        stamps["/new.ZUL"] = stamp;
        ASSERT_TRUE(AddRecentFile(list, "/new.ZUL", Stamps(stamps)));
        const QStringList after = Entries(list);
        ASSERT_EQ(after.size(), 10);
        EXPECT_FALSE(after.contains(Path(9)));
        EXPECT_EQ(after.first(), expectedFirst);
        EXPECT_EQ(after.last(), expectedLast);
    }

    // A 254-byte path fits (two-byte characters count twice).
    RecentFileList list;
    const QString fits = QStringLiteral("/") + QString(126, QChar(0x00e9)) + QStringLiteral("a");
    ASSERT_EQ(QFile::encodeName(fits).size(), 254);
    EXPECT_TRUE(AddRecentFile(list, fits, Stamps({})));
    EXPECT_FALSE(AddRecentFile(list, fits + QStringLiteral("b"), Stamps({})));
}

TEST(RecentFiles, ReadsWhatIsSoundOfDamagedFiles) {
    QByteArray eleven;
    for (int i = 0; i < 11; ++i) eleven += QFile::encodeName(Path(i)) + (i == 10 ? "??" : "?\n");
    const QStringList firstTen = TenPaths();

    const struct {
        const char* name;
        QByteArray bytes;
        QStringList entries;
    } cases[] = {
        // Two entries, the second with a blank: written as entry 0, "?", a
        // line break, entry 1 and "??"; read back the same.
        {"worked example", "/p/a.ZUL?\r\n/p/b c.ZUL??", {"/p/a.ZUL", "/p/b c.ZUL"}},
        {"two blanks come back as one", "/p/b  c.ZUL??", {"/p/b c.ZUL"}},
        {"tab and line break inside a path", "/p/b\tc\nd.ZUL??", {"/p/b c d.ZUL"}},
        {"empty file", "", {}},
        {"no closing ??: up to the end", "/a.ZUL?\n/b.ZUL?", {"/a.ZUL", "/b.ZUL"}},
        {"last entry without ? not counted", "/a.ZUL?\n/b.ZUL", {"/a.ZUL"}},
        {"nothing after ?? is read", "/a.ZUL??\n/b.ZUL?", {"/a.ZUL"}},
        {"eleven entries: the first ten", eleven, firstTen},
        {"300-byte token left out", "/a.ZUL?\n/" + QByteArray(300, 'x') + "?\n/c.ZUL??", {"/a.ZUL", "/c.ZUL"}},
        {"254 bytes kept", "/" + QByteArray(253, 'y') + "??", {"/" + QString(253, u'y')}},
        {"entry of 255 bytes from two tokens left out", QByteArray(127, 'a') + " " + QByteArray(127, 'b') + "??", {}},
        {"NUL bytes", QByteArray("/a\0b.ZUL?\n/c.ZUL??", 18), {"/c.ZUL"}},
        {"empty entries", "a? ? b??", {"a", "b"}},
        {"only ??", "??", {}},
        {"only blanks", " \r\n\t ", {}},
        // Entries that would not be written back as they stand are left out.
        {"a part ending in ? left out", "/a/x.ZUL?\n/a/y.zul???", {"/a/x.ZUL"}},
        {"bytes not in the file system's encoding left out", "/a/\xA4\x40.ZUL?\n/a/\xFF?\n/c.ZUL??", {"/c.ZUL"}},
        {"UTF-8 kept", "/a/\xE4\xB8\x80.ZUL??", {QStringLiteral("/a/\u4E00.ZUL")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Entries(ParseRecentFiles(c.bytes)), c.entries);
    }
}

TEST(RecentFiles, WritesEntriesWhoseFilesExistAndReadsThemBack) {
    const struct {
        const char* name;
        QStringList list;
        QStringList existing;
        QByteArray bytes;
    } cases[] = {
        {"two entries", {"/p/a.ZUL", "/p/b c.ZUL"}, {"/p/a.ZUL", "/p/b c.ZUL"}, "/p/a.ZUL?\n/p/b c.ZUL??"},
        {"missing last: the one before ends the file", {"/a", "/b", "/c"}, {"/a", "/b"}, "/a?\n/b??"},
        {"missing first: the file starts with a line break", {"/a", "/b"}, {"/b"}, "\n/b??"},
        {"missing middle", {"/a", "/b", "/c"}, {"/a", "/c"}, "/a?\n/c??"},
        {"none exists", {"/a", "/b"}, {}, ""},
        {"ten entries", TenPaths(), TenPaths(), TenPathsBytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecentFileList list = ListOf(c.list);
        const QStringList existing = c.existing;
        const QByteArray bytes =
            RecentFileBytes(list, [&](const QString& p) { return existing.contains(p); });
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(Entries(ParseRecentFiles(bytes)), c.existing);
    }
}

// Reading, writing and reading again gives the list that was read, and
// every entry read names the bytes that the file holds for it: what the
// reader keeps is what the writer writes back. Checked on settings files
// made of sound and damaged entries, mutated at random (a fixed seed).
TEST(RecentFiles, WhatIsReadIsWrittenBackAsItWasRead) {
    const QByteArray pieces[] = {
        "/p/a.ZUL", "/home/u/\xE8\xB7\xAF\xE5\x8F\xA3.ZUL", "b", "c.zul", "/x y/z.ZUL",
        "\xA4\x40", "\xFF", "\xC3", "\xE4\xB8", "?", "a?b", "x?", QByteArray(120, 'l'), QByteArray("n\0l", 3),
    };
    const QByteArray blanks[] = {" ", "  ", "\t", "\r\n", "\n"};
    const char noise[] = {'?', ' ', '\t', '\n', '\0', '\x80', '\xA4', '\xC3', '\xFF', 'a', '/'};
    std::mt19937 random(20260326);
    const auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };

    for (int round = 0; round < 3000; ++round) {
        // Up to twelve entries of one to three parts, each ending in "?";
        // most files end their last entry with "??".
        QByteArray file;
        const int entries = pick(13);
        for (int e = 0; e < entries; ++e) {
            if (e > 0) file += blanks[pick(std::size(blanks))];
            const int parts = 1 + pick(3);
            for (int k = 0; k < parts; ++k) {
                if (k > 0) file += blanks[pick(std::size(blanks))];
                file += pieces[pick(std::size(pieces))];
            }
            file += e + 1 == entries && pick(4) > 0 ? "??" : "?";
        }
        // A few bytes put in, taken out or changed anywhere.
        for (int m = pick(4); m > 0; --m) {
            const int at = pick(int(file.size()) + 1);
            const char c = noise[pick(std::size(noise))];
            switch (pick(3)) {
            case 0: file.insert(at, c); break;
            case 1: if (at < file.size()) file.remove(at, 1); break;
            default: if (at < file.size()) file[at] = c; break;
            }
        }
        SCOPED_TRACE(file.toHex(' ').toStdString());

        const RecentFileList read = ParseRecentFiles(file);
        const RecentFileList again = ParseRecentFiles(RecentFileBytes(read, [](const QString&) { return true; }));
        ASSERT_EQ(Entries(again), Entries(read));
        // The file's tokens joined by single blanks hold every entry read.
        QByteArray joined = file;
        for (char& c : joined)
            if (c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') c = ' ';
        while (joined.contains("  ")) joined.replace("  ", " ");
        for (const QString& entry : Entries(read)) {
            ASSERT_TRUE(IsStorableRecentPath(entry)) << entry.toStdString();
            ASSERT_TRUE(joined.contains(QFile::encodeName(entry))) << entry.toStdString();
        }
    }
}

// The settings file on disk: read only when it exists, never created, written
// back with the entries whose files exist; stamps from the files themselves.
TEST(RecentFiles, SettingsFileIsNeverCreatedAndStampsComeFromTheFiles) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    const QString ini = dir.filePath("zulfile.ini");
    auto touch = [&](const QString& name, const QDateTime& when) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1");
        f.flush();  // a later flush would stamp the file again
        EXPECT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
        return dir.filePath(name);
    };
    const QDateTime t0(QDate(2024, 3, 5), QTime(10, 20, 30));  // an even second
    const QString older = touch("older.ZUL", t0.addSecs(-60));
    const QString sameUnitA = touch("sameA.ZUL", t0);
    const QString sameUnitB = touch("sameB.ZUL", t0.addSecs(1));  // the same two-second unit
    const QString newest = touch("new.ZUL", t0.addSecs(2));

    bool existed = true;
    EXPECT_EQ(RecentFileCount(LoadRecentFiles(ini, &existed)), 0);
    EXPECT_FALSE(existed);
    RecentFileList list = ListOf({older, sameUnitA, dir.filePath("missing.ZUL"), sameUnitB, newest});
    SortRecentFiles(list, 5);
    EXPECT_EQ(Entries(list), QStringList({newest, sameUnitA, sameUnitB, older, dir.filePath("missing.ZUL")}));
    EXPECT_FALSE(SaveRecentFiles(list, ini));
    EXPECT_FALSE(QFileInfo::exists(ini));

    // An empty file counts as existing and is written at the end.
    QFile(ini).open(QIODevice::WriteOnly);
    EXPECT_EQ(RecentFileCount(LoadRecentFiles(ini, &existed)), 0);
    EXPECT_TRUE(existed);
    ASSERT_TRUE(SaveRecentFiles(list, ini));
    const RecentFileList back = LoadRecentFiles(ini, &existed);
    EXPECT_EQ(Entries(back), QStringList({newest, sameUnitA, sameUnitB, older}));
    EXPECT_EQ(RecentFileStamp(dir.filePath("missing.ZUL")), std::nullopt);
    EXPECT_EQ(RecentFileStamp(dir.path()), std::nullopt);  // a folder is no file
}

TEST(RecentFiles, MenuCaptionsShowTheDigitAndTheWholePath) {
    EXPECT_EQ(RecentMenuCaption(0, "/p/a.ZUL"), "0/p/a.ZUL");
    EXPECT_EQ(RecentMenuCaption(9, "/p/R&D/b.ZUL"), "9/p/R&&D/b.ZUL");
}
