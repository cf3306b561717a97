#pragma once
// The recent-file list: up to ten project files that were opened or saved,
// newest first by the modification time of the files, kept between runs in
// the settings file "zulfile.ini". Plain functions on plain data; the frame
// holds the list and shows it in its File menu.
//
// The settings file is text: entries separated by ASCII white space, every
// entry ending with a token whose last character is "?" and the last one
// with "??"; a path with blanks spans several tokens and is read back with
// single blanks. Paths are stored as the file system names them (not
// converted to another code page, which could turn a character into "?").
//
// Usage:
//   bool existed = false;
//   RecentFileList list = LoadRecentFiles(RecentFilesPath(), &existed);
//   SortRecentFiles(list, RecentFileCount(list));
//   if (AddRecentFile(list, path)) { refresh the menu }
//   if (existed) SaveRecentFiles(list, RecentFilesPath());  // at exit

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>

constexpr int kRecentFileCount = 10;
// The longest entry in bytes (as the file system names the path).
constexpr int kMaxRecentEntryBytes = 254;

// Packed from entry 0: entries 0 .. n-1 hold paths, the others are empty.
using RecentFileList = std::array<QString, kRecentFileCount>;

// "zulfile.ini" in the running program's own writable folder.
QString RecentFilesPath();

// The number of entries in use.
int RecentFileCount(const RecentFileList& list);

// Whether a path can be kept in the list so that it reads back as the same
// path: not empty, at most kMaxRecentEntryBytes bytes, no NUL, no
// blank-separated part that ends in "?" (that would end the entry early),
// and a name that the file system's encoding holds unchanged. A path that
// cannot is left out, never cut: a cut path can name another file.
bool IsStorableRecentPath(const QString& path);

// The entries of a settings file's bytes, in the file's order: the first ten
// entries of the file, leaving out any that would not be written back as
// they are (the rule of IsStorableRecentPath, on the entry's bytes), so a
// list read, written and read again is the same list. Entries after the one
// ending in "??" are ignored; a last entry without any "?" is not counted.
// Never fails.
RecentFileList ParseRecentFiles(const QByteArray& bytes);

// Reads the settings file at `path`. `existed` tells whether the file was
// there (an empty one counts); no file, or one that cannot be read, gives an
// empty list.
RecentFileList LoadRecentFiles(const QString& path, bool* existed = nullptr);

// A file's modification stamp in local time to two seconds, as the list
// orders by; none when the file cannot be opened.
using RecentStamp = std::optional<qint64>;
using RecentStampOf = std::function<RecentStamp(const QString& path)>;
RecentStamp RecentFileStamp(const QString& path);

// Orders the first n entries by stamp, newest first. Equal stamps keep their
// order; entries without a stamp go last, in their order.
void SortRecentFiles(RecentFileList& list, int n, const RecentStampOf& stampOf = RecentFileStamp);

// Adds a path: nothing changes when an entry equals it (letter case
// counting) or when it cannot be stored; otherwise it goes after the last
// entry, or replaces the last one when the list is full, and the list is
// sorted. True when the list changed.
bool AddRecentFile(RecentFileList& list, const QString& path,
                   const RecentStampOf& stampOf = RecentFileStamp);

// Whether an entry's file exists (the menu shows and the file keeps only those).
using RecentExists = std::function<bool(const QString& path)>;
bool RecentFileExists(const QString& path);

// The settings file's bytes for the entries whose files exist: the first
// written without, every later one with a line break before it, each ending
// in "?", the last in "??". Empty when none exists.
QByteArray RecentFileBytes(const RecentFileList& list, const RecentExists& exists = RecentFileExists);

// Writes the list into the settings file at `path`, only when that file
// exists (the program never creates it). False when nothing was written.
bool SaveRecentFiles(const RecentFileList& list, const QString& path,
                     const RecentExists& exists = RecentFileExists);

// The caption of a recent-file menu item: the digit k (0..9) followed by
// the path, with "&" doubled so that it shows as itself.
QString RecentMenuCaption(int k, const QString& path);
