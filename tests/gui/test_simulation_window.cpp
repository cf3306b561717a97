// The simulation window in the frame: creation for a new and an opened
// project, the header fields and the page, closing with the save question,
// the project commands when the last window closes, the file panel, the
// network editor driven by presses, the link lengths, the bus tab and the
// page's share of a low window.
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QToolButton>
#include <functional>

#include "analysis/ReportFiles.h"
#include "app/AboutForm.h"
#include "doubles/ui/RecordingHelp.h"
#include "doubles/ui/RecordingInputBox.h"
#include "doubles/ui/RecordingShell.h"
#include "platform/Big5.h"
#include "platform/Numbers.h"
#include "platform/ui/FilePanel.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/ShellOpen.h"
#include "platform/ui/UpDown.h"
#include "project/ProjectFile.h"
#include "simulation/ui/ChildForm.h"
#include "simulation/ui/NetworkMap.h"
#include "analysis_window_test_support.h"

namespace {

QString ReadPage(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return FromBig5(f.readAll());
}

// A point of the road map in the network group's coordinates.
QPoint MapPoint(int x, int y) { return QPoint(x + NetworkGeometry::kMapLeft, y + NetworkGeometry::kMapTop); }
QPoint NodeCentre(int d) { return NetworkMapBox::NodeRect(d).center(); }

// A frame whose project reader is the test's: it records every file it is
// asked to open and by whom, and runs `reader` when one is set.
class ReaderFrame : public TMainForm {
public:
    QList<QPair<QString, ProjectOpener>> opened;
    std::function<int(const QString& path)> reader;

    int OpenProjectFile(const QString& path, ProjectOpener opener) override {
        opened.append({path, opener});
        return reader ? reader(path) : 0;
    }
    QStringList OpenedPaths() const {
        QStringList paths;
        for (const auto& entry : opened) paths << entry.first;
        return paths;
    }
};

}  // namespace

class SimulationWindowTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        frame = std::make_unique<ReaderFrame>();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override {
        for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList())
            if (auto* p = dynamic_cast<ProjectWindow*>(sub->widget())) {
                p->ProjectModified = false;
                for (MarkedLineEdit* f : p->HeaderFields()) f->SetModified(false);
            }
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame.reset();
        FrameTestBase::TearDown();
    }

    // A window as the project reader makes one (OpenedFromFile set) or as a
    // new project would have it (clear).
    TChiForm* Make(bool openedFromFile = false) {
        frame->OpenedFromFile = openedFromFile;
        auto* w = new TChiForm;
        frame->AddChildWindow(w);
        w->setWindowTitle(QStringLiteral("sim.ZUL"));
        w->ProjectName = QStringLiteral("sim.ZUL");
        return w;
    }
    RecordingBrowser* BrowserOf(TChiForm* w) { return static_cast<RecordingBrowser*>(w->browser()); }
    void Close(TChiForm* w) {
        frame->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        frame->FileCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void TypeOver(QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(field, text);
    }
    void Press(TChiForm* w, const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(w->gbox_map, button, Qt::NoModifier, at);
        QTest::mouseRelease(w->gbox_map, button, Qt::NoModifier, at);
    }
    QStringList Items(QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    QStringList Items(QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }

    std::unique_ptr<ReaderFrame> frame;
    ScopedShellRecorder shell;
    ScopedHelpRecorder help;
    ScopedInputBoxRecorder input;
};

// ---------------------------------------------------------------------------
// A picture of the window under a display, with the real browser. Run by hand:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*SimulationWindowScreenshot*'
TEST(SimulationWindowScreenshot, DISABLED_DefaultAndFullNetwork) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    QTemporaryDir work;
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(work.path());
    ScopedMessageRecorder recorder;
    auto frame = std::make_unique<TMainForm>();
    frame->showMaximized();
    frame->resize(1024, 768);
    frame->OpenedFromFile = false;
    auto* w = new TChiForm;
    frame->AddChildWindow(w);
    w->setWindowTitle(QStringLiteral("INTERSECTION1"));
    QSignalSpy loaded(w->browser(), &Browser::NavigateComplete);
    loaded.wait(15000);
    QTest::qWait(1000);
    auto shoot = [&](const QString& name) {
        QTest::qWait(300);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name)));
    };
    // The default network with the west direction picked.
    w->sbox_data->verticalScrollBar()->setValue(w->gbox_map->y() - 4);
    QTest::mouseClick(w->gbox_map, Qt::LeftButton, Qt::NoModifier, MapPoint(60, 82));
    shoot(QStringLiteral("simulation-default.png"));
    // All eight directions, one internal node, split links.
    for (int d : {1, 3, 5, 7}) QTest::mouseClick(w->gbox_map, Qt::LeftButton, Qt::NoModifier, NodeCentre(d));
    w->Network.CurrentDirection = 3;
    w->Menu_inodeClick();
    for (const QPoint& p : {MapPoint(60, 60), MapPoint(92, 40), MapPoint(130, 82)}) {
        QTest::mouseClick(w->gbox_map, Qt::LeftButton, Qt::NoModifier, p);
        w->cbo_sepout->setCurrentIndex(0);
        w->cbo_sepoutClick();
        w->cbo_sepin->setCurrentIndex(0);
        w->cbo_sepinClick();
    }
    shoot(QStringLiteral("simulation-full.png"));
    w->page_character->setCurrentWidget(w->tab_busroute);
    w->sbox_data->verticalScrollBar()->setValue(w->page_character->y());
    shoot(QStringLiteral("simulation-bus.png"));
    w->page_character->setCurrentWidget(w->tab_flow);
    shoot(QStringLiteral("simulation-flow.png"));
    w->sbox_data->verticalScrollBar()->setValue(0);
    shoot(QStringLiteral("simulation-top.png"));
    frame->ClientArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(oldCwd);
}

// An opened project in the frame as the program starts it (its start size,
// not maximized): the page below the upper area.
TEST(SimulationWindowScreenshot, DISABLED_AnOpenedProjectInTheFrameAtItsStartSize) {
    ScreenshotRun run;
    ASSERT_TRUE(run.Ready());
    ProjectHeader header;
    header.Title = QStringLiteral("號誌模擬(模擬模式)");
    header.Analyst = QStringLiteral("王");
    header.AnalysisDate = QDate(2012, 12, 18);
    const QString path = QDir(run.work.path()).filePath(QStringLiteral("sim.ZUL"));
    ASSERT_TRUE(WriteFileWhole(path, SimulationProjectBytes(header)));
    auto frame = std::make_unique<TMainForm>();
    frame->StartShown = true;
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    frame->OpenedFromFile = true;
    ASSERT_EQ(frame->OpenProjectFile(path, ProjectOpener::OpenCommand), 1);
    auto* w = qobject_cast<TChiForm*>(frame->ActiveChild());
    ASSERT_NE(w, nullptr);
    QSignalSpy loaded(w->browser(), &Browser::NavigateComplete);
    loaded.wait(15000);
    QTest::qWait(1000);
    EXPECT_TRUE(frame->grab().save(run.PathOf(QStringLiteral("simulation-opened-start-size.png"))));
    frame->ClientArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------------------
// Creation

TEST_F(SimulationWindowTest, ANewProjectGetsTheDefaultNetworkTitleAndPage) {
    TChiForm* w = Make(false);
    EXPECT_EQ(w->Tag(), 0);
    EXPECT_EQ(w->panel_title->text(), ProductTitle() + QStringLiteral("(模擬模式)"));
    EXPECT_EQ(w->DateTimePicker->date(), QDate::currentDate());
    for (MarkedLineEdit* f : w->HeaderFields()) EXPECT_FALSE(f->Modified());
    EXPECT_FALSE(w->ProjectModified);
    for (int d = 0; d < kDirections; ++d) {
        EXPECT_EQ(w->Network.DirectionActive[d], d % 2 == 0) << d;
        EXPECT_EQ(w->gbox_map->ToolTipAt(NodeCentre(d)), d % 2 == 0 ? QString::number(50 + d / 2) : QString());
    }
    EXPECT_EQ(w->gbox_map->ToolTipAt(NetworkMapBox::CentreRect().center()), QStringLiteral("節點：1"));
    EXPECT_EQ(Items(w->cbo_origin), QStringList({"50", "51", "52", "53"}));
    EXPECT_EQ(Items(w->cbo_bnode), QStringList({"50", "51", "52", "53"}));
    EXPECT_EQ(w->PeriodLengths, (std::array<int, 20>{300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300,
                                                     300, 300, 300, 300, 300, 300, 300, 300}));
    // The design-time contents until the first pick, and the stop rows made at run time.
    EXPECT_EQ(Items(w->cbo_stoplink), QStringList({"(1,50)", "(50,1)"}));
    EXPECT_EQ(w->cbo_stoplink->currentIndex(), -1);
    EXPECT_EQ(w->lab_des->text(), QStringLiteral("50"));
    EXPECT_EQ(w->edt_lengout->text(), QStringLiteral("300"));
    EXPECT_TRUE(w->chk_motoout->isChecked());
    EXPECT_FALSE(w->chk_motoin->isChecked());
    EXPECT_TRUE(w->btn_bus->isHidden());
    EXPECT_TRUE(w->chk_medianout->isHidden());
    EXPECT_FALSE(w->btn_graout->isEnabled());
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(w->edt_stopdist[k]->isHidden());
    EXPECT_EQ(w->edt_turnpct[7]->geometry(), QRect(80, 64 + 24 * 7, 49, 21));
    EXPECT_EQ(w->UD_slowpct[3]->associate(), w->edt_slowpct[3]);
    EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("適用最佳解析度：1024*768"));
    EXPECT_EQ(w->StatusPanelText(1), QStringLiteral("[手動模式]"));

    // The page: written into the window's own report file and shown.
    const QString page = ReadPage(w->ReportPath);
    EXPECT_TRUE(page.contains(QStringLiteral("----------------") + ProductTitle() + QStringLiteral("(模擬模式)")));
    EXPECT_TRUE(page.contains(ShortDateText(QDate::currentDate())));
    EXPECT_EQ(BrowserOf(w)->navigations.last(), ReportAddress(w->ReportPath).toString());

    // Its own menus join the frame's; the run results cannot be viewed before a run.
    QStringList bar;
    for (QAction* a : frame->menuBar()->actions()) bar << a->objectName();
    EXPECT_EQ(bar.mid(4), QStringList({"SMenu", "HMenu"}));
    EXPECT_FALSE(w->SInput->isEnabled());
    EXPECT_FALSE(w->SOutput->isEnabled());
    EXPECT_EQ(w->Check->shortcut(), QKeySequence(Qt::Key_F10));
    w->HContent->trigger();
    w->HIndex->trigger();
    ASSERT_EQ(help->calls.size(), 2);
    EXPECT_EQ(help->calls[0].command, HelpCommand::DisplayToc);
    EXPECT_EQ(help->calls[1].command, HelpCommand::DisplayIndex);
    EXPECT_EQ(help->calls[1].file, w->HelpFile);
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

TEST_F(SimulationWindowTest, AWindowAboutToBeFilledFromAFileStartsWithAnEmptyNetwork) {
    TChiForm* w = Make(true);
    EXPECT_TRUE(w->panel_title->text().isEmpty());
    for (int d = 0; d < kDirections; ++d) {
        EXPECT_FALSE(w->Network.DirectionActive[d]);
        EXPECT_EQ(w->Network.LinkTypes[d], (std::array<int, 2>{0, 0}));
        EXPECT_EQ(w->Network.LinkLengths[d], (std::array<float, 2>{0.0f, 0.0f}));
        EXPECT_TRUE(w->gbox_map->ToolTipAt(NodeCentre(d)).isEmpty());
    }
    EXPECT_FALSE(w->Network.RoadsDrawn);
    EXPECT_EQ(Items(w->cbo_origin), QStringList({"50"}));  // as designed
    // A press on the map picks nothing; the first activated node is 50.
    Press(w, MapPoint(92, 120));
    EXPECT_TRUE(recorder->boxes.isEmpty());
    Press(w, NodeCentre(6));
    EXPECT_TRUE(w->Network.RoadsDrawn);
    EXPECT_EQ(w->gbox_map->ToolTipAt(NodeCentre(6)), QStringLiteral("50"));
    EXPECT_EQ(Items(w->cbo_origin), QStringList({"50"}));

    // The reader fills the header; nothing counts as edited.
    ProjectHeader h;
    h.Title = QStringLiteral("號誌模擬(模擬模式)");
    h.Analyst = QStringLiteral("王");
    h.AnalysisDate = QDate(2012, 12, 18);
    w->ShowHeader(h);
    w->WriteBasicDataReport();
    EXPECT_FALSE(w->ProjectModified);
    for (MarkedLineEdit* f : w->HeaderFields()) EXPECT_FALSE(f->Modified());
    EXPECT_TRUE(ReadPage(w->ReportPath).contains(QStringLiteral(">王</td>")));
}

// ---------------------------------------------------------------------------
// Header fields, saving and closing

TEST_F(SimulationWindowTest, HeaderKeysMarkTheProjectAndEnterOrLeavingRewritesThePage) {
    TChiForm* w = Make();
    RecordingBrowser* b = BrowserOf(w);
    const int shown = b->navigations.size();
    w->edt_anaman->setFocus();
    QTest::keyClick(w->edt_anaman, Qt::Key_A);  // the field held no edit yet
    EXPECT_FALSE(w->ProjectModified);
    QTest::keyClick(w->edt_anaman, Qt::Key_B);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_TRUE(frame->FileSaveItem->isEnabled());
    EXPECT_TRUE(frame->sbtn_undo->isEnabled());
    EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("請按計算鍵重新分析"));
    EXPECT_EQ(b->navigations.size(), shown);
    QTest::keyClick(w->edt_anaman, Qt::Key_Return);
    EXPECT_EQ(b->navigations.size(), shown + 1);
    EXPECT_TRUE(ReadPage(w->ReportPath).contains(QStringLiteral(">ab</td>")));

    // Leaving a marked field rewrites the page with what it holds (the
    // analyst's field keeps its mark after Enter, so leaving it rewrites too).
    w->edt_SN->setFocus();
    EXPECT_EQ(b->navigations.size(), shown + 2);
    QTest::keyClicks(w->edt_SN, QStringLiteral("x<y"));
    w->edt_EW->setFocus();
    EXPECT_EQ(b->navigations.size(), shown + 3);
    EXPECT_TRUE(ReadPage(w->ReportPath).contains(QStringLiteral(">x&lt;y</td></tr>")));

    // A change of the date marks and rewrites too.
    w->DateTimePicker->setDate(QDate(2012, 12, 18));
    EXPECT_EQ(b->navigations.size(), shown + 4);
    EXPECT_TRUE(ReadPage(w->ReportPath).contains(QStringLiteral(">2012/12/18</td></tr>")));

    // What the project file gets: the eleven rows of the header.
    const QString path = work.filePath(QStringLiteral("sim.ZUL"));
    QString error;
    ASSERT_TRUE(w->SaveSimulationProject(path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString rows = FromBig5(f.readAll());
    EXPECT_EQ(rows.split(QStringLiteral("\r\n")),
              QStringList({"0", ProductTitle() + QStringLiteral("(模擬模式)"), "ab", "???", "???", "???",
                           "2012/12/18", "???", "???", "???", "x<y", ""}));
    f.close();
    // A file that cannot be written is reported and the old one stays.
    EXPECT_FALSE(w->SaveSimulationProject(work.filePath(QStringLiteral("no/such/sim.ZUL")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(SimulationWindowTest, ClosingAsksOnlyForAMarkedHeaderFieldAndHonoursTheAnswer) {
    TChiForm* a = Make();
    TChiForm* b = Make();
    // Network, link and bus edits alone close without a question.
    Press(b, NodeCentre(1));
    b->lbox_line->setCurrentRow(0);
    input->answers = {QStringLiteral("7")};
    b->lbox_lineDblClick();
    ASSERT_TRUE(b->ProjectModified);
    QPointer<TChiForm> closed = b;
    Close(b);
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(recorder->boxes.isEmpty());

    a->edt_compan->setFocus();
    QTest::keyClicks(a->edt_compan, QStringLiteral("ab"));
    const struct {
        MessageAnswer answer;
        bool staysOpen;
    } answers[] = {{MessageAnswer::Cancel, true},
                   // Yes runs the frame's Save; a save that leaves the project modified keeps it open.
                   {MessageAnswer::Yes, true},
                   {MessageAnswer::No, false}};
    QPointer<TChiForm> window = a;
    for (const auto& c : answers) {
        recorder->boxes.clear();
        recorder->beeps.clear();
        recorder->answers = {c.answer};
        Close(a);
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("您要將變更儲存到sim.ZUL嗎？"));
        EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("WEXO ZADAZI"));
        EXPECT_EQ(recorder->boxes[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Exclamation});
        EXPECT_EQ(window.isNull(), !c.staysOpen);
        if (c.staysOpen) EXPECT_EQ(a->edt_compan->text(), QStringLiteral("ab"));
    }
}

TEST_F(SimulationWindowTest, ASaveThatFailsOnClosingKeepsTheWindowAndItsEdit) {
    TChiForm* w = Make();
    w->ProjectPath = w->ProjectName = work.filePath(QStringLiteral("no/such/sim.ZUL"));
    // One key: the field carries its mark, though no key found it marked yet.
    w->edt_anaman->setFocus();
    QTest::keyClick(w->edt_anaman, Qt::Key_X);
    ASSERT_TRUE(w->edt_anaman->Modified());
    ASSERT_FALSE(w->ProjectModified);

    QPointer<TChiForm> window = w;
    recorder->answers = {MessageAnswer::Yes};
    Close(w);
    ASSERT_EQ(recorder->boxes.size(), 2);
    EXPECT_EQ(recorder->boxes[1].caption, QStringLiteral("錯誤訊息視窗"));
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(w->edt_anaman->text(), QStringLiteral("x"));
    EXPECT_TRUE(w->edt_anaman->Modified());
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_FALSE(QFile::exists(w->ProjectPath));
}

TEST_F(SimulationWindowTest, ClosingTheLastWindowSwitchesTheProjectCommandsOffButNotPreview) {
    TChiForm* a = Make();
    TChiForm* b = Make();
    Close(a);
    EXPECT_TRUE(frame->FileSaveAsItem->isEnabled());
    EXPECT_TRUE(frame->sbtn_print->isEnabled());
    Close(b);
    EXPECT_EQ(frame->ChildCount(), 0);
    for (QAction* item : {frame->FileSaveItem, frame->FileSaveAsItem, frame->FileClose, frame->FilePrintItem}) {
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        EXPECT_FALSE(item->isVisible()) << item->objectName().toStdString();
    }
    EXPECT_FALSE(frame->EditMenu->menuAction()->isVisible());
    EXPECT_FALSE(frame->WindowMenu->menuAction()->isVisible());
    for (QToolButton* t : {frame->sbtn_save, frame->sbtn_print, frame->sbtn_undo, frame->sbtn_cut, frame->sbtn_copy,
                           frame->sbtn_paste, frame->sbtn_title, frame->sbtn_caste, frame->sbtn_arrange})
        EXPECT_FALSE(t->isEnabled()) << t->objectName().toStdString();
    EXPECT_TRUE(frame->FilePreview->isEnabled());
    EXPECT_TRUE(frame->FilePreview->isVisible());
}

// ---------------------------------------------------------------------------
// File panel

TEST_F(SimulationWindowTest, PanelDoubleClickOpensProjectsHandsOtherFilesOnAndNeedsASelection) {
    QFile good(work.filePath(QStringLiteral("good.zul")));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(ToBig5(QStringLiteral("0\r\n號誌模擬(模擬模式)\r\n王\r\n???\r\n???\r\n???\r\n2012/12/18\r\n???\r\n改善\r\n???\r\n???\r\n")));
    good.close();
    QFile bad(work.filePath(QStringLiteral("bad.ZUL")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("0\r\ntitle\r\n");
    bad.close();
    QFile(work.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    // The frame's reader stands in here as the window's own operations use it.
    frame->reader = [this](const QString& path) {
        const ProjectReadResult r = ReadProjectFile(path);
        if (!r.ok()) {
            ShowError(r.Message);
            return 0;
        }
        frame->OpenedFromFile = true;
        auto* w = new TChiForm;
        frame->AddChildWindow(w);
        w->ProjectPath = w->ProjectName = path;
        w->ShowHeader(r.Contents.SimulationHeader);
        w->WriteBasicDataReport();
        return 1;
    };

    TChiForm* w = Make();
    QListWidget* files = w->btn_lane1->FileListBox1;
    EXPECT_EQ(Items(files), QStringList({"bad.ZUL", "good.zul"}));  // the mask ignores letter case
    w->FileListBox1DblClick();  // nothing selected
    EXPECT_TRUE(frame->opened.isEmpty());

    // A project file goes to the frame's reader, as one picked in the file panel.
    files->setCurrentRow(1);
    emit files->itemDoubleClicked(files->item(1));
    ASSERT_EQ(frame->OpenedPaths(), QStringList{work.absoluteFilePath(QStringLiteral("good.zul"))});
    EXPECT_EQ(frame->opened[0].second, ProjectOpener::FilePanel);
    auto* made = qobject_cast<TChiForm*>(frame->ActiveChild());
    ASSERT_NE(made, w);
    EXPECT_EQ(made->edt_prodescript->text(), QStringLiteral("改善"));
    EXPECT_FALSE(made->AnyHeaderFieldMarked());
    EXPECT_TRUE(ReadPage(made->ReportPath).contains(QStringLiteral(">改善</td></tr>")));

    const int windows = frame->ChildCount();
    files->setCurrentRow(0);
    w->FileListBox1DblClick();
    EXPECT_EQ(frame->opened.size(), 2);
    EXPECT_EQ(frame->ChildCount(), windows);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, ProjectFormatErrorMessage());

    // Any other file goes to the desktop's program.
    w->btn_lane1->FilterComboBox1->setCurrentIndex(1);
    emit w->btn_lane1->FilterComboBox1->activated(1);
    const auto found = files->findItems(QStringLiteral("notes.txt"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    files->setCurrentItem(found[0]);
    w->FileListBox1DblClick();
    EXPECT_EQ(shell->opened, QStringList{work.absoluteFilePath(QStringLiteral("notes.txt"))});
    EXPECT_EQ(frame->opened.size(), 2);
}

// In a frame lower than the window's design (746 pixels high) the page keeps
// its share of the window (150 of 746, scaled): the upper area, which
// scrolls, gives way first. In a taller frame the upper area keeps its 560
// pixels. A splitter the user dragged stays where it was put.
TEST_F(SimulationWindowTest, TheOpenedProjectsPageKeepsItsShareOfALowFrame) {
    ProjectHeader header;
    header.Title = QStringLiteral("號誌模擬(模擬模式)");
    header.AnalysisDate = QDate(2012, 12, 18);
    const QString path = work.filePath(QStringLiteral("sim.ZUL"));
    ASSERT_TRUE(WriteFileWhole(path, SimulationProjectBytes(header)));
    frame->OpenedFromFile = true;
    ASSERT_EQ(frame->TMainForm::OpenProjectFile(path, ProjectOpener::OpenCommand), 1);
    auto* w = qobject_cast<TChiForm*>(frame->ActiveChild());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->parentWidget()->isMaximized());
    QWidget* page = w->browser();
    const QSize start = frame->size();
    const auto setFrameHeight = [&](int height) {
        frame->resize(start.width(), height);
        QCoreApplication::processEvents();
        return frame->height() == height;
    };
    const struct {
        const char* name;
        int frameHeight;
        bool lowerThanTheDesign;
    } cases[] = {{"the frame's start size", start.height(), true},
                 {"697", 697, true},
                 {"500", 500, true},
                 {"1000", 1000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(setFrameHeight(c.frameHeight));
        if (c.lowerThanTheDesign) {
            ASSERT_LT(w->height(), 746);
            EXPECT_EQ(page->height(), w->height() * 150 / 746);
        } else {
            ASSERT_GT(w->height(), 746);
            EXPECT_EQ(w->sbox_main->height(), 560);
        }
        // Nothing is lost between them.
        EXPECT_EQ(w->sbox_main->height() + w->split_main->handleWidth() + page->height(), w->split_main->height());
    }

    // The user drags the splitter's handle up by 100 pixels.
    ASSERT_TRUE(setFrameHeight(697));
    const int top = w->sbox_main->height() - 100;
    DragSplitterHandle(w->split_main, -100);
    ASSERT_EQ(w->sbox_main->height(), top);
    for (int height : {500, 1000, 697}) {
        SCOPED_TRACE(height);
        ASSERT_TRUE(setFrameHeight(height));
        EXPECT_EQ(w->sbox_main->height(), top);
    }
}

// ---------------------------------------------------------------------------
// Network editor

TEST_F(SimulationWindowTest, PressesOnCirclesTheCentreAndTheMap) {
    TChiForm* w = Make();
    // A left press switches the south-west node on; its number shows as the tool tip.
    Press(w, NodeCentre(1));
    EXPECT_EQ(w->Network.Fill[1], NodeFill::Yellow);
    EXPECT_EQ(w->gbox_map->ToolTipAt(NodeCentre(1)), QStringLiteral("51"));
    EXPECT_EQ(Items(w->cbo_origin), QStringList({"50", "51", "52", "53", "54"}));

    // A right press on a node opens the node menu with the node's kind checked.
    const QPoint west = NodeCentre(2);
    Press(w, west, Qt::RightButton);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, west, w->gbox_map->mapToGlobal(west));
    QCoreApplication::sendEvent(w->gbox_map, &menu);
    ASSERT_TRUE(w->ppMenu_nodeper->isVisible());
    EXPECT_TRUE(w->Menu_bnode->isChecked());
    w->ppMenu_nodeper->hide();
    w->Menu_inode->trigger();
    EXPECT_EQ(w->Network.Fill[2], NodeFill::Orange);
    EXPECT_EQ(w->gbox_map->ToolTipAt(west), QStringLiteral("2"));
    // After a press on the map the menu no longer opens.
    Press(w, MapPoint(150, 30), Qt::RightButton);
    QCoreApplication::sendEvent(w->gbox_map, &menu);
    EXPECT_FALSE(w->ppMenu_nodeper->isVisible());

    // The centre node enables the phase button, the map disables it.
    Press(w, NetworkMapBox::CentreRect().center());
    EXPECT_TRUE(w->btn_signal->isEnabled());
    Press(w, MapPoint(130, 60));  // near no road
    EXPECT_FALSE(w->btn_signal->isEnabled());

    // Picking the east road shows its links: node 53, numbers in slot order.
    QTest::mouseMove(w->gbox_map, MapPoint(130, 82));
    EXPECT_EQ(w->gbox_map->MapHint(), QStringLiteral("130,82"));
    Press(w, MapPoint(130, 82));
    EXPECT_EQ(w->Network.CurrentDirection, 6);
    EXPECT_EQ(w->lab_node->text(), QStringLiteral("53"));
    EXPECT_EQ(w->lab_des->text(), QStringLiteral("53"));
    EXPECT_EQ(w->lab_orig1->text(), QStringLiteral("53"));
    EXPECT_EQ(Items(w->cbo_stoplink), QStringList({"(1,53)", "(53,1)"}));
    EXPECT_EQ((QStringList{w->edt_in1->text(), w->edt_in->text(), w->edt_out->text(), w->edt_out1->text()}),
              QStringList({"-1", "9", "10", "-1"}));
    EXPECT_FALSE(w->edt_in1->isVisible());
    EXPECT_TRUE(w->edt_out->isVisible());
    EXPECT_EQ(w->cbo_sepout->currentIndex(), 1);

    // The user's choice of a separation splits the link; the next pick only shows it.
    w->cbo_sepout->setCurrentIndex(0);
    emit w->cbo_sepout->activated(0);
    EXPECT_EQ(w->Network.LinkTypes[6][kOutbound], 2);
    EXPECT_TRUE(w->edt_out1->isVisible());
    EXPECT_EQ(w->edt_out1->text(), QStringLiteral("11"));
    Press(w, MapPoint(92, 120));  // south
    EXPECT_EQ(w->cbo_sepout->currentIndex(), 1);
    EXPECT_EQ(w->Network.LinkTypes[6][kOutbound], 2);
    EXPECT_FALSE(w->edt_out1->isVisible());

    // The link panel's menu switches every node off.
    w->MDelete->trigger();
    for (int d = 0; d < kDirections; ++d) EXPECT_FALSE(w->Network.DirectionActive[d]);
    EXPECT_EQ(w->cbo_origin->count(), 0);
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

TEST_F(SimulationWindowTest, ClosingBothLinksReportsASetupErrorAndStillNumbers) {
    TChiForm* w = Make();
    Press(w, MapPoint(60, 82));  // west, links 3 and 4
    QTest::mouseClick(w->chk_stopout, Qt::LeftButton);
    EXPECT_FALSE(w->edt_lengout->isEnabled());
    EXPECT_FALSE(w->btn_laneout->isEnabled());
    EXPECT_TRUE(w->edt_lengin->isEnabled());
    EXPECT_EQ(Items(w->cbo_stoplink), QStringList({"(51,1)"}));
    EXPECT_FALSE(w->edt_out->isVisible());
    EXPECT_EQ(w->edt_in->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Network.LinkNumbers[4][kInMain], 4);  // north moved down by one
    QTest::mouseClick(w->chk_stopin, Qt::LeftButton);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("Setup Error!!"));
    EXPECT_EQ(recorder->boxes[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(w->cbo_stoplink->count() == 0);
    EXPECT_TRUE(w->edt_in->isVisible());  // the panel keeps what it showed
    EXPECT_EQ(w->edt_in->text(), QStringLiteral("-1"));  // but the numbering ran
    EXPECT_EQ(w->Network.LinkNumbers[4][kInMain], 3);
    // Opening the outbound link again; the box ticks stay with the controls, not the direction.
    QTest::mouseClick(w->chk_stopout, Qt::LeftButton);
    EXPECT_TRUE(w->edt_lengout->isEnabled());
    EXPECT_TRUE(w->btn_graout->isEnabled());  // the column is enabled whole
    Press(w, MapPoint(92, 40));
    EXPECT_TRUE(w->chk_stopin->isChecked());
}

TEST_F(SimulationWindowTest, SketchesAreBuiltInAndAFileOfTheNameIsStillUsedFirst) {
    TChiForm* w = Make();
    // After browsing to another folder a pick still finds its sketch.
    QDir(work).mkpath(QStringLiteral("elsewhere"));
    w->btn_lane1->ChangeFolder(work.filePath(QStringLiteral("elsewhere")));
    Press(w, MapPoint(60, 82));
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_FALSE(w->Img_link->pixmap().isNull());
    EXPECT_EQ(w->edt_in->text(), QStringLiteral("3"));

    // A picture of that name in the current folder wins.
    QImage red(33, 73, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QStringLiteral("link11.bmp"), "BMP"));
    Press(w, MapPoint(92, 40));
    EXPECT_EQ(w->Img_link->pixmap().toImage().pixelColor(16, 36), QColor(Qt::red));
    EXPECT_EQ(w->edt_in->text(), QStringLiteral("5"));

    // One that cannot be read is reported and this update numbers nothing.
    QFile broken(QStringLiteral("link11.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    w->Network.LinkLengths[6][kOutbound] = 123;
    Press(w, MapPoint(130, 82));
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("Bitmap image is not valid."));
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(w->edt_in->text(), QStringLiteral("5"));
    EXPECT_EQ(w->lab_des->text(), QStringLiteral("53"));
    EXPECT_EQ(w->edt_lengout->text(), QStringLiteral("300"));  // the pick ended with the error
}

// ---------------------------------------------------------------------------
// Link lengths

TEST_F(SimulationWindowTest, LinkLengthsAreCheckedOnEnterAndLeaving) {
    TChiForm* w = Make();
    Press(w, MapPoint(60, 82));  // west
    const QString range = QStringLiteral("節線長度範圍:100~1000(建議範圍100~500)");
    const QString question = QStringLiteral("超過建議值域(100~500)，是否確定繼續?");
    const struct {
        const char* typed;
        MessageAnswer answer;
        QString warning;
        bool asked;
        const char* shown;
        float stored;
        bool pageRewritten;
    } cases[] = {
        {"", MessageAnswer::Yes, QStringLiteral("輸入節線長度"), false, "300", 250, true},
        {"abc", MessageAnswer::Yes, QStringLiteral("請輸入正整數"), false, "300", 250, false},
        {"0", MessageAnswer::Yes, range, false, "300", 250, true},
        {"1001", MessageAnswer::Yes, range, false, "300", 250, true},
        {"50", MessageAnswer::Yes, QString(), false, "50", 50, true},
        {"700", MessageAnswer::Yes, QString(), true, "700", 700, true},
        {"700", MessageAnswer::No, QString(), true, "300", 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w->Network.LinkLengths[2][kOutbound] = 250;
        recorder->boxes.clear();
        recorder->answers = {c.answer};
        const int shown = BrowserOf(w)->navigations.size();
        TypeOver(w->edt_lengout, QString::fromLatin1(c.typed));
        QTest::keyClick(w->edt_lengout, Qt::Key_Return);
        QStringList boxes;
        for (const auto& box : recorder->boxes) boxes << box.text;
        QStringList expected;
        if (!c.warning.isEmpty()) expected << c.warning;
        if (c.asked) expected << question;
        EXPECT_EQ(boxes, expected);
        if (c.asked) EXPECT_EQ(recorder->boxes.last().caption, QStringLiteral("Warning"));
        EXPECT_EQ(w->edt_lengout->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(w->Network.LinkLengths[2][kOutbound], c.stored);
        EXPECT_EQ(BrowserOf(w)->navigations.size(), shown + (c.pageRewritten ? 1 : 0));
    }
    // Leaving the inbound length checks it as Enter does.
    TypeOver(w->edt_lengin, QStringLiteral("450"));
    w->edt_SLin->setFocus();
    EXPECT_EQ(w->Network.LinkLengths[2][kInbound], 450.0f);
    // The speed-limit and width fields run the outbound length's handlers: Enter
    // there checks the outbound length again while it holds an unsaved edit.
    TypeOver(w->edt_lengout, QStringLiteral("420"));
    w->edt_SLout->setFocus();
    EXPECT_EQ(w->Network.LinkLengths[2][kOutbound], 420.0f);
    w->Network.LinkLengths[2][kOutbound] = 1;
    QTest::keyClick(w->edt_SLout, Qt::Key_Return);
    EXPECT_EQ(w->Network.LinkLengths[2][kOutbound], 420.0f);
    // The next pick shows the stored lengths.
    Press(w, MapPoint(60, 82));
    EXPECT_EQ(w->edt_lengin->text(), QStringLiteral("450"));
}

// ---------------------------------------------------------------------------
// Bus tab

TEST_F(SimulationWindowTest, RouteNumbersThroughTheInputBox) {
    TChiForm* w = Make();
    const struct {
        int row;
        std::optional<QString> answer;
        QString warning;
        QString entry;
    } cases[] = {
        {0, QStringLiteral("0"), QString(), QStringLiteral("0")},  // below the range the prompt names
        {1, QStringLiteral("21"), QStringLiteral("路線編號範圍:1~20"), QStringLiteral("16")},
        {1, QStringLiteral("1a"), QStringLiteral("請輸入正整數(1~20)"), QStringLiteral("16")},
        {2, std::nullopt, QString(), QStringLiteral("20")},  // Cancel keeps the default
        {2, QStringLiteral(""), QStringLiteral("'' is not a valid integer value."), QStringLiteral("20")},
    };
    for (const auto& c : cases) {
        recorder->boxes.clear();
        input->questions.clear();
        input->answers = {c.answer};
        w->ProjectModified = false;
        w->lbox_line->setCurrentRow(c.row);
        QTest::mouseDClick(w->lbox_line->viewport(), Qt::LeftButton, Qt::NoModifier,
                           w->lbox_line->visualItemRect(w->lbox_line->item(c.row)).center());
        ASSERT_EQ(input->questions.size(), 1);
        EXPECT_EQ(input->questions[0].caption, QStringLiteral("Edit Route Name"));
        EXPECT_EQ(input->questions[0].prompt, QStringLiteral("輸入路線編號(1~20)"));
        EXPECT_TRUE(w->ProjectModified);
        QStringList boxes;
        for (const auto& box : recorder->boxes) boxes << box.text;
        EXPECT_EQ(boxes, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(w->lbox_line->item(c.row)->text(), c.entry);
        EXPECT_EQ(w->Bus.Routes[c.row], c.entry);
    }

    // Twenty routes at most; deleting asks first, and even Cancel marks the project.
    for (int k = 0; k < 17; ++k) QTest::mouseClick(w->btn_addline, Qt::LeftButton);
    EXPECT_EQ(w->lbox_line->count(), 20);
    recorder->boxes.clear();
    QTest::mouseClick(w->btn_addline, Qt::LeftButton);
    EXPECT_EQ(w->lbox_line->count(), 20);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("公車路線數量範圍:0~20"));
    w->lbox_line->setCurrentRow(0);
    w->ProjectModified = false;
    recorder->answers = {MessageAnswer::Cancel};
    QTest::mouseClick(w->btn_delline, Qt::LeftButton);
    EXPECT_EQ(w->lbox_line->count(), 20);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(recorder->boxes.last().caption, QStringLiteral("刪除資料"));
    EXPECT_EQ(recorder->boxes.last().buttons, MessageButtons::OkCancel);
    while (w->lbox_line->count() > 0) {
        w->lbox_line->setCurrentRow(0);
        QTest::mouseClick(w->btn_delline, Qt::LeftButton);
    }
    EXPECT_TRUE(w->Bus.Routes.isEmpty());

    // A double click on the empty list reads nothing: the list-index error, no question.
    recorder->boxes.clear();
    input->questions.clear();
    QTest::mouseDClick(w->lbox_line->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(input->questions.isEmpty());
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("List index out of bounds (-1)"));
}

TEST_F(SimulationWindowTest, DwellTimesStopRowsAndSchedulePeriods) {
    TChiForm* w = Make();
    const struct {
        const char* answer;
        bool beep;
        QString warning;
        const char* entry;
    } cases[] = {{"2.5", false, QString(), "2.5"},
                 {"1.", false, QString(), "1."},
                 {"1..5", true, QString(), "1."},
                 {"0.5", true, QStringLiteral("公車停靠時間範圍:1~20秒"), "1."},
                 {".", false, QStringLiteral("'.' is not a valid floating point value."), "1."}};
    for (const auto& c : cases) {
        recorder->boxes.clear();
        recorder->beeps.clear();
        input->answers = {QString::fromLatin1(c.answer)};
        w->list_dwell->setCurrentRow(1);
        QTest::mouseDClick(w->list_dwell->viewport(), Qt::LeftButton, Qt::NoModifier,
                           w->list_dwell->visualItemRect(w->list_dwell->item(1)).center());
        EXPECT_EQ(input->questions.last().caption, QStringLiteral("編輯停靠時間"));
        EXPECT_EQ(!recorder->beeps.isEmpty(), c.beep) << c.answer;
        QStringList boxes;
        for (const auto& box : recorder->boxes) boxes << box.text;
        EXPECT_EQ(boxes, c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << c.answer;
        EXPECT_EQ(w->list_dwell->item(1)->text(), QString::fromLatin1(c.entry));
    }
    // The stop list and the dwell list follow each other.
    QTest::mouseClick(w->chklist_stop->viewport(), Qt::LeftButton, Qt::NoModifier,
                      w->chklist_stop->visualItemRect(w->chklist_stop->item(3)).center());
    EXPECT_EQ(w->list_dwell->currentRow(), 3);

    // Stops: 0 is refused (row 1 alone), 3 shows three rows, the arrows reach 0.
    recorder->boxes.clear();
    TypeOver(w->edt_stops, QStringLiteral("0"));
    QTest::keyClick(w->edt_stops, Qt::Key_Return);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("公車站位數範圍:1~4"));
    EXPECT_EQ(w->edt_stops->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->lab_stopno[0]->isHidden());
    EXPECT_TRUE(w->lab_stopno[1]->isHidden());
    TypeOver(w->edt_stops, QStringLiteral("3"));
    QTest::keyClick(w->edt_stops, Qt::Key_Return);
    EXPECT_FALSE(w->chk_stoplane[2]->isHidden());
    EXPECT_TRUE(w->chk_stoplane[3]->isHidden());
    for (int k = 0; k < 3; ++k) w->UD_stops->click(UpDown::Down);
    EXPECT_EQ(w->edt_stops->text(), QStringLiteral("0"));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(w->edt_baycap[k]->isHidden());

    // Schedule periods: Enter and the arrows refill the period list; a
    // refusal goes back to the list's count without rewriting the page.
    TypeOver(w->edt_schper, QStringLiteral("5"));
    QTest::keyClick(w->edt_schper, Qt::Key_Return);
    EXPECT_EQ(Items(w->cbo_bper), QStringList({"1", "2", "3", "4", "5"}));
    const int shown = BrowserOf(w)->navigations.size();
    recorder->boxes.clear();
    TypeOver(w->edt_schper, QStringLiteral("x"));
    QTest::keyClick(w->edt_schper, Qt::Key_Return);
    EXPECT_EQ(recorder->boxes.last().text, QStringLiteral("請輸入排班時段數"));
    EXPECT_EQ(w->edt_schper->text(), QStringLiteral("5"));
    EXPECT_EQ(BrowserOf(w)->navigations.size(), shown);
    w->UD_schper->click(UpDown::Up);
    EXPECT_EQ(w->cbo_bper->count(), 6);
    EXPECT_EQ(w->cbo_bper->currentIndex(), 0);
    EXPECT_EQ(BrowserOf(w)->navigations.size(), shown + 1);
}

TEST_F(SimulationWindowTest, StopLinkChoiceEnablesTheSlowLinkChoiceOfASplitLink) {
    TChiForm* w = Make();
    Press(w, MapPoint(92, 40));  // north, node 52
    w->cbo_sepin->setCurrentIndex(0);
    emit w->cbo_sepin->activated(0);  // the inbound link gets a slow link
    ASSERT_EQ(Items(w->cbo_stoplink), QStringList({"(1,52)", "(52,1)"}));
    const struct {
        int link;
        int lane;
        bool laneChoice;
        const char* number;
    } cases[] = {{0, 0, false, "1"},   // the outbound link: the number stays as it was
                 {1, 1, true, "5"},    // the inbound slow link
                 {1, 0, true, "6"}};   // the inbound main link
    for (const auto& c : cases) {
        w->cbo_stoplink->setCurrentIndex(c.link);
        emit w->cbo_stoplink->activated(c.link);
        EXPECT_EQ(w->cbo_blinkoutin->isEnabled(), c.laneChoice);
        EXPECT_EQ(w->cbo_blinkoutin->currentIndex(), 0);
        w->cbo_blinkoutin->setCurrentIndex(c.lane);
        emit w->cbo_blinkoutin->activated(c.lane);
        EXPECT_EQ(w->lab_linkno->text(), QString::fromLatin1(c.number));
    }
}

TEST_F(SimulationWindowTest, TheWindowSpeaksChineseInBothPrograms) {
    SetEdition(Edition::English);
    TChiForm* w = Make();
    EXPECT_EQ(w->SMenu->title(), QStringLiteral("執行模擬(&S)"));
    EXPECT_EQ(w->HMenu->title(), QStringLiteral("說明(&H)"));
    EXPECT_EQ(w->page_character->tabText(0), QStringLiteral("節線資料"));
    EXPECT_EQ(w->panel_title->text(), ProductTitle() + QStringLiteral("(模擬模式)"));
    EXPECT_EQ(w->StatusPanelText(1), QStringLiteral("[手動模式]"));
    EXPECT_TRUE(ReadPage(w->ReportPath).contains(QStringLiteral("分析人員：")));
}

TEST_F(SimulationWindowTest, TheDataAreaScrollsByTheWheelOnlyWhileItHasTheFocus) {
    TChiForm* w = Make();
    w->sbox_data->resize(w->sbox_data->width(), 300);
    QScrollBar* bar = w->sbox_data->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 240);
    auto wheel = [&](int delta) {
        const QPointF at(20, 20);
        QWheelEvent e(at, w->sbox_data->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w->sbox_data->viewport(), &e);
    };
    w->edt_anaman->setFocus();
    wheel(-120);
    EXPECT_EQ(bar->value(), 0);
    // A click in the run-settings group gives the data area the focus.
    QTest::mouseClick(w->gbox_set, Qt::LeftButton, Qt::NoModifier, QPoint(20, 40));
    ASSERT_TRUE(w->sbox_data->hasFocus());
    wheel(-120);  // one notch down: 120 pixels
    EXPECT_EQ(bar->value(), 120);
    wheel(-240);
    wheel(120);
    EXPECT_EQ(bar->value(), 240);
}
