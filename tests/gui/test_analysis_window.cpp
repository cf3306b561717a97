// The analysis window in the frame: New, the header fields and the modified
// state, the compute button and its report, closing with the save question,
// two windows side by side, the lane-group table's cells, the About box.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "analysis/ReportFiles.h"
#include "analysis/ui/ChildForm1.h"
#include "analysis/ui/LaneGroupTable.h"
#include "app/AboutForm.h"
#include "app/ChoiceForm.h"
#include "platform/Big5.h"
#include "platform/UserFolders.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/InputLimit.h"
#include "platform/ui/ShellOpen.h"
#include "analysis_window_test_support.h"
#include "frame_test_support.h"
#include "doubles/RecordingMessages.h"
#include "doubles/ui/RecordingBrowser.h"
#include "doubles/ui/RecordingHelp.h"
#include "doubles/ui/RecordingShell.h"

TEST_F(AnalysisWindowTest, NewMakesAnAnalysisWindowWithTheDefaultsOfANewProject) {
    TChiForm1* w = New();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("INTERSECTION1"));
    EXPECT_EQ(w->ProjectName, QStringLiteral("INTERSECTION1"));
    EXPECT_TRUE(w->ProjectPath.isEmpty());
    EXPECT_EQ(w->Tag(), 1);
    EXPECT_TRUE(recorder->boxes.isEmpty());  // all seven tables found
    EXPECT_GT(w->Tables.FvTable.at(0, 0) + w->Tables.FvTable.at(1, 0), 0.0f);

    for (MarkedLineEdit* f : w->HeaderFields()) {
        EXPECT_TRUE(f->text().isEmpty());
        EXPECT_FALSE(f->Modified());
    }
    EXPECT_EQ(w->DateTimePicker->date(), QDate::currentDate());
    EXPECT_EQ(w->Project.Header.AnalysisDate, QDate::currentDate());
    EXPECT_EQ(w->Project.Header.Title, ProductTitle() + QStringLiteral("(分析模式)"));
    for (int g = 0; g < kLaneGroups; ++g) {
        for (int c = 0; c < kVolumeColumns; ++c) EXPECT_EQ(w->Project.VolumeTable[g][c], 0);
        EXPECT_EQ(w->Project.PhfPercent[g], 90);
        EXPECT_EQ(w->Project.PhfTable[g], 100);
    }
    EXPECT_EQ(w->QuickMenu->currentText(), QStringLiteral("返回主頁"));
    EXPECT_EQ(w->QuickMenu->count(), 6);
    EXPECT_EQ(w->QuickMenu->itemText(2), QStringLiteral("時相設定"));

    // The report file is the window's own and is shown in its browser.
    EXPECT_TRUE(w->ReportPath.startsWith(ReportFolder()));
    EXPECT_TRUE(QFile::exists(w->ReportPath));
    EXPECT_TRUE(ReadReport(w->ReportPath).contains(w->Project.Header.Title));
    ASSERT_FALSE(BrowserOf(w)->navigations.isEmpty());
    EXPECT_EQ(BrowserOf(w)->navigations.last(), QStringLiteral("file://") + w->ReportPath);

    // An unchanged project: Save and Undo off, the project commands on, Help merged.
    EXPECT_FALSE(w->ProjectModified);
    EXPECT_FALSE(frame->FileSaveItem->isEnabled());
    EXPECT_FALSE(frame->sbtn_undo->isEnabled());
    EXPECT_TRUE(frame->FileSaveAsItem->isEnabled());
    EXPECT_TRUE(frame->menuBar()->actions().contains(w->HMenu->menuAction()));
    EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("適用最佳解析度：1024*768"));
    EXPECT_EQ(w->StatusPanelText(1), QStringLiteral("[手動模式]"));
}

TEST_F(AnalysisWindowTest, NewNumbersTheWindowByTheChildWindowsOpen) {
    TChiForm1* first = New();
    EXPECT_EQ(New()->windowTitle(), QStringLiteral("INTERSECTION2"));
    Close(first);
    EXPECT_EQ(New()->windowTitle(), QStringLiteral("INTERSECTION2"));
    // The tool button makes one too, counting a browser window as well.
    frame->AddChildWindow(new TestBrowserWindow);
    ++frame->BrowserCount;
    QTest::mouseClick(frame->sbtn_new, Qt::LeftButton);
    EXPECT_EQ(frame->ActiveChild()->windowTitle(), QStringLiteral("INTERSECTION4"));
    EXPECT_FALSE(frame->OpenedFromFile);
}

TEST_F(AnalysisWindowTest, TypingInAHeaderFieldMarksTheProjectAndRewritesTheReportOnEnter) {
    TChiForm1* w = New();
    RecordingBrowser* web = BrowserOf(w);
    const int shown = web->navigations.size();

    TypeInto(w->edt_anaman, QStringLiteral("A"));
    EXPECT_FALSE(w->ProjectModified);  // the first key finds the field unchanged
    EXPECT_TRUE(w->edt_anaman->Modified());
    QTest::keyClicks(w->edt_anaman, QStringLiteral("B"));
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(w->Project.Header.Analyst, QStringLiteral("AB"));
    EXPECT_TRUE(frame->FileSaveItem->isEnabled());
    EXPECT_TRUE(frame->sbtn_save->isEnabled());
    EXPECT_TRUE(frame->EditUndoItem->isEnabled());
    EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("請按計算鍵重新分析"));
    EXPECT_EQ(web->navigations.size(), shown);  // no report before Enter

    QTest::keyClick(w->edt_anaman, Qt::Key_Return);
    EXPECT_EQ(web->navigations.size(), shown + 1);
    EXPECT_TRUE(ReadReport(w->ReportPath).contains(QStringLiteral("AB")));
    EXPECT_TRUE(w->edt_anaman->Modified());  // the mark stays until a save

    // Leaving the field counts as Enter.
    QTest::mouseClick(w->edt_compan, Qt::LeftButton);
    EXPECT_EQ(web->navigations.size(), shown + 2);

    // F1 opens the header topic.
    QTest::keyClick(w->edt_compan, Qt::Key_F1);
    ASSERT_FALSE(help->calls.isEmpty());
    EXPECT_EQ(help->calls.last().file, w->HelpFile + QStringLiteral(">Main"));
    EXPECT_EQ(help->calls.last().command, HelpCommand::HelpContext);
    EXPECT_EQ(help->calls.last().data, 10009u);

    // The frame's Undo reverts the field, and the project follows the field.
    frame->EditUndo();
    EXPECT_TRUE(w->edt_anaman->text().isEmpty());
    EXPECT_TRUE(w->Project.Header.Analyst.isEmpty());
    EXPECT_FALSE(frame->EditUndoItem->isEnabled());
}

TEST_F(AnalysisWindowTest, ChangingTheDateMarksAndRewrites) {
    TChiForm1* w = New();
    const int shown = BrowserOf(w)->navigations.size();
    w->DateTimePicker->setFocus();
    QTest::keyClick(w->DateTimePicker, Qt::Key_Up);  // one step of the section under the cursor
    EXPECT_NE(w->Project.Header.AnalysisDate, QDate::currentDate());
    EXPECT_EQ(w->Project.Header.AnalysisDate, w->DateTimePicker->date());
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(BrowserOf(w)->navigations.size(), shown + 1);
}

namespace {

// Eastbound through lanes served in phase 1, westbound in phase 2.
void SetUpComputableProject(AnalysisProject& p) {
    p.Settings.PhaseCountText = QStringLiteral("2");
    p.Settings.CycleText = QStringLiteral("70");
    p.Phases[0] = {QStringLiteral("30"), QStringLiteral("3"), QStringLiteral("2")};
    p.Phases[1] = {QStringLiteral("28"), QStringLiteral("4"), QStringLiteral("3")};
    for (int m = 0; m < 6; ++m) p.PhaseMovements[0][m] = 1;
    for (int m = 6; m < 12; ++m) p.PhaseMovements[1][m] = 1;
    const int g = LaneGroupIndex(0, 2);
    p.Groups[g].Lanes = QStringLiteral("2");
    p.Groups[g].LaneWidth = QStringLiteral("3.5");
    p.VolumeTable[g][VolCarThrough] = 800;
    p.VolumeTable[g][VolTotal] = 800;
}

}  // namespace

TEST_F(AnalysisWindowTest, ComputeShowsTheResultsAndTheNewReport) {
    TChiForm1* w = New();
    SetUpComputableProject(w->Project);
    w->ShowProject();
    RecordingBrowser* web = BrowserOf(w);
    web->autoComplete = true;
    web->location.clear();
    const QString before = ReadReport(w->ReportPath);
    const int g = LaneGroupIndex(0, 2);
    ASSERT_FALSE(w->LaneTable->chk_adjbus[g]->isEnabled());

    QTest::mouseClick(w->btn_OK, Qt::LeftButton);
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("請按計算鍵重新分析"));

    // The classification offers the adjacent-bus-lane box of a through lane
    // group of a separated approach: the window offers it too.
    EXPECT_TRUE(w->Project.Groups[g].AdjBusLaneEnabled);
    EXPECT_TRUE(w->LaneTable->chk_adjbus[g]->isEnabled());
    EXPECT_FALSE(w->LaneTable->chk_adjbus[LaneGroupIndex(0, 0)]->isEnabled());

    EXPECT_NE(w->Project.Groups[g].Capacity, QStringLiteral("0"));
    EXPECT_EQ(w->LaneTable->lab_lgcap[g]->text(), w->Project.Groups[g].Capacity);
    EXPECT_EQ(w->LaneTable->lab_lgdelay[g]->text(), w->Project.Groups[g].LaneGroupDelay);
    EXPECT_FALSE(w->LaneTable->lab_lglos[g]->text().isEmpty());
    EXPECT_EQ(w->LaneTable->edt_lanetype[g]->text(), w->Project.Groups[g].LaneType);
    EXPECT_EQ(w->LaneTable->lab_apdelay[0]->text(), w->Project.ApproachDelay[0]);
    EXPECT_EQ(w->LaneTable->lab_iclevel->text(), w->Project.ApproachLos[4]);

    // The browser went to the rewritten report.
    EXPECT_EQ(web->LocationURL(), ReportAddress(w->ReportPath).toString());
    const QString after = ReadReport(w->ReportPath);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.contains(w->Project.Groups[g].Capacity));
}

TEST_F(AnalysisWindowTest, AComputeThatFailsShowsTheErrorAndKeepsTheReport) {
    TChiForm1* w = New();
    w->Project.Settings.PhaseCountText = QStringLiteral("x");
    const int shown = BrowserOf(w)->navigations.size();
    QTest::mouseClick(w->btn_OK, Qt::LeftButton);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(recorder->boxes[0].text.contains(QStringLiteral("'x'")));
    EXPECT_EQ(BrowserOf(w)->navigations.size(), shown);
    EXPECT_TRUE(w->ProjectModified);
}

TEST_F(AnalysisWindowTest, ClosingAnUnchangedWindowAsksNothing) {
    QPointer<TChiForm1> w = New();
    Close(w);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(recorder->boxes.isEmpty());
    // The last child window switched the project commands off.
    EXPECT_FALSE(frame->FileSaveAsItem->isVisible());
    EXPECT_FALSE(frame->sbtn_save->isEnabled());
}

TEST_F(AnalysisWindowTest, TheSaveQuestionAndItsAnswers) {
    struct Case {
        MessageAnswer answer;
        bool staysOpen;
    };
    // Yes runs the frame's Save; the window closes only when that cleared
    // the modified state (without a save command it stays open).
    for (const Case c : {Case{MessageAnswer::Cancel, true}, Case{MessageAnswer::No, false}}) {
        recorder->boxes.clear();
        recorder->beeps.clear();
        QPointer<TChiForm1> w = New();
        TypeInto(w->edt_SN, QStringLiteral("xy"));
        recorder->answers = {c.answer};
        Close(w);
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].text,
                  QStringLiteral("您要將變更儲存到") + QStringLiteral("INTERSECTION1") + QStringLiteral("嗎？"));
        EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("WEXO ZADAZI"));
        EXPECT_EQ(recorder->boxes[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::None);
        EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Exclamation});
        EXPECT_EQ(!w.isNull(), c.staysOpen);
        if (w) {
            w->edt_SN->SetModified(false);
            w->ProjectModified = false;
            Close(w);
            EXPECT_TRUE(w.isNull());
        }
    }

    recorder->boxes.clear();
    QPointer<TChiForm1> w = New();
    w->ProjectPath = work.filePath(QStringLiteral("saved.ZUL"));
    TypeInto(w->edt_SN, QStringLiteral("xy"));
    recorder->answers = {MessageAnswer::Yes};
    Close(w);
    ASSERT_EQ(recorder->boxes.size(), 1);
    if (w) {
        EXPECT_TRUE(w->ProjectModified);  // not saved: stays open and modified
    } else {
        EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("saved.ZUL"))));
    }
}

TEST_F(AnalysisWindowTest, ChangesThatSetNoMarkStillAskBeforeTheyAreLost) {
    // Only the compute button was pressed: the project is modified though no
    // field carries a mark and no change flag is set.
    QPointer<TChiForm1> w = New();
    QTest::mouseClick(w->btn_OK, Qt::LeftButton);
    ASSERT_TRUE(w->ProjectModified);
    EXPECT_FALSE(w->AnyHeaderFieldMarked());
    recorder->boxes.clear();
    recorder->answers = {MessageAnswer::Cancel};
    Close(w);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_FALSE(w.isNull());

    // Each change flag on its own asks too.
    w->ProjectModified = false;
    w->VolumeDirty = true;
    recorder->answers = {MessageAnswer::No};
    Close(w);
    EXPECT_EQ(recorder->boxes.size(), 2);
    EXPECT_TRUE(w.isNull());
}

TEST_F(AnalysisWindowTest, TwoWindowsKeepTheirOwnTablesReportsAndInputs) {
    TChiForm1* first = New();
    first->Project.VolumeTable[3][VolTotal] = 450;
    first->Project.PhfTable[3] = 85;
    TChiForm1* second = New();
    ASSERT_NE(first, second);

    // A new window leaves the other window's volumes and peak-hour factors alone.
    EXPECT_EQ(first->Project.VolumeTable[3][VolTotal], 450);
    EXPECT_EQ(first->Project.PhfTable[3], 85);
    EXPECT_EQ(second->Project.VolumeTable[3][VolTotal], 0);
    EXPECT_EQ(second->Project.PhfTable[3], 100);
    EXPECT_NE(&first->Tables, &second->Tables);
    EXPECT_EQ(first->Tables.PedTable.values(), second->Tables.PedTable.values());

    // Two windows made in the same second still have two report files.
    EXPECT_NE(first->ReportPath, second->ReportPath);
    EXPECT_TRUE(QFile::exists(first->ReportPath));
    EXPECT_TRUE(QFile::exists(second->ReportPath));
    EXPECT_EQ(BrowserOf(second)->navigations.last(), ReportAddress(second->ReportPath).toString());

    // Typing into one window's cells changes only its own project.
    second->LaneTable->page_geo->setCurrentIndex(1);
    TypeOver(second->LaneTable->edt_lanes[LaneGroupIndex(1, 2)], QStringLiteral("4"));
    EXPECT_EQ(second->Project.Groups[LaneGroupIndex(1, 2)].Lanes, QStringLiteral("4"));
    EXPECT_EQ(first->Project.Groups[LaneGroupIndex(1, 2)].Lanes, QStringLiteral("0"));

    // Computing in the first window writes the first window's report only.
    SetUpComputableProject(first->Project);
    first->ShowProject();
    const QString secondReport = ReadReport(second->ReportPath);
    first->btn_OKClick();
    EXPECT_EQ(ReadReport(second->ReportPath), secondReport);
    EXPECT_TRUE(ReadReport(first->ReportPath).contains(first->Project.Groups[LaneGroupIndex(0, 2)].Capacity));
}

TEST_F(AnalysisWindowTest, QuickListScrollsToAGroupAndTintsIt) {
    TChiForm1* w = New();
    QScrollBar* bar = w->sbox_data->verticalScrollBar();
    w->QuickMenu->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(w->QuickMenu, Qt::Key_Up);
    ASSERT_EQ(w->QuickMenu->currentIndex(), 2);
    EXPECT_EQ(bar->value(), qMin(w->gbox_signal->y(), bar->maximum()));
    EXPECT_EQ(w->gbox_signal->palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_NE(w->gbox_pos->palette().color(QPalette::Window), QColor(192, 220, 192));
    for (int i = 0; i < 3; ++i) QTest::keyClick(w->QuickMenu, Qt::Key_Down);
    ASSERT_EQ(w->QuickMenu->currentIndex(), 5);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_NE(w->gbox_signal->palette().color(QPalette::Window), QColor(192, 220, 192));
}

TEST_F(AnalysisWindowTest, HidingTheHeaderPanelMovesTheGroupsUp) {
    TChiForm1* w = New();
    const int shownTop = w->gbox_pos->y();
    QTest::mouseClick(w->btn_hide, Qt::LeftButton);
    EXPECT_FALSE(w->panel_basdata->isVisible());
    EXPECT_TRUE(w->btn_openfile->isVisible());
    EXPECT_EQ(w->gbox_pos->y(), w->btn_openfile->y() + w->btn_openfile->height() + 5);
    EXPECT_EQ(w->gbox_signal->y(), w->gbox_pos->y() + w->gbox_pos->height() + 5);
    EXPECT_EQ(w->gbox_geoflow->y(), w->gbox_signal->y() + w->gbox_signal->height() + 10);
    EXPECT_EQ(w->btn_OK->y(), w->gbox_geoflow->y() + w->gbox_geoflow->height() + 5);
    EXPECT_EQ(w->gbox_result->y(), w->btn_OK->y() + w->btn_OK->height() + 5);
    QTest::mouseClick(w->btn_openfile, Qt::LeftButton);
    EXPECT_TRUE(w->panel_basdata->isVisible());
    EXPECT_FALSE(w->btn_openfile->isVisible());
    EXPECT_EQ(w->gbox_pos->y(), shownTop);
}

// A window lower than the 746 pixels it is laid out for keeps the report's
// share of it (150 of 746, scaled): the upper area gives way first. Where the
// user drags the splitter, it stays while the window changes its height.
TEST_F(AnalysisWindowTest, TheReportKeepsItsShareOfALowWindow) {
    TChiForm1* w = New();
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    sub->showNormal();
    const auto setHeight = [&](int height) {
        sub->resize(sub->size() + QSize(1024, height) - w->size());
        return w->size() == QSize(1024, height);
    };
    QWidget* report = w->browser();
    const struct {
        int height;
        int top;     // the upper area's height; 0: whatever the report leaves
        int report;  // the report view's height; 0: whatever the upper area leaves
    } cases[] = {
        {746, 560, 0},
        {697, 0, 697 * 150 / 746},
        {500, 0, 500 * 150 / 746},
        {900, 560, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        ASSERT_TRUE(setHeight(c.height));
        if (c.top) EXPECT_EQ(w->sbox_main->height(), c.top);
        if (c.report) EXPECT_EQ(report->height(), c.report);
        // Nothing is lost between them.
        EXPECT_EQ(w->sbox_main->height() + w->split_main->handleWidth() + report->height(), w->split_main->height());
    }

    // The user drags the splitter's handle up by 200 pixels.
    ASSERT_TRUE(setHeight(697));
    const int top = w->sbox_main->height() - 200;
    DragSplitterHandle(w->split_main, -200);
    ASSERT_EQ(w->sbox_main->height(), top);
    for (int height : {500, 746, 697}) {
        SCOPED_TRACE(height);
        ASSERT_TRUE(setHeight(height));
        EXPECT_EQ(w->sbox_main->height(), top);
    }
}

TEST_F(AnalysisWindowTest, FilePanelHandsOtherFilesToTheDesktop) {
    QFile(work.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    QFile(work.filePath(QStringLiteral("a.zul"))).open(QIODevice::WriteOnly);
    TChiForm1* w = New();
    // The project mask lists project files whatever the letter case.
    ASSERT_EQ(w->FileListBox1->count(), 1);
    EXPECT_EQ(w->FileListBox1->item(0)->text(), QStringLiteral("a.zul"));
    w->FilterComboBox1->setFocus();
    QTest::keyClick(w->FilterComboBox1, Qt::Key_Down);  // all files
    QList<QListWidgetItem*> found = w->FileListBox1->findItems(QStringLiteral("notes.txt"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    w->FileListBox1->setCurrentItem(found[0]);
    w->FileListBox1DblClick();
    EXPECT_EQ(shell->opened, QStringList{work.absoluteFilePath(QStringLiteral("notes.txt"))});
}

TEST_F(AnalysisWindowTest, HelpMenuOpensContentsIndexAndTheAboutBox) {
    TChiForm1* w = New();
    w->HContent->trigger();
    w->HIndex->trigger();
    ASSERT_EQ(help->calls.size(), 2);
    EXPECT_EQ(help->calls[0].file, w->HelpFile);
    EXPECT_EQ(help->calls[0].command, HelpCommand::DisplayToc);
    EXPECT_EQ(help->calls[1].command, HelpCommand::DisplayIndex);

    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = AboutBox->isVisible();
        QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
    });
    w->HAbout->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(AboutBox->isVisible());
}

TEST_F(AnalysisWindowTest, AboutBoxPictureTogglesAndTheLinkNeedsAnAddress) {
    TAboutBox* box = AboutBox;
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(box->size(), QSize(495, 278));
    EXPECT_EQ(box->gbox_update->title(), QStringLiteral("更新記錄"));
    // No update address is set: the label shows nothing and a click opens nothing.
    EXPECT_TRUE(box->Comments->text().isEmpty());
    box->show();
    QTest::mouseClick(box->Comments, Qt::LeftButton);
    EXPECT_TRUE(shell->opened.isEmpty());

    EXPECT_TRUE(box->Img_hide->isHidden());
    QTest::mouseDClick(box->Memo_update->viewport(), Qt::LeftButton);
    EXPECT_FALSE(box->Img_hide->isHidden());
    // Over the right end of the top panel, which holds the picture.
    EXPECT_EQ(box->Img_hide->parentWidget(), box->Panel1);
    EXPECT_EQ(box->Img_hide->pos(), QPoint(368, 8));
    box->hide();
    box->show();  // shown again in the same run: the picture is still there
    EXPECT_TRUE(box->Img_hide->isVisible());
    QTest::mouseDClick(box->Memo_update->viewport(), Qt::LeftButton);
    EXPECT_TRUE(box->Img_hide->isHidden());
    box->hide();
}

// The address comes from "UpdatePage" in the [About] section of
// WEXO/settings.ini in the user's data folder, read when the box is made.
TEST_F(AnalysisWindowTest, AboutBoxLinkShowsAndOpensTheAddressSetForIt) {
    const QString folder = AppDataFolder() + QStringLiteral("WEXO");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile settings(folder + QStringLiteral("/settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[About]\nUpdatePage = https://updates.example.org/junctalos \n");
    settings.close();
    {
        TAboutBox box(frame.get());
        EXPECT_EQ(box.Comments->text(), QStringLiteral("https://updates.example.org/junctalos"));
        EXPECT_TRUE(box.Comments->font().underline());
        box.show();
        QTest::mouseClick(box.Comments, Qt::LeftButton);
        EXPECT_EQ(shell->opened, QStringList{QStringLiteral("https://updates.example.org/junctalos")});
    }
    ASSERT_TRUE(settings.remove());
}

TEST_F(AnalysisWindowTest, ModeChoiceIsReadyButNeverShown) {
    TChoForm choice(frame.get());
    EXPECT_FALSE(choice.isVisible());
    EXPECT_EQ(choice.windowTitle(), QStringLiteral("模式選擇"));
    EXPECT_EQ(choice.ItemIndex(), 1);
    EXPECT_EQ(frame->ChildCount(), 0);
}

// ---------------------------------------------------------------------------
// The lane-group table

TEST_F(AnalysisWindowTest, LaneGroupTableStartsAsANewProject) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    for (int a = 0; a < kApproaches; ++a) {
        EXPECT_TRUE(t->chk_sep[a]->isChecked());
        EXPECT_FALSE(t->chk_median[a]->isChecked());
        EXPECT_EQ(t->chk_sep[a]->text(), QStringLiteral("實體分隔"));
        EXPECT_EQ(t->edt_grade[a]->text(), QStringLiteral("0"));
        EXPECT_EQ(t->edt_grade[a]->toolTip(), QStringLiteral("坡度範圍:-6~6 %"));
        EXPECT_EQ(InputLimit(t->edt_grade[a]), 4);
        EXPECT_TRUE(t->gbox_mstop[a]->isHidden());
        EXPECT_FALSE(t->chk_moto_through[a]->isEnabled());
        // The pictures of the lane positions; the one without separation hidden.
        EXPECT_EQ(t->Img_sep[a]->geometry(), QRect(138, 40, 407, 49));
        EXPECT_EQ(t->Img_nosep[a]->geometry(), QRect(138, 40, 407, 49));
        EXPECT_FALSE(t->Img_sep[a]->isHidden());
        EXPECT_TRUE(t->Img_nosep[a]->isHidden());
    }
    // Lane-count hint and up-down limit by lane position.
    const int most[kPositions] = {3, 1, 6, 1, 6, 1, 3};
    for (int g = 0; g < kLaneGroups; ++g) {
        const int pos = PositionOf(g);
        EXPECT_EQ(t->edt_lanes[g]->toolTip(), QStringLiteral("車道數範圍:0~%1").arg(most[pos])) << g;
        EXPECT_EQ(t->UD_lanes[g]->maximum(), most[pos]);
        EXPECT_EQ(t->edt_lanes[g]->x(), 146 + 57 * pos);
        EXPECT_EQ(t->lab_lgcap[g]->x(), 140 + 57 * pos);
        EXPECT_TRUE(t->edt_lanes[g]->isEnabled());
        EXPECT_TRUE(t->UD_lanes[g]->isEnabled());
        for (QWidget* cell : std::initializer_list<QWidget*>{
                 t->edt_lanwid[g], t->UD_lanwid[g], t->edt_lanetype[g], t->btn_vol[g], t->chk_adjbus[g],
                 t->chk_busstop[g], t->edt_icleng[g], t->edt_tiaou[g], t->chk_curbpark[g], t->edt_park[g],
                 t->chk_pedconf[g], t->edt_ped[g], t->edt_corner[g], t->cbo_arrival[g], t->edt_Fv[g],
                 t->lab_lglos[g]})
            EXPECT_FALSE(cell->isEnabled()) << g;
    }
    struct EditCase {
        const PerLaneGroup<QLineEdit>& family;
        const char* text;
        int maxLength;
    };
    const EditCase edits[] = {{t->edt_lanes, "0", 1},    {t->edt_lanwid, "2.0", 3},  {t->edt_lanetype, "0", 1},
                              {t->edt_icleng, "40", 3},  {t->edt_tiaou, "0", 2},     {t->edt_park, "0", 2},
                              {t->edt_ped, "0", 3},      {t->edt_corner, "0", 2},    {t->edt_discharge, "0", -1},
                              {t->edt_Fv, "1.0", -1},    {t->edt_Fz, "1.0", -1}};
    for (const EditCase& c : edits)
        for (int g = 0; g < kLaneGroups; ++g) {
            EXPECT_EQ(c.family[g]->text(), QString::fromUtf8(c.text));
            EXPECT_EQ(InputLimit(c.family[g]), c.maxLength);
        }
    EXPECT_EQ(t->edt_lanetype[0]->toolTip(), QStringLiteral("(無)"));
    EXPECT_EQ(t->cbo_arrival[5]->count(), 6);
    EXPECT_EQ(t->cbo_arrival[5]->currentText(), QStringLiteral("1"));
    EXPECT_FALSE(t->cbo_arrival[5]->isEditable());
    EXPECT_EQ(t->lab_lgdelay[9]->text(), QStringLiteral("0"));
    EXPECT_TRUE(t->lab_lglos[9]->text().isEmpty());
    EXPECT_EQ(t->page_geo->tabText(2), QStringLiteral("北向↑"));
}

// The result cells are drawn in their colours and every window shows the
// same pictures of the lane positions, in both states of each approach.
TEST_F(AnalysisWindowTest, ResultCellsKeepTheirColoursAndEveryWindowTheSamePictures) {
    TChiForm1* first = New();
    TChiForm1* second = New();
    for (TChiForm1* w : {first, second}) {
        LaneGroupTable* t = w->LaneTable;
        for (int g : {0, 13, 27}) {
            for (QLineEdit* e : {t->edt_discharge[g], t->edt_Fv[g], t->edt_Fp[g]}) {
                const QImage cell = e->grab().toImage();
                EXPECT_EQ(cell.pixelColor(cell.width() - 5, cell.height() / 2), QColor(255, 188, 155)) << g;
            }
            const QImage green = t->lab_effgreen[g]->grab().toImage();
            EXPECT_EQ(green.pixelColor(green.width() - 3, green.height() / 2), QColor(128, 255, 128)) << g;
        }
    }
    LaneGroupTable* a = first->LaneTable;
    LaneGroupTable* b = second->LaneTable;
    for (int k = 0; k < kApproaches; ++k) {
        const QImage picture = a->Img_sep[k]->pixmap().toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_NE(picture, a->Img_nosep[k]->pixmap().toImage());
        EXPECT_EQ(picture, b->Img_sep[k]->pixmap().toImage());
        EXPECT_EQ(a->Img_nosep[k]->pixmap().toImage(), b->Img_nosep[k]->pixmap().toImage());
        EXPECT_EQ(a->Img_sepa[k]->pixmap().toImage(), b->Img_sepa[k]->pixmap().toImage());
        EXPECT_EQ(a->Img_nosepa[k]->pixmap().toImage(), b->Img_nosepa[k]->pixmap().toImage());
        EXPECT_EQ(a->Img_sepa[k]->pixmap().size(), QSize(407, 57));
    }
}

TEST_F(AnalysisWindowTest, LaneGroupCellsEditTheirProjectFields) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    const int g = LaneGroupIndex(0, 0);  // eastbound exclusive left: at most 3 lanes

    // The up-down writes into its edit; the edit writes into the project.
    for (int i = 0; i < 4; ++i) QTest::mouseClick(t->UD_lanes[g]->upButton(), Qt::LeftButton);
    EXPECT_EQ(t->edt_lanes[g]->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Project.Groups[g].Lanes, QStringLiteral("3"));
    QTest::mouseClick(t->UD_lanes[g]->downButton(), Qt::LeftButton);
    EXPECT_EQ(w->Project.Groups[g].Lanes, QStringLiteral("2"));

    // A cell refuses text beyond its length.
    TypeOver(t->edt_lanes[g], QStringLiteral("12"));
    EXPECT_EQ(w->Project.Groups[g].Lanes, QStringLiteral("1"));

    // Boxes and the arrival list once other code offers them.
    t->chk_busstop[g]->setEnabled(true);
    QTest::mouseClick(t->chk_busstop[g], Qt::LeftButton);
    EXPECT_TRUE(w->Project.Groups[g].HasBusStop);
    t->cbo_arrival[g]->setEnabled(true);
    t->cbo_arrival[g]->setFocus();
    QTest::keyClick(t->cbo_arrival[g], Qt::Key_Down);
    EXPECT_EQ(w->Project.Groups[g].ArrivalType, 1);
    EXPECT_TRUE(w->ProjectModified);  // choosing a type asks for a new computation
    EXPECT_EQ(frame->StatusText(), QStringLiteral("請按計算鈕進行計算!"));
    EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("請按計算鍵重新分析"));
    QTest::keyClick(t->cbo_arrival[g], Qt::Key_F1);
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].data, 10009u);
    t->chk_moto_LTS[0]->setEnabled(true);
    EXPECT_TRUE(w->Project.Approaches[0].MotoBanLeftThrough.Enabled);

    // The adjacent-bus-lane box acts only at the next computation: no
    // report; the mark keeps its tick from being lost on closing.
    const int shown = BrowserOf(w)->navigations.size();
    w->ProjectModified = false;
    t->chk_adjbus[g]->setEnabled(true);
    QTest::mouseClick(t->chk_adjbus[g], Qt::LeftButton);
    EXPECT_TRUE(w->Project.Groups[g].AdjBusLane);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(BrowserOf(w)->navigations.size(), shown);

    // Code changes the project; the cells show it.
    w->Project.Groups[g].LaneWidth = QStringLiteral("3.25");
    w->Project.Approaches[2].Separated = false;
    w->Project.Groups[LaneGroupIndex(3, 6)].ArrivalType = 4;
    w->ShowProject();
    EXPECT_EQ(t->edt_lanwid[g]->text(), QStringLiteral("3.25"));
    EXPECT_FALSE(t->chk_sep[2]->isChecked());
    EXPECT_EQ(t->cbo_arrival[LaneGroupIndex(3, 6)]->currentText(), QStringLiteral("5"));
}

TEST_F(AnalysisWindowTest, TabWalksAGeometryGroupRowByRowAndEndsWithTheMotorcycleBoxes) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    // Cells that other code offers later; the result cells too, which lie on
    // the other half of the table.
    for (int g = 0; g < kPositions; ++g) {
        t->edt_lanwid[g]->setEnabled(true);
        t->cbo_arrival[g]->setEnabled(true);
        t->edt_discharge[g]->setEnabled(true);
    }
    t->chk_moto_LTS[0]->setEnabled(true);
    t->chk_moto_RTS[0]->setEnabled(true);

    t->edt_lanes[6]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), t->edt_lanwid[0]);  // the next row, from position 0
    t->cbo_arrival[6]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), t->chk_moto_LTS[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), t->chk_moto_RTS[0]);  // a disabled box is passed over
}

TEST_F(AnalysisWindowTest, EnglishEditionCaptions) {
    SetEdition(Edition::English);
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    EXPECT_EQ(w->Project.Header.Title, ProductTitle());
    EXPECT_EQ(w->btn_OK->text(), QStringLiteral("Calculate"));
    EXPECT_EQ(w->HMenu->title(), QStringLiteral("Help(&H)"));
    EXPECT_EQ(w->QuickMenu->itemText(0), QStringLiteral("Basic Data"));
    EXPECT_EQ(w->QuickMenu->itemText(5), QStringLiteral("Top"));
    EXPECT_EQ(t->chk_sep[0]->text(), QStringLiteral("Divided"));
    EXPECT_EQ(t->chk_busstop[3]->text(), QStringLiteral("Yes"));
    EXPECT_EQ(t->btn_vol[3]->text(), QStringLiteral("Setup"));
    EXPECT_EQ(t->edt_mwid[1]->pos(), QPoint(105, 22));
    EXPECT_EQ(t->edt_mleng[1]->pos(), QPoint(206, 22));
    EXPECT_EQ(t->edt_mocc[1]->pos(), QPoint(318, 22));
    EXPECT_EQ(t->edt_lanes[0]->toolTip(), QStringLiteral("車道數範圍:0~3"));  // hints stay Chinese
    EXPECT_EQ(t->page_geo->tabText(0), QStringLiteral("East→"));
    EXPECT_EQ(w->StatusPanelText(1), QStringLiteral("[Manual Mode]"));
    TypeInto(w->edt_EW, QStringLiteral("ab"));
    EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("Please Click \"Calculate\" Button to analyze!"));
    // The panel is wide enough for the whole prompt, not cut off.
    for (QLabel* panel : w->child_SBar->findChildren<QLabel*>())
        if (panel->text() == w->StatusPanelText(0))
            EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(panel->text()));
}

// A picture of a new analysis window in each edition, with the real browser
// showing its first report. Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
TEST(AnalysisWindowScreenshot, DISABLED_NewWindowInEachEdition) {
    ScreenshotRun run;
    ASSERT_TRUE(run.Ready());
    const QString outDir = run.outDir;
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SetEdition(e);
        auto frame = std::make_unique<TMainForm>();
        TChiForm1* w = ScreenshotRun::NewWindow(*frame);
        ASSERT_NE(w, nullptr);
        QSignalSpy loaded(w->browser(), &Browser::NavigateComplete);
        loaded.wait(15000);
        QTest::qWait(1500);
        const QString name = e == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-window.png"))));
        w->sbox_data->verticalScrollBar()->setValue(w->gbox_geoflow->y());
        QTest::qWait(300);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-lanes.png"))));
        w->sbox_data->verticalScrollBar()->setValue(w->gbox_result->y());
        QTest::qWait(300);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-results.png"))));
        TAboutBox about(frame.get());
        about.show();
        QTest::mouseDClick(about.Memo_update->viewport(), Qt::LeftButton);
        QTest::qWait(200);
        EXPECT_TRUE(about.grab().save(QDir(outDir).filePath(name + QStringLiteral("-about.png"))));
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
