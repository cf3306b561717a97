// Calculate gives what the inputs shown give: a window in which the user
// changed their mind (a phase picked again, the phase count lowered, a common
// plan, the pedestrian phase, a refused green), pressing Calculate on the way,
// shows and saves what a new window with the same final inputs, entered once,
// shows and saves. Both programs.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "analysis/PhasePlan.h"
#include "analysis/ReportFiles.h"
#include "analysis/ui/PhasePlanEditor.h"
#include "app/Main.h"
#include "platform/ui/CanvasImage.h"
#include "platform/ui/RadioChoice.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WebBrowser.h"
#include "project/ProjectFile.h"
#include "doubles/ui/RecordingFileDialogs.h"
#include "analysis_window_test_support.h"
#include "lane_window_support.h"
#include "../common/ProjectTokens.h"

namespace {

// Each approach: a left-turn lane, two through lanes and a through-and-right
// lane, with volumes by class; the north and south approaches carry more.
struct LaneGroupEntry {
    int position;
    int lanes;
    std::array<int, 9> counts;  // motorcycles, cars, heavy vehicles; left, through, right
};
constexpr LaneGroupEntry kLaneGroupEntries[] = {
    {0, 1, {20, 0, 0, 110, 0, 0, 10, 0, 0}},
    {2, 2, {0, 200, 0, 0, 600, 0, 0, 40, 0}},
    {3, 1, {0, 60, 30, 0, 180, 90, 0, 10, 10}},
};

// The user's four phases: east-west through and right, east-west left,
// north-south through and right, north-south left; green, amber 3, red 2.
struct PhaseEntry {
    std::vector<int> buttons;
    int green;
};
const PhaseEntry kPhaseEntries[4] = {
    {{2, 3, 5, 6}, 40}, {{1, 4}, 15}, {{8, 9, 11, 12}, 30}, {{7, 10}, 12}};

}  // namespace

class CalculateAfterChangesTest : public LaneWindowTest {
protected:
    // ---- what the user does in the window `w` ----------------------------
    PhasePlanEditor* E() const { return w->PhaseEditor; }
    void SetCount(int n) { Enter(E()->edt_phaseN, QString::number(n)); }
    void Arrow(bool up) {
        QTest::mouseClick(up ? E()->UD_phaseN->upButton() : E()->UD_phaseN->downButton(), Qt::LeftButton);
    }
    void Pick(int p) { QTest::mouseClick(E()->Img_phase[p], Qt::LeftButton); }
    void Press(int k) { QTest::mouseClick(E()->btn_p1m[k - 1], Qt::LeftButton); }
    void Intervals(int p, int green, int amber, int red) {
        Enter(E()->edt_green[p], QString::number(green));
        Enter(E()->edt_amber[p], QString::number(amber));
        Enter(E()->edt_red[p], QString::number(red));
    }
    // Picks phase p, presses its buttons and types its intervals.
    void BuildPhase(int p) {
        Pick(p);
        for (int k : kPhaseEntries[p].buttons) Press(k);
        Intervals(p, kPhaseEntries[p].green, 3, 2);
    }
    void BuildPhases(int count) {
        SetCount(count);
        for (int p = 0; p < std::min(count, 4); ++p) BuildPhase(p);
    }
    void TickPedestrianPhase() { Tick(E()->chk_scramble); }
    void ChooseRadio(QRadioButton* radio) {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    }
    void PickCommonPlan(int item) {
        ChooseRadio(E()->Radio_CommonPhase);
        QComboBox* list = E()->cbo_phase;
        list->setFocus();
        list->showPopup();
        QAbstractItemView* view = list->view();
        view->setCurrentIndex(view->model()->index(item, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }
    void Calculate() {
        recorder->boxes.clear();
        QTest::mouseClick(w->btn_OK, Qt::LeftButton);
        ASSERT_TRUE(recorder->boxes.isEmpty()) << recorder->boxes[0].text.toStdString();
    }
    // Lane group g's counts typed into its volume dialog: cell k (0..8) gets
    // count k, and the dialog is confirmed.
    void TypeVolumes(int g, const std::vector<std::pair<int, int>>& counts) {
        WithVolumeDialog(w, g, [counts](QDialog& d) {
            TVolForm& v = static_cast<TVolForm&>(d);
            for (auto [k, count] : counts) {
                TypeOver(v.VolumeCells[k], QString::number(count));
                QTest::keyClick(v.VolumeCells[k], Qt::Key_Tab);
            }
            QTest::mouseClick(v.btn_OK, Qt::LeftButton);
        });
    }
    // The lanes and volumes of the project, typed into a new window.
    void EnterLanesAndVolumes() {
        for (int a = 0; a < kApproaches; ++a)
            for (const LaneGroupEntry& entry : kLaneGroupEntries) {
                const int g = LaneGroupIndex(a, entry.position);
                SetLanes(w, g, entry.lanes);
                std::vector<std::pair<int, int>> counts;
                for (int k = 0; k < 9; ++k)
                    if (entry.counts[k] != 0) counts.emplace_back(k, entry.counts[k] * (a < 2 ? 1 : 2));
                TypeVolumes(g, counts);
            }
    }
    // A new window with east and west two through lanes each and the north
    // approach one shared through-and-right lane (fast and slow lanes
    // separated, as in a new window), volumes on each; phase 1 runs the east
    // and west through movements, phase 2 the north through and right beside
    // the south left turn, so the north lane group is not protected and gets
    // no lane type; 30/3/2 each.
    void EnterUnprotectedNorthProject() {
        NewWindow();
        for (int a : {0, 1}) {
            SetLanes(w, LaneGroupIndex(a, 2), 2);
            TypeVolumes(LaneGroupIndex(a, 2), {{4, 500}});
        }
        ASSERT_TRUE(w->Project.Approaches[2].Separated);
        SetLanes(w, LaneGroupIndex(2, 3), 1);
        TypeVolumes(LaneGroupIndex(2, 3), {{4, 200}, {5, 100}});
        Pick(0);
        Press(2);
        Press(5);
        Intervals(0, 30, 3, 2);
        Pick(1);
        for (int k : {8, 9, 10}) Press(k);
        Intervals(1, 30, 3, 2);
        Calculate();
    }
    void NewWindow() { w = New(); }
    // The folder that pictures taken by hand go to (JUNCTA_SCREENSHOT_DIR),
    // with the frame at 1024 x 768; empty when none is set.
    QString StartScreenshots() {
        const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
        if (outDir.isEmpty()) return outDir;
        QDir().mkpath(outDir);
        frame->showMaximized();
        frame->resize(1024, 768);
        return outDir;
    }
    void Open(const QString& path) {
        ASSERT_EQ(frame->OpenProjectFile(path, ProjectOpener::OpenCommand), 1);
        w = qobject_cast<TChiForm1*>(frame->ActiveChild());
        ASSERT_NE(w, nullptr);
    }
    void SaveAs(const QString& name) {
        dialogs->saveAnswers = {work.filePath(name)};
        frame->FileSaveAsItem->trigger();
        ASSERT_FALSE(w->ProjectModified);
    }

    // ---- what the window shows -------------------------------------------
    // The cycle shown equals the sum of the intervals of the phases laid out.
    void ExpectCycleIsTheSumOfThePhases() {
        const int n = E()->LaidOutCount();
        int sum = 0;
        for (int p = 0; p < n; ++p)
            for (MarkedLineEdit* field : {E()->edt_green[p], E()->edt_amber[p], E()->edt_red[p]})
                sum += field->text().toInt();
        EXPECT_EQ(E()->edt_cycle->text(), QString::number(sum));
        EXPECT_EQ(w->Project.Settings.CycleText, QString::number(sum));
    }
    // Lane types, greens and results as the window's cells show them.
    QStringList ShownResults() const {
        const LaneGroupTable* t = w->LaneTable;
        QStringList out{E()->edt_cycle->text()};
        for (int g = 0; g < kLaneGroups; ++g)
            out << QStringLiteral("lane group %1:").arg(g) << t->edt_lanetype[g]->text() << t->lab_effgreen[g]->text()
                << t->edt_discharge[g]->text() << t->edt_Fv[g]->text() << t->edt_Fz[g]->text()
                << t->edt_Fp[g]->text() << t->lab_lgcap[g]->text() << t->lab_lgvc[g]->text()
                << t->lab_lgdelay[g]->text() << t->lab_lglos[g]->text();
        for (int a = 0; a < kApproaches; ++a) out << t->lab_apdelay[a]->text() << t->lab_aplevel[a]->text();
        out << t->lab_icdelay->text() << t->lab_iclevel->text();
        return out;
    }

    TChiForm1* w = nullptr;
    ScopedFileDialogs dialogs;
};

// Where two lists of texts differ, each place told after the last label
// (a text ending in ':') before it; empty when they are the same.
static std::string Differences(const QStringList& a, const QStringList& b) {
    std::string out;
    QString label;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i, QStringLiteral("(none)")), y = b.value(i, QStringLiteral("(none)"));
        if (x.endsWith(u':')) label = x;
        if (x != y) out += QStringLiteral("%1 #%2: %3 / %4\n").arg(label).arg(i).arg(x, y).toStdString();
    }
    return out;
}

static QStringList TokenTexts(const QByteArray& bytes) {
    QStringList out;
    for (const QByteArray& token : Tokens(bytes)) out << QString::fromLatin1(token);
    return out;
}

// The saved project's result rows, lane group by lane group.
static QStringList ResultRows(const AnalysisProject& p) {
    QStringList out{p.Settings.CycleText};
    for (int g = 0; g < kLaneGroups; ++g) {
        const LaneGroup& lg = p.Groups[g];
        out << QStringLiteral("lane group %1:").arg(g) << lg.LaneType << lg.EffectiveGreen << lg.BaseDischarge
            << lg.Fv << lg.Fg << lg.Fb << lg.Fs << lg.Fz << lg.Fp << lg.Capacity << lg.VC << lg.PlatoonRatio
            << lg.DelayFactor << lg.LaneGroupDelay << lg.LaneGroupLos;
    }
    for (int i = 0; i < 5; ++i) out << p.ApproachDelay[i] << p.ApproachLos[i];
    return out;
}

TEST_F(CalculateAfterChangesTest, AChangedWindowComputesAndSavesAsANewWindowWithTheSameInputs) {
    struct Flow {
        const char* name;
        std::function<void()> change;  // on the opened project, Calculate between steps
        std::function<void()> enter;   // the final plan, entered once
    };
    const auto steps = [this](std::vector<std::function<void()>> list) {
        return [this, list] {
            for (const auto& step : list) {
                step();
                ExpectCycleIsTheSumOfThePhases();
                Calculate();
            }
        };
    };
    const std::vector<Flow> flows = {
        {"phase 4 picked and left empty, phase 2's green typed again",
         steps({[this] { Pick(3); }, [this] { Enter(E()->edt_green[1], QStringLiteral("15")); }}),
         [this] {
             // Phase 4 as a new window holds it: no movement, 0/0/0.
             SetCount(4);
             for (int p = 0; p < 3; ++p) BuildPhase(p);
         }},
        {"phase 4 picked and drawn again",
         steps({[this] { Pick(3); }, [this] { for (int k : kPhaseEntries[3].buttons) Press(k); },
                [this] { Intervals(3, 12, 3, 2); }}),
         [this] { BuildPhases(4); }},
        {"the count lowered by its field, then down and up by the up-down",
         steps({[this] { SetCount(3); }, [this] { Arrow(false); }, [this] { Arrow(true); }}),
         [this] { BuildPhases(3); }},
        {"a common plan, then the user plan with a green changed",
         steps({[this] { PickCommonPlan(3); }, [this] { ChooseRadio(E()->Radio_UserPhase); },
                [this] { Enter(E()->edt_green[2], QStringLiteral("25")); }}),
         [this] {
             SetCount(3);
             const CommonPlan& plan = CommonPhasePlan(3);
             for (int s = 0; s < plan.stepCount; ++s) {
                 const PlanStep& step = plan.steps[s];
                 Pick(step.phase);
                 for (int b = 0; b < step.buttonCount; ++b) Press(step.buttons[b]);
                 Intervals(step.phase, step.phase == 2 ? 25 : kPhaseEntries[step.phase].green, 3, 2);
             }
         }},
        {"the pedestrian phase, and a green refused and typed again",
         steps({[this] { TickPedestrianPhase(); },
                [this] { Enter(E()->edt_green[1], QStringLiteral("121")); },
                [this] { Enter(E()->edt_green[1], QStringLiteral("15")); }}),
         [this] {
             SetCount(4);
             TickPedestrianPhase();
             for (int p = 0; p < 3; ++p) BuildPhase(p);
             Intervals(3, 12, 3, 2);
         }},
    };

    for (Edition edition : {Edition::Chinese, Edition::English}) {
        SetEdition(edition);
        SCOPED_TRACE(edition == Edition::English ? "tavrik" : "signal");
        // The project as first computed and saved.
        NewWindow();
        EnterLanesAndVolumes();
        BuildPhases(4);
        Calculate();
        ExpectCycleIsTheSumOfThePhases();
        SaveAs(QStringLiteral("first.ZUL"));

        for (const Flow& flow : flows) {
            SCOPED_TRACE(flow.name);
            Open(work.filePath(QStringLiteral("first.ZUL")));
            flow.change();
            SaveAs(QStringLiteral("changed.ZUL"));
            const QStringList changedShown = ShownResults();
            Discard(w);

            NewWindow();
            EnterLanesAndVolumes();
            flow.enter();
            Calculate();
            ExpectCycleIsTheSumOfThePhases();
            SaveAs(QStringLiteral("once.ZUL"));
            EXPECT_EQ(Differences(changedShown, ShownResults()), "");
            Discard(w);

            // The changed file opened again and computed: the same once more.
            Open(work.filePath(QStringLiteral("changed.ZUL")));
            Calculate();
            SaveAs(QStringLiteral("reopened.ZUL"));
            Discard(w);

            const ProjectReadResult once = ReadProjectFile(work.filePath(QStringLiteral("once.ZUL")));
            ASSERT_TRUE(once.ok());
            for (const char* name : {"changed.ZUL", "reopened.ZUL"}) {
                SCOPED_TRACE(name);
                const ProjectReadResult read = ReadProjectFile(work.filePath(QString::fromLatin1(name)));
                ASSERT_TRUE(read.ok());
                EXPECT_EQ(Differences(ResultRows(read.Contents.Analysis), ResultRows(once.Contents.Analysis)), "");
                // The inputs are the same too, but for what the plan keeps of
                // the way there: the phases beyond the count and the common
                // plan's item.
                AnalysisProject kept = read.Contents.Analysis;
                const AnalysisProject& fresh = once.Contents.Analysis;
                for (int p = fresh.PhaseCount(); p < kPhases; ++p) {
                    kept.Phases[p] = fresh.Phases[p];
                    kept.PhaseMovements[p] = fresh.PhaseMovements[p];
                }
                kept.Settings.PhasePlan = fresh.Settings.PhasePlan;
                EXPECT_EQ(Differences(TokenTexts(AnalysisProjectBytes(kept, edition)),
                                      TokenTexts(AnalysisProjectBytes(fresh, edition))),
                          "");
            }
        }
        Discard(w = qobject_cast<TChiForm1*>(frame->ActiveChild()));
    }
}

// The twelve cells of phase n (1..8) in the report's movement table.
static QString MovementRow(const QString& report, int n) {
    const QString start = QStringLiteral(R"(<tr><td width=80 align="center">Φ)") + QString::number(n) +
                          QStringLiteral("</td>");
    const qsizetype at = report.indexOf(start);
    if (at < 0) return QStringLiteral("(no row)");
    const qsizetype from = at + start.size();
    return report.mid(from, report.indexOf(QStringLiteral("<td width=33"), from) - from);
}

// The cell after a row label of the report's summary.
static QString SummaryCell(const QString& report, const QString& label) {
    const QString start = QStringLiteral(R"(<tr><td align="center">)") + label + QStringLiteral("</td>");
    const QString cell = QStringLiteral(R"(<td align="center">)");
    const qsizetype at = report.indexOf(start);
    if (at < 0) return QStringLiteral("(no row)");
    const qsizetype from = report.indexOf(cell, at + start.size()) + cell.size();
    return report.mid(from, report.indexOf(QStringLiteral("</td>"), from) - from);
}

// With the pedestrian phase ticked, the last phase laid out runs no vehicle
// movement, whatever path led there: the count changed by its field or its
// up-down (each step of the up-down a change of its own), or a movement
// button pressed after the tick while the last phase was the picked one.
// Calculate then gives what the same plan gives when the box is unticked and
// ticked again at the end.
TEST_F(CalculateAfterChangesTest, ThePedestrianPhaseRunsNoVehicleMovement) {
    struct Flow {
        const char* name;
        std::function<void()> change;  // ends with the box ticked
        std::vector<int> empty;        // phases (0..7) that run nothing afterwards
        std::vector<int> kept;         // phases that still run what the plan gave them
    };
    const std::vector<Flow> flows = {
        {"3 to 4 by the up-down", [this] { Arrow(false); TickPedestrianPhase(); Arrow(true); }, {2, 3}, {0, 1}},
        {"3 to 4 by the field", [this] { SetCount(3); TickPedestrianPhase(); SetCount(4); }, {2, 3}, {0, 1}},
        {"4 to 3 by the field", [this] { TickPedestrianPhase(); SetCount(3); }, {2, 3}, {0, 1}},
        {"4 to 3 by the up-down", [this] { TickPedestrianPhase(); Arrow(false); }, {2, 3}, {0, 1}},
        {"3 to 5 by the field", [this] { SetCount(3); TickPedestrianPhase(); SetCount(5); }, {2, 4}, {0, 1, 3}},
        {"3 to 5 by the up-down, through 4",
         [this] { SetCount(3); TickPedestrianPhase(); Arrow(true); Arrow(true); }, {2, 3, 4}, {0, 1}},
        {"a button after the tick with the last phase picked",
         [this] {
             BuildPhase(3);  // phase 4 picked again and drawn: it stays picked
             TickPedestrianPhase();
             Press(7);
             Press(10);
         },
         {3}, {0, 1, 2}},
    };
    for (Edition edition : {Edition::Chinese, Edition::English}) {
        SetEdition(edition);
        SCOPED_TRACE(edition == Edition::English ? "tavrik" : "signal");
        NewWindow();
        EnterLanesAndVolumes();
        BuildPhases(4);
        SaveAs(QStringLiteral("plan.ZUL"));
        const auto planned = w->Project.PhaseMovements;
        Discard(w);

        for (const Flow& flow : flows) {
            SCOPED_TRACE(flow.name);
            Open(work.filePath(QStringLiteral("plan.ZUL")));
            flow.change();
            ASSERT_TRUE(E()->chk_scramble->isChecked());
            const int n = E()->LaidOutCount();
            for (int p : flow.empty)
                for (int m = 0; m < kMovements; ++m) EXPECT_EQ(w->Project.PhaseMovements[p][m], 0) << p << " " << m;
            for (int p : flow.kept) EXPECT_EQ(w->Project.PhaseMovements[p], planned[p]) << p;
            EXPECT_FALSE(w->PhaseSelected[n - 1]);
            // The window and the report show the pedestrian phase with its
            // symbol and without a movement.
            const QImage canvas = E()->Img_phase[n - 1]->picture().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(canvas.pixelColor(28, 41), QColor(166, 202, 240));  // a walkway
            EXPECT_EQ(QImage(PhaseDiagramPath(w->ReportPath, n)).convertToFormat(QImage::Format_RGB32), canvas);
            const QString report = ReadReport(w->ReportPath);
            EXPECT_FALSE(MovementRow(report, n).contains(QStringLiteral("V</td>"))) << MovementRow(report, n).toStdString();
            EXPECT_EQ(MovementRow(report, 1).count(QStringLiteral("V</td>")), 4);

            Calculate();
            const QStringList shown = ShownResults();
            TickPedestrianPhase();
            TickPedestrianPhase();
            ASSERT_TRUE(E()->chk_scramble->isChecked());
            Calculate();
            EXPECT_EQ(Differences(shown, ShownResults()), "");
            Discard(w);
        }

        // A file whose pedestrian phase holds movements (written by hand, or
        // before the pedestrian phase was kept empty) opens, shows and saves
        // them as it holds them.
        Open(work.filePath(QStringLiteral("plan.ZUL")));
        TickPedestrianPhase();
        w->Project.PhaseMovements[3] = planned[3];
        SaveAs(QStringLiteral("held.ZUL"));
        Discard(w);
        Open(work.filePath(QStringLiteral("held.ZUL")));
        EXPECT_TRUE(E()->chk_scramble->isChecked());
        EXPECT_EQ(w->Project.PhaseMovements[3], planned[3]);
        EXPECT_EQ(MovementRow(ReadReport(w->ReportPath), 4).count(QStringLiteral("V</td>")), 2);
        SaveAs(QStringLiteral("held-again.ZUL"));
        Discard(w);
        QFile held(work.filePath(QStringLiteral("held.ZUL"))), again(work.filePath(QStringLiteral("held-again.ZUL")));
        ASSERT_TRUE(held.open(QIODevice::ReadOnly));
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(held.readAll(), again.readAll());
    }
}

// An approach none of whose lane groups got a delay shows delay 0 and no
// level of service, and so does the intersection when no lane group got one;
// an approach that did keeps its average over every volume.
TEST_F(CalculateAfterChangesTest, TrafficThatGotNoDelayShowsNoLevelOfService) {
    for (Edition edition : {Edition::Chinese, Edition::English}) {
        SetEdition(edition);
        SCOPED_TRACE(edition == Edition::English ? "tavrik" : "signal");
        const bool en = edition == Edition::English;
        EnterUnprotectedNorthProject();
        const LaneGroupTable* t = w->LaneTable;
        const int north = LaneGroupIndex(2, 3);

        ASSERT_EQ(t->edt_lanetype[north]->text(), QStringLiteral("0"));
        EXPECT_EQ(t->lab_lgcap[north]->text(), QStringLiteral("0"));
        EXPECT_EQ(t->lab_apdelay[2]->text(), QStringLiteral("0"));
        EXPECT_EQ(t->lab_aplevel[2]->text(), QString());
        for (int a : {0, 1}) EXPECT_EQ(t->lab_aplevel[a]->text(), t->lab_lglos[LaneGroupIndex(a, 2)]->text());
        EXPECT_FALSE(t->lab_aplevel[0]->text().isEmpty());
        // The intersection keeps its average, the north volume counted at 0 s.
        EXPECT_NE(t->lab_icdelay->text(), t->lab_apdelay[0]->text());
        EXPECT_FALSE(t->lab_iclevel->text().isEmpty());
        QString report = ReadReport(w->ReportPath);
        const QString northRow = en ? QStringLiteral("Approach Delay (N)：") : QStringLiteral("北向路口延滯：");
        const QString losRow = en ? QStringLiteral("Intersection LOS：") : QStringLiteral("路口服務水準：");
        EXPECT_EQ(SummaryCell(report, northRow), QStringLiteral("0"));
        EXPECT_EQ(SummaryCell(report, losRow), t->lab_iclevel->text());

        // A cycle of 0: no lane group gets a delay, nothing gets a level.
        Intervals(0, 0, 0, 0);
        Intervals(1, 0, 0, 0);
        ASSERT_EQ(E()->edt_cycle->text(), QStringLiteral("0"));
        Calculate();
        for (int a = 0; a < kApproaches; ++a) {
            EXPECT_EQ(t->lab_apdelay[a]->text(), QStringLiteral("0")) << a;
            EXPECT_EQ(t->lab_aplevel[a]->text(), QString()) << a;
        }
        EXPECT_EQ(t->lab_icdelay->text(), QStringLiteral("0"));
        EXPECT_EQ(t->lab_iclevel->text(), QString());
        report = ReadReport(w->ReportPath);
        EXPECT_EQ(SummaryCell(report, losRow), QString());
        Discard(w);
    }
}

// Pictures, by hand under a display: the repro's plan after the count was
// lowered to 3, the pedestrian phase ticked and the count raised to 4, with
// its report's timing plan; and the results of a north approach whose only
// lane group got no delay.
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*PedestrianPhaseAndNoDelayScreenshot*'
TEST_F(CalculateAfterChangesTest, DISABLED_PedestrianPhaseAndNoDelayScreenshot) {
    const QString outDir = StartScreenshots();
    ASSERT_FALSE(outDir.isEmpty());
    for (Edition edition : {Edition::Chinese, Edition::English}) {
        SetEdition(edition);
        const QString name = edition == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
        const auto save = [&](QWidget* what, const char* suffix) {
            QTest::qWait(300);
            EXPECT_TRUE(what->grab().save(QDir(outDir).filePath(name + QString::fromLatin1(suffix))));
        };
        NewWindow();
        EnterLanesAndVolumes();
        BuildPhases(4);
        Arrow(false);
        TickPedestrianPhase();
        Arrow(true);
        Calculate();
        w->sbox_data->ensureWidgetVisible(E()->edt_cycle);
        save(frame.get(), "-pedestrian-plan.png");
        {
            WebBrowser page;
            page.resize(1000, 1250);
            page.show();
            QSignalSpy loaded(&page, &Browser::NavigateComplete);
            page.Navigate(ReportAddress(w->ReportPath).toString());
            loaded.wait(15000);
            save(&page, "-pedestrian-report.png");
        }
        Discard(w);

        EnterUnprotectedNorthProject();
        w->LaneTable->page_groupres->setCurrentIndex(2);
        w->sbox_data->ensureWidgetVisible(w->LaneTable->lab_aplevel[2]);
        save(frame.get(), "-no-delay-results.png");
        Discard(w);
    }
}

// Pictures, by hand under a display, of the project after phase 4 was picked
// and Calculate pressed: the plan with its cycle, and the north approach's
// results, whose left-turn lane group no phase serves any more.
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*CalculateAfterChangesScreenshot*'
TEST_F(CalculateAfterChangesTest, DISABLED_CalculateAfterChangesScreenshot) {
    const QString outDir = StartScreenshots();
    ASSERT_FALSE(outDir.isEmpty());
    for (Edition edition : {Edition::Chinese, Edition::English}) {
        SetEdition(edition);
        const QString name = edition == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
        NewWindow();
        EnterLanesAndVolumes();
        BuildPhases(4);
        Calculate();
        Pick(3);
        Calculate();
        w->sbox_data->ensureWidgetVisible(E()->edt_cycle);
        QTest::qWait(300);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-picked-plan.png"))));
        w->LaneTable->page_groupres->setCurrentIndex(2);
        w->sbox_data->ensureWidgetVisible(w->LaneTable->lab_lglos[LaneGroupIndex(2, 0)]);
        QTest::qWait(300);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-picked-results.png"))));
        Discard(w);
    }
}
