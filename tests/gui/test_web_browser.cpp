// The embedded browser: our own pages in Big5, no script, nothing remote from
// a local page, only the served folders, printing and PDF export through the
// replaceable dialogs, and the recording stand-in.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "platform/Big5.h"
#include "platform/UserFolders.h"
#include "platform/ui/BrowserDialogs.h"
#include "platform/ui/LocalPages.h"
#include "platform/ui/PrintSetup.h"
#include "platform/ui/WebBrowser.h"
#include "doubles/ui/RecordingBrowser.h"
#include "doubles/ui/RecordingBrowserDialogs.h"
#include "pdf_test_support.h"

namespace {

// A report page as the report writers write it: Big5 bytes, no character-set
// declaration, CR LF line breaks.
QString WriteReport(const QString& name, const QString& html) {
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
    // void; a failed folder set-up is reported, but the write is still tried.
    EXPECT_TRUE(EnsurePrivateFolder(ReportFolder()));
    const QString path = ReportFolder() + name;
    QFile f(path);
    // Truncate makes a rewrite under the same name replace the whole file, which the first test
    // relies on when it shows a report again after changing it.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // ToBig5 supplies the bytes and no charset declaration is added, so the browser must decide
    // the encoding itself. The QFile closes when it goes out of scope, so the file is complete
    // before any navigation starts.
    f.write(ToBig5(html));
    return path;
}

// The spy is attached before start runs, so a NavigateComplete delivered from the event loop
// during wait is counted. Returns false if none arrives within ms milliseconds, 20 s by default.
bool WaitForLoad(Browser& browser, const std::function<void()>& start, int ms = 20000) {
    QSignalSpy spy(&browser, &Browser::NavigateComplete);
    start();
    return spy.wait(ms);
}

// toPlainText answers through a callback, so the text is collected by polling the event loop.
QString PlainText(WebBrowser& browser) {
    QString text;
    bool done = false;
    browser.page()->toPlainText([&](const QString& t) {
        text = t;
        done = true;
    });
    // Polls at most 500 times 20 ms, about 10 s; if the callback has not run by then, an empty
    // string comes back and the caller's contains() checks fail.
    for (int i = 0; i < 500 && !done; ++i) QTest::qWait(20);
    return text;
}

// CR LF breaks, no meta charset and no closing body or html tags; the title and the two cell texts
// are what later tests look for in titles, plain text and PDFs.
const QString kReportHtml = QStringLiteral(
    "<html><head><title>分析報表</title></head>\r\n"
    "<body><table style=\"font-family: 標楷體\"><tr><td>路口服務水準</td><td>延滯</td></tr></table>\r\n");

}  // namespace

TEST(WebBrowser, ShowsBig5ReportWithoutCharsetAndReportsItsFileLocation) {
    const QString path = WriteReport(QStringLiteral("big5_report.htm"), kReportHtml);
    WebBrowser browser;
    // A report is shown by its file address, as the report writer navigates.
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(QStringLiteral("file:///") + path.mid(1)); }));
    EXPECT_EQ(browser.view()->title(), QStringLiteral("分析報表"));
    const QString text = PlainText(browser);
    EXPECT_TRUE(text.contains(QStringLiteral("路口服務水準"))) << text.toStdString();
    EXPECT_EQ(browser.view()->url().scheme(), QString::fromLatin1(kLocalPageScheme));
    EXPECT_EQ(browser.LocationURL(), QUrl::fromLocalFile(path).toString());

    // Rewritten in place and shown again: the new text, not a cached page.
    WriteReport(QStringLiteral("big5_report.htm"),
                QStringLiteral("<html><head><title>第二版</title></head><body>車道群</body>"));
    // The bare path of the rewritten file must show the new title; the old title would mean a
    // cached copy was used.
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(path); }));
    EXPECT_EQ(browser.view()->title(), QStringLiteral("第二版"));
}

// The engine's view is made when the browser is first shown or asked for a
// page, not with the widget; what needs no page makes none.
TEST(WebBrowser, MakesItsViewWhenFirstShownOrAskedForAPage) {
    // Never shown nor navigated: history, stop, refresh and print calls must all leave the browser
    // without a view and with an empty location.
    WebBrowser unused;
    unused.GoBack();
    unused.GoForward();
    unused.Refresh();
    unused.Stop();
    unused.ExecWB(BrowserCommand::Print, BrowserOption::AskUser);
    EXPECT_TRUE(unused.LocationURL().isEmpty());
    EXPECT_FALSE(unused.HasView());

    // Showing the widget and waiting until its window is exposed is enough to create a visible
    // view.
    WebBrowser shown;
    shown.resize(300, 200);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    ASSERT_TRUE(shown.HasView());
    EXPECT_TRUE(shown.view()->isVisible());

    const QString path = WriteReport(QStringLiteral("made_on_navigate.htm"), kReportHtml);
    // Never shown, so here Navigate alone must create the view and load the page.
    WebBrowser navigated;
    ASSERT_TRUE(WaitForLoad(navigated, [&] { navigated.Navigate(path); }));
    EXPECT_TRUE(navigated.HasView());
    EXPECT_EQ(navigated.view()->title(), QStringLiteral("分析報表"));
}

// Pages asked for one after another in one go (a window being filled from a
// file rewrites its report at every step): the first is loaded at once, of
// the others only the last, when the program waits again.
TEST(WebBrowser, OfPagesAskedForInOneGoOnlyTheLastIsLoadedAfterTheFirst) {
    const QString first = WriteReport(QStringLiteral("go_first.htm"),
                                      QStringLiteral("<html><head><title>一</title></head><body>一</body></html>"));
    const QString between = WriteReport(QStringLiteral("go_between.htm"),
                                        QStringLiteral("<html><head><title>二</title></head><body>二</body></html>"));
    const QString last = WriteReport(QStringLiteral("go_last.htm"),
                                     QStringLiteral("<html><head><title>三</title></head><body>三</body></html>"));
    WebBrowser browser;
    QStringList started;
    // Every URL whose load starts is recorded, so any start for go_between.htm, however brief,
    // would show up.
    QObject::connect(browser.page(), &QWebEnginePage::loadingChanged, &browser,
                     [&](const QWebEngineLoadingInfo& info) {
                         if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                             started << info.url().toString();
                     });
    // Three Navigate calls without returning to the event loop: the first loads at once, and of
    // the other two only the last may load.
    browser.Navigate(first);
    browser.Navigate(between);
    browser.Navigate(last);
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser.view()->title() == QStringLiteral("三"); }, 20000));
    // An extra 300 ms after the last title appears gives a late load of the middle page time to
    // start and be recorded.
    QTest::qWait(300);
    EXPECT_EQ(browser.LocationURL(), QUrl::fromLocalFile(last).toString());
    EXPECT_EQ(browser.view()->title(), QStringLiteral("三"));
    for (const QString& url : started) EXPECT_FALSE(url.endsWith(QLatin1String("go_between.htm"))) << url.toStdString();

    // A page asked for later, on its own, is loaded at once again.
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(between); }));
    EXPECT_EQ(browser.view()->title(), QStringLiteral("二"));
}

// One script in the head would change the title and one in the body would change the paragraph;
// the original title and the missing "ran" show neither ran.
TEST(WebBrowser, RunsNoScript) {
    const QString path = WriteReport(QStringLiteral("script.htm"),
        QStringLiteral("<html><head><title>原來</title><script>document.title='changed';</script></head>"
                       "<body><p id=\"p\">本文</p><script>document.getElementById('p').textContent='ran';</script>"
                       "</body></html>"));
    WebBrowser browser;
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(path); }));
    EXPECT_EQ(browser.view()->title(), QStringLiteral("原來"));
    EXPECT_FALSE(PlainText(browser).contains(QStringLiteral("ran")));
}

TEST(WebBrowser, LocalPageLoadsNothingRemote) {
    // Listening on loopback with no port given takes any free port; the page's stylesheet, image
    // and iframe all point at this server.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString remote = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    const QString path = WriteReport(QStringLiteral("remote.htm"),
        QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1a.css\"></head><body>"
                       "<img src=\"%1b.png\"><iframe src=\"%1c.htm\"></iframe>本地</body></html>").arg(remote));
    WebBrowser browser;
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(path); }));
    // After the load plus 500 ms no connection may be pending, and none may arrive in a further
    // 200 ms.
    QTest::qWait(500);
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_FALSE(server.waitForNewConnection(200));
}

TEST(WebBrowser, ServesOnlyFilesInsideTheServedFolders) {
    QTemporaryDir outside;
    ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));
    const QString secret = outside.path() + QStringLiteral("/secret.htm");
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body>SECRET</body></html>");
    }
    const QString inside = WriteReport(QStringLiteral("inside.htm"), QStringLiteral("<html><body>ok</body></html>"));
    const QString link = ReportFolder() + QStringLiteral("link.htm");
    QFile::remove(link);
    // A symbolic link inside the report folder that points at the file in the outside temporary
    // folder.
    ASSERT_TRUE(QFile::link(secret, link));
    const QString notServed = ReportFolder() + QStringLiteral("project.zul");
    WriteBig5File(notServed, QStringLiteral("x"));
    // The report folder itself, which names a folder, not a file.
    const QString relative = ReportFolder();
    // The string starts with the report folder but climbs back up with ".." and down again to the
    // outside file, so a prefix check alone would accept it.
    const QString escape = ReportFolder() + QStringLiteral("../../../..") + secret;

    const QStringList folders = ServedFolders();
    struct Case {
        QString path;
        bool served;
    } cases[] = {
        {inside, true},
        {ReportFolder() + QStringLiteral("./inside.htm"), true},
        {escape, false},       // ".." out of the report folder
        {link, false},         // a link inside that points outside
        {secret, false},       // plainly outside
        {notServed, false},    // a type we do not serve
        {ReportFolder() + QStringLiteral("missing.htm"), false},
        {QStringLiteral("inside.htm"), false},  // relative
        {relative, false},     // a folder
    };
    // A path counts as served when ResolveServedFile gives a non-empty result.
    for (const Case& c : cases)
        EXPECT_EQ(!ResolveServedFile(c.path, folders).isEmpty(), c.served) << c.path.toStdString();

    // Through the browser: the escape and the link show nothing of the file.
    WebBrowser browser;
    // Two served-scheme URLs built by LocalPageUrl and one built by hand as scheme, colon and
    // absolute path. Each must still finish navigating, and the shown text must not contain the
    // outside file's content.
    for (const QString& target : {LocalPageUrl(escape).toString(), LocalPageUrl(link).toString(),
                                  QString::fromLatin1(kLocalPageScheme) + QStringLiteral(":") + secret}) {
        ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(target); })) << target.toStdString();
        EXPECT_FALSE(PlainText(browser).contains(QStringLiteral("SECRET"))) << target.toStdString();
    }
}

// Extensions match in any case. HTML without a declaration gets charset=Big5, while a page that
// declares its own charset in a meta tag gets plain text/html. Images are typed by extension, and
// other files get an empty type, like the .zul file the previous test expects not to be served.
TEST(WebBrowser, ContentTypes) {
    struct Case {
        const char* name;
        QByteArray head;
        QByteArray type;
    } cases[] = {
        {"r.htm", "<html><body>", "text/html;charset=Big5"},
        {"R.HTML", "<html>", "text/html;charset=Big5"},
        {"r.htm", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">", "text/html"},
        {"zulp1.bmp", "", "image/bmp"},
        {"KUV.gif", "", "image/gif"},
        {"a.png", "", "image/png"},
        {"a.jpg", "", "image/jpeg"},
        {"a.ZUL", "", ""},
        {"a.txt", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServedContentType(QString::fromLatin1(c.name), c.head), c.type) << c.name;
}

TEST(WebBrowser, ShowsThePicturesBesideAReport) {
    ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));
    // A 60x60 red bitmap saved beside the report under the name the page refers to relatively.
    QImage red(60, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(ReportFolder() + QStringLiteral("zulp1.bmp"), "BMP"));
    const QString path = WriteReport(QStringLiteral("picture.htm"),
        QStringLiteral("<html><body style=\"margin:0\"><img src=\"zulp1.bmp\" width=\"200\" height=\"200\"></body>"));
    WebBrowser browser;
    browser.resize(400, 300);
    browser.show();
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(path); }));
    // The image is stretched to 200x200 at margin 0, so pixel (100,100) lies inside it; painting
    // follows the load asynchronously, hence retries for up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(browser.view()->grab().toImage().pixelColor(100, 100) == QColor(Qt::red), 10000);
}

TEST(WebBrowser, AddressesOfTypedTexts) {
    ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));
    const QString report = WriteReport(QStringLiteral("addr.htm"), QStringLiteral("<html></html>"));
    QTemporaryDir outside;
    const QString other = outside.path() + QStringLiteral("/page.htm");
    WriteBig5File(other, QStringLiteral("<html></html>"));
    // A drive-root address maps to the folder listing of "/".
    EXPECT_EQ(WebBrowser::AddressFor(QStringLiteral("C:\\")), FolderListUrl(QStringLiteral("/")));
    // A report-folder file is addressed through LocalPageUrl whether given as a path, a file URL
    // or a joined string.
    EXPECT_EQ(WebBrowser::AddressFor(report), LocalPageUrl(report));
    EXPECT_EQ(WebBrowser::AddressFor(QUrl::fromLocalFile(report).toString()), LocalPageUrl(report));
    // "file:///" followed by an absolute path, as a report writer may join them.
    EXPECT_EQ(WebBrowser::AddressFor(QStringLiteral("file:///") + report), LocalPageUrl(report));
    // A file outside the served folders keeps its plain file URL, an outside folder gets a
    // listing, a web address passes unchanged, and blank text gives an empty address.
    EXPECT_EQ(WebBrowser::AddressFor(other), QUrl::fromLocalFile(other));
    EXPECT_EQ(WebBrowser::AddressFor(outside.path()), FolderListUrl(outside.path()));
    EXPECT_EQ(WebBrowser::AddressFor(QStringLiteral("http://example.org/a")), QUrl(QStringLiteral("http://example.org/a")));
    EXPECT_TRUE(WebBrowser::AddressFor(QStringLiteral("   ")).isEmpty());
}

TEST(WebBrowser, ListsAFolderAndOpensItsPages) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("子資料夾"));
    WriteBig5File(dir.path() + QStringLiteral("/案例.htm"), QStringLiteral("<html><title>案例頁</title></html>"));
    WebBrowser browser;
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(dir.path()); }));
    // Navigating to a folder reports the folder's file URL with a trailing slash added.
    EXPECT_EQ(browser.LocationURL(), QUrl::fromLocalFile(dir.path() + QStringLiteral("/")).toString());
    const QString text = PlainText(browser);
    // The listing marks subfolders with a trailing "/" and lists files by name.
    EXPECT_TRUE(text.contains(QStringLiteral("子資料夾/"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("案例.htm"))) << text.toStdString();

    // Back and forward move through the history of the browser.
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(dir.path() + QStringLiteral("/子資料夾")); }));
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.GoBack(); }));
    EXPECT_EQ(browser.LocationURL(), QUrl::fromLocalFile(dir.path() + QStringLiteral("/")).toString());
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.GoForward(); }));
    EXPECT_TRUE(browser.LocationURL().endsWith(QUrl::fromLocalFile(QStringLiteral("/子資料夾/")).toString().mid(7)))
        << browser.LocationURL().toStdString();
    // The home address is given as a bare folder path, and GoHome must then show that folder's
    // listing.
    browser.SetHomeUrl(dir.path());
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.GoHome(); }));
    EXPECT_EQ(browser.LocationURL(), QUrl::fromLocalFile(dir.path() + QStringLiteral("/")).toString());
}

TEST(WebBrowser, SaveAsWritesPdfWithTheTextAsText) {
    const QString path = WriteReport(QStringLiteral("save.htm"), kReportHtml);
    QTemporaryDir out;
    // For this scope the dialogs are the recording ones; saveFileName is the answer the save
    // dialog gives back.
    ScopedBrowserDialogs dialogs;
    dialogs->saveFileName = out.path() + QStringLiteral("/report.pdf");
    WebBrowser browser;
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(path); }));
    QSignalSpy saved(&browser, &Browser::PdfSaved);
    browser.ExecWB(BrowserCommand::SaveAs, BrowserOption::AskUser);
    ASSERT_TRUE(saved.wait(20000));
    EXPECT_EQ(dialogs->saveAsked, 1);
    // The second argument of PdfSaved must be true for a successful save.
    EXPECT_TRUE(saved.first().at(1).toBool());
    EXPECT_GE(PdfPages(dialogs->saveFileName), 1);
    const QString text = PdfText(dialogs->saveFileName);
    // The text check runs only when PdfText returns a non-null string; the page count above is
    // checked in every case.
    if (!text.isNull()) EXPECT_TRUE(text.contains(QStringLiteral("路口服務水準"))) << text.toStdString();

    // Cancelled: nothing is written.
    dialogs->saveFileName.clear();
    browser.SaveAs();
    QTest::qWait(300);
    EXPECT_EQ(dialogs->saveAsked, 2);
    EXPECT_EQ(saved.size(), 1);
}

TEST(WebBrowser, PrintAsksForThePrinterAt300DpiAndPrintsToFileAsPdf) {
    const QString path = WriteReport(QStringLiteral("print.htm"), kReportHtml);
    ScopedBrowserDialogs dialogs;
    WebBrowser browser;
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(path); }));

    // Cancelled printer dialog: nothing printed.
    QSignalSpy finished(&browser, &Browser::PrintFinished);
    // acceptPrinter is not yet set, so the printer dialog is refused after being asked once at 300
    // dpi under the page's title.
    browser.ExecWB(BrowserCommand::Print, BrowserOption::AskUser);
    EXPECT_EQ(dialogs->printerAsked, 1);
    EXPECT_EQ(dialogs->printerResolution, 300);
    EXPECT_EQ(dialogs->printerDocName, QStringLiteral("分析報表"));  // the page's own title
    QTest::qWait(200);
    // A refused dialog must produce no PrintFinished, even after 200 ms of event processing.
    EXPECT_EQ(finished.size(), 0);

    // Print to file: the engine's own PDF.
    QTemporaryDir out;
    // An accepted dialog with an output file sends the print to that file as the engine's PDF, and
    // PrintFinished reports true.
    dialogs->acceptPrinter = true;
    dialogs->printerOutputFile = out.path() + QStringLiteral("/printed.pdf");
    browser.Print(true);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(finished.first().at(0).toBool());
    EXPECT_GE(PdfPages(dialogs->printerOutputFile), 1);
    const QString text = PdfText(dialogs->printerOutputFile);
    if (!text.isNull()) EXPECT_TRUE(text.contains(QStringLiteral("延滯"))) << text.toStdString();
}

TEST(WebBrowser, PreviewRendersThePageWithoutAsking) {
    const QString path = WriteReport(QStringLiteral("preview.htm"), kReportHtml);
    ScopedBrowserDialogs dialogs;
    // paintPreview makes the recording dialog paint the preview into printerOutputFile.
    dialogs->paintPreview = true;
    QTemporaryDir out;
    dialogs->printerOutputFile = out.path() + QStringLiteral("/preview.pdf");
    WebBrowser browser;
    ASSERT_TRUE(WaitForLoad(browser, [&] { browser.Navigate(path); }));
    QSignalSpy finished(&browser, &Browser::PrintFinished);
    // DontAsk: the preview is shown without asking for a printer, yet the printer is still set to
    // 300 dpi.
    browser.ExecWB(BrowserCommand::PrintPreview, BrowserOption::DontAsk);
    EXPECT_EQ(dialogs->previewsShown, 1);
    EXPECT_EQ(dialogs->printerAsked, 0);
    EXPECT_EQ(dialogs->printerResolution, 300);
    ASSERT_EQ(finished.size(), 1);  // painted synchronously, as the preview needs
    EXPECT_TRUE(finished.first().at(0).toBool());
    EXPECT_GE(PdfPages(dialogs->printerOutputFile), 1);
}

// The name a page is printed under: its own title, or the base name of its
// file when the engine gives the address as the title; what a file name
// cannot hold is replaced inside and dropped at the ends.
TEST(WebBrowser, PrintDocumentNames) {
    // The served address and the file URL name the same file, so either gives the base name 21306.
    const QUrl served(QStringLiteral("juncta:/home/u/.cache/JunctaLOS/signal/PELIX Temp/F_temp/21306.htm"));
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/home/u/.cache/JunctaLOS/signal/PELIX Temp/F_temp/21306.htm"));
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/home/u/"));
    const QString longTitle = QString(120, QChar(u'路'));
    const struct {
        const char* name;
        QString title;
        QUrl shown;
        QUrl location;
        QString expected;
    } cases[] = {
        {"served page, address as title", served.toString(), served, file, QStringLiteral("21306")},
        {"local file, its name as title", QStringLiteral("21306.htm"), file, file, QStringLiteral("21306")},
        {"no title", QString(), served, file, QStringLiteral("21306")},
        {"own title", QStringLiteral("分析報表"), served, file, QStringLiteral("分析報表")},
        {"title with separators", QStringLiteral(" a/b: c?.. "), served, file, QStringLiteral("a_b_ c")},
        {"title of separators only", QStringLiteral("//"), served, file, QStringLiteral("21306")},
        {"folder listing", QStringLiteral("/home/u/"), folder, folder, QStringLiteral("home_u")},
        {"long title", longTitle, served, file, longTitle.left(66)},
        {"nothing at all", QString(), QUrl(), QUrl(), QStringLiteral("page")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintDocumentName(c.title, c.shown, c.location), c.expected);
    }
}

TEST(RecordingBrowser, RecordsAndCompletesNavigationsWhenTold) {
    // While this object lives, CreateBrowser returns recording browsers, and last() is the newest
    // one made.
    ScopedRecordingBrowsers browsers;
    QWidget window;
    Browser* browser = CreateBrowser(&window);
    ASSERT_EQ(browsers.last(), browser);
    RecordingBrowser& rec = *browsers.last();
    QSignalSpy complete(browser, &Browser::NavigateComplete);

    rec.location = QStringLiteral("file:///before.htm");
    // Navigate only records the address; LocationURL keeps the earlier value until
    // CompleteNavigation.
    browser->Navigate(QStringLiteral("C:\\"));
    EXPECT_EQ(browser->LocationURL(), QStringLiteral("file:///before.htm"));  // still the page shown before
    rec.CompleteNavigation();
    // After completion the location is the address exactly as given, here "C:\\" without any
    // mapping, and NavigateComplete carries the same string.
    EXPECT_EQ(browser->LocationURL(), QStringLiteral("C:\\"));
    ASSERT_EQ(complete.size(), 1);
    EXPECT_EQ(complete.first().at(0).toString(), QStringLiteral("C:\\"));

    browser->ExecWB(BrowserCommand::Print, BrowserOption::AskUser);
    browser->PrintPreview();
    browser->SaveAs();
    browser->GoBack();
    browser->GoForward();
    browser->Stop();
    browser->Refresh();
    browser->GoHome();
    EXPECT_EQ(rec.navigations, QStringList{QStringLiteral("C:\\")});
    // ExecWB, PrintPreview and SaveAs each give one command-and-option pair, in call order.
    const QList<QPair<int, int>> exec{{6, 1}, {7, 2}, {4, 1}};
    EXPECT_EQ(rec.execCalls, exec);
    // The other five calls are recorded by name only, and none of them adds a navigation.
    EXPECT_EQ(rec.calls, (QStringList{"GoBack", "GoForward", "Stop", "Refresh", "GoHome"}));
}

// Leaving the scope restores the real factory, so a new browser is a WebBrowser; with no parent
// given, each unique_ptr owns its browser.
TEST(RecordingBrowser, RealBrowserComesBackAfterTheScope) {
    {
        ScopedRecordingBrowsers browsers;
        std::unique_ptr<Browser> b(CreateBrowser());
        EXPECT_NE(dynamic_cast<RecordingBrowser*>(b.get()), nullptr);
    }
    std::unique_ptr<Browser> b(CreateBrowser());
    EXPECT_NE(dynamic_cast<WebBrowser*>(b.get()), nullptr);
}
