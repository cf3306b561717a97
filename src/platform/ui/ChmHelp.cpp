/*
 * Reads compiled help files through chm_lib and shows them in one help window. ChmFile opens a
 * file and takes its title, default topic and contents file from its system data. HelpWindow lists
 * the contents sitemap as a tree and shows topics in a WebBrowser. HelpSchemeHandler answers each
 * help-scheme request from the file held by the existing window, so pages load only while that
 * window exists and holds a file. Without HAVE_LIBCHM, Open returns null and every read fails.
 */
#include "platform/ui/ChmHelp.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QtEndian>

#include "platform/Big5.h"
#include "platform/ui/LocalPages.h"
#include "platform/ui/WebBrowser.h"

#ifdef HAVE_LIBCHM
#include <chm_lib.h>
#endif

namespace {

// Turns a stored name such as "dir\page.htm" into "/dir/page.htm", the rooted form every lookup
// here uses.
QString InnerPath(QString inner) {
    inner.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!inner.startsWith(QLatin1Char('/'))) inner.prepend(QLatin1Char('/'));
    return inner;
}

// Out-of-range reads yield 0, so a truncated record gives empty values instead of reading past the
// buffer.
quint32 Dword(const QByteArray& b, int at) {
    if (at < 0 || at + 4 > b.size()) return 0;
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 Word(const QByteArray& b, int at) {
    if (at < 0 || at + 2 > b.size()) return 0;
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// A string with no terminator runs to the end of the buffer; a start outside the buffer gives an
// empty result.
QByteArray CString(const QByteArray& b, int at) {
    if (at < 0 || at >= b.size()) return QByteArray();
    const int end = b.indexOf('\0', at);
    return b.mid(at, end < 0 ? -1 : end - at);
}

}  // namespace

ChmFile::~ChmFile() {
#ifdef HAVE_LIBCHM
    if (handle_) chm_close(handle_);
#endif
}

std::shared_ptr<ChmFile> ChmFile::Open(const QString& path) {
#ifdef HAVE_LIBCHM
    // Checked first, so a missing path returns null without calling chm_open.
    if (!QFile::exists(path)) return nullptr;
    chmFile* h = chm_open(QFile::encodeName(path).constData());
    if (!h) return nullptr;
    std::shared_ptr<ChmFile> file(new ChmFile);
    file->handle_ = h;
    file->path_ = path;
    // The system file: code 0 contents file, 2 default topic, 3 title,
    // 4 language, 6 compiled name (beside which the index file lies).
    QByteArray system;
    if (file->read(QStringLiteral("/#SYSTEM"), &system)) {
        QByteArray defaultTopic, title, contents, index;
        // Records start at byte 4. Each record is a 16-bit code, a 16-bit length and that many
        // bytes, so a record at 4 with length 10 puts the next one at 18.
        int at = 4;
        while (at + 4 <= system.size()) {
            const quint16 code = Word(system, at);
            const quint16 len = Word(system, at + 2);
            // mid clips at the end, so an overlong length gives a shorter record; the loop stops
            // once fewer than four header bytes remain.
            const QByteArray data = system.mid(at + 4, len);
            if (code == 0) contents = CString(data, 0);
            else if (code == 1) index = CString(data, 0);
            else if (code == 2) defaultTopic = CString(data, 0);
            else if (code == 3) title = CString(data, 0);
            else if (code == 4) file->lcid_ = Dword(data, 0);
            at += 4 + len;
        }
        // The title is decoded by the language code read in the loop, so this has to come after
        // the loop. Inner file names are taken as Latin-1.
        file->title_ = file->decode(title);
        // Each name becomes the rooted path the file actually holds, or empty when no tail of it
        // is found.
        file->defaultTopic_ = file->existing(QString::fromLatin1(defaultTopic));
        file->contentsFile_ = file->existing(QString::fromLatin1(contents));
        file->indexFile_ = file->existing(QString::fromLatin1(index));
    }
    // With no usable default topic, the first common start page the file holds is used.
    if (file->defaultTopic_.isEmpty()) {
        for (const char* name : {"/index.htm", "/index.html", "/default.htm", "/default.html"}) {
            if (file->contains(QString::fromLatin1(name))) {
                file->defaultTopic_ = QString::fromLatin1(name);
                break;
            }
        }
    }
    if (file->contentsFile_.isEmpty()) {
        // Last resort for the contents: a file named after the help file, so "my.help.chm" gives
        // "/my.help.hhc".
        const QString hhc = QFileInfo(path).completeBaseName() + QStringLiteral(".hhc");
        file->contentsFile_ = file->existing(hhc);
    }
    return file;
#else
    Q_UNUSED(path);
    return nullptr;
#endif
}

bool ChmFile::read(const QString& inner, QByteArray* data) const {
#ifdef HAVE_LIBCHM
    if (!handle_) return false;
    chmUnitInfo ui;
    const QByteArray name = InnerPath(inner).toUtf8();
    if (chm_resolve_object(handle_, name.constData(), &ui) != CHM_RESOLVE_SUCCESS) return false;
    // Objects over 64 MiB are refused rather than allocated.
    if (ui.length > 64u * 1024 * 1024) return false;
    data->resize(static_cast<qsizetype>(ui.length));
    const LONGINT64 got = chm_retrieve_object(handle_, &ui, reinterpret_cast<unsigned char*>(data->data()), 0,
                                              static_cast<LONGINT64>(ui.length));
    if (got < 0) return false;
    // Shrunk to the bytes actually retrieved, which can be fewer than the stated length.
    data->resize(static_cast<qsizetype>(got));
    return true;
#else
    Q_UNUSED(inner);
    Q_UNUSED(data);
    return false;
#endif
}

bool ChmFile::contains(const QString& inner) const {
#ifdef HAVE_LIBCHM
    if (!handle_) return false;
    chmUnitInfo ui;
    const QByteArray name = InnerPath(inner).toUtf8();
    return chm_resolve_object(handle_, name.constData(), &ui) == CHM_RESOLVE_SUCCESS;
#else
    Q_UNUSED(inner);
    return false;
#endif
}

// Some compilers store a topic with the folder it was compiled from; the
// topic is then the longest tail of that path that the file holds.
QString ChmFile::existing(const QString& candidate) const {
    if (candidate.isEmpty()) return QString();
    QString path = InnerPath(candidate);
    int anchor = path.indexOf(QLatin1Char('#'));
    const QString fragment = anchor >= 0 ? path.mid(anchor) : QString();
    if (anchor >= 0) path.truncate(anchor);
    // Example: "/build/html/page.htm#s" tries "/build/html/page.htm", then "/html/page.htm", then
    // "/page.htm". The first one found is returned with "#s" put back.
    while (!path.isEmpty()) {
        if (contains(path)) return path + fragment;
        // The search starts at index 1 to skip the leading slash; each pass drops one leading
        // folder.
        const int slash = path.indexOf(QLatin1Char('/'), 1);
        if (slash < 0) break;
        path = path.mid(slash);
    }
    return QString();
}

QString ChmFile::decode(const QByteArray& bytes) const {
    // Every other language code is read as UTF-8.
    switch (lcid_) {
    case 0x0404:  // Chinese (Taiwan)
    case 0x0c04:  // Chinese (Hong Kong)
    case 0x1404:  // Chinese (Macau)
        return FromBig5(bytes);
    default:
        return QString::fromUtf8(bytes);
    }
}

QString ChmFile::topicOfContext(unsigned long context) const {
    // The map: a length, then pairs (context number, offset of the topic's
    // name in the strings file).
    QByteArray ivb, strings;
    if (!read(QStringLiteral("/#IVB"), &ivb) || !read(QStringLiteral("/#STRINGS"), &strings)) return QString();
    // `size` is the map's stated length, capped by the bytes present after it. Pairs are 8 bytes,
    // so a size of 24 gives pairs at 4, 12 and 20.
    const int size = qMin<int>(static_cast<int>(Dword(ivb, 0)), ivb.size() - 4);
    for (int at = 4; at + 8 <= 4 + size; at += 8) {
        if (Dword(ivb, at) != context) continue;
        const QByteArray name = CString(strings, static_cast<int>(Dword(ivb, at + 4)));
        // The first matching pair wins. Its name is resolved like a stored topic and can come back
        // empty.
        return existing(QString::fromLatin1(name));
    }
    return QString();
}

QList<ChmFile::Entry> ChmFile::sitemap(const QString& inner) const {
    QList<Entry> entries;
    QByteArray raw;
    if (inner.isEmpty() || !read(inner, &raw)) return entries;
    const QString text = decode(raw);
    // Walk the tags in order: <ul> and </ul> give the depth, each sitemap
    // object gives one entry from its Name and Local parameters.
    static const QRegularExpression tag(QStringLiteral("<(/?)(ul|object|param)\\b([^>]*)>"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attr(QStringLiteral("(name|value)\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    // Starting at -1 makes the first `<ul>` depth 0; an object outside any list is clamped to 0
    // below.
    int depth = -1;
    Entry current;
    bool inObject = false;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(2).toLower();
        const bool closing = !m.captured(1).isEmpty();
        if (name == QLatin1String("ul")) {
            depth += closing ? -1 : 1;
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                inObject = true;
                current = Entry{QString(), QString(), qMax(depth, 0)};
            } else if (inObject) {
                inObject = false;
                // Objects with no Name are dropped, together with their Local value.
                if (!current.name.isEmpty()) entries.append(current);
            }
        } else if (inObject) {
            QString pname, pvalue;
            for (auto a = attr.globalMatch(m.captured(3)); a.hasNext();) {
                const auto am = a.next();
                // Any attribute that is not "name" is the only other one the pattern matches,
                // "value".
                if (am.captured(1).compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) pname = am.captured(2);
                else pvalue = am.captured(2);
            }
            // Only the first Name counts, while a later Local overwrites an earlier one.
            if (pname.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 && current.name.isEmpty())
                current.name = pvalue;
            else if (pname.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0)
                current.local = pvalue;
        }
    }
    return entries;
}

namespace {

class HelpSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        // Existing() never creates a window, so a page request with no help window open fails as
        // not found.
        HelpWindow* window = HelpWindow::Existing();
        std::shared_ptr<ChmFile> file = window ? window->file() : nullptr;
        // Fully decoded, so an escaped space in the address matches a stored name with a real
        // space.
        const QString inner = job->requestUrl().path(QUrl::FullyDecoded);
        QByteArray data;
        if (!file || inner.isEmpty() || !file->read(inner, &data)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The type is chosen by ServedContentType from the path and the first 1024 bytes; when
        // that yields nothing, the generic binary type is used.
        QByteArray type = ServedContentType(inner, data.left(1024));
        if (type.isEmpty()) type = QByteArrayLiteral("application/octet-stream");
        // Parented to the job, so the buffer is freed with it.
        auto* buffer = new QBuffer(job);
        buffer->setData(data);
        buffer->open(QIODevice::ReadOnly);
        job->reply(type, buffer);
    }
};

QPointer<HelpWindow>& TheWindow() {
    // The QPointer turns null when the window is deleted, as closing it does, so Instance then
    // builds a fresh one.
    static QPointer<HelpWindow> window;
    return window;
}

// Example: "page.htm#top" becomes the help scheme with path "/page.htm" and fragment "top".
QUrl HelpUrl(const QString& inner) {
    QString path = InnerPath(inner);
    QString fragment;
    const int anchor = path.indexOf(QLatin1Char('#'));
    if (anchor >= 0) {
        fragment = path.mid(anchor + 1);
        path.truncate(anchor);
    }
    QUrl url;
    url.setScheme(QString::fromLatin1(kHelpScheme));
    url.setPath(path);
    if (!fragment.isEmpty()) url.setFragment(fragment);
    return url;
}

}  // namespace

QWebEngineUrlSchemeHandler* NewHelpSchemeHandler(QObject* parent) { return new HelpSchemeHandler(parent); }

HelpWindow* HelpWindow::Existing() { return TheWindow().data(); }

HelpWindow* HelpWindow::Instance() {
    if (!TheWindow()) TheWindow() = new HelpWindow;
    return TheWindow().data();
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Closing deletes the window, and with it the browser and the contents tree.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(this);
    contents_ = new QTreeWidget(splitter);
    contents_->header()->hide();
    browser_ = new WebBrowser(splitter);
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 620});
    layout->addWidget(splitter);
    resize(880, 640);
    connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Each item's UserRole holds its Local value; an item with an empty one is a heading and
        // navigates nowhere.
        const QString local = item->data(0, Qt::UserRole).toString();
        if (!local.isEmpty()) browser_->Navigate(HelpUrl(local).toString());
    });
}

void HelpWindow::fillContents() {
    contents_->clear();
    if (!file_) return;
    QList<QTreeWidgetItem*> parents;
    for (const ChmFile::Entry& e : file_->sitemap(file_->contentsFile())) {
        while (parents.size() > e.depth) parents.removeLast();
        auto* item = parents.isEmpty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.last());
        item->setText(0, e.name);
        item->setData(0, Qt::UserRole, e.local);
        while (parents.size() < e.depth) parents.append(item);  // a level skipped in the file
        parents.append(item);
    }
    contents_->expandAll();
}

void HelpWindow::showTopic(std::shared_ptr<ChmFile> file, const QString& topic) {
    // Compared by pointer: a ChmFile opened separately for the same path counts as a change and
    // rebuilds the contents.
    if (file_ != file) {
        file_ = std::move(file);
        setWindowTitle(file_ && !file_->title().isEmpty() ? file_->title() : QFileInfo(file_->path()).fileName());
        fillContents();
    }
    if (!topic.isEmpty()) {
        browser_->Navigate(HelpUrl(topic).toString());
        // Mark the topic in the contents when it is listed there.
        const QString page = HelpUrl(topic).path();
        for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
            if (HelpUrl((*it)->data(0, Qt::UserRole).toString()).path().compare(page, Qt::CaseInsensitive) == 0) {
                contents_->setCurrentItem(*it);
                break;
            }
        }
    }
    // Every call shows the window, restores it from minimized and raises it, so a help window that
    // is already open comes to the front.
    show();
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}
