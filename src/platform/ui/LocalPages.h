#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// The system's own pages (reports, comparison pages, the pictures beside
// them, the logos) are served to the embedded browser through a URL scheme of
// ours, as text/html in Big5 where the page declares no character set.
// Loaded by file address, the engine would guess the encoding of a short page
// wrong. Only files inside the served folders are given out.

// Scheme names.
extern const char* const kLocalPageScheme;   // "juncta":   local files, path syntax
extern const char* const kFolderListScheme;  // "juncta-folder": listing of a local folder
extern const char* const kHelpScheme;        // "juncta-help": pages inside the help file

// Registers the schemes with the engine. Must run before the QApplication
// exists (PrepareWebEngineEnvironment calls it).
void RegisterBrowserSchemes();

// The folders whose files are served: ReportFolder(), AppDataFolder(),
// ProgramFolder() and WritableProgramFolder().
QStringList ServedFolders();

// The canonical path of `path` when it names an existing regular file inside
// one of `folders` (symbolic links and ".." resolved before the test), with an
// extension that is served; empty otherwise.
QString ResolveServedFile(const QString& path, const QStringList& folders);

// Content type for a served file by its extension ("" when not served):
// .htm/.html "text/html" (with ";charset=Big5" unless `head` declares a
// charset), .bmp "image/bmp", .gif "image/gif", .png "image/png",
// .jpg/.jpeg "image/jpeg", .css "text/css".
QByteArray ServedContentType(const QString& path, const QByteArray& head);

// The scheme address of a local file, and back.
QUrl LocalPageUrl(const QString& localPath);
QString LocalPathOfPageUrl(const QUrl& url);
// The folder-listing address of a local folder, and back.
QUrl FolderListUrl(const QString& folderPath);
QString LocalPathOfFolderUrl(const QUrl& url);
