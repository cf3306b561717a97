#include "platform/ui/WebBrowser.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <memory>
#include <utility>

#include "platform/Edition.h"
#include "platform/FileWrites.h"
#include "platform/Messages.h"
#include "platform/ui/BrowserDialogs.h"
#include "platform/ui/ChmHelp.h"
#include "platform/ui/LocalPages.h"
#include "platform/ui/PrintSetup.h"

namespace {

bool IsOurScheme(const QString& scheme) {
    return scheme == QLatin1String(kLocalPageScheme) || scheme == QLatin1String(kFolderListScheme) ||
           scheme == QLatin1String(kHelpScheme);
}

bool IsLocalScheme(const QString& scheme) {
    return scheme == QLatin1String("file") || scheme == QLatin1String("data") ||
           scheme == QLatin1String("qrc") || IsOurScheme(scheme);
}

bool IsRemoteScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp") || scheme == QLatin1String("ws") ||
           scheme == QLatin1String("wss");
}

// Serves the files of the served folders: the system's pages, the pictures
// beside them and the logos.
class LocalPageHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        if (job->requestMethod() != QByteArrayLiteral("GET")) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QString path = LocalPathOfPageUrl(job->requestUrl());
        const QString file = ResolveServedFile(path, ServedFolders());
        if (file.isEmpty()) {
            job->fail(QFileInfo::exists(path) ? QWebEngineUrlRequestJob::RequestDenied
                                              : QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        auto* buffer = new QBuffer(job);
        buffer->setData(f.readAll());
        buffer->open(QIODevice::ReadOnly);
        job->reply(ServedContentType(file, buffer->data().left(1024)), buffer);
    }
};

QString HtmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

// Lists a local folder: names only, folders first. The engine's own listing
// needs script, which the browser does not run.
class FolderListHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString path = LocalPathOfFolderUrl(job->requestUrl());
        QDir dir(path);
        if (path.isEmpty() || !dir.exists()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        QString html;
        html += QStringLiteral("<html><head><title>") + HtmlEscaped(QDir::toNativeSeparators(path)) +
                QStringLiteral("</title></head><body style=\"font-family: sans-serif\"><h3>") +
                HtmlEscaped(QDir::toNativeSeparators(path)) + QStringLiteral("</h3><table>");
        QDir up(path);
        if (up.cdUp() && up.absolutePath() != dir.absolutePath())
            html += QStringLiteral("<tr><td><a href=\"") + FolderListUrl(up.absolutePath()).toString(QUrl::FullyEncoded) +
                    QStringLiteral("\">..</a></td><td></td></tr>");
        const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                                                        QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& e : entries) {
            const QUrl target = e.isDir() ? FolderListUrl(e.absoluteFilePath()) : QUrl::fromLocalFile(e.absoluteFilePath());
            html += QStringLiteral("<tr><td><a href=\"") + target.toString(QUrl::FullyEncoded).toHtmlEscaped() +
                    QStringLiteral("\">") + HtmlEscaped(e.fileName()) + (e.isDir() ? QStringLiteral("/") : QString()) +
                    QStringLiteral("</a></td><td align=\"right\">") +
                    (e.isDir() ? QString() : QString::number(e.size())) + QStringLiteral("</td></tr>");
        }
        html += QStringLiteral("</table></body></html>");
        auto* buffer = new QBuffer(job);
        buffer->setData(html.toUtf8());
        buffer->open(QIODevice::ReadOnly);
        job->reply(QByteArrayLiteral("text/html;charset=utf-8"), buffer);
    }
};

// A local page loads nothing remote: no picture, frame, style sheet or
// anything else from the network. Following a link is a navigation of its
// own and stays possible.
class LocalPageGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame) return;
        if (!IsRemoteScheme(info.requestUrl().scheme())) return;
        const QUrl first = info.firstPartyUrl();
        const QUrl initiator = info.initiator();
        if (IsLocalScheme(first.scheme()) || IsLocalScheme(initiator.scheme()) || first.isEmpty())
            info.block(true);
    }
};

// The page: file addresses of the system's pages and of folders are turned
// into our schemes, pop-up windows are refused.
class BrowserPage : public QWebEnginePage {
public:
    BrowserPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame || url.scheme() != QLatin1String("file")) return true;
        const QUrl target = WebBrowser::AddressFor(url.toString());
        if (target == url) return true;
        QMetaObject::invokeMethod(this, [this, target] { load(target); }, Qt::QueuedConnection);
        return false;
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

constexpr int kPrintResolution = 300;

}  // namespace

QWebEngineProfile* WebBrowser::SharedProfile() {
    static QWebEngineProfile* profile = nullptr;
    if (profile) return profile;
    profile = QWebEngineProfile::defaultProfile();
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    QWebEngineSettings* s = profile->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::WebGLEnabled, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    s->setDefaultTextEncoding(QStringLiteral("Big5"));
    profile->installUrlSchemeHandler(kLocalPageScheme, new LocalPageHandler(profile));
    profile->installUrlSchemeHandler(kFolderListScheme, new FolderListHandler(profile));
    profile->installUrlSchemeHandler(kHelpScheme, NewHelpSchemeHandler(profile));
    profile->setUrlRequestInterceptor(new LocalPageGuard(profile));
    return profile;
}

QUrl WebBrowser::AddressFor(const QString& input) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return QUrl();
    QString localPath;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (drive.match(text).hasMatch()) {
        // A drive path as the user types it: its folders from the root.
        localPath = QStringLiteral("/") + text.mid(3);
        localPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    } else if (text.startsWith(QLatin1Char('/'))) {
        localPath = text;
    } else {
        const QUrl url(text);
        if (url.scheme() == QLatin1String("file")) localPath = url.toLocalFile();
        else if (IsOurScheme(url.scheme())) return url;
        else if (url.scheme().size() > 1) return url;
        else return QUrl::fromUserInput(text);
    }
    localPath = QDir::cleanPath(localPath);
    const QFileInfo info(localPath);
    if (info.isDir()) return FolderListUrl(info.absoluteFilePath());
    if (!ResolveServedFile(localPath, ServedFolders()).isEmpty()) return LocalPageUrl(localPath);
    return QUrl::fromLocalFile(localPath);
}

WebBrowser::WebBrowser(QWidget* parent) : Browser(parent), home_(QDir::homePath()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

WebBrowser::~WebBrowser() = default;

QWebEngineView* WebBrowser::MakeView() {
    if (view_) return view_;
    view_ = new QWebEngineView(this);
    view_->setPage(new BrowserPage(SharedProfile(), view_));
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    layout()->addWidget(view_);
    connect(view_->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
            info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            emit NavigateComplete(LocationURL());
    });
    return view_;
}

QWebEngineView* WebBrowser::view() const { return const_cast<WebBrowser*>(this)->MakeView(); }

QWebEnginePage* WebBrowser::page() const { return view()->page(); }

void WebBrowser::showEvent(QShowEvent* event) {
    MakeView();
    Browser::showEvent(event);
}

void WebBrowser::load(const QUrl& url) {
    if (!url.isValid()) return;
    QWebEngineView* view = MakeView();
    // The page shown again under its address (a window rewrites its report
    // and the pictures beside it under the same names): reloaded past every
    // cache of the engine, so that each picture is read from its file as it
    // is now, not kept as the page first showed it.
    if (url == view->url()) view->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    else view->load(url);
}

void WebBrowser::Navigate(const QString& url) {
    // A page is loaded at once; pages asked for after it in one go (a window
    // being filled from a file rewrites its report at every step) are loaded
    // once, the last of them, as soon as the program waits for input again.
    const QUrl target = AddressFor(url);
    if (!target.isValid()) return;
    if (burst_) {
        pending_ = target;
        return;
    }
    burst_ = true;
    load(target);
    QMetaObject::invokeMethod(
        this,
        [this] {
            burst_ = false;
            if (pending_.isValid()) load(std::exchange(pending_, QUrl()));
        },
        Qt::QueuedConnection);
}

void WebBrowser::ExecWB(int command, int option) {
    // With no page shown there is nothing to print, preview or save: the
    // commands do nothing and ask nothing.
    if (!view_ || view_->url().isEmpty()) return;
    switch (command) {
    case BrowserCommand::Print: Print(option != BrowserOption::DontAsk); break;
    case BrowserCommand::PrintPreview: PrintPreview(); break;
    case BrowserCommand::SaveAs: SaveAs(); break;
    default: break;
    }
}

void WebBrowser::writePdf(const QString& path, const QPageLayout& layout, const QPageRanges& ranges,
                          const std::function<void(bool)>& done) {
    // The engine hands the document over and it is written here whole or not
    // at all, so that a failure keeps what the file held and can be told
    // with its reason.
    QPointer<WebBrowser> self(this);
    page()->printToPdf(
        [self, path, done](const QByteArray& pdf) {
            if (!self) return;  // the window went while the page was rendered
            QString error;
            bool ok = false;
            if (pdf.isEmpty())
                error = FileWriteFailureText(path, EditionText(u"無法產生頁面內容", "the page could not be rendered"));
            else
                ok = WriteFileWhole(path, pdf, &error);
            if (!ok) ShowError(error);
            done(ok);
        },
        layout, ranges);
}

void WebBrowser::printOn(QPrinter* printer) {
    // Printing to a file gives the engine's own PDF, which keeps the text as
    // text; a real printer gets the page rendered at the printer's resolution.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        writePdf(printer->outputFileName(), printer->pageLayout(), printer->pageRanges(),
                 [this](bool ok) { emit PrintFinished(ok); });
        return;
    }
    view()->print(printer);
}

void WebBrowser::startPrinter(QPrinter* printer) const {
    StartFromKeptSetting(printer);
    printer->setResolution(kPrintResolution);
    printer->setDocName(DocumentName());
}

QString WebBrowser::DocumentName() const {
    const QString given = GivenDocumentName();
    return PrintDocumentName(given.isEmpty() ? view()->title() : given, view()->url(), QUrl(LocationURL()));
}

void WebBrowser::Print(bool askUser) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    startPrinter(printer.get());
    // Printing to a PDF file proposes "<page's name>.pdf" in a folder that
    // can be written (for a printer of the system, the dialog's own file
    // entry makes its proposal from the same name).
    if (askUser && printer->outputFormat() == QPrinter::PdfFormat && printer->outputFileName().isEmpty())
        printer->setOutputFileName(ProposedPdfFile(printer->docName()));
    if (askUser && !CurrentBrowserDialogs().askPrinter(this, printer.get())) return;
    if (printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty()) {
        // The engine prints asynchronously; the printer lives until it is done.
        auto conn = std::make_shared<QMetaObject::Connection>();
        *conn = connect(view(), &QWebEngineView::printFinished, this, [this, printer, conn](bool ok) {
            disconnect(*conn);
            emit PrintFinished(ok);
        });
    }
    printOn(printer.get());
}

void WebBrowser::paintPreview(QPrinter* printer) {
    // The preview asks for its pages synchronously; wait for the engine. The
    // preview's own print to a file is written as the Print command writes
    // one: whole, or not at all and told.
    QEventLoop loop;
    bool result = false;
    bool done = false;
    auto finish = [&](bool ok) {
        result = ok;
        done = true;
        loop.quit();
    };
    QMetaObject::Connection conn;
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        writePdf(printer->outputFileName(), printer->pageLayout(), printer->pageRanges(), finish);
    } else {
        conn = connect(view(), &QWebEngineView::printFinished, &loop, finish);
        view()->print(printer);
    }
    if (!done) loop.exec();
    disconnect(conn);
    emit PrintFinished(result);
}

void WebBrowser::PrintPreview() {
    // The preview paints its pages onto this printer, so it gets no file:
    // its own print button asks for one.
    QPrinter printer(QPrinter::HighResolution);
    startPrinter(&printer);
    CurrentBrowserDialogs().showPrintPreview(this, &printer, [this](QPrinter* p) { paintPreview(p); });
}

void WebBrowser::SaveAs() {
    const QString path = CurrentBrowserDialogs().askSaveFileName(this, DocumentName() + QStringLiteral(".pdf"));
    if (path.isEmpty()) return;
    SaveAsPdf(path);
}

void WebBrowser::SaveAsPdf(const QString& path) {
    writePdf(path, ExportPageLayout(), {}, [this, path](bool ok) { emit PdfSaved(path, ok); });
}

// Before the first page there is no history, nothing to reload or stop.
void WebBrowser::GoBack() {
    if (view_) view_->back();
}
void WebBrowser::GoForward() {
    if (view_) view_->forward();
}
void WebBrowser::GoHome() { Navigate(home_); }
void WebBrowser::Refresh() {
    if (view_) view_->reload();
}
void WebBrowser::Stop() {
    if (view_) view_->stop();
}

QString WebBrowser::LocationURL() const {
    if (!view_) return QString();
    const QUrl url = view_->url();
    if (url.scheme() == QLatin1String(kLocalPageScheme))
        return QUrl::fromLocalFile(LocalPathOfPageUrl(url)).toString();
    if (url.scheme() == QLatin1String(kFolderListScheme))
        return QUrl::fromLocalFile(LocalPathOfFolderUrl(url)).toString();
    return url.toString();
}

void WebBrowser::SetHomeUrl(const QString& url) { home_ = url; }
QString WebBrowser::HomeUrl() const { return home_; }
