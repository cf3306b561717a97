// Opening analysis projects into the real window: a project saved, opened
// and saved again keeps its bytes; the plan choices, the pedestrian phase,
// the replayed movements, the separation and the lane counts end as the
// file says; the opened window counts as unchanged and keeps to its own
// volumes.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <functional>
#include <optional>

#include "analysis/AnalysisReport.h"
#include "analysis/LaneGeometry.h"
#include "analysis/PhasePlan.h"
#include "analysis/ReportFiles.h"
#include "analysis/ui/LaneGroupTable.h"
#include "analysis/ui/PhasePlanEditor.h"
#include "app/Frame.h"
#include "compare/CompareCase.h"
#include "platform/UserFolders.h"
#include "platform/ui/CanvasImage.h"
#include "platform/ui/RadioChoice.h"
#include "project/ProjectFile.h"
#include "analysis_window_test_support.h"
#include "doubles/ui/RecordingFileDialogs.h"
#include "../common/ProjectTokens.h"

namespace {

// A project in which neighbouring fields hold values that tell them apart,
// so that a row read into the wrong place shows: four phases with
// movements, a separated approach and unseparated ones, motorcycle bans,
// lane-group boxes, stored results, and an empty level of service ("???").
AnalysisProject DistinctProject() {
    AnalysisProject p;
    ProjectHeader& h = p.Header;
    h.Title = QStringLiteral("路口甲(分析模式)");
    h.Analyst = QStringLiteral("王 小明");  // a blank: one token all the same
    h.Agency = QStringLiteral("交通局");
    h.Owner = QString();                    // "???"
    h.AnalysisPeriod = QStringLiteral("晨峰");
    h.AnalysisDate = QDate(2012, 12, 18);
    h.AnalysisYear = QStringLiteral("2031");
    h.Description = QStringLiteral("improvement");
    h.StreetEW = QStringLiteral("中正路");
    h.StreetSN = QStringLiteral("民生路");

    IntersectionSettings& s = p.Settings;
    s.UseCommonPlan = false;
    s.UserPlanChosen = true;
    s.CityIndex = 3;
    s.SignalKind = 1;
    s.Coordinated = 1;
    s.PhasePlan = 0;
    s.PedPhase = false;
    s.PhaseCountText = QStringLiteral("4");
    for (int ph = 0; ph < kPhases; ++ph) {
        p.Phases[ph].Green = QString::number(20 + ph);
        p.Phases[ph].Amber = QString::number(3 + ph % 2);
        p.Phases[ph].Red = QString::number(1 + ph % 3);
    }
    s.CycleText = CycleText(p, 4);
    const int movements[4][2] = {{0, 4}, {1, 7}, {6, 10}, {9, 11}};
    for (int ph = 0; ph < 4; ++ph)
        for (int m : movements[ph]) p.PhaseMovements[ph][m] = 1;

    const struct {
        const char* grade;
        bool median, separated, area;
        const char *width, *depth, *occupancy;
    } approaches[] = {{"1.5", true, true, false, "3.2", "5.5", "20"},
                      {"-2", false, false, true, "4.1", "6", "35"},
                      {"0", true, false, true, "2.8", "7.5", "50"},
                      {"3", false, false, false, "0", "5", "10"}};
    for (int a = 0; a < kApproaches; ++a) {
        ApproachData& ap = p.Approaches[a];
        ap.Grade = QString::fromLatin1(approaches[a].grade);
        ap.HasMedian = approaches[a].median;
        ap.Separated = approaches[a].separated;
        ap.HasMotoArea = approaches[a].area;
        ap.MotoAreaWidth = QString::fromLatin1(approaches[a].width);
        ap.MotoAreaDepth = QString::fromLatin1(approaches[a].depth);
        ap.MotoAreaOccupancy = QString::fromLatin1(approaches[a].occupancy);
    }
    p.Approaches[0].MotoBanLeftThrough = {true, true};
    p.Approaches[1].MotoBanThrough = {true, false};
    p.Approaches[2].MotoBanThroughRight = {true, true};

    for (int g = 0; g < kLaneGroups; ++g) {
        for (int c = 0; c < kVolumeColumns; ++c) p.VolumeTable[g][c] = g * 14 + c + 1;
        p.VolumeTable[g][VolEntryMode] = g % 2;
        p.PhfPercent[g] = p.PhfTable[g] = 70 + g;
        LaneGroup& lg = p.Groups[g];
        const int most = MaxLanes(PositionOf(g), p.Approaches[ApproachOf(g)].Separated);
        lg.Lanes = QString::number(most == 0 || g % 5 == 4 ? 0 : 1 + g % most);
        lg.LaneWidth = QString::number(2.5 + (g % 8) * 0.25);
        lg.LaneType = QString::number(g % 8);
        lg.AdjBusLane = g % 5 == 1;
        lg.HasBusStop = g % 4 == 2;
        lg.HasCurbParking = g % 6 == 3;
        lg.HasPedConflict = g % 3 == 0;
        lg.BusStopDistance = QString::number(10 + g);
        lg.BusFrequency = QString::number(g % 20);
        lg.ParkingRate = QString::number(g % 30);
        lg.ConflictPeds = QString::number(100 + g);
        lg.CornerStorage = QString::number(g % 10);
        lg.ArrivalType = g % 6;
        QString* results[] = {&lg.BaseDischarge, &lg.Fv, &lg.Fg, &lg.Fb, &lg.Fs, &lg.Fz, &lg.Fp,
                              &lg.EffectiveGreen, &lg.Capacity, &lg.VC, &lg.PlatoonRatio, &lg.DelayFactor,
                              &lg.LaneGroupDelay};
        for (int r = 0; r < 13; ++r) *results[r] = QStringLiteral("%1.%2").arg(r + 1).arg(g + 10);
        lg.LaneGroupLos = g == 5 ? QString() : QString(QChar(u'A' + g % 6));
    }
    const char* delays[5] = {"12.5", "33.1", "47.25", "61", "29.8"};
    const char* levels[5] = {"A", "", "D", "E", "B"};
    for (int i = 0; i < 5; ++i) {
        p.ApproachDelay[i] = QString::fromLatin1(delays[i]);
        p.ApproachLos[i] = QString::fromLatin1(levels[i]);
    }
    return p;
}

}  // namespace

class ProjectReaderTest : public AnalysisWindowTest {
protected:
    void SetUp() override {
        AnalysisWindowTest::SetUp();
        frame->StartShown = true;
    }
    // Writes `bytes` as a project file and opens it through the Open command.
    TChiForm1* Open(const QByteArray& bytes, const QString& name = QStringLiteral("p.ZUL")) {
        const QString path = work.absoluteFilePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        dialogs->openAnswers = {path};
        const int before = frame->ChildCount();
        frame->FileOpen();
        if (frame->ChildCount() == before) return nullptr;
        return qobject_cast<TChiForm1*>(frame->ActiveChild());
    }
    QByteArray Bytes(const AnalysisProject& p) {
        QString why;
        const QByteArray b = AnalysisProjectBytes(p, CurrentEdition(), &why);
        EXPECT_FALSE(b.isEmpty()) << why.toStdString();
        return b;
    }
    QByteArray SavedAs(TChiForm1* w, const QString& name) {
        const QString path = work.absoluteFilePath(name);
        dialogs->saveAnswers = {path};
        frame->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        frame->FileSaveAs();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ScopedFileDialogs dialogs;
};

TEST_F(ProjectReaderTest, SaveOpenSaveKeepsEveryByteInBothPrograms) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SCOPED_TRACE(e == Edition::Chinese ? "signal" : "tavrik");
        SetEdition(e);
        const AnalysisProject project = DistinctProject();
        const QByteArray original = Bytes(project);
        TChiForm1* w = Open(original);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(recorder->boxes.isEmpty());
        const QByteArray again = SavedAs(w, QStringLiteral("again.ZUL"));
        EXPECT_EQ(again, original);
        if (again != original) {
            const auto a = Tokens(original), b = Tokens(again);
            for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
                if (a[i] != b[i]) ADD_FAILURE() << "token " << i << ": " << a[i].toStdString() << " / " << b[i].toStdString();
        }
        // The window shows what the file holds.
        EXPECT_EQ(w->windowTitle(), work.absoluteFilePath(QStringLiteral("again.ZUL")));
        EXPECT_EQ(w->edt_anaman->text(), QStringLiteral("王　小明"));
        EXPECT_TRUE(w->edt_jurisdict->text().isEmpty());
        EXPECT_EQ(w->cbo_pos->currentIndex(), 3);
        EXPECT_EQ(w->PhaseEditor->edt_phaseN->text(), QStringLiteral("4"));
        EXPECT_EQ(w->PhaseEditor->UD_phaseN->position(), 4);
        EXPECT_TRUE(w->LaneTable->chk_sep[0]->isChecked());
        EXPECT_FALSE(w->LaneTable->chk_sep[1]->isChecked());
        EXPECT_TRUE(w->LaneTable->chk_moto_LTS[0]->isChecked());
        EXPECT_TRUE(w->LaneTable->lab_lglos[5]->text().isEmpty());
        EXPECT_EQ(w->LaneTable->edt_discharge[7]->text(), QStringLiteral("1.17"));
        if (e == Edition::English) {
            // tavrik's files hold no title and date: the window keeps its own.
            EXPECT_EQ(w->panel_title->text(), ProductTitle());
            EXPECT_EQ(w->DateTimePicker->date(), QDate::currentDate());
        } else {
            EXPECT_EQ(w->panel_title->text(), project.Header.Title);
            EXPECT_EQ(w->DateTimePicker->date(), project.Header.AnalysisDate);
        }
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Right after opening: nothing marked, Save and Undo off, closing asks
// nothing, Undo cannot blank the header; the other window keeps its volumes
// and peak-hour factors.
TEST_F(ProjectReaderTest, AnOpenedProjectIsUnchangedAndKeepsToItsOwnVolumes) {
    TChiForm1* other = New();
    other->Project.VolumeTable[3][4] = 77;
    other->Project.PhfTable[3] = 55;
    other->Project.PhfPercent[3] = 55;
    const AnalysisProject project = DistinctProject();
    TChiForm1* w = Open(Bytes(project));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Project.VolumeTable, project.VolumeTable);
    EXPECT_EQ(w->Project.PhfTable, project.PhfPercent);
    EXPECT_EQ(other->Project.VolumeTable[3][4], 77);
    EXPECT_EQ(other->Project.PhfTable[3], 55);
    EXPECT_EQ(other->Project.PhfPercent[3], 55);

    EXPECT_FALSE(w->ProjectModified);
    EXPECT_FALSE(w->HasUnsavedMarks());
    EXPECT_FALSE(w->GeometryDirty || w->SignalDirty || w->VolumeDirty);
    EXPECT_FALSE(frame->FileSaveItem->isEnabled());
    EXPECT_FALSE(frame->EditUndoItem->isEnabled());
    frame->EditUndo();
    EXPECT_EQ(w->edt_anaman->text(), QStringLiteral("王　小明"));
    EXPECT_EQ(w->edt_EW->text(), QStringLiteral("中正路"));
    QPointer<TChiForm1> guard(w);
    Close(w);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// The plan choices (common, user) and the pedestrian phase as stored.
TEST_F(ProjectReaderTest, PlanChoicesAndThePedestrianPhaseEndAsTheFileSays) {
    const struct {
        bool common, user, scramble;
        bool commonShown, userShown, scrambleShown, handEditor;
    } cases[] = {
        {true, false, true, true, false, false, false},   // the common plans run no pedestrian phase
        {false, false, true, false, false, true, false},  // neither chosen: plan list, box as stored
        {false, false, false, false, false, false, false},
        {true, true, false, false, true, false, true},    // the user plans win
        {false, true, true, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("common %1 user %2 scramble %3").arg(c.common).arg(c.user).arg(c.scramble).toStdString());
        AnalysisProject p = DistinctProject();
        p.Settings.UseCommonPlan = c.common;
        p.Settings.UserPlanChosen = c.user;
        p.Settings.PedPhase = c.scramble;
        TChiForm1* w = Open(Bytes(p));  // the file can hold both flags set
        ASSERT_NE(w, nullptr);
        PhasePlanEditor* e = w->PhaseEditor;
        EXPECT_EQ(e->Radio_CommonPhase->isChecked(), c.commonShown);
        EXPECT_EQ(e->Radio_UserPhase->isChecked(), c.userShown);
        EXPECT_EQ(e->chk_scramble->isChecked(), c.scrambleShown);
        EXPECT_EQ(w->Project.Settings.PedPhase, c.scrambleShown);
        EXPECT_EQ(e->cbo_phase->isEnabled(), !c.handEditor);
        EXPECT_EQ(e->Label3->isEnabled(), !c.handEditor);
        for (QWidget* hand : {static_cast<QWidget*>(e->edt_phaseN), static_cast<QWidget*>(e->UD_phaseN),
                              static_cast<QWidget*>(e->chk_scramble), static_cast<QWidget*>(e->btn_p1m[0]),
                              static_cast<QWidget*>(e->btn_p1m[11])})
            EXPECT_EQ(hand->isEnabled(), c.handEditor) << hand->objectName().toStdString();
        EXPECT_TRUE(recorder->boxes.isEmpty());
        EXPECT_FALSE(w->HasUnsavedMarks());
    }
}

TEST_F(ProjectReaderTest, APedestrianPhaseWithTwoPhasesIsToldOnceAndEndsUnticked) {
    AnalysisProject p = DistinctProject();
    p.Settings.PhaseCountText = QStringLiteral("2");
    p.Settings.PedPhase = true;
    TChiForm1* w = Open(Bytes(p));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("設置行人專用時相必須三時相以上!請修改時相數或時相設定。"));
    EXPECT_FALSE(w->PhaseEditor->chk_scramble->isChecked());
    EXPECT_FALSE(w->Project.Settings.PedPhase);
    EXPECT_FALSE(w->ProjectModified);
}

// Two phases in use: the times of phases 3 to 8 stand in their disabled
// fields. Phase 1's movements are pressed again on phase 1 alone, each
// rewriting the report: its diagram is the one the buttons draw.
TEST_F(ProjectReaderTest, PhasesAndMovementsAreLaidOutAsThePlanSays) {
    AnalysisProject p = DistinctProject();
    p.Settings.PhaseCountText = QStringLiteral("2");
    p.Settings.CycleText = CycleText(p, 2);
    for (auto& row : p.PhaseMovements) row.fill(0);
    p.PhaseMovements[0][0] = p.PhaseMovements[0][4] = 1;
    TChiForm1* w = Open(Bytes(p));
    ASSERT_NE(w, nullptr);
    PhasePlanEditor* e = w->PhaseEditor;
    for (int ph = 0; ph < kPhases; ++ph) {
        SCOPED_TRACE(ph);
        EXPECT_EQ(e->edt_green[ph]->text(), p.Phases[ph].Green);
        EXPECT_EQ(e->edt_red[ph]->text(), p.Phases[ph].Red);
        EXPECT_EQ(e->edt_green[ph]->isEnabled(), ph < 2);
        EXPECT_EQ(w->PhaseUsed[ph], ph < 2);
        EXPECT_FALSE(w->PhaseSelected[ph]);
    }
    EXPECT_EQ(w->Project.PhaseMovements[0], p.PhaseMovements[0]);
    EXPECT_EQ(w->Project.PhaseMovements[1], p.PhaseMovements[1]);
    // Both phases' pictures lie beside the report as their diagrams show:
    // phase 2, with no movement, blank.
    for (int ph = 0; ph < 2; ++ph)
        EXPECT_EQ(QImage(PhaseDiagramPath(w->ReportPath, ph + 1)).convertToFormat(QImage::Format_RGB32),
                  e->Img_phase[ph]->picture().convertToFormat(QImage::Format_RGB32))
            << ph;
    const QStringList opened = BrowserOf(w)->navigations;

    // The same presses by hand on a new window give the same diagram and
    // the same number of reports (one per press).
    TChiForm1* byHand = New();
    e = byHand->PhaseEditor;
    const int before = BrowserOf(byHand)->navigations.size();
    byHand->PhaseSelected[0] = true;
    e->MovementClick(1);
    e->MovementClick(5);
    EXPECT_EQ(BrowserOf(byHand)->navigations.size() - before, 2);
    EXPECT_EQ(QImage(PhaseDiagramPath(w->ReportPath, 1)), QImage(PhaseDiagramPath(byHand->ReportPath, 1)));
    EXPECT_GE(opened.size(), 3);  // the first page, a page per movement, the last
    byHand->PhaseSelected[0] = false;
}

// The opened window's report names each phase in use, and each picture lies
// beside it as the phase's diagram shows it: also that of phase 3, on which
// no movement drew and which the new window had not written.
TEST_F(ProjectReaderTest, EveryPhasePictureTheOpenedReportNamesIsItsDiagram) {
    AnalysisProject p = DistinctProject();  // four phases
    p.PhaseMovements[2].fill(0);
    TChiForm1* w = Open(Bytes(p));
    ASSERT_NE(w, nullptr);
    const QString page = ReadReport(w->ReportPath);
    for (int ph = 0; ph < 4; ++ph) {
        SCOPED_TRACE(ph + 1);
        EXPECT_TRUE(page.contains(PhaseDiagramFileName(w->ReportPath, ph + 1)));
        EXPECT_EQ(QImage(PhaseDiagramPath(w->ReportPath, ph + 1)).convertToFormat(QImage::Format_RGB32),
                  w->PhaseEditor->Img_phase[ph]->picture().convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// Lane counts decide the lane groups' fields; a separated approach whose
// shared position has no lanes hides its waiting area, whatever its box.
TEST_F(ProjectReaderTest, LaneCountsDecideTheFieldsAndTheWaitingArea) {
    AnalysisProject p = DistinctProject();
    p.Approaches[0].Separated = true;
    p.Approaches[0].HasMotoArea = true;
    p.Groups[LaneGroupIndex(0, 5)].Lanes = QStringLiteral("0");
    p.Approaches[1].Separated = false;
    p.Approaches[1].HasMotoArea = true;
    p.Groups[LaneGroupIndex(1, 4)].Lanes = QStringLiteral("1");
    p.Groups[2].Lanes = QStringLiteral("0");
    p.Groups[3].Lanes = QStringLiteral("1");
    TChiForm1* w = Open(Bytes(p));
    ASSERT_NE(w, nullptr);
    LaneGroupTable* t = w->LaneTable;
    for (int g : {2, 3}) {
        const bool inUse = g == 3;
        for (QWidget* cell : t->LaneGroupCells(g, false)) EXPECT_EQ(cell->isEnabled(), inUse) << g;
        EXPECT_TRUE(t->edt_lanes[g]->isEnabled());
    }
    EXPECT_TRUE(t->chk_motoarea[0]->isChecked());
    EXPECT_TRUE(t->gbox_mstop[0]->isHidden());  // on its own tab, shown or hidden
    EXPECT_FALSE(t->gbox_mstop[1]->isHidden());
    EXPECT_EQ(t->UD_lanes[3]->position(), 1);
    EXPECT_EQ(t->UD_lanwid[3]->position(), 325);
}

// Filling the window replays the project's steps, each asking for the report:
// the page the window shows is the project as opened, byte for byte.
TEST_F(ProjectReaderTest, TheOpenedWindowShowsThePageOfTheProjectAsOpened) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SetEdition(e);
        TChiForm1* w = Open(Bytes(DistinctProject()));
        ASSERT_NE(w, nullptr);
        QFile page(w->ReportPath);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        EXPECT_EQ(page.readAll(), ToBig5(AnalysisReportText(w->Project, w->ReportPath, FrameReportLogos(), e)));
        EXPECT_EQ(BrowserOf(w)->navigations.last(), ReportAddress(w->ReportPath).toString());
        EXPECT_TRUE(recorder->boxes.isEmpty());
    }
}

// A report folder that cannot be written is told when the window is made and
// once for its filling, not at every step of the filling.
TEST_F(ProjectReaderTest, AReportFolderThatCannotBeWrittenIsToldOnceForTheFilling) {
    AnalysisProject p = DistinctProject();
    for (auto& phase : p.PhaseMovements) phase.fill(0);  // no diagram to write
    const QByteArray bytes = Bytes(p);
    // A file stands where the folder should be.
    const QString folder = ReportFolder().chopped(1);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    recorder->boxes.clear();
    TChiForm1* w = Open(bytes);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(recorder->boxes.size(), 2);
    for (const auto& box : recorder->boxes) {
        EXPECT_EQ(box.caption, QStringLiteral("錯誤訊息視窗"));
        EXPECT_TRUE(box.text.contains(w->ReportPath)) << box.text.toStdString();
    }
    EXPECT_EQ(w->cbo_pos->currentIndex(), 3);  // filled all the same
    QFile::remove(folder);
}

// A filling that a step ends (a diagram copy that cannot be written) writes
// the window's page as far as it was filled, without its pictures, and the
// user is told the error that ended it: no picture the page names, and no
// failure to write the page itself, takes its place.
TEST_F(ProjectReaderTest, AFailedFillingTellsTheErrorThatEndedIt) {
    const QByteArray bytes = Bytes(DistinctProject());  // phase 3 begins with the north left turn
    const QString copy = WritableProgramFolder() + QStringLiteral("zulp3.bmp");
    const struct {
        const char* name;
        bool pageBlocked;
    } cases[] = {{"the page written", false}, {"the page cannot be written either", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Folders stand where the copy and phase 4's picture go, and, in the
        // second case, where the page goes: not even root can replace them.
        ASSERT_TRUE(QDir().mkpath(copy));
        const WindowMaker maker = RegisteredWindowMaker(WindowKind::Analysis);
        QString reportPath;
        RegisterWindowMaker(WindowKind::Analysis, [&] {
            auto* w = static_cast<TChiForm1*>(maker());
            reportPath = w->ReportPath;
            EXPECT_TRUE(QDir().mkpath(PhaseDiagramPath(reportPath, 4)));
            if (c.pageBlocked) EXPECT_TRUE(QFile::remove(reportPath) && QDir().mkpath(reportPath));
            return w;
        });
        recorder->boxes.clear();
        TChiForm1* w = Open(bytes);
        RegisterWindowMaker(WindowKind::Analysis, maker);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(recorder->boxes.size(), c.pageBlocked ? 2 : 1);
        if (c.pageBlocked) EXPECT_TRUE(recorder->boxes[0].text.contains(reportPath));
        EXPECT_EQ(recorder->boxes.last().text, QStringLiteral("Cannot create file ") + copy + u'.');
        EXPECT_EQ(w->Project.PhaseMovements[2][6], 1);  // the step that failed
        EXPECT_EQ(w->Project.PhaseMovements[3][9], 0);  // and none after it
        if (!c.pageBlocked) EXPECT_TRUE(ReadReport(reportPath).contains(w->Project.Header.Title));  // as filled
        QDir().rmdir(copy);
        QDir().rmdir(PhaseDiagramPath(reportPath, 4));
        QDir().rmdir(reportPath);
    }
}

// Any mode token but 0 opens an analysis project.
TEST_F(ProjectReaderTest, AModeTokenOtherThanZeroOpensAnAnalysisWindow) {
    const QByteArray bytes = ReplaceToken(Bytes(DistinctProject()), 0, "2");
    TChiForm1* w = Open(bytes);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Tag(), 1);
    EXPECT_EQ(w->cbo_pos->currentIndex(), 3);
}

// A flag stands for set exactly when its token is "1": any other whole
// number clears it, also one that reads as 1 in another form, and a token
// that is no number refuses the file. Open (through the real window) and the
// comparison's case reader read the same.
TEST_F(ProjectReaderTest, AFlagIsSetOnlyByTheToken1WhenOpenedAndWhenCompared) {
    const AnalysisProject p = DistinctProject();
    const int g = 2, a = 1;  // a lane group with lanes, an approach laid out for six positions
    ASSERT_FALSE(p.Groups[g].AdjBusLane);
    ASSERT_FALSE(p.Approaches[a].Separated);
    const QByteArray base = Bytes(p);
    // A flag's token: the one token that changes when only that flag is set.
    const auto tokenOf = [&](const std::function<void(AnalysisProject&)>& set) {
        AnalysisProject q = p;
        set(q);
        const std::vector<QByteArray> before = Tokens(base), after = Tokens(Bytes(q));
        EXPECT_EQ(before.size(), after.size());
        int found = -1;
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (before[i] != after[i]) {
                EXPECT_EQ(found, -1);
                found = int(i);
            }
        return found;
    };
    const int adjBus = tokenOf([&](AnalysisProject& q) { q.Groups[g].AdjBusLane = true; });
    const int separated = tokenOf([&](AnalysisProject& q) { q.Approaches[a].Separated = true; });
    ASSERT_GE(adjBus, 0);
    ASSERT_GE(separated, 0);

    const struct {
        const char* token;
        std::optional<bool> set;  // none: the file is refused
    } cases[] = {
        {"1", true}, {"0", false}, {"01", false}, {"+1", false}, {"$1", false}, {"0x1", false},
        {"2", false}, {"-1", false}, {"1.0", std::nullopt}, {"x", std::nullopt},
        {"\xA2\xB0", std::nullopt},  // a full-width one
    };
    const QString path = work.absoluteFilePath(QStringLiteral("p.ZUL"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        recorder->boxes.clear();
        TChiForm1* w = Open(ReplaceToken(ReplaceToken(base, adjBus, c.token), separated, c.token));
        CompareCase record;
        record.AdjBusLane[g] = record.Separated[a] = 7;  // left as it is by a refused file
        const int read = ReadCaseFile(record, path);
        if (!c.set) {
            EXPECT_EQ(w, nullptr);
            EXPECT_EQ(read, 0);
            EXPECT_EQ(record.AdjBusLane[g], 7);
            EXPECT_EQ(record.Separated[a], 7);
            ASSERT_EQ(recorder->boxes.size(), 2);
            for (const auto& box : recorder->boxes) EXPECT_EQ(box.text, ProjectFormatErrorMessage());
            continue;
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Project.Groups[g].AdjBusLane, *c.set);
        EXPECT_EQ(w->LaneTable->chk_adjbus[g]->isChecked(), *c.set);
        EXPECT_EQ(w->Project.Approaches[a].Separated, *c.set);
        EXPECT_EQ(w->LaneTable->chk_sep[a]->isChecked(), *c.set);
        EXPECT_EQ(read, 1);
        EXPECT_EQ(record.AdjBusLane[g], *c.set ? 1 : 0);
        EXPECT_EQ(record.Separated[a], *c.set ? 1 : 0);
        EXPECT_TRUE(recorder->boxes.isEmpty());
        Close(w);
    }
}

// A picture of an opened project in the real browser: its phase diagrams
// drawn by the replayed movements and its stored results. Run by hand under
// a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
TEST(ProjectReaderScreenshot, DISABLED_OpenedProject) {
    ScreenshotRun run;
    ASSERT_TRUE(run.Ready());
    ScopedFileDialogs dialogs;
    auto frame = std::make_unique<TMainForm>();
    frame->StartShown = true;
    frame->showMaximized();
    frame->resize(1024, 768);
    const QString path = QDir(run.work.path()).absoluteFilePath(QStringLiteral("opened.ZUL"));
    ASSERT_TRUE(WriteAnalysisProject(DistinctProject(), path));
    dialogs->openAnswers = {path};
    frame->FileOpen();
    auto* w = qobject_cast<TChiForm1*>(frame->ActiveChild());
    ASSERT_NE(w, nullptr);
    QSignalSpy loaded(w->browser(), &Browser::NavigateComplete);
    loaded.wait(15000);
    QTest::qWait(1500);
    w->sbox_data->verticalScrollBar()->setValue(w->gbox_signal->y());
    QTest::qWait(300);
    EXPECT_TRUE(frame->grab().save(run.PathOf(QStringLiteral("opened-plan.png"))));
    w->sbox_data->verticalScrollBar()->setValue(w->gbox_geoflow->y());
    QTest::qWait(300);
    EXPECT_TRUE(frame->grab().save(run.PathOf(QStringLiteral("opened-lanes.png"))));
    w->sbox_data->verticalScrollBar()->setValue(w->gbox_result->y());
    QTest::qWait(300);
    EXPECT_TRUE(frame->grab().save(run.PathOf(QStringLiteral("opened-results.png"))));
    frame->ClientArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
