// Start-up of the frame in both editions: forms, menus and captions, the
// single-instance guard, settings files found, the report folder.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/ui/Volume.h"
#include "app/AboutForm.h"
#include "app/Application.h"
#include "app/ChoiceForm.h"
#include "app/Main.h"
#include "app/SttForm.h"
#include "compare/ui/Compare.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/UserFolders.h"
#include "platform/ui/ScreenResolution.h"
#include "platform/ui/SingleInstance.h"
#include "quickentry/ui/Qinput.h"
#include "quickentry/ui/Qinput_new.h"
#include "simulation/ui/Bus.h"
#include "simulation/ui/Check.h"
#include "simulation/ui/ChildForm.h"
#include "simulation/ui/Lane.h"
#include "simulation/ui/TimingPlan.h"
#include "frame_test_support.h"
#include "../common/CaseNames.h"

namespace {

// ASSERT_TRUE in a void helper only returns from the helper. The caller's test is marked failed
// but goes on. The file is closed when f leaves scope.
void WriteFile(const QString& path, const QByteArray& data = "x") {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Object names of the menu's actions in menu order, separators included, because they carry names
// too.
QStringList ActionNames(QMenu* menu) {
    QStringList names;
    for (QAction* a : menu->actions()) names << a->objectName();
    return names;
}

}  // namespace

// Each TEST_P below runs once for each edition listed in the INSTANTIATE line.
class FrameStartup : public FrameTestBase, public ::testing::WithParamInterface<Edition> {};

TEST_P(FrameStartup, MenusCaptionsAndCommandStateOfTheEdition) {
    // The edition is set before the frame is constructed, so the frame is built in that edition.
    SetEdition(GetParam());
    const bool en = GetParam() == Edition::English;
    TMainForm frame;
    // Nothing else holds the guard for this caption here, so the frame is the first instance.
    ASSERT_FALSE(frame.SecondInstance());
    frame.show();
    EXPECT_TRUE(recorder->boxes.isEmpty());  // offscreen: no display question, no table message

    struct Item {
        const char* name;
        const char* zh;
        const char* en;
        const char* key;
        const char* statusTip;
    };
    // Each row gives object name, Chinese text, English text, shortcut and status tip. Status tips
    // are the same in both editions; an empty string means none.
    const Item items[] = {
        {"FileMenu", "檔案(&F)", "&File(&F)", "", ""},
        {"FileNewItem", "開新檔案(&N)", "&New(&N)", "Ctrl+N", ""},
        {"FileOpenItem", "開啟舊檔(&O)", "&Open(&O)", "Ctrl+O", ""},
        {"FileSaveItem", "儲存檔案(&S)", "Save(&S)", "Ctrl+S", ""},
        {"FileSaveAsItem", "另存新檔(&A)", "Save As(&A)", "", ""},
        {"FileClose", "關閉視窗(&C)", "Close(&C)", "", "關閉以開啟的分析專案"},
        {"FileOutItem", "輸出到檔案...", "Export To......", "", ""},
        {"FilePreview", "&預覽列印", "Preview", "", ""},
        {"FilePrintItem", "列印(&P)...", "Print(&P)", "Ctrl+P", "列印分析專案結果"},
        {"FilePrintSetupItem", "&列印設定...", "&Printer Setup", "", "列印設定"},
        {"Compare", "案例比較", "Compare", "", ""},
        {"FileExitItem", "離開(&E)", "Exit(&E)", "Ctrl+Q", "離開JunctaLOS"},
        {"EditMenu", "編輯(&E)", "Edit(&E)", "", ""},
        {"EditUndoItem", "復原(&U)", "Undo(&U)", "Ctrl+Z", "復原修改內容"},
        {"EditCutItem", "剪下(&T)", "Cut(&T)", "Ctrl+X", "剪下"},
        {"EditCopyItem", "複製(&C)", "Copy(&C)", "Ctrl+C", "複製"},
        {"EditPasteItem", "貼上(&P)", "Paste(&P)", "Ctrl+V", "貼上"},
        {"ViewMenu", "檢視(&V)", "View(&V)", "", ""},
        {"ViewToolbar", "&工具列", "&ToolBar", "", ""},
        {"ViewStatusbar", "&狀態列", "&Status Bar", "", ""},
        {"ViewBrowser", "檔案瀏覽視窗(&B)", "File Browse(&B)", "Ctrl+B", ""},
        {"WindowMenu", "視窗(&W)", "Window(&W)", "", ""},
        {"WindowTileItem", "&依標題排列", "&Tile Arrange", "", "依標題排列所有視窗"},
        {"WindowTiltleHor", "&水平排列", "&Tile Horizontally", "", ""},
        {"WindowTitleVer", "&垂直排列", "&Tile Vertically", "", ""},
        {"WindowCascadeItem", "&排列顯示", "&Cascade", "", "分割顯示所有視窗"},
        {"WindowArrangeItem", "&並列顯示", "&Arrange", "", "陳列最小化視窗"},
    };
    for (const Item& it : items) {
        SCOPED_TRACE(it.name);
        QAction* a = frame.findChild<QAction*>(QString::fromLatin1(it.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(en ? it.en : it.zh));
        // An empty key means no shortcut, since an empty key sequence prints as an empty string.
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(it.key));
        EXPECT_EQ(a->statusTip(), QString::fromUtf8(it.statusTip));
    }
    // Menu bar order; the frame has no Help menu of its own.
    QStringList bar;
    for (QAction* a : frame.menuBar()->actions()) bar << a->objectName();
    EXPECT_EQ(bar, QStringList({"FileMenu", "EditMenu", "ViewMenu", "WindowMenu"}));
    // Compare stands after Printer Setup, in English last, after Exit.
    const QStringList file = ActionNames(frame.FileMenu);
    // Compare stands after Printer Setup in Chinese and after Exit in English. The list is built
    // by concatenation, so only its position differs between editions.
    const QStringList expected =
        QStringList{"FileNewItem", "FileOpenItem", "FileSaveItem", "FileSaveAsItem", "FileClose",
                    "File_line1", "FileOutItem", "FilePreview", "FilePrintItem", "FilePrintSetupItem"} +
        (en ? QStringList{} : QStringList{"Compare"}) +
        QStringList{"File_line2", "File_history1", "File_history2", "File_history3", "File_history4",
                    "File_history5", "File_history6", "File_history7", "File_history8",
                    "File_history9", "File_history10", "File_line3", "FileExitItem"} +
        (en ? QStringList{"Compare"} : QStringList{});
    EXPECT_EQ(file, expected);
    EXPECT_TRUE(frame.ViewToolbar->isChecked());
    EXPECT_TRUE(frame.ViewStatusbar->isChecked());
    // The ten history slots, and the separator before Exit, stay hidden while there is no history.
    for (QAction* a : frame.File_history) EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(frame.File_line3->isVisible());

    // Project commands off; the browser tool bar hidden and disabled.
    for (QAction* a : {frame.FileSaveItem, frame.FileSaveAsItem, frame.FileClose, frame.FilePreview,
                       frame.FilePrintItem, frame.EditMenu->menuAction(), frame.WindowMenu->menuAction()}) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->isVisible());
        EXPECT_FALSE(a->isEnabled());
    }
    for (QAction* a : {frame.FileNewItem, frame.FileOpenItem, frame.FileOutItem, frame.Compare,
                       frame.FilePrintSetupItem, frame.FileExitItem})
        EXPECT_TRUE(a->isVisible() && a->isEnabled());
    // The project tool buttons are disabled but still shown. isVisibleTo checks against the frame,
    // so no screen is needed.
    for (QToolButton* b : {frame.sbtn_save, frame.sbtn_print, frame.sbtn_undo, frame.sbtn_cut,
                           frame.sbtn_copy, frame.sbtn_paste, frame.sbtn_title, frame.sbtn_caste,
                           frame.sbtn_arrange}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(b->isVisibleTo(&frame)) << b->objectName().toStdString();
    }
    for (QToolButton* b : {frame.sbtn_new, frame.sbtn_open, frame.sbtn_vbw})
        EXPECT_TRUE(b->isEnabled() && b->isVisibleTo(&frame));
    // The browser navigation buttons and the address box are neither shown nor enabled at
    // start-up.
    for (QWidget* w : std::initializer_list<QWidget*>{frame.sbtn_ff, frame.sbtn_bb, frame.sbtn_stop,
                                                      frame.sbtn_refresh, frame.sbtn_uhome,
                                                      frame.sbtn_search, frame.cbo_url})
        EXPECT_FALSE(w->isEnabled() || w->isVisibleTo(&frame)) << w->objectName().toStdString();

    // Tool bar: places and hints, the same in both editions.
    struct Button {
        const char* name;
        int left;
        const char* tip;
        const char* status;
    };
    // Each row gives a button's left edge; every button is 25x25 with top 4. Neighbours are 25
    // apart, with wider steps between groups: save at 58 then cut at 88, undo at 298 then back at
    // 376. sbtn_search has no tips.
    const Button buttons[] = {
        {"sbtn_new", 8, "開新檔案", "開啟一個新的分析專案"},
        {"sbtn_open", 33, "開啟舊檔", "開啟已存檔的分析專案"},
        {"sbtn_save", 58, "存檔", "儲存分析專案數值與結果"},
        {"sbtn_cut", 88, "剪下", "剪下"},
        {"sbtn_copy", 113, "複製", "複製"},
        {"sbtn_paste", 138, "貼上", "貼上"},
        {"sbtn_title", 168, "依標題排列", "依標題垂直排列"},
        {"sbtn_caste", 193, "並排顯示", "並排顯示"},
        {"sbtn_arrange", 218, "視窗陳列", "視窗陳列"},
        {"sbtn_print", 248, "列印", "列印分析報表"},
        {"sbtn_vbw", 273, "開啟我的電腦", "瀏覽我的電腦或開啟網頁"},
        {"sbtn_undo", 298, "復原", "復原"},
        {"sbtn_ff", 376, "前一頁", "前一頁"},
        {"sbtn_bb", 401, "後一頁", "後一頁"},
        {"sbtn_stop", 426, "停止載入", "停止載入"},
        {"sbtn_refresh", 451, "重新整理", "重新整理"},
        {"sbtn_uhome", 476, "IE首頁", "IE首頁"},
        {"sbtn_search", 504, "", ""},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* w = frame.findChild<QToolButton*>(QString::fromLatin1(b.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(b.left, 4, 25, 25));
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(b.tip));
        EXPECT_EQ(w->statusTip(), QString::fromUtf8(b.status));
        EXPECT_FALSE(w->icon().isNull());
    }
    // The address box starts at 544 and is 385 wide; the tool bar is 33 high.
    EXPECT_EQ(frame.cbo_url->geometry().left(), 544);
    EXPECT_EQ(frame.cbo_url->width(), 385);
    EXPECT_EQ(frame.cbo_url->toolTip(), QStringLiteral("網址列"));
    EXPECT_EQ(frame.SpeedBar->height(), 33);

    // Status bar: five panels.
    const QList<QLabel*> panels = frame.StatusLine->findChildren<QLabel*>(QRegularExpression("^StatusPanel"));
    ASSERT_EQ(panels.size(), 5);
    const int widths[] = {600, 50, 50, 50, 50};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frame.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i))->width(), widths[i]);
    // Hints go to panel 0.
    QStatusTipEvent tip(QStringLiteral("列印分析報表"));
    // A status-tip event sent to a tool button ends up in panel 0, which StatusText reads back.
    QCoreApplication::sendEvent(frame.sbtn_print, &tip);
    EXPECT_EQ(frame.StatusText(), QStringLiteral("列印分析報表"));

    // The two programs have captions of their own (so each guards only itself).
    EXPECT_EQ(frame.windowTitle(), TMainForm::FrameCaption());
    EXPECT_TRUE(frame.windowTitle().startsWith(ProductTitle()));
}

TEST_P(FrameStartup, CreatesTheTwelveFormsWithTheirGlobals) {
    SetEdition(GetParam());
    // CreateForms returns true when no other instance holds the guard.
    ASSERT_TRUE(CreateForms());
    EXPECT_NE(dynamic_cast<TMainForm*>(MainForm), nullptr);
    // These are the eleven dialogs made besides the main form, paired by index with their expected
    // class names.
    const QList<QObject*> forms = {AboutBox, Qentry_new, StartForm, ChoForm, BusForm, TimingForm,
                                   LaneForm, CheckForm, Qentry, VolForm, CompareForm};
    const char* classes[] = {"TAboutBox", "TQentry_new", "TStartForm", "TChoForm", "TBusForm",
                             "TTimingForm", "TLaneForm", "TCheckForm", "TQentry", "TVolForm",
                             "TCompareForm"};
    for (int i = 0; i < forms.size(); ++i) {
        ASSERT_NE(forms[i], nullptr) << classes[i];
        EXPECT_STREQ(forms[i]->metaObject()->className(), classes[i]);
        // Every form is a QWidget, and none is shown after creation.
        EXPECT_FALSE(static_cast<QWidget*>(forms[i])->isVisible());
    }
    // Their order of creation is the order of the frame's children after it.
    QList<QObject*> dialogs;
    // The frame's children, filtered to these forms, must come in the list's order. The forms are
    // therefore created with the frame as parent, in this order.
    for (QObject* c : MainForm->children())
        if (forms.contains(c)) dialogs << c;
    EXPECT_EQ(dialogs, forms);
    EXPECT_EQ(ChoForm->property("windowTitle").toString(), QStringLiteral("模式選擇"));
    EXPECT_EQ(AboutBox->property("windowTitle").toString(), QStringLiteral("About"));
    // DestroyForms puts the globals back to null.
    DestroyForms();
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(CompareForm, nullptr);
}

// The end of the program: the forms go down after the loop, whether the
// child windows were closed by the frame's close (and wait to be freed) or
// are still open (the loop ended without the frame closing, or an exception
// ended it).
TEST_F(FrameTestBase, FormsGoDownWithChildWindowsOpenOrJustClosed) {
    // First the forms go down with three children open. Then the frame is closed first, so its
    // children await deferred deletion when the forms go.
    for (bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst ? "after the frame closed" : "children still open");
        ASSERT_TRUE(CreateForms());
        MainForm->StartShown = true;  // the start dialog is not the point here
        MainForm->show();
        MainForm->FileNew();
        MainForm->AddChildWindow(new TChiForm);
        MainForm->AddChildWindow(new TestBrowserWindow);
        // The browser window is added by hand, so the browser count is raised by hand to match.
        ++MainForm->BrowserCount;
        // The first child, the analysis window from New, is made active.
        MainForm->ClientArea()->setActiveSubWindow(MainForm->ClientArea()->subWindowList().first());
        if (closeFirst) {
            // The close passes with no question because nothing was edited. ChildCount is 0
            // straight away, although the deletions are still pending.
            ASSERT_TRUE(MainForm->close());
            EXPECT_EQ(MainForm->ChildCount(), 0);
        } else {
            // Three children: New's analysis window, the TChiForm and the browser window.
            ASSERT_EQ(MainForm->ChildCount(), 3);
        }
        DestroyForms();
        EXPECT_EQ(MainForm, nullptr);
        EXPECT_EQ(VolForm, nullptr);
        // Deferred deletes are flushed so nothing of this pass is left for the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// EditionCaseName gives each edition's run a readable test name.
INSTANTIATE_TEST_SUITE_P(Editions, FrameStartup, ::testing::Values(Edition::Chinese, Edition::English),
                         EditionCaseName);

// ---------------------------------------------------------------- second start

TEST_F(FrameTestBase, GuardLetsOneInstanceRunAndRaisesItOnASecondStart) {
    // Guards are keyed by caption; the first to try acquires.
    SingleInstanceGuard first(QStringLiteral("caption A"));
    ASSERT_TRUE(first.TryAcquire());
    QSignalSpy raised(&first, &SingleInstanceGuard::raiseRequested);

    SingleInstanceGuard second(QStringLiteral("caption A"));
    EXPECT_FALSE(second.TryAcquire());
    // The second guard's failed TryAcquire makes the first emit raiseRequested once, within 3
    // seconds.
    EXPECT_TRUE(raised.wait(3000));
    EXPECT_EQ(raised.count(), 1);

    // Another caption (the other program) runs beside it.
    SingleInstanceGuard other(QStringLiteral("caption B"));
    // A different caption has a guard of its own, so it acquires too.
    EXPECT_TRUE(other.TryAcquire());

    // The runtime folder is private to the user.
    struct stat st;
    // Only the owner may read, write or enter the runtime folder: permission bits masked with 0777
    // must be exactly 0700.
    ASSERT_EQ(::stat(QFile::encodeName(SingleInstanceGuard::RuntimeFolder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(FrameTestBase, GuardIsFreeAgainWhenTheFirstInstanceEnds) {
    {
        // Inside a block, so first is destroyed before the next guard tries.
        SingleInstanceGuard first(QStringLiteral("caption A"));
        ASSERT_TRUE(first.TryAcquire());
    }
    SingleInstanceGuard again(QStringLiteral("caption A"));
    // Once the first holder is gone the lock can be taken again, and a third guard is again
    // refused.
    EXPECT_TRUE(again.TryAcquire());
    SingleInstanceGuard third(QStringLiteral("caption A"));
    EXPECT_FALSE(third.TryAcquire());
}

TEST_F(FrameTestBase, SecondStartRaisesTheFirstAndLeavesEverythingAlone) {
    // A running first instance is simulated by taking the frame's own caption before start-up.
    SingleInstanceGuard running(TMainForm::FrameCaption());
    ASSERT_TRUE(running.TryAcquire());
    QSignalSpy raised(&running, &SingleInstanceGuard::raiseRequested);
    // A report file is planted to show that a refused start does not empty the report folder.
    ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));
    WriteFile(ReportFolder() + "12345.htm");

    // A second start makes no forms, asks the holder to raise, keeps the report file and shows no
    // message.
    EXPECT_FALSE(CreateForms());
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(AboutBox, nullptr);
    EXPECT_TRUE(raised.wait(3000));
    EXPECT_TRUE(QFile::exists(ReportFolder() + "12345.htm"));
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

TEST_F(FrameTestBase, FirstInstanceComesToTheFrontRestoredWhenAskedByASecondStart) {
    // The frame takes the guard for its caption itself; it is then minimised.
    TMainForm frame;
    frame.show();
    frame.showMinimized();
    ASSERT_TRUE(frame.isMinimized());
    SingleInstanceGuard second(TMainForm::FrameCaption());
    EXPECT_FALSE(second.TryAcquire());
    // The second start's request restores the minimised frame within 3 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.isMinimized(); }, 3000));
}

// ---------------------------------------------------------------- settings files

TEST_F(FrameTestBase, ParameterTablesFoundInTheWorkingFolder) {
    // Five of seven present (one with its name in other letter case).
    for (const char* name : {"ZULfs.ini", "ZULfb.ini", "zulfv.ini", "ZULdep.ini", "ZULPed.ini"})
        WriteFile(work.filePath(name), "1 2 3");
    // The working folder holds five of the seven tables. zulfv.ini is found despite its letter
    // case and is reported under its spelling on disk.
    TMainForm frame;
    // ParamFilePaths keeps a fixed slot for each of the seven tables. A missing table's slot is an
    // empty string.
    EXPECT_EQ(frame.ParamFilePaths[0], work.absoluteFilePath("ZULfs.ini"));
    EXPECT_EQ(frame.ParamFilePaths[1], work.absoluteFilePath("ZULfb.ini"));
    EXPECT_EQ(frame.ParamFilePaths[2], work.absoluteFilePath("zulfv.ini"));
    EXPECT_EQ(frame.ParamFilePaths[3], QString());  // ZULfz.ini missing
    EXPECT_EQ(frame.ParamFilePaths[4], work.absoluteFilePath("ZULdep.ini"));
    EXPECT_EQ(frame.ParamFilePaths[5], QString());  // ZULAij.ini missing
    EXPECT_EQ(frame.ParamFilePaths[6], work.absoluteFilePath("ZULPed.ini"));
    // A missing table is not reported at start-up: the window that loads it does.
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_TRUE(recorder->beeps.isEmpty());
}

TEST_F(FrameTestBase, NoTablesGiveEmptyPathsAndNoMessage) {
    TMainForm frame;
    // With no tables present, every slot is empty.
    for (const QString& p : frame.ParamFilePaths) EXPECT_TRUE(p.isEmpty());
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

TEST_F(FrameTestBase, LogoPathsPointIntoTheApplicationDataFolder) {
    // Present in the application-data folder only: not taken.
    QDir().mkpath(AppDataFolder() + "WEXO/Img");
    WriteFile(AppDataFolder() + "WEXO/Img/KUV.gif");
    {
        TMainForm frame;
        EXPECT_TRUE(frame.LogoPath.isEmpty());
        EXPECT_TRUE(frame.SmallLogoPath.isEmpty());
    }
    // Present in the working folder: the path names the application-data copy.
    WriteFile(work.filePath("KUV.gif"));
    WriteFile(work.filePath("kuv_logo_s.gif"));
    TMainForm frame;
    EXPECT_EQ(frame.LogoPath, AppDataFolder() + "WEXO/Img/KUV.gif");
    EXPECT_EQ(frame.SmallLogoPath, AppDataFolder() + "WEXO/Img/kuv_logo_s.gif");
}

// ---------------------------------------------------------------- report folder

TEST_F(FrameTestBase, ReportFolderIsCreatedPrivateWhenMissing) {
    // The test's home starts without the report folder.
    const QString folder = ReportFolder();
    ASSERT_FALSE(QDir(folder).exists());
    TMainForm frame;
    ASSERT_TRUE(QDir(folder).exists());
    struct stat st;
    // The report folder ends with a slash, so folder + ".." is its parent. Both must carry 0700.
    for (const QString& level : {folder, folder + ".."}) {
        ASSERT_EQ(::stat(QFile::encodeName(level).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << level.toStdString();
    }
    // Path ends with PELIX Temp/F_temp/.
    EXPECT_TRUE(folder.endsWith("PELIX Temp/F_temp/"));
}

// Plain files at the top of the folder are removed. The subfolder's file stays, the two links stay
// links, and the linked file keeps its content.
TEST_F(FrameTestBase, ReportFolderIsEmptiedOfFilesButNoLinkIsFollowed) {
    const QString folder = ReportFolder();
    ASSERT_TRUE(EnsurePrivateFolder(folder));
    WriteFile(folder + "123.htm");
    WriteFile(folder + "zulp1.bmp");
    QDir().mkpath(folder + "sub");
    WriteFile(folder + "sub/inner.htm");
    // Links to a file and to a folder outside.
    QDir().mkpath(home.filePath("outside"));
    WriteFile(home.filePath("outside/precious.txt"), "keep me");
    ASSERT_TRUE(QFile::link(home.filePath("outside/precious.txt"), folder + "link.htm"));
    ASSERT_TRUE(QFile::link(home.filePath("outside"), folder + "linkdir"));

    TMainForm frame;
    EXPECT_FALSE(QFile::exists(folder + "123.htm"));
    EXPECT_FALSE(QFile::exists(folder + "zulp1.bmp"));
    EXPECT_TRUE(QFile::exists(folder + "sub/inner.htm"));
    EXPECT_TRUE(QFileInfo(folder + "link.htm").isSymLink());
    EXPECT_TRUE(QFileInfo(folder + "linkdir").isSymLink());
    QFile precious(home.filePath("outside/precious.txt"));
    ASSERT_TRUE(precious.open(QIODevice::ReadOnly));
    EXPECT_EQ(precious.readAll(), QByteArray("keep me"));
}

TEST_F(FrameTestBase, ReportFolderThatIsALinkIsLeftAlone) {
    // cleanPath drops the trailing slash, so the link is made at the folder's own name.
    const QString folder = QDir::cleanPath(ReportFolder());
    QDir().mkpath(QFileInfo(folder).path());
    QDir().mkpath(home.filePath("elsewhere"));
    WriteFile(home.filePath("elsewhere/victim.htm"), "keep me");
    // The report folder itself is made a link to another folder. The test expects that folder's
    // file and the link to remain.
    ASSERT_TRUE(QFile::link(home.filePath("elsewhere"), folder));

    TMainForm frame;
    EXPECT_TRUE(QFile::exists(home.filePath("elsewhere/victim.htm")));
    EXPECT_TRUE(QFileInfo(folder).isSymLink());
}

// ---------------------------------------------------------------- display mode

TEST(DisplayMode, OnlyAScreenMatchingNeitherNumberIsAsked) {
    // The question is asked only when the width is not 1024 and the height is not 768. 1280x768
    // matches the height and 1024x600 matches the width, so neither is asked.
    EXPECT_TRUE(ScreenSizeNeedsChange(QSize(1280, 1024)));
    EXPECT_TRUE(ScreenSizeNeedsChange(QSize(800, 600)));
    EXPECT_FALSE(ScreenSizeNeedsChange(QSize(1280, 768)));
    EXPECT_FALSE(ScreenSizeNeedsChange(QSize(1024, 600)));
    EXPECT_FALSE(ScreenSizeNeedsChange(QSize(1024, 768)));
    // Where the display cannot be changed nothing offers it.
    QSize size;
    // Here the system's display modes report no current mode, so no question can be offered.
    EXPECT_FALSE(SystemDisplayModes().CurrentMode(&size));
}

namespace {
// A display of a given size that records the switches asked of it, or one
// that fails while it is read.
class FakeDisplay : public DisplayModes {
public:
    // The size CurrentMode reports; SwitchTo1024x768 replaces it.
    QSize size;
    // Number of switches asked for.
    int switches = 0;
    // When set, CurrentMode throws a ConversionError instead of answering.
    bool failOnRead = false;
    bool CurrentMode(QSize* s) override {
        if (failOnRead) throw ConversionError(QStringLiteral("display mode unreadable"));
        *s = size;
        return true;
    }
    // Counts the switch and adopts 1024x768, then reports success.
    bool SwitchTo1024x768() override {
        ++switches;
        size = QSize(1024, 768);
        return true;
    }
};
}  // namespace

TEST_P(FrameStartup, ResolutionQuestionOnlyForAScreenMatchingNeitherNumber) {
    SetEdition(GetParam());
    // The question's text differs by edition; caption, icon and buttons do not.
    const QString question =
        GetParam() == Edition::English
            ? QStringLiteral("WEXO is best viewed with 1024*768 resolution,would you want to change "
                             "to the best-viewed resolution?")
            : QStringLiteral("本軟體適用螢幕解析度為:1024*768，請問是否修改為適用螢幕解析度?");
    const struct {
        QSize screen;
        MessageAnswer answer;
        bool asked;
        int switches;
    } cases[] = {
        {{1280, 1024}, MessageAnswer::Yes, true, 1}, {{1280, 1024}, MessageAnswer::No, true, 0},
        {{800, 600}, MessageAnswer::Yes, true, 1},   {{1280, 768}, MessageAnswer::Yes, false, 0},
        {{1024, 600}, MessageAnswer::Yes, false, 0}, {{1024, 768}, MessageAnswer::Yes, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.screen.width()).arg(c.screen.height()).toStdString());
        FakeDisplay display;
        display.size = c.screen;
        // The fake display stays in place for this iteration's frame.
        ScopedDisplayModes scoped(display);
        recorder->boxes.clear();
        recorder->answers = {c.answer};
        TMainForm frame;
        ASSERT_EQ(recorder->boxes.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(recorder->boxes[0].text, question);
            EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("Warning"));
            EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Question);
            EXPECT_EQ(recorder->boxes[0].buttons, MessageButtons::YesNo);
        }
        EXPECT_EQ(display.switches, c.switches);
    }
    // The question comes before the single-instance check: a second start
    // asks it too, then ends.
    SingleInstanceGuard running(TMainForm::FrameCaption());
    ASSERT_TRUE(running.TryAcquire());
    FakeDisplay display;
    display.size = QSize(1280, 1024);
    ScopedDisplayModes scoped(display);
    recorder->boxes.clear();
    recorder->answers = {MessageAnswer::No};
    EXPECT_FALSE(CreateForms());
    EXPECT_EQ(recorder->boxes.size(), 1);
}

// An exception that escapes start-up is shown and the program ends; the
// frame that failed to be made must not be left behind for that display or
// for the clean-up after it.
TEST_F(FrameTestBase, ExceptionEscapingStartUpLeavesNoFrameBehind) {
    // Reading the display mode throws during CreateForms, and the exception escapes it.
    FakeDisplay display;
    display.failOnRead = true;
    ScopedDisplayModes scoped(display);
    bool thrown = false;
    try {
        CreateForms();
    } catch (...) {
        thrown = true;
        // Inside the catch, MainForm is already null.
        ASSERT_EQ(MainForm, nullptr);
        ShowEscapedException();  // as the entry point does
    }
    ASSERT_TRUE(thrown);
    ASSERT_EQ(recorder->boxes.size(), 1);
    // The shown text is the exception message with a full stop added, under a Stop icon.
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("display mode unreadable."));
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
    // DestroyForms after the failed start leaves MainForm null.
    DestroyForms();
    EXPECT_EQ(MainForm, nullptr);
    // Nothing of the failed start holds the single-instance lock.
    SingleInstanceGuard again(TMainForm::FrameCaption());
    // The failed start holds no lock, so a new guard for the frame's caption acquires.
    EXPECT_TRUE(again.TryAcquire());
}

// ---------------------------------------------------------------- escaped exceptions

namespace {
// Throws one of four things on each User event, chosen by kind. The handled count rises before the
// throw, so it counts attempts.
class Thrower : public QObject {
public:
    int kind = 0;
    int handled = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++handled;
        if (kind == 0) throw ConversionError(QStringLiteral("'abc' is not a valid integer value"));
        if (kind == 1) throw FloatingPointError();
        if (kind == 2) throw std::runtime_error("Out of memory.");
        // Any other kind throws an int, which is not an exception class.
        throw 42;
    }
};
}  // namespace

TEST_F(FrameTestBase, ExceptionEscapingAHandlerIsShownAndTheProgramGoesOn) {
    // The handling checked below relies on the test's application being a TApplication.
    ASSERT_NE(qobject_cast<TApplication*>(QCoreApplication::instance()), nullptr);
    TMainForm frame;
    Thrower t;
    // Expected texts: a full stop is added to the message. A message already ending in one, Out of
    // memory., gets no second. The int gives empty text.
    const QStringList expected = {"'abc' is not a valid integer value.",
                                  "Floating point division by zero.", "Out of memory.", ""};
    for (int kind = 0; kind < 4; ++kind) {
        t.kind = kind;
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&t, &e);
        ASSERT_EQ(recorder->boxes.size(), kind + 1);
        EXPECT_EQ(recorder->boxes.last().text, expected[kind]);
        // Each box takes the frame's caption, a Stop icon and an Ok button.
        EXPECT_EQ(recorder->boxes.last().caption, frame.windowTitle());
        EXPECT_EQ(recorder->boxes.last().icon, MessageIcon::Stop);
        EXPECT_EQ(recorder->boxes.last().buttons, MessageButtons::Ok);
    }
    // Posted events too, through the loop.
    t.kind = 1;
    // A posted event reaches the handler only through the event loop. handled becomes 5: four sent
    // events plus this one.
    QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(t.handled, 5);
    EXPECT_EQ(recorder->boxes.size(), 5);
}

// The web engine's setup: no sandbox for root, pages drawn by software without
// OpenGL and one renderer process for the program's own pages; what the user
// has set, even to nothing, stays.
TEST(WebEngineEnvironment, SoftwareDrawingAndOneRendererUnlessTheUserSetsOtherwise) {
    // These three variables are saved first and put back at the end, so other tests see the
    // environment unchanged.
    const char* names[] = {"QT_QUICK_BACKEND", "QT_XCB_GL_INTEGRATION", "QTWEBENGINE_CHROMIUM_FLAGS"};
    QList<QPair<bool, QByteArray>> saved;
    for (const char* name : names) saved.append({qEnvironmentVariableIsSet(name), qgetenv(name)});

    // With all three unset, SetWebEngineEnvironment fills in its own values.
    for (const char* name : names) qunsetenv(name);
    SetWebEngineEnvironment();
    EXPECT_EQ(qgetenv("QT_QUICK_BACKEND"), QByteArray("software"));
    EXPECT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("none"));
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QByteArray("--process-per-site"));
    // Only checked when running as root.
    if (::geteuid() == 0) EXPECT_FALSE(qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"));

    // Values the user set are kept. QTWEBENGINE_CHROMIUM_FLAGS set to empty must stay set and
    // empty, not be filled in.
    qputenv("QT_QUICK_BACKEND", "rhi");
    qputenv("QT_XCB_GL_INTEGRATION", "xcb_egl");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "");
    SetWebEngineEnvironment();
    EXPECT_EQ(qgetenv("QT_QUICK_BACKEND"), QByteArray("rhi"));
    EXPECT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("xcb_egl"));
    EXPECT_TRUE(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));
    EXPECT_TRUE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").isEmpty());

    for (int i = 0; i < 3; ++i) {
        // A variable that was set is given back its value; one that was unset is removed again.
        if (saved[i].first) qputenv(names[i], saved[i].second);
        else qunsetenv(names[i]);
    }
}
