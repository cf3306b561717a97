// The file browser window: opened by the View menu, captioned and started on
// the file-system root, its part in the frame's menu-state protocol, its
// location in the frame's address box; the real browser on a local folder.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebEnginePage>

#include "app/WebForm.h"
#include "platform/ui/WebBrowser.h"
#include "simulation/ui/ChildForm.h"
#include "doubles/ui/RecordingBrowser.h"
#include "doubles/ui/RecordingBrowserDialogs.h"
#include "doubles/ui/RecordingFileDialogs.h"
#include "frame_test_support.h"

class BrowserWindowTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        frame = std::make_unique<TMainForm>();
        frame->StartShown = true;
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override {
        CloseChildrenUnasked(*frame);
        frame.reset();
        FrameTestBase::TearDown();
    }
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void Activate(QWidget* w) {
        frame->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    }
    void Close(QWidget* w) {
        Activate(w);
        frame->FileCloseClick();
        Settle();
    }
    bool ToolbarShown() const {
        bool all = true;
        for (QWidget* b : std::initializer_list<QWidget*>{frame->sbtn_ff, frame->sbtn_bb, frame->sbtn_stop,
                                                          frame->sbtn_refresh, frame->sbtn_uhome,
                                                          frame->sbtn_search, frame->cbo_url})
            all = all && b->isVisibleTo(frame.get()) && b->isEnabled();
        return all;
    }
    bool ToolbarHidden() const {
        bool none = true;
        for (QWidget* b : std::initializer_list<QWidget*>{frame->sbtn_ff, frame->sbtn_bb, frame->sbtn_stop,
                                                          frame->sbtn_refresh, frame->sbtn_uhome,
                                                          frame->sbtn_search, frame->cbo_url})
            none = none && !b->isVisibleTo(frame.get()) && !b->isEnabled();
        return none;
    }

    std::unique_ptr<TMainForm> frame;
};

TEST_F(BrowserWindowTest, CtrlBOpensWindowsOnTheRootAndTheLastToCloseHidesTheToolbar) {
    QTest::keyClick(frame.get(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(frame->ChildCount(), 2);
    EXPECT_EQ(frame->BrowserCount, 2);
    for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList()) {
        auto* w = qobject_cast<TWebshow*>(sub->widget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("/"));
        EXPECT_EQ(w->Tag(), 1);
        if (sub == frame->ClientArea()->activeSubWindow()) EXPECT_TRUE(sub->isMaximized());
        EXPECT_EQ(static_cast<RecordingBrowser*>(w->CWebbrow)->navigations, QStringList({QStringLiteral("C:\\")}));
    }
    EXPECT_TRUE(ToolbarShown());
    // Preview keeps its state when a browser window is made.
    EXPECT_FALSE(frame->FilePreview->isVisible());
    EXPECT_TRUE(frame->FileSaveItem->isVisible());

    Close(frame->ActiveChild());
    EXPECT_EQ(frame->BrowserCount, 1);
    EXPECT_TRUE(ToolbarShown());
    EXPECT_TRUE(frame->FileSaveAsItem->isVisible());
    Close(frame->ActiveChild());
    EXPECT_EQ(frame->BrowserCount, 0);
    EXPECT_TRUE(ToolbarHidden());
    // The only child, a browser window, closed: the project commands go off,
    // Preview included.
    frame->FilePreview->setVisible(true);
    frame->ViewBrowserClick();
    Close(frame->ActiveChild());
    for (QAction* a : {frame->FileSaveItem, frame->FileSaveAsItem, frame->FileClose, frame->FilePreview,
                       frame->FilePrintItem})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_FALSE(frame->EditMenu->menuAction()->isVisible());
    EXPECT_FALSE(frame->sbtn_save->isEnabled());
}

TEST_F(BrowserWindowTest, ActivatingAProjectWindowHidesTheToolbarAndTheBrowserShowsItAgain) {
    auto* project = new TChiForm;
    frame->AddChildWindow(project);
    frame->ViewBrowserClick();
    QWidget* browser = frame->ActiveChild();
    ASSERT_NE(qobject_cast<TWebshow*>(browser), nullptr);
    EXPECT_TRUE(ToolbarShown());
    Activate(project);
    EXPECT_TRUE(ToolbarHidden());
    Activate(browser);
    EXPECT_TRUE(ToolbarShown());
    // Closing the browser window with the project window still open keeps
    // the project commands on.
    Close(browser);
    EXPECT_TRUE(frame->FileSaveAsItem->isVisible());
    EXPECT_TRUE(ToolbarHidden());
}

TEST_F(BrowserWindowTest, WithOnlyABrowserWindowTheProjectCommandsAreThereAndDoNothing) {
    ScopedFileDialogs dialogs;
    ScopedBrowserDialogs browserDialogs;
    frame->ViewBrowserClick();
    auto* w = qobject_cast<TWebshow*>(frame->ActiveChild());
    ASSERT_NE(w, nullptr);
    auto* b = static_cast<RecordingBrowser*>(w->CWebbrow);
    EXPECT_TRUE(frame->FileSaveItem->isEnabled());
    EXPECT_TRUE(frame->FilePrintItem->isEnabled());
    EXPECT_TRUE(frame->EditMenu->menuAction()->isEnabled());
    frame->FileSave();
    frame->FileSaveAs();
    frame->FilePrint();
    frame->FilePreviewClick();
    frame->FileOutItemClick();
    frame->EditUndo();
    frame->EditPaste();
    EXPECT_TRUE(dialogs->saveRequests.isEmpty());
    EXPECT_TRUE(b->execCalls.isEmpty());
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_EQ(frame->ChildCount(), 1);

    // The tool bar acts on its browser; a completed navigation shows in the
    // address box and the status line.
    frame->sbtn_ffClick();
    frame->sbtn_refreshClick();
    EXPECT_EQ(b->calls, QStringList({QStringLiteral("GoBack"), QStringLiteral("Refresh")}));
    b->CompleteNavigation(QStringLiteral("file:///"));
    EXPECT_EQ(frame->cbo_url->currentText(), QStringLiteral("file:///"));
    EXPECT_EQ(frame->StatusText(), QStringLiteral("file:///"));
    b->CompleteNavigation(QStringLiteral("file:///tmp/a b"));
    EXPECT_EQ(frame->cbo_url->currentText(), QStringLiteral("file:///tmp/a b"));
    EXPECT_EQ(frame->StatusText(), QStringLiteral("file:///tmp/a b"));
}

// The real browser: the window shows the root folder, then a local folder
// typed into the address box; each completed navigation shows its location.
TEST_F(BrowserWindowTest, RealBrowserListsTheRootAndALocalFolder) {
    BrowserFactory recording = InstallBrowserFactory({});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile(QDir(folder.path()).filePath(QStringLiteral("case-one.ZUL"))).open(QIODevice::WriteOnly);

    frame->ViewBrowserClick();
    auto* w = qobject_cast<TWebshow*>(frame->ActiveChild());
    ASSERT_NE(w, nullptr);
    auto* web = qobject_cast<WebBrowser*>(w->CWebbrow);
    ASSERT_NE(web, nullptr);
    QSignalSpy completed(web, &Browser::NavigateComplete);
    ASSERT_TRUE(completed.wait(20000));
    EXPECT_EQ(frame->cbo_url->currentText(), QStringLiteral("file:///"));
    EXPECT_EQ(frame->StatusText(), QStringLiteral("file:///"));

    frame->cbo_url->setEditText(folder.path());
    QTest::keyClick(frame->cbo_url, Qt::Key_Return);
    ASSERT_TRUE(completed.wait(20000));
    // A folder's location ends in a slash.
    const QString location = QUrl::fromLocalFile(folder.path() + QStringLiteral("/")).toString();
    EXPECT_EQ(frame->cbo_url->currentText(), location);
    EXPECT_EQ(frame->StatusText(), location);
    QString text;
    bool done = false;
    web->page()->toPlainText([&](const QString& t) {
        text = t;
        done = true;
    });
    for (int i = 0; i < 500 && !done; ++i) QTest::qWait(20);
    EXPECT_TRUE(text.contains(QStringLiteral("case-one.ZUL"))) << text.toStdString();
    Close(w);
    InstallBrowserFactory(recording);
}

// The address box as a user meets it under a real display: the browser
// opened from its tool button, a click into the box, a folder typed and
// Return pressed, each as an event of the window system, which delivers the
// keys to the widget that holds the focus. Offscreen it is skipped; the
// ctest entry gui_tests_on_display runs it under a virtual X server.
TEST_F(BrowserWindowTest, EnterInTheAddressBoxNavigatesOnADisplay) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs an X display (QT_QPA_PLATFORM=xcb)";
    BrowserFactory recording = InstallBrowserFactory({});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile(QDir(folder.path()).filePath(QStringLiteral("case-two.ZUL"))).open(QIODevice::WriteOnly);
    QWindow* window = frame->windowHandle();
    ASSERT_NE(window, nullptr);
    const auto click = [window](QWidget* w, QPoint at) {
        QTest::mouseClick(window, Qt::LeftButton, {}, w->mapTo(w->window(), at));
    };

    click(frame->sbtn_vbw, frame->sbtn_vbw->rect().center());
    auto* w = qobject_cast<TWebshow*>(frame->ActiveChild());
    ASSERT_NE(w, nullptr);
    QSignalSpy completed(w->CWebbrow, &Browser::NavigateComplete);
    ASSERT_TRUE(completed.wait(20000));
    ASSERT_EQ(frame->cbo_url->currentText(), QStringLiteral("file:///"));

    // Into the box's text, then select what it holds and type over it.
    click(frame->cbo_url, frame->cbo_url->lineEdit()->geometry().center());
    ASSERT_TRUE(frame->cbo_url->hasFocus());
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (QChar ch : folder.path()) QTest::keyClick(window, ch.toLatin1());
    ASSERT_EQ(frame->cbo_url->currentText(), folder.path());
    completed.clear();
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(completed.wait(20000));
    const QString location = QUrl::fromLocalFile(folder.path() + QStringLiteral("/")).toString();
    EXPECT_EQ(frame->cbo_url->currentText(), location);
    EXPECT_EQ(frame->StatusText(), location);
    Close(w);
    InstallBrowserFactory(recording);
}

// A picture of the browser window showing the root folder. Run by hand
// under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
TEST_F(BrowserWindowTest, DISABLED_ScreenshotOfTheRootFolder) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    BrowserFactory recording = InstallBrowserFactory({});
    frame->resize(1024, 768);
    frame->ViewBrowserClick();
    auto* w = qobject_cast<TWebshow*>(frame->ActiveChild());
    ASSERT_NE(w, nullptr);
    QSignalSpy completed(w->CWebbrow, &Browser::NavigateComplete);
    completed.wait(20000);
    QTest::qWait(1000);
    EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(QStringLiteral("browser-window.png"))));
    Close(w);
    InstallBrowserFactory(recording);
}
