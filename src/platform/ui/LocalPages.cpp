/*
 * Defines the three URL schemes of the program's browser and what local files it may serve.
 * RegisterBrowserSchemes must run before the application object is made, as Qt WebEngine requires
 * of custom schemes. ResolveServedFile admits only an existing file of a known type whose real
 * path lies inside one of ServedFolders; the URL helpers turn paths into page or folder URLs and
 * back.
 */
#include "platform/ui/LocalPages.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineUrlScheme>

#include "platform/UserFolders.h"

const char* const kLocalPageScheme = "juncta";
const char* const kFolderListScheme = "juncta-folder";
const char* const kHelpScheme = "juncta-help";

void RegisterBrowserSchemes() {
    // The static flag makes later calls do nothing, so each scheme is registered once.
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* name : {kLocalPageScheme, kFolderListScheme, kHelpScheme}) {
        QWebEngineUrlScheme scheme(name);
        // Path syntax has no host, which is why the URL builders below set only a scheme and a
        // path.
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        // Local: remote pages may not reach our pages; ours may show the
        // pictures of other local pages.
        scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
}

QStringList ServedFolders() {
    return {ReportFolder(), AppDataFolder(), ProgramFolder(), WritableProgramFolder()};
}

QByteArray ServedContentType(const QString& path, const QByteArray& head) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("htm") || ext == QLatin1String("html")) {
        // A page that names its own charset keeps it; any other is read as Big5. An empty head, as
        // ResolveServedFile passes, gives the Big5 form, which is not empty.
        if (head.toLower().contains("charset")) return QByteArrayLiteral("text/html");
        return QByteArrayLiteral("text/html;charset=Big5");
    }
    if (ext == QLatin1String("bmp")) return QByteArrayLiteral("image/bmp");
    if (ext == QLatin1String("gif")) return QByteArrayLiteral("image/gif");
    if (ext == QLatin1String("png")) return QByteArrayLiteral("image/png");
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return QByteArrayLiteral("image/jpeg");
    if (ext == QLatin1String("css")) return QByteArrayLiteral("text/css");
    // Empty marks a type that is not served.
    return QByteArray();
}

QString ResolveServedFile(const QString& path, const QStringList& folders) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return QString();
    const QFileInfo info(path);
    // The canonical path resolves links and "..", and is empty for a missing file, so
    // "/r/../etc/x.png" is judged by where it really lies.
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile()) return QString();
    if (ServedContentType(canonical, QByteArray()).isEmpty()) return QString();
    for (const QString& folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        if (root.isEmpty()) continue;
        // The trailing slash keeps "/data" from admitting "/database/x.png"; a root already ending
        // in '/' is used as it is.
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if (canonical.startsWith(prefix)) return canonical;
    }
    return QString();
}

QUrl LocalPageUrl(const QString& localPath) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kLocalPageScheme));
    // cleanPath drops ".." steps and doubled separators and uses '/', so equal files give equal
    // URLs.
    url.setPath(QDir::cleanPath(localPath));
    return url;
}

QString LocalPathOfPageUrl(const QUrl& url) {
    if (url.scheme() != QLatin1String(kLocalPageScheme)) return QString();
    // FullyDecoded returns percent-encoded characters, such as blanks, as plain text; a URL of
    // another scheme gives an empty path.
    return url.path(QUrl::FullyDecoded);
}

QUrl FolderListUrl(const QString& folderPath) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kFolderListScheme));
    QString path = QDir::cleanPath(folderPath);
    // A folder URL always ends in '/', so "/a" and "/a/" give the same URL.
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    url.setPath(path);
    return url;
}

QString LocalPathOfFolderUrl(const QUrl& url) {
    if (url.scheme() != QLatin1String(kFolderListScheme)) return QString();
    return url.path(QUrl::FullyDecoded);
}
