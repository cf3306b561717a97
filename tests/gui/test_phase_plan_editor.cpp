// The phase plan editor of the analysis window, driven by click and key:
// the phase count, picking a phase, the movement buttons and their diagrams,
// the common plans, the exclusive pedestrian phase, the interval fields, the
// plan choices, the reset, the signal-control lists and the help keys.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <set>

#include "analysis/Compute.h"
#include "analysis/PhasePlan.h"
#include "analysis/ReportFiles.h"
#include "analysis/ui/LaneGroupTable.h"
#include "analysis/ui/PhasePlanEditor.h"
#include "platform/UserFolders.h"
#include "platform/ui/CanvasImage.h"
#include "platform/ui/RadioChoice.h"
#include "platform/ui/UpDown.h"
#include "project/ProjectFile.h"
#include "analysis_window_test_support.h"
#include "../common/CaseNames.h"

namespace {

const QColor kSkyBlue(166, 202, 240);
const QColor kNavy(0, 0, 128);

// The greens typed for phases 1 to 8 in the plan tests.
constexpr int kGreens[kPhases] = {30, 10, 25, 20, 15, 12, 18, 22};

// The colour is at (x, y) or at one of its eight neighbours.
bool ColourNear(const QImage& picture, int x, int y, const QColor& colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (picture.valid(x + dx, y + dy) && picture.pixelColor(x + dx, y + dy) == colour) return true;
    return false;
}

QString ProgramCopy(int phase) {
    return WritableProgramFolder() + QStringLiteral("zulp") + QString::number(phase) + QStringLiteral(".bmp");
}

}  // namespace

class PhasePlanEditorTest : public AnalysisWindowTest {
protected:
    void SetUp() override {
        AnalysisWindowTest::SetUp();
        w = New();
        ASSERT_NE(w, nullptr);
        e = w->PhaseEditor;
        t = w->LaneTable;
    }

    void Enter(QWidget* field) { QTest::keyClick(field, Qt::Key_Return); }
    // Types over a field and leaves it by Enter or by Tab.
    void Commit(QWidget* field, const QString& text, bool byTab = false) {
        TypeOver(field, text);
        QTest::keyClick(field, byTab ? Qt::Key_Tab : Qt::Key_Return);
    }
    void SetCount(int n) { Commit(e->edt_phaseN, QString::number(n)); }
    void Pick(int p) { QTest::mouseClick(e->Img_phase[p], Qt::LeftButton); }
    void Press(int k) { QTest::mouseClick(e->btn_p1m[k - 1], Qt::LeftButton); }
    // Picks a common plan as the user does: from the opened list.
    void PickPlan(int item) {
        e->cbo_phase->setFocus();
        e->cbo_phase->showPopup();
        QAbstractItemView* list = e->cbo_phase->view();
        list->setCurrentIndex(list->model()->index(item, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }
    QString Diagram(int phase) const { return PhaseDiagramPath(w->ReportPath, phase); }
    // The picture beside the report of phase `phase` (1..8), and what the
    // canvas of phase p (0..7) shows, in one pixel format.
    QImage OnDisk(int phase) const { return QImage(Diagram(phase)).convertToFormat(QImage::Format_RGB32); }
    QImage Canvas(int p) const { return e->Img_phase[p]->picture().convertToFormat(QImage::Format_RGB32); }
    int Reports() { return BrowserOf(w)->navigations.size(); }
    std::set<int> DisabledButtons() const {
        std::set<int> off;
        for (int k = 1; k <= kMovementButtons; ++k)
            if (!e->btn_p1m[k - 1]->isEnabled()) off.insert(k);
        return off;
    }
    int GroupsBelowTop() const { return w->gbox_geoflow->y(); }

    TChiForm1* w = nullptr;
    PhasePlanEditor* e = nullptr;
    LaneGroupTable* t = nullptr;
};

// ---------------------------------------------------------------------------
// A new editor

TEST_F(PhasePlanEditorTest, ANewEditorShowsTwoBlankPhasesAndTheModelsDefaults) {
    EXPECT_EQ(e->edt_phaseN->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Project.Settings.PhaseCountText, QStringLiteral("2"));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("0"));
    EXPECT_TRUE(e->edt_cycle->isReadOnly());
    EXPECT_TRUE(e->Radio_UserPhase->isChecked());
    EXPECT_FALSE(e->Radio_CommonPhase->isChecked());
    EXPECT_TRUE(w->Project.Settings.UserPlanChosen);
    EXPECT_FALSE(w->Project.Settings.UseCommonPlan);
    EXPECT_FALSE(e->chk_scramble->isChecked());
    EXPECT_EQ(e->cbo_phase->currentIndex(), 0);
    EXPECT_FALSE(e->cbo_phase->isEnabled());  // the Chinese program offers it with the common plans only
    EXPECT_TRUE(DisabledButtons().empty());
    EXPECT_EQ(e->gbox_phase->height(), 295);
    EXPECT_EQ(w->gbox_signal->height(), 350);
    EXPECT_EQ(GroupsBelowTop(), w->gbox_signal->y() + 350 + 10);
    for (int p = 0; p < kPhases; ++p) {
        EXPECT_EQ(w->PhaseUsed[p], p < 2) << p;
        EXPECT_FALSE(w->PhaseSelected[p]);
        EXPECT_EQ(e->Img_phase[p]->isVisible(), p < 2) << p;
        EXPECT_EQ(e->edt_green[p]->isVisible(), p < 4) << p;
        EXPECT_EQ(e->edt_green[p]->isEnabled(), p < 2) << p;
        EXPECT_EQ(e->edt_green[p]->text(), QStringLiteral("0"));
        EXPECT_EQ(e->Img_phase[p]->size(), QSize(76, 65));
    }
    EXPECT_EQ(e->edt_green[0]->palette().color(QPalette::Base), QColor(136, 255, 136));
    EXPECT_EQ(e->edt_amber[1]->palette().color(QPalette::Base), QColor(255, 255, 128));
    EXPECT_EQ(e->edt_red[0]->palette().color(QPalette::Base), QColor(255, 217, 217));
    EXPECT_EQ(e->edt_red[3]->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    // The diagrams start all white; the first report names phases 1 and 2,
    // whose pictures lie beside it as blank as they show.
    const QImage blank = e->Img_phase[0]->picture();
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x) ASSERT_EQ(blank.pixelColor(x, y), QColor(Qt::white));
    for (int n = 1; n <= kPhases; ++n) EXPECT_EQ(QFile::exists(Diagram(n)), n <= 2) << n;
    EXPECT_EQ(OnDisk(1), Canvas(0));
    EXPECT_EQ(OnDisk(2), Canvas(1));
    EXPECT_FALSE(w->ProjectModified);
    EXPECT_FALSE(w->SignalDirty);
}

TEST_F(PhasePlanEditorTest, TabWalksTheGreensThenTheAmbersThenTheReds) {
    SetCount(8);
    e->edt_green[0]->setFocus();
    QTest::keyClick(e->edt_green[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), e->edt_green[1]);
    e->edt_green[7]->setFocus();
    QTest::keyClick(e->edt_green[7], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), e->edt_amber[0]);
    e->edt_amber[7]->setFocus();
    QTest::keyClick(e->edt_amber[7], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), e->edt_red[0]);
}

TEST_F(PhasePlanEditorTest, TheEnglishEditionOffersThePlanListAndWaitsForAPickedPhase) {
    SetEdition(Edition::English);
    TChiForm1* en = New();
    PhasePlanEditor* ee = en->PhaseEditor;
    EXPECT_EQ(ee->chk_scramble->text(), QStringLiteral("Pedestrian Protect"));
    EXPECT_EQ(ee->cbo_phase->itemText(2), QStringLiteral("Permitted (ES)"));
    EXPECT_EQ(ee->cbo_phase->itemText(3), QStringLiteral("Protected with 3 Phases(NW)"));
    EXPECT_EQ(ee->btn_p1m[0]->text(), QStringLiteral("L"));
    EXPECT_TRUE(ee->Radio_UserPhase->isChecked());
    EXPECT_TRUE(ee->cbo_phase->isEnabled());
    for (QPushButton* b : ee->btn_p1m) EXPECT_FALSE(b->isEnabled());
    QTest::mouseClick(ee->Img_phase[0], Qt::LeftButton);
    for (QPushButton* b : ee->btn_p1m) EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(ee->edt_phaseN->toolTip(), QStringLiteral("時相數範圍:2~8"));  // hints stay Chinese
}

TEST_F(PhasePlanEditorTest, InTheEnglishEditionAPlanPickedBesideThePedestrianPhaseEndsIt) {
    SetEdition(Edition::English);
    w = New();
    e = w->PhaseEditor;
    t = w->LaneTable;
    SetCount(3);
    QTest::mouseClick(e->chk_scramble, Qt::LeftButton);
    ASSERT_TRUE(e->chk_scramble->isChecked());
    Pick(0);  // offers the movement buttons
    // A plan of three phases gives its last phase vehicle movements: the
    // pedestrian phase ends, silently, and phase 3 shows its arrows alone.
    PickPlan(4);
    EXPECT_FALSE(e->chk_scramble->isChecked());
    EXPECT_FALSE(w->Project.Settings.PedPhase);
    EXPECT_TRUE(recorder->boxes.isEmpty());
    const QImage last = e->Img_phase[2]->picture();
    EXPECT_FALSE(ColourNear(last, 40, 48, kSkyBlue));      // no walkway
    EXPECT_EQ(last.pixelColor(17, 40), QColor(0, 0, 128));  // the east through arrow
    EXPECT_EQ(w->Project.PhaseMovements[2][1], 1);
    EXPECT_TRUE(t->chk_pedconf[9]->isEnabled());
    // With the user plans chosen the right-turn buttons stay enabled.
    for (int k : {3, 6, 9, 12}) EXPECT_TRUE(e->btn_p1m[k - 1]->isEnabled()) << k;
    for (int k : {1, 2, 4, 5, 7, 8, 10, 11}) EXPECT_FALSE(e->btn_p1m[k - 1]->isEnabled()) << k;
    // A plan of two phases refuses the pedestrian phase.
    QTest::mouseClick(e->chk_scramble, Qt::LeftButton);
    ASSERT_TRUE(e->chk_scramble->isChecked());
    PickPlan(1);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("設置行人專用時相必須三時相以上!請修改時相數或時相設定。"));
    EXPECT_FALSE(e->chk_scramble->isChecked());
    EXPECT_EQ(w->Project.Settings.PhaseCountText, QStringLiteral("2"));
}

// ---------------------------------------------------------------------------
// Phase count

TEST_F(PhasePlanEditorTest, ARefusedPhaseCountPutsBackTheCountThatIsLaidOut) {
    SetCount(4);
    ASSERT_EQ(e->LaidOutCount(), 4);
    struct Case {
        const char* typed;
        bool warns;
    };
    const Case cases[] = {{"9", true}, {"1", true}, {"0", true}, {"a", false}, {"", false}};
    for (bool byTab : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (byTab ? " by Tab" : " by Enter"));
            recorder->boxes.clear();
            recorder->beeps.clear();
            e->edt_phaseN->setFocus();
            QTest::keyClick(e->edt_phaseN, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(e->edt_phaseN, Qt::Key_Delete);
            QTest::keyClicks(e->edt_phaseN, QString::fromLatin1(c.typed));
            QTest::keyClick(e->edt_phaseN, byTab ? Qt::Key_Tab : Qt::Key_Return);
            if (c.warns) {
                ASSERT_EQ(recorder->boxes.size(), 1);
                EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("時相數範圍2 ～ 8"));
                EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("警告訊息視窗"));
            } else {
                EXPECT_TRUE(recorder->boxes.isEmpty());
            }
            EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Exclamation});
            // The field, the project and the layout all keep four phases:
            // the computation, the report and the file drop no phase.
            EXPECT_EQ(e->edt_phaseN->text(), QStringLiteral("4"));
            EXPECT_EQ(w->Project.Settings.PhaseCountText, QStringLiteral("4"));
            EXPECT_TRUE(e->Img_phase[3]->isVisible());
            EXPECT_TRUE(e->edt_green[3]->isEnabled());
            EXPECT_TRUE(ReadReport(w->ReportPath).contains(QStringLiteral("Φ4")));
        }
    }
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_FALSE(w->SignalDirty);  // the field leaves the change flag to its own mark
}

TEST_F(PhasePlanEditorTest, AnAcceptedCountLaysOutRewritesTheReportAndShowsThePlanPrompt) {
    e->cbo_phase->setCurrentIndex(3);
    const int before = Reports();
    SetCount(3);
    EXPECT_EQ(Reports(), before + 1);
    EXPECT_EQ(e->cbo_phase->currentIndex(), 0);
    EXPECT_EQ(w->Project.Settings.PhasePlan, 0);
    EXPECT_TRUE(e->Img_phase[2]->isVisible());
    EXPECT_TRUE(ReadReport(w->ReportPath).contains(QStringLiteral("3  時相")));
    EXPECT_TRUE(recorder->boxes.isEmpty());
    // Leaving the field without typing does nothing.
    e->edt_phaseN->SetModified(false);
    e->edt_phaseN->setFocus();
    e->chk_scramble->setFocus();
    EXPECT_EQ(Reports(), before + 1);
}

TEST_F(PhasePlanEditorTest, TheUpDownFromFourToFiveShowsTheSecondRowAndMovesTheGroupsBelow) {
    SetCount(4);
    // Lane types the classification gave.
    w->Project.Groups[3].LaneType = QStringLiteral("3");
    w->Project.Groups[20].LaneType = QStringLiteral("6");
    t->ShowResults();
    const int below = GroupsBelowTop();
    const int okTop = w->btn_OK->y();
    w->ProjectModified = false;
    QTest::mouseClick(e->UD_phaseN->upButton(), Qt::LeftButton);
    EXPECT_EQ(e->edt_phaseN->text(), QStringLiteral("5"));
    EXPECT_EQ(e->gbox_phase->height(), 375);
    EXPECT_EQ(w->gbox_signal->height(), 430);
    EXPECT_EQ(GroupsBelowTop(), below + 80);
    EXPECT_EQ(w->btn_OK->y(), okTop + 80);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_TRUE(w->SignalDirty);
    for (int g = 0; g < kLaneGroups; ++g) {
        EXPECT_EQ(w->Project.Groups[g].LaneType, QStringLiteral("0")) << g;
        EXPECT_EQ(t->edt_lanetype[g]->text(), QStringLiteral("0")) << g;
    }
    EXPECT_TRUE(e->Img_phase[4]->isVisible());
    EXPECT_TRUE(e->edt_green[4]->isEnabled());
    EXPECT_TRUE(e->PhaseLabel[4]->isVisible());
    EXPECT_TRUE(e->Shape[7]->isVisible());
    for (int p = 5; p < kPhases; ++p) {
        EXPECT_FALSE(e->Img_phase[p]->isVisible()) << p;
        EXPECT_TRUE(e->edt_green[p]->isVisible()) << p;
        EXPECT_FALSE(e->edt_green[p]->isEnabled()) << p;
    }
    // And back down: the second row goes, the groups move back.
    QTest::mouseClick(e->UD_phaseN->downButton(), Qt::LeftButton);
    EXPECT_EQ(GroupsBelowTop(), below);
    EXPECT_FALSE(e->edt_green[4]->isVisible());
}

TEST_F(PhasePlanEditorTest, AChangeOfCountBlanksTheDiagramsAndTheReportsPicturesButKeepsMovements) {
    Pick(0);
    Press(2);
    ASSERT_EQ(OnDisk(1), Canvas(0));
    const QImage drawn = OnDisk(1);
    SetCount(3);
    EXPECT_EQ(w->Project.PhaseMovements[0][1], 1);
    EXPECT_TRUE(w->PhaseSelected[0]);
    // Inside the frame's outermost pixels, phase 1's diagram is white again.
    const QImage picture = e->Img_phase[0]->picture();
    for (int y = 1; y < 65; ++y)
        for (int x = 1; x < 76; ++x) ASSERT_EQ(picture.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    // The report written for the new count shows the diagrams as they are
    // now, the new third phase's too.
    EXPECT_NE(OnDisk(1), drawn);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(OnDisk(p + 1), Canvas(p)) << p;
}

// ---------------------------------------------------------------------------
// Picking a phase

TEST_F(PhasePlanEditorTest, PickingAPhaseClearsItsMovementsAndTimes) {
    SetCount(3);
    for (int p = 0; p < 2; ++p) {
        Commit(e->edt_green[p], QStringLiteral("30"));
        Commit(e->edt_amber[p], QStringLiteral("3"));
        Commit(e->edt_red[p], QStringLiteral("2"));
    }
    w->Project.PhaseMovements[0][4] = 1;
    w->Project.PhaseMovements[1][7] = 1;
    ASSERT_EQ(e->edt_cycle->text(), QStringLiteral("70"));
    e->Radio_UserPhase->setFocus();  // out of the fields typed in
    const int before = Reports();
    w->ProjectModified = false;
    w->SignalDirty = false;

    Pick(0);  // phase 1 keeps its amber and red
    EXPECT_EQ(e->edt_green[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(e->edt_amber[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(e->edt_red[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Project.Phases[0].Green, QStringLiteral("0"));
    EXPECT_EQ(w->Project.PhaseMovements[0][4], 0);
    EXPECT_TRUE(w->PhaseSelected[0]);
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("40"));

    Pick(1);  // phase 2 loses all three
    EXPECT_EQ(w->Project.Phases[1].Green, QStringLiteral("0"));
    EXPECT_EQ(w->Project.Phases[1].Amber, QStringLiteral("0"));
    EXPECT_EQ(w->Project.Phases[1].Red, QStringLiteral("0"));
    EXPECT_EQ(w->Project.PhaseMovements[1][7], 0);
    EXPECT_FALSE(w->PhaseSelected[0]);
    EXPECT_TRUE(w->PhaseSelected[1]);

    // Picking marks no change of the project, but sets the signal flag, and
    // the cycle and the rewritten report follow the cleared times.
    EXPECT_FALSE(w->ProjectModified);
    EXPECT_TRUE(w->SignalDirty);
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Project.Settings.CycleText, QStringLiteral("5"));
    EXPECT_EQ(Reports(), before + 2);
    EXPECT_TRUE(ReadReport(w->ReportPath).contains(QStringLiteral(R"(<td align="center" colspan=4>5 秒</td>)")));
    // The report shows both phases framed and blank, as picked.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(OnDisk(p + 1), Canvas(p)) << p;
}

// ---------------------------------------------------------------------------
// Movement buttons and diagrams

TEST_F(PhasePlanEditorTest, EachButtonDisablesTheLeftAndThroughButtonsOfTheCrossingAxis) {
    const std::set<int> eastWest = {1, 2, 4, 5}, northSouth = {7, 8, 10, 11}, none;
    const std::set<int> expected[kMovementButtons] = {northSouth, northSouth, none, northSouth, northSouth, none,
                                                      eastWest,   eastWest,   none, eastWest,   eastWest,   none};
    for (int k = 1; k <= kMovementButtons; ++k) {
        Pick(0);  // enables all twelve
        ASSERT_TRUE(DisabledButtons().empty());
        Press(k);
        EXPECT_EQ(DisabledButtons(), expected[k - 1]) << "button " << k;
        EXPECT_EQ(w->Project.PhaseMovements[0][k - 1], 1);
    }
}

TEST_F(PhasePlanEditorTest, TheDiagramOfAPickedPhaseWithTheEastThroughArrow) {
    Pick(0);
    Press(2);
    const QImage picture = e->Img_phase[0]->picture();
    ASSERT_EQ(picture.size(), QSize(76, 65));
    // The frame: the two outermost pixels on every side.
    for (int y = 0; y < 65; ++y)
        for (int x : {0, 1, 74, 75}) ASSERT_EQ(picture.pixelColor(x, y), kSkyBlue) << x << "," << y;
    for (int x = 0; x < 76; ++x)
        for (int y : {0, 1, 63, 64}) ASSERT_EQ(picture.pixelColor(x, y), kSkyBlue) << x << "," << y;
    EXPECT_EQ(picture.pixelColor(17, 40), kNavy);
    // The stroke (10,40)-(25,40) and the arrowhead through (25,37) (29,40) (25,43).
    const QLineF lines[] = {{10, 40, 25, 40}, {25, 37, 29, 40}, {29, 40, 25, 43}, {25, 43, 25, 37}};
    auto nearLines = [&](int x, int y) {
        for (const QLineF& l : lines) {
            const QPointF d = l.p2() - l.p1();
            const double len2 = d.x() * d.x() + d.y() * d.y();
            double u = ((x - l.x1()) * d.x() + (y - l.y1()) * d.y()) / len2;
            u = std::clamp(u, 0.0, 1.0);
            const QPointF c = l.p1() + u * d;
            if (std::hypot(x - c.x(), y - c.y()) <= 2.0) return true;
        }
        return false;
    };
    int navy = 0;
    for (int y = 2; y < 63; ++y)
        for (int x = 2; x < 74; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c == kNavy) {
                ++navy;
                EXPECT_TRUE(nearLines(x, y)) << x << "," << y;
            } else {
                ASSERT_EQ(c, QColor(Qt::white)) << x << "," << y;
            }
        }
    EXPECT_GT(navy, 30);
    // Pressing the button again changes nothing.
    Press(2);
    EXPECT_EQ(e->Img_phase[0]->picture(), picture);
    // The file holds the same picture.
    QImage saved(Diagram(1));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(76, 65));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
}

TEST_F(PhasePlanEditorTest, NorthAndSouthLeftTurnsAlsoKeepACopyInTheProgramsFolder) {
    SetCount(3);
    Pick(0);
    Pick(1);
    Pick(2);
    Press(8);
    EXPECT_TRUE(QFile::exists(Diagram(3)));
    EXPECT_FALSE(QFile::exists(ProgramCopy(3)));
    Press(7);
    EXPECT_TRUE(QFile::exists(ProgramCopy(3)));
    EXPECT_EQ(QImage(ProgramCopy(3)), QImage(Diagram(3)));
    EXPECT_FALSE(QFile::exists(ProgramCopy(1)));
    EXPECT_FALSE(QFile::exists(ProgramCopy(2)));
}

TEST_F(PhasePlanEditorTest, ADiagramThatCannotBeWrittenShowsTheErrorAndStopsThere) {
    for (int g = 0; g < 14; ++g) w->Project.Groups[g].LaneType = QStringLiteral("8");
    t->ShowResults();
    Pick(0);
    // A folder stands where the picture should go: not even root can replace it.
    ASSERT_TRUE(QFile::remove(Diagram(1)));
    ASSERT_TRUE(QDir().mkpath(Diagram(1)));
    const int before = Reports();
    recorder->boxes.clear();
    Press(2);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("Cannot create file ") + Diagram(1) + u'.');
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
    // The movement is set; the reclassification, the buttons and the report are skipped.
    EXPECT_EQ(w->Project.PhaseMovements[0][1], 1);
    EXPECT_EQ(w->Project.Groups[2].LaneType, QStringLiteral("8"));
    EXPECT_TRUE(DisabledButtons().empty());
    EXPECT_EQ(Reports(), before);
    EXPECT_TRUE(w->ProjectModified);

    // The south left turn writes its copy in the program's folder first:
    // when that fails, the picture beside the report is not written either.
    QDir().rmdir(Diagram(1));
    ASSERT_TRUE(QDir().mkpath(ProgramCopy(1)));
    recorder->boxes.clear();
    Pick(0);
    const QImage picked = OnDisk(1);
    Press(10);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("Cannot create file ") + ProgramCopy(1) + u'.');
    EXPECT_EQ(w->Project.PhaseMovements[0][9], 1);
    EXPECT_NE(Canvas(0), picked);
    EXPECT_EQ(OnDisk(1), picked);
    QDir().rmdir(ProgramCopy(1));
}

// A picture the report names that cannot be written stops the handler as a
// movement button's does: the error is shown, and the page is not shown.
TEST_F(PhasePlanEditorTest, AReportPictureThatCannotBeWrittenShowsTheErrorAndThePageIsNotShown) {
    // A folder stands where phase 3's picture should go.
    ASSERT_TRUE(QDir().mkpath(Diagram(3)));
    const int before = Reports();
    recorder->boxes.clear();
    SetCount(3);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("Cannot create file ") + Diagram(3) + u'.');
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(Reports(), before);
    EXPECT_EQ(e->LaidOutCount(), 3);  // laid out before the report
    EXPECT_TRUE(w->ProjectModified);

    // Once the place is free, the next report writes it and is shown.
    ASSERT_TRUE(QDir().rmdir(Diagram(3)));
    SetCount(3);
    EXPECT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(Reports(), before + 1);
    EXPECT_EQ(OnDisk(3), Canvas(2));
}

// A folder standing where the page or a phase picture goes: the user is
// told what any other failed write tells, the reason in Qt's words.
TEST_F(PhasePlanEditorTest, AFolderWhereAReportFileGoesIsToldAsAnyFailedWrite) {
    const struct {
        const char* name;
        QString path;
        QString message;
    } cases[] = {
        {"the page", w->ReportPath,
         QStringLiteral("無法寫入檔案 ") + w->ReportPath + QStringLiteral("：Filename refers to a directory")},
        {"a phase picture", Diagram(1), QStringLiteral("Cannot create file ") + Diagram(1) + u'.'},
    };
    Pick(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::remove(c.path));
        ASSERT_TRUE(QDir().mkpath(c.path));
        recorder->boxes.clear();
        Press(2);
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].text, c.message);
        ASSERT_TRUE(QDir().rmdir(c.path));
    }
}

// A rewritten report writes only the pictures whose diagrams changed since
// they were written and those gone from disk: a picture already on disk as
// its diagram shows it is left as it is.
TEST_F(PhasePlanEditorTest, ARewrittenReportWritesOnlyThePicturesThatChangedOrAreGone) {
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    auto age = [&](int phase) {
        QFile f(Diagram(phase));
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    };
    auto untouched = [&](int phase) { return QFileInfo(Diagram(phase)).lastModified() == old; };
    const struct {
        const char* name;
        std::function<void()> change;
        bool phase1Written, phase2Written;
    } cases[] = {
        {"phase 2 drawn", [&] { Pick(1); }, false, true},
        {"a green accepted, no diagram changed", [&] { Commit(e->edt_green[0], QStringLiteral("30")); }, false, false},
        {"phase 1's picture gone from disk", [&] {
             ASSERT_TRUE(QFile::remove(Diagram(1)));
             Commit(e->edt_green[0], QStringLiteral("31"));
         },
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        age(1);
        age(2);
        const int before = Reports();
        c.change();
        ASSERT_EQ(Reports(), before + 1);
        EXPECT_EQ(untouched(1), !c.phase1Written);
        EXPECT_EQ(untouched(2), !c.phase2Written);
        for (int p = 0; p < 2; ++p) EXPECT_EQ(OnDisk(p + 1), Canvas(p)) << p;
    }
}

TEST_F(PhasePlanEditorTest, APressWithNoPhaseSelectedStillClassifiesDisablesAndRewrites) {
    for (int g = 0; g < kLaneGroups; ++g) w->Project.Groups[g].LaneType = QStringLiteral("8");
    const int before = Reports();
    Press(2);
    for (const auto& row : w->Project.PhaseMovements)
        for (unsigned char m : row) EXPECT_EQ(m, 0);
    EXPECT_EQ(w->Project.Groups[LaneGroupIndex(0, 2)].LaneType, QStringLiteral("1"));
    EXPECT_EQ(w->Project.Groups[LaneGroupIndex(0, 2)].EffectiveGreen, QStringLiteral("3.5"));
    EXPECT_EQ(w->Project.Groups[LaneGroupIndex(2, 2)].LaneType, QStringLiteral("8"));
    EXPECT_EQ(DisabledButtons(), (std::set<int>{7, 8, 10, 11}));
    EXPECT_EQ(Reports(), before + 1);
    EXPECT_TRUE(w->ProjectModified);
    // Nothing drawn: the report's pictures are the blank ones of the new window.
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(OnDisk(p + 1), Canvas(p)) << p;
        EXPECT_EQ(Canvas(p).pixelColor(40, 40), QColor(Qt::white)) << p;
    }
}

TEST_F(PhasePlanEditorTest, TwoWindowsKeepTheirOwnDiagrams) {
    Pick(0);
    Press(2);
    TChiForm1* other = New();
    QTest::mouseClick(other->PhaseEditor->Img_phase[0], Qt::LeftButton);
    QTest::mouseClick(other->PhaseEditor->btn_p1m[7], Qt::LeftButton);  // north through
    const QString mine = PhaseDiagramPath(w->ReportPath, 1);
    const QString theirs = PhaseDiagramPath(other->ReportPath, 1);
    ASSERT_NE(mine, theirs);
    EXPECT_EQ(QImage(mine).convertToFormat(QImage::Format_RGB32),
              e->Img_phase[0]->picture().convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(QImage(mine), QImage(theirs));
    EXPECT_TRUE(ReadReport(w->ReportPath).contains(PhaseDiagramFileName(w->ReportPath, 1)));
    EXPECT_FALSE(ReadReport(w->ReportPath).contains(PhaseDiagramFileName(other->ReportPath, 1)));
}

TEST_F(PhasePlanEditorTest, ASelectedPhaseOutsideTheCountIsStillDrawnAndSaved) {
    SetCount(4);
    Pick(0);
    Pick(1);
    Pick(2);
    Pick(3);
    SetCount(3);
    Press(9);
    EXPECT_EQ(w->Project.PhaseMovements[3][8], 1);
    EXPECT_TRUE(QFile::exists(Diagram(4)));
    // The report shows the phases in use only.
    EXPECT_FALSE(ReadReport(w->ReportPath).contains(PhaseDiagramFileName(w->ReportPath, 4)));
}

// ---------------------------------------------------------------------------
// Whole plans: the common plans and user plans of five to eight phases

namespace {

struct PlanCase {
    const char* name;
    int item;  // the common plan picked, or -1 for a user plan
    int count;
    // Buttons of each phase, in the order they are given.
    std::vector<std::vector<int>> phases;
    int selected;  // the phase (from 0) left selected
    std::set<int> disabled;
    // Lane types and effective greens of the east (g 0..6) and north (g 14..20) lane groups.
    const char* eastTypes;
    std::array<double, 7> eastGreens;
    const char* northTypes;
    std::array<double, 7> northGreens;
};

// A failing case is reported by its name.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

const std::set<int> kAllLeftThrough = {1, 2, 4, 5, 7, 8, 10, 11};
// The common plans disable all twelve buttons before a plan is picked.
const std::set<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::vector<int> kEW = {1, 2, 3, 4, 5, 6}, kNS = {7, 8, 9, 10, 11, 12};
const std::vector<int> kEWTR = {2, 3, 5, 6}, kEWL = {1, 4}, kNSTR = {8, 9, 11, 12}, kNSL = {7, 10};

// Greens 30, 10, 25, 20, 15, 12, 18, 22 for phases 1 to 8; effective green = the
// greens of the phases serving the lane group + 3.5.
const PlanCase kPlanCases[] = {
    {"item 0 builds plan 1", 0, 2, {kEW, kNS}, 1, kAll,
     "7010006", {33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5}, "7010006", {13.5, 13.5, 13.5, 13.5, 13.5, 13.5, 13.5}},
    {"permitted east-west first", 1, 2, {kEW, kNS}, 1, kAll,
     "7010006", {33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5}, "7010006", {13.5, 13.5, 13.5, 13.5, 13.5, 13.5, 13.5}},
    {"permitted north-south first", 2, 2, {kNS, kEW}, 0, kAll,
     "7010006", {13.5, 13.5, 13.5, 13.5, 13.5, 13.5, 13.5}, "7010006", {33.5, 33.5, 33.5, 33.5, 33.5, 33.5, 33.5}},
    {"protected east-west, three phases", 3, 3, {kEWTR, kEWL, kNS}, 2, kAll,
     "5213646", {13.5, 43.5, 33.5, 33.5, 33.5, 33.5, 33.5}, "7010006", {28.5, 28.5, 28.5, 28.5, 28.5, 28.5, 28.5}},
    {"protected north-south, three phases", 4, 3, {kNSTR, kNSL, kEW}, 2, kAll,
     "7010006", {28.5, 28.5, 28.5, 28.5, 28.5, 28.5, 28.5}, "5213646", {13.5, 43.5, 33.5, 33.5, 33.5, 33.5, 33.5}},
    {"protected east-west, four phases", 5, 4, {kEWTR, kEWL, kNSTR, kNSL}, 3, kAll,
     "5213646", {13.5, 43.5, 33.5, 33.5, 33.5, 33.5, 33.5}, "5213646", {23.5, 48.5, 28.5, 28.5, 28.5, 28.5, 28.5}},
    {"protected north-south, four phases", 6, 4, {kNSTR, kNSL, kEWTR, kEWL}, 3, kAll,
     "5213646", {23.5, 48.5, 28.5, 28.5, 28.5, 28.5, 28.5}, "5213646", {13.5, 43.5, 33.5, 33.5, 33.5, 33.5, 33.5}},
    // User plans: each approach alone or the left turns together.
    {"five phases", -1, 5, {{2, 3}, {5, 6}, {1, 4}, {7, 8, 9}, {10, 11, 12}}, 4, {1, 2, 4, 5},
     "5213646", {28.5, 58.5, 33.5, 33.5, 33.5, 33.5, 33.5}, "5213646", {23.5, 23.5, 23.5, 23.5, 23.5, 23.5, 23.5}},
    {"six phases, the right turns again last", -1, 6, {{2, 3}, {5, 6}, {1, 4}, {7, 8, 9}, {10, 11, 12}, {3, 6}}, 5, {},
     "5213646", {28.5, 58.5, 33.5, 45.5, 33.5, 45.5, 45.5}, "5213646", {23.5, 23.5, 23.5, 23.5, 23.5, 23.5, 23.5}},
    {"seven phases, the north and south left turns again", -1, 7,
     {{2, 3}, {5, 6}, {1, 4}, {7, 8, 9}, {10, 11, 12}, {3, 6}, {7, 10}}, 6, {1, 2, 4, 5},
     "5213646", {28.5, 58.5, 33.5, 45.5, 33.5, 45.5, 45.5}, "5213646", {41.5, 41.5, 23.5, 23.5, 23.5, 23.5, 23.5}},
    {"eight phases, the east and west through again", -1, 8,
     {{2, 3}, {5, 6}, {1, 4}, {7, 8, 9}, {10, 11, 12}, {3, 6}, {7, 10}, {2, 5}}, 7, {7, 8, 10, 11},
     "5213646", {28.5, 80.5, 55.5, 67.5, 55.5, 67.5, 45.5}, "5213646", {41.5, 41.5, 23.5, 23.5, 23.5, 23.5, 23.5}},
};

}  // namespace

class PhasePlanCases : public PhasePlanEditorTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PhasePlanCases, BuildTheMovementsButtonsLaneTypesGreensAndDiagrams) {
    const PlanCase& c = GetParam();
    // A five-phase layout first: a plan of fewer phases hides the second row.
    SetCount(5);
    for (int p = 0; p < 5; ++p) w->Project.PhaseMovements[p].fill(1);
    if (c.item >= 0) {
        QTest::mouseClick(e->Radio_CommonPhase, Qt::LeftButton);
        ASSERT_TRUE(e->cbo_phase->isEnabled());
        PickPlan(c.item);
        EXPECT_EQ(w->Project.Settings.PhasePlan, c.item);
        EXPECT_EQ(e->edt_phaseN->text(), QString::number(c.count));
    } else {
        SetCount(c.count);
        for (int p = 0; p < c.count; ++p) {
            Pick(p);
            for (int k : c.phases[p]) Press(k);
        }
    }
    ASSERT_TRUE(recorder->boxes.isEmpty()) << recorder->boxes[0].text.toStdString();
    // Then the greens, as the user types them.
    for (int p = 0; p < c.count; ++p) Commit(e->edt_green[p], QString::number(kGreens[p]));

    EXPECT_EQ(w->Project.Settings.PhaseCountText, QString::number(c.count));
    for (int p = 0; p < kPhases; ++p) {
        std::array<unsigned char, kMovements> expected{};
        if (p < c.count)
            for (int k : c.phases[p]) expected[k - 1] = 1;
        EXPECT_EQ(w->Project.PhaseMovements[p], expected) << "phase " << p + 1;
        EXPECT_EQ(w->PhaseSelected[p], p == c.selected) << "phase " << p + 1;
        EXPECT_EQ(e->Img_phase[p]->isVisible(), p < c.count);
        // A picture beside the report for each phase a report named (the
        // five-phase layout named five), the report's phases as drawn; a copy
        // in the program's folder for the phases of the north and south left turns.
        const bool drawn = p < c.count;
        bool leftNS = false;
        if (drawn)
            for (int k : c.phases[p]) leftNS = leftNS || k == 7 || k == 10;
        EXPECT_EQ(QFile::exists(Diagram(p + 1)), p < std::max(5, c.count)) << "phase " << p + 1;
        if (drawn) EXPECT_EQ(OnDisk(p + 1), Canvas(p)) << "phase " << p + 1;
        EXPECT_EQ(QFile::exists(ProgramCopy(p + 1)), leftNS) << "phase " << p + 1;
    }
    EXPECT_EQ(DisabledButtons(), c.disabled);
    for (int pos = 0; pos < kPositions; ++pos) {
        const LaneGroup& east = w->Project.Groups[LaneGroupIndex(0, pos)];
        const LaneGroup& north = w->Project.Groups[LaneGroupIndex(2, pos)];
        EXPECT_EQ(east.LaneType, QString(QLatin1Char(c.eastTypes[pos]))) << "east " << pos;
        EXPECT_EQ(east.EffectiveGreen, QString::number(c.eastGreens[pos])) << "east " << pos;
        EXPECT_EQ(north.LaneType, QString(QLatin1Char(c.northTypes[pos]))) << "north " << pos;
        EXPECT_EQ(north.EffectiveGreen, QString::number(c.northGreens[pos])) << "north " << pos;
        EXPECT_EQ(t->edt_lanetype[LaneGroupIndex(0, pos)]->text(), east.LaneType);
        EXPECT_EQ(t->lab_effgreen[LaneGroupIndex(2, pos)]->text(), north.EffectiveGreen);
    }
    // The report shows the plan as it stands.
    const QString report = ReadReport(w->ReportPath);
    EXPECT_TRUE(report.contains(QString::number(c.count) + QStringLiteral("  時相")));
    EXPECT_EQ(report.count(QStringLiteral(R"(<td align="center">V</td>)")),
              [&] {
                  int n = 0;
                  for (int p = 0; p < c.count; ++p) n += int(std::set<int>(c.phases[p].begin(), c.phases[p].end()).size());
                  return n;
              }());
}

INSTANTIATE_TEST_SUITE_P(Plans, PhasePlanCases, ::testing::ValuesIn(kPlanCases),
                         [](const ::testing::TestParamInfo<PlanCase>& info) { return CaseName(info.param.name); });

TEST_F(PhasePlanEditorTest, ThePlanIsBuiltOnlyWhenTheUserPicksAnItemAndAgainForTheSameItem) {
    QTest::mouseClick(e->Radio_CommonPhase, Qt::LeftButton);
    ASSERT_TRUE(w->ProjectModified);  // the choice itself is a change
    w->ProjectModified = false;
    e->cbo_phase->setCurrentIndex(5);  // code: builds nothing
    EXPECT_EQ(w->Project.Settings.PhasePlan, 5);
    EXPECT_EQ(e->edt_phaseN->text(), QStringLiteral("2"));
    EXPECT_FALSE(w->ProjectModified);
    e->cbo_phase->setCurrentIndex(0);
    // Nor does the wheel turned over the list while another control is edited.
    e->edt_green[0]->setFocus();
    for (QComboBox* list : {e->cbo_phase, w->cbo_signal1}) {
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        EXPECT_EQ(list->currentIndex(), 0);
    }
    EXPECT_EQ(QApplication::focusWidget(), e->edt_green[0]);
    EXPECT_FALSE(w->ProjectModified);

    PickPlan(3);
    ASSERT_EQ(e->edt_phaseN->text(), QStringLiteral("3"));
    // The user changes the plan by hand, then picks the same item again.
    Commit(e->edt_green[0], QStringLiteral("40"));
    w->Project.PhaseMovements[2].fill(0);
    w->ProjectModified = false;
    w->SignalDirty = false;
    PickPlan(3);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_TRUE(w->SignalDirty);
    EXPECT_EQ(w->Project.PhaseMovements[2][6], 1);
    // The intervals typed before stay; the cycle is theirs over the plan's phases.
    EXPECT_EQ(e->edt_green[0]->text(), QStringLiteral("40"));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("40"));
}

// ---------------------------------------------------------------------------
// Exclusive pedestrian phase

TEST_F(PhasePlanEditorTest, WithTwoPhasesThePedestrianPhaseIsRefusedOnce) {
    Pick(1);
    Press(8);
    const int before = Reports();
    QTest::mouseClick(e->chk_scramble, Qt::LeftButton);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("設置行人專用時相必須三時相以上!請修改時相數或時相設定。"));
    EXPECT_EQ(recorder->boxes[0].caption, Frame::FrameCaption());
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(recorder->boxes[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(recorder->beeps.isEmpty());
    EXPECT_FALSE(e->chk_scramble->isChecked());
    EXPECT_FALSE(w->Project.Settings.PedPhase);
    // The untick ran the handling once more inside the first: two reports.
    EXPECT_EQ(Reports(), before + 2);
    // Phase 2's diagram is blank while its movements stay.
    EXPECT_EQ(w->Project.PhaseMovements[1][7], 1);
    const QImage picture = e->Img_phase[1]->picture();
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 76; ++x) ASSERT_EQ(picture.pixelColor(x, y), QColor(Qt::white));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("0"));
}

TEST_F(PhasePlanEditorTest, WithThreePhasesTheLastBecomesThePedestrianPhase) {
    SetCount(3);
    for (int p = 0; p < 3; ++p) Commit(e->edt_green[p], QStringLiteral("20"));
    Pick(2);
    Press(8);
    Commit(e->edt_green[2], QStringLiteral("20"));
    t->chk_pedconf[4]->setEnabled(true);
    t->chk_pedconf[4]->setChecked(true);
    w->Project.Groups[4].ConflictPeds = QStringLiteral("120");
    w->Project.Groups[4].CornerStorage = QStringLiteral("3");
    w->Project.Groups[4].Fp = QStringLiteral("0.85");
    w->Project.Groups[20].LaneType = QStringLiteral("6");
    QTest::mouseClick(e->chk_scramble, Qt::LeftButton);
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_TRUE(e->chk_scramble->isChecked());
    EXPECT_TRUE(w->Project.Settings.PedPhase);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_TRUE(w->SignalDirty);
    // Phase 3 is cleared and shows the pedestrian symbol.
    for (unsigned char m : w->Project.PhaseMovements[2]) EXPECT_EQ(m, 0);
    const QImage picture = e->Img_phase[2]->picture();
    EXPECT_EQ(picture.pixelColor(28, 41), kSkyBlue);  // on the line (0,16)-(57,67)
    EXPECT_EQ(picture.pixelColor(38, 33), QColor(Qt::white));  // between the walkways
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 76; ++x) ASSERT_NE(picture.pixelColor(x, y), kNavy);
    // Every pedestrian-conflict box unticked and disabled, with its two fields.
    for (int g = 0; g < kLaneGroups; ++g) {
        EXPECT_FALSE(t->chk_pedconf[g]->isChecked()) << g;
        EXPECT_FALSE(t->chk_pedconf[g]->isEnabled()) << g;
        EXPECT_FALSE(t->edt_ped[g]->isEnabled()) << g;
        EXPECT_FALSE(t->edt_corner[g]->isEnabled()) << g;
    }
    // The box that was ticked had the effect of its untick: no pedestrians,
    // no corner storage, no pedestrian factor.
    EXPECT_FALSE(w->Project.Groups[4].HasPedConflict);
    EXPECT_EQ(w->Project.Groups[4].ConflictPeds, QStringLiteral("0"));
    EXPECT_EQ(w->Project.Groups[4].CornerStorage, QStringLiteral("0"));
    EXPECT_EQ(w->Project.Groups[4].Fp, QStringLiteral("1.0"));
    EXPECT_EQ(t->edt_ped[4]->text(), QStringLiteral("0"));
    // Lane types wait for the next classification; the last phase keeps its time.
    EXPECT_EQ(w->Project.Groups[20].LaneType, QStringLiteral("6"));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("60"));
    // The report shows the box ticked and phase 3 without its former movement.
    const QString report = ReadReport(w->ReportPath);
    EXPECT_TRUE(report.contains(QStringLiteral("有設置")));
    EXPECT_FALSE(report.contains(QStringLiteral(R"(<td align="center">V</td>)")));
    // Its picture of phase 3, which the browser loads after the click, is the symbol.
    EXPECT_EQ(OnDisk(3), Canvas(2));

    // Unticking blanks the last phase and offers the boxes again.
    QTest::mouseClick(e->chk_scramble, Qt::LeftButton);
    EXPECT_FALSE(w->Project.Settings.PedPhase);
    EXPECT_EQ(e->Img_phase[2]->picture().pixelColor(28, 41), QColor(Qt::white));
    EXPECT_EQ(OnDisk(3), Canvas(2));
    EXPECT_TRUE(t->chk_pedconf[9]->isEnabled());
    EXPECT_TRUE(t->edt_ped[9]->isEnabled());
}

TEST_F(PhasePlanEditorTest, RaisingTheCountMovesThePedestrianSymbolToTheNewLastPhase) {
    SetCount(3);
    QTest::mouseClick(e->chk_scramble, Qt::LeftButton);
    ASSERT_TRUE(e->chk_scramble->isChecked());
    w->Project.PhaseMovements[3][5] = 1;
    QTest::mouseClick(e->UD_phaseN->upButton(), Qt::LeftButton);
    EXPECT_TRUE(e->chk_scramble->isChecked());
    EXPECT_EQ(e->Img_phase[3]->picture().pixelColor(28, 41), kSkyBlue);
    EXPECT_EQ(e->Img_phase[2]->picture().pixelColor(28, 41), QColor(Qt::white));
    EXPECT_EQ(w->Project.PhaseMovements[3][5], 0);  // the pedestrian phase runs no vehicle
    // Lowering it to two refuses the pedestrian phase and works the cycle out again.
    Commit(e->edt_green[0], QStringLiteral("7"));
    SetCount(2);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_FALSE(e->chk_scramble->isChecked());
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("7"));
}

TEST_F(PhasePlanEditorTest, PickingTheLastPhaseOrTheCommonPlansUnticksThePedestrianPhase) {
    SetCount(3);
    QTest::mouseClick(e->chk_scramble, Qt::LeftButton);
    Pick(0);
    Pick(1);
    Pick(2);
    EXPECT_FALSE(e->chk_scramble->isChecked());

    QTest::mouseClick(e->chk_scramble, Qt::LeftButton);
    ASSERT_TRUE(e->chk_scramble->isChecked());
    QTest::mouseClick(e->Radio_CommonPhase, Qt::LeftButton);
    EXPECT_FALSE(e->chk_scramble->isChecked());
    EXPECT_EQ(e->Img_phase[2]->picture().pixelColor(28, 41), QColor(Qt::white));
}

// ---------------------------------------------------------------------------
// Interval fields

TEST_F(PhasePlanEditorTest, IntervalFieldsAcceptOrPutBackTheirValues) {
    struct Case {
        PhasePlanEditor::Interval kind;
        const char* typed;
        const char* shown;
        bool accepted;
        const char* warning;
    };
    using I = PhasePlanEditor::Interval;
    const Case cases[] = {
        {I::Green, "120", "120", true, nullptr},
        {I::Green, "121", "0", false, "綠燈長度範圍0 ～ 120"},
        {I::Green, "0", "0", true, nullptr},
        {I::Green, "4a", "0", false, nullptr},
        {I::Amber, "15", "15", true, nullptr},
        {I::Amber, "", "2", false, nullptr},
        {I::Amber, "a", "2", false, nullptr},
        {I::Red, "9", "9", true, nullptr},
        {I::Red, "-", "2", false, nullptr},
    };
    for (bool byTab : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (byTab ? " by Tab" : " by Enter"));
            MarkedLineEdit* field = c.kind == I::Green ? e->edt_green[1] : c.kind == I::Amber ? e->edt_amber[1] : e->edt_red[1];
            // Phase 1 holds 30 seconds of green and phase 2 nothing before each case.
            e->edt_green[0]->setText(QStringLiteral("30"));
            for (MarkedLineEdit* f : {e->edt_green[1], e->edt_amber[1], e->edt_red[1]}) f->setText(QStringLiteral("0"));
            e->edt_cycle->setText(QStringLiteral("5"));
            recorder->boxes.clear();
            recorder->beeps.clear();
            const int before = Reports();
            w->SignalDirty = false;
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, QString::fromLatin1(c.typed));
            QTest::keyClick(field, byTab ? Qt::Key_Tab : Qt::Key_Return);
            EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
            EXPECT_TRUE(w->SignalDirty);
            // A value put back counts as the value: the cycle is the sum of
            // what the fields show, and the report follows.
            EXPECT_EQ(e->edt_cycle->text(), QString::number(30 + QString::fromLatin1(c.shown).toInt()));
            EXPECT_EQ(Reports(), before + 1);
            if (c.accepted) {
                EXPECT_TRUE(recorder->beeps.isEmpty());
            } else {
                EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Exclamation});
                EXPECT_EQ(recorder->boxes.size(), c.warning ? 1 : 0);
                if (c.warning) EXPECT_EQ(recorder->boxes[0].text, QString::fromUtf8(c.warning));
            }
        }
    }
}

TEST_F(PhasePlanEditorTest, TheCycleTakesARefusedGreenAsTheGreenPutBack) {
    Commit(e->edt_green[0], QStringLiteral("30"));
    Commit(e->edt_amber[0], QStringLiteral("3"));
    ASSERT_EQ(e->edt_cycle->text(), QStringLiteral("33"));
    TypeOver(e->edt_green[0], QStringLiteral("xy"));
    QTest::mouseClick(e->edt_red[0], Qt::LeftButton);  // leaving the field
    EXPECT_EQ(e->edt_green[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Project.Phases[0].Green, QStringLiteral("0"));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Project.Settings.CycleText, QStringLiteral("3"));
    Commit(e->edt_red[0], QStringLiteral("1"));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("4"));
}

// The cycle that the window shows, saves and computes with is the sum of the
// intervals of the phases laid out, whatever changed them: the phase count by
// its field (Enter or Tab) or its up-down, a common plan after a four-phase
// plan, or an interval refused and put back. A file opens with the cycle it
// holds. Both programs.
TEST_F(PhasePlanEditorTest, TheCycleIsTheSumOfThePhasesLaidOutAfterEveryChange) {
    // The project of 28 lane groups with a four-phase plan of 110 s, saved
    // with a cycle of 105 s that its phases do not add up to.
    const ProjectReadResult full = ReadProjectFile(QStringLiteral(TEST_DATA_DIR "/compute/full_28_groups.ZUL"));
    ASSERT_EQ(full.Status, ProjectReadStatus::Ok);
    AnalysisProject saved = full.Contents.Analysis;
    saved.Settings.PhaseCountText = QStringLiteral("4");
    saved.Settings.CycleText = QStringLiteral("105");
    const int greens[4] = {30, 25, 20, 15};
    for (int p = 0; p < kPhases; ++p) {
        saved.Phases[p] = p < 4 ? PhaseData{QString::number(greens[p]), QStringLiteral("3"), QStringLiteral("2")}
                                : PhaseData{QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("1")};
        saved.PhaseMovements[p].fill(0);
    }
    const CommonPlan& fourPhases = CommonPhasePlan(5);
    for (int s = 0; s < fourPhases.stepCount; ++s)
        for (int b = 0; b < fourPhases.steps[s].buttonCount; ++b)
            saved.PhaseMovements[fourPhases.steps[s].phase][fourPhases.steps[s].buttons[b] - 1] = 1;
    const QString path = work.filePath(QStringLiteral("four_phases.ZUL"));

    using I = PhasePlanEditor::Interval;
    const auto count = [this](const char* n, bool byTab) {
        return [=, this] { Commit(e->edt_phaseN, QString::fromLatin1(n), byTab); };
    };
    const auto arrows = [this](bool up) {
        return [=, this] { QTest::mouseClick(up ? e->UD_phaseN->upButton() : e->UD_phaseN->downButton(), Qt::LeftButton); };
    };
    const auto refuse = [this](I kind, int p, const char* typed, bool byTab) {
        return [=, this] {
            MarkedLineEdit* field = kind == I::Green ? e->edt_green[p] : kind == I::Amber ? e->edt_amber[p] : e->edt_red[p];
            TypeOver(field, QString::fromLatin1(typed));
            if (!*typed) QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClick(field, byTab ? Qt::Key_Tab : Qt::Key_Return);
            EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Exclamation});
        };
    };
    const auto plan = [this](int item) {
        return [=, this] {
            QTest::mouseClick(e->Radio_CommonPhase, Qt::LeftButton, {}, QPoint(8, e->Radio_CommonPhase->height() / 2));
            PickPlan(item);
        };
    };
    struct Step {
        std::string name;
        std::function<void()> run;
        int greenPutBack = -1;  // the phase whose green the step puts back
    };
    std::vector<Step> steps = {
        {"count 3 by its field", count("3", false)},
        {"down by the up-down", arrows(false)},
        {"up by the up-down", arrows(true)},
        {"up again", arrows(true)},
        {"up into the second row", arrows(true)},
        {"count 4 by its field, left by Tab", count("4", true)},
        {"phase 2's green 121 refused by Enter", refuse(I::Green, 1, "121", false), 1},
        {"phase 3's green 4a refused by Tab", refuse(I::Green, 2, "4a", true), 2},
        {"phase 1's amber emptied, by Enter", refuse(I::Amber, 0, "", false)},
        {"phase 4's red x, by Tab", refuse(I::Red, 3, "x", true)},
    };
    for (int item = 0; item < kCommonPlanItems; ++item) {
        steps.push_back({"the common four-phase plan", plan(5)});
        steps.push_back({"then common plan " + std::to_string(item), plan(item)});
    }

    for (Edition edition : {Edition::Chinese, Edition::English}) {
        SetEdition(edition);
        SCOPED_TRACE(edition == Edition::English ? "tavrik" : "signal");
        QString why;
        const QByteArray bytes = AnalysisProjectBytes(saved, edition, &why);
        ASSERT_FALSE(bytes.isEmpty()) << why.toStdString();
        ASSERT_TRUE(WriteFileWhole(path, bytes));
        ASSERT_EQ(frame->OpenProjectFile(path, ProjectOpener::OpenCommand), 1);
        w = qobject_cast<TChiForm1*>(frame->ActiveChild());
        ASSERT_NE(w, nullptr);
        e = w->PhaseEditor;
        t = w->LaneTable;
        EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("105"));
        EXPECT_EQ(w->Project.Settings.CycleText, QStringLiteral("105"));

        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            recorder->beeps.clear();
            recorder->boxes.clear();
            step.run();
            const int n = e->LaidOutCount();
            EXPECT_EQ(e->edt_phaseN->text(), QString::number(n));
            int sum = 0;
            for (int p = 0; p < n; ++p)
                for (MarkedLineEdit* field : {e->edt_green[p], e->edt_amber[p], e->edt_red[p]}) sum += field->text().toInt();
            EXPECT_EQ(e->edt_cycle->text(), QString::number(sum));
            EXPECT_EQ(w->Project.Settings.CycleText, QString::number(sum));

            // A green put back leaves the lane groups as the same green typed does.
            if (step.greenPutBack >= 0) {
                const AnalysisProject putBack = w->Project;
                Commit(e->edt_green[step.greenPutBack], QStringLiteral("0"));
                for (int g = 0; g < kLaneGroups; ++g) {
                    EXPECT_EQ(w->Project.Groups[g].EffectiveGreen, putBack.Groups[g].EffectiveGreen) << "lane group " << g;
                    EXPECT_EQ(w->Project.Groups[g].LaneType, putBack.Groups[g].LaneType) << "lane group " << g;
                }
            }

            // Calculate computes with that cycle.
            AnalysisProject expected = w->Project;
            expected.Settings.CycleText = QString::number(sum);
            RunComputeCommand(expected, w->Tables);
            recorder->boxes.clear();
            QTest::mouseClick(w->btn_OK, Qt::LeftButton);
            ASSERT_TRUE(recorder->boxes.isEmpty()) << recorder->boxes[0].text.toStdString();
            EXPECT_FALSE(w->Project.ApproachDelay[4].isEmpty());
            EXPECT_EQ(w->Project.ApproachDelay[4], expected.ApproachDelay[4]);
            for (int g = 0; g < kLaneGroups; ++g)
                EXPECT_EQ(w->Project.Groups[g].LaneGroupDelay, expected.Groups[g].LaneGroupDelay) << "lane group " << g;
        }
    }
}

TEST_F(PhasePlanEditorTest, ClosingWithOneKeyTypedInAnIntervalAsksBeforeTheValueIsLost) {
    TypeOver(e->edt_green[0], QStringLiteral("7"));
    ASSERT_FALSE(w->ProjectModified);  // the first key finds the field unchanged
    recorder->answers = {MessageAnswer::Cancel};
    Close(w);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("WEXO ZADAZI"));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("7"));  // accepted on leaving
    EXPECT_TRUE(w->SignalDirty);
}

TEST_F(PhasePlanEditorTest, AnAcceptedGreenGivesThePhasesLaneGroupsTheirNewGreenOnly) {
    Pick(1);
    Press(8);  // north through in phase 2
    Commit(e->edt_green[1], QStringLiteral("40"));
    EXPECT_EQ(w->Project.Groups[LaneGroupIndex(2, 2)].EffectiveGreen, QStringLiteral("43.5"));
    EXPECT_EQ(t->lab_effgreen[LaneGroupIndex(2, 2)]->text(), QStringLiteral("43.5"));
    EXPECT_EQ(w->Project.Groups[LaneGroupIndex(0, 2)].EffectiveGreen, QStringLiteral("0"));
    // An amber changes the cycle and the report only.
    Commit(e->edt_amber[1], QStringLiteral("5"));
    EXPECT_EQ(w->Project.Groups[LaneGroupIndex(2, 2)].EffectiveGreen, QStringLiteral("43.5"));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("45"));
    // Fields of phases outside the count are disabled and do not count.
    EXPECT_FALSE(e->edt_green[2]->isEnabled());
    w->Project.Phases[2].Green = QStringLiteral("50");
    Commit(e->edt_red[1], QStringLiteral("1"));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("46"));
    // Passing through a field without typing in it does nothing (leaving
    // the field typed in last counts as its Enter once more).
    e->edt_amber[0]->setFocus();
    const int before = Reports();
    w->SignalDirty = false;
    e->edt_red[0]->setFocus();
    e->edt_green[0]->setFocus();
    EXPECT_EQ(Reports(), before);
    EXPECT_FALSE(w->SignalDirty);
}

// ---------------------------------------------------------------------------
// Plan choices, reset, signal lists, help keys

TEST_F(PhasePlanEditorTest, ChoosingARadioRunsItsHandlingAndCodeMayLeaveBothUnchosen) {
    e->Radio_CommonPhase->setChecked(true);  // code runs the handling too
    EXPECT_FALSE(e->Radio_UserPhase->isChecked());
    EXPECT_TRUE(w->Project.Settings.UseCommonPlan);
    EXPECT_FALSE(w->Project.Settings.UserPlanChosen);
    EXPECT_TRUE(e->cbo_phase->isEnabled());
    EXPECT_TRUE(e->Label3->isEnabled());
    for (QWidget* off : {static_cast<QWidget*>(e->edt_phaseN), static_cast<QWidget*>(e->UD_phaseN),
                         static_cast<QWidget*>(e->chk_scramble), static_cast<QWidget*>(e->Label12)})
        EXPECT_FALSE(off->isEnabled());
    EXPECT_EQ(DisabledButtons().size(), 12u);
    // The file keeps both choices: choosing one marks the project.
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("請按計算鍵重新分析"));

    // A click on the chosen radio changes nothing.
    w->ProjectModified = false;
    QTest::mouseClick(e->Radio_CommonPhase, Qt::LeftButton);
    EXPECT_TRUE(e->Radio_CommonPhase->isChecked());
    EXPECT_FALSE(w->ProjectModified);

    // A diagram click still enables the twelve buttons.
    Pick(0);
    EXPECT_TRUE(DisabledButtons().empty());

    QTest::mouseClick(e->Radio_UserPhase, Qt::LeftButton);
    EXPECT_FALSE(e->Radio_CommonPhase->isChecked());
    EXPECT_FALSE(e->cbo_phase->isEnabled());
    EXPECT_TRUE(e->edt_phaseN->isEnabled());

    e->Radio_UserPhase->setChecked(false);
    EXPECT_FALSE(e->Radio_UserPhase->isChecked());
    EXPECT_FALSE(e->Radio_CommonPhase->isChecked());
    EXPECT_FALSE(w->Project.Settings.UserPlanChosen);
    EXPECT_FALSE(w->Project.Settings.UseCommonPlan);
}

TEST_F(PhasePlanEditorTest, TheResetRebuildsTheEditorWithTwoPhases) {
    SetCount(5);
    Pick(0);
    Press(2);
    Commit(e->edt_green[0], QStringLiteral("30"));
    CanvasImage* old = e->Img_phase[0];
    w->ProjectModified = false;
    const int before = Reports();
    EXPECT_FALSE(e->btn_reset->isVisible());
    e->Button1->click();
    EXPECT_NE(e->Img_phase[0], old);
    EXPECT_EQ(e->edt_phaseN->text(), QStringLiteral("2"));
    EXPECT_EQ(e->LaidOutCount(), 2);
    EXPECT_EQ(w->gbox_signal->height(), 350);
    EXPECT_EQ(e->edt_green[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Project.Phases[0].Green, QStringLiteral("0"));
    for (const auto& row : w->Project.PhaseMovements)
        for (unsigned char m : row) EXPECT_EQ(m, 0);
    EXPECT_TRUE(w->PhaseSelected[0]);  // the selection stays
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(Reports(), before + 1);
    // The new controls work as the old ones did.
    Commit(e->edt_green[0], QStringLiteral("12"));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("12"));
}

TEST_F(PhasePlanEditorTest, TabNeverReachesTheResetButtons) {
    // The reset lies outside the group's visible area: walking the editor
    // by Tab and pressing Space on each stop must never wipe the plan.
    Pick(0);
    Press(2);
    e->btn_p1m[11]->setFocus();
    for (int i = 0; i < 12; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, e->Button1) << "after " << i << " Tabs";
        ASSERT_NE(focus, e->btn_reset) << "after " << i << " Tabs";
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(w->Project.PhaseMovements[0][1], 1);
}

TEST_F(PhasePlanEditorTest, SignalControlListsTakeNoTypedTextAndAskForANewComputation) {
    ASSERT_NE(w->cbo_signal1, nullptr);
    EXPECT_EQ(w->cbo_signal1->parentWidget(), w->gbox_pos);
    EXPECT_EQ(w->cbo_signal->parentWidget(), w->gbox_pos);
    EXPECT_FALSE(w->cbo_signal1->isEditable());
    EXPECT_FALSE(w->cbo_signal->isEditable());
    EXPECT_EQ(w->cbo_signal1->count(), 3);
    EXPECT_EQ(w->cbo_signal->itemText(1), QStringLiteral("連鎖交叉口"));
    // Typing picks an item at most; it never leaves the list without one.
    w->cbo_signal1->setFocus();
    QTest::keyClicks(w->cbo_signal1, QStringLiteral("xyz"));
    EXPECT_GE(w->cbo_signal1->currentIndex(), 0);
    // A choice by code changes the project only.
    w->ProjectModified = false;
    w->cbo_signal->setCurrentIndex(1);
    EXPECT_EQ(w->Project.Settings.Coordinated, 1);
    EXPECT_FALSE(w->ProjectModified);
    // The user's choice asks for a new computation.
    const int before = Reports();
    w->cbo_signal1->setFocus();
    QTest::keyClick(w->cbo_signal1, Qt::Key_Down);
    EXPECT_EQ(w->Project.Settings.SignalKind, 1);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(frame->StatusText(), QStringLiteral("請按計算鈕進行計算!"));
    EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("請按計算鍵重新分析"));
    EXPECT_EQ(Reports(), before);
    EXPECT_FALSE(w->SignalDirty);
    // Code that shows the project sets the lists.
    w->Project.Settings.SignalKind = 2;
    w->ShowProject();
    EXPECT_EQ(w->cbo_signal1->currentIndex(), 2);
}

TEST_F(PhasePlanEditorTest, HelpKeysOpenTheirTopics) {
    struct Case {
        QWidget* control;
        unsigned long topic;
    };
    const Case cases[] = {
        {e->edt_cycle, 10073},  {e->cbo_phase, 10074},  {e->edt_phaseN, 10074},  {e->chk_scramble, 10009},
        {e->edt_green[0], 10009}, {e->edt_amber[1], 10009}, {e->edt_red[0], 10009}, {w->cbo_signal1, 10009},
        {w->cbo_signal, 10009}, {w->DateTimePicker, 10009}, {w->cbo_pos, 10009},
        {t->chk_median[1], 10009}, {t->chk_sep[2], 10009}, {t->chk_motoarea[3], 10009},
        {t->chk_adjbus[5], 10009}, {t->chk_busstop[9], 10009}, {t->chk_curbpark[16], 10009},
        {t->chk_pedconf[27], 10009}, {t->cbo_arrival[8], 10009}, {t->edt_discharge[0], 10009},
        {t->edt_Fv[1], 10009}, {t->edt_Fg[2], 10009}, {t->edt_Fb[3], 10009}, {t->edt_Fs[7], 10009},
        {t->edt_Fz[14], 10009}, {t->edt_Fp[21], 10009},
    };
    e->cbo_phase->setEnabled(true);
    for (const Case& c : cases) c.control->setEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        help->calls.clear();
        c.control->setFocus();
        QTest::keyClick(c.control, Qt::Key_F2);
        EXPECT_TRUE(help->calls.isEmpty());
        QTest::keyClick(c.control, Qt::Key_F1, Qt::ShiftModifier);
        ASSERT_EQ(help->calls.size(), 1);
        EXPECT_EQ(help->calls[0].file, w->HelpFile + QStringLiteral(">Main"));
        EXPECT_EQ(help->calls[0].command, HelpCommand::HelpContext);
        EXPECT_EQ(help->calls[0].data, c.topic);
    }
}

TEST_F(PhasePlanEditorTest, ShowingTheProjectPutsThePlanFieldsIntoTheControlsWithoutRunningHandlers) {
    AnalysisProject& p = w->Project;
    p.Settings.PhaseCountText = QStringLiteral("3");
    p.Settings.CycleText = QStringLiteral("95");
    p.Settings.PedPhase = true;
    p.Settings.UseCommonPlan = true;
    p.Settings.UserPlanChosen = false;
    p.Settings.PhasePlan = 4;
    p.Phases[2] = {QStringLiteral("40"), QStringLiteral("3"), QStringLiteral("2")};
    w->ProjectModified = false;
    w->ShowProject();
    EXPECT_EQ(e->edt_phaseN->text(), QStringLiteral("3"));
    EXPECT_EQ(e->edt_cycle->text(), QStringLiteral("95"));
    EXPECT_EQ(e->edt_green[2]->text(), QStringLiteral("40"));
    EXPECT_TRUE(e->chk_scramble->isChecked());
    EXPECT_TRUE(e->Radio_CommonPhase->isChecked());
    EXPECT_FALSE(e->Radio_UserPhase->isChecked());
    EXPECT_EQ(e->cbo_phase->currentIndex(), 4);
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_FALSE(w->ProjectModified);
    EXPECT_EQ(p.Settings.PhaseCountText, QStringLiteral("3"));
    EXPECT_TRUE(p.Settings.PedPhase);
}

// ---------------------------------------------------------------------------
// Pictures of the editor and of the report's timing plan in each edition,
// with the real browser. Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*PhasePlanScreenshot*'
TEST(PhasePlanScreenshot, DISABLED_FivePhasesAFramedPhaseAndThePedestrianSymbol) {
    ScreenshotRun run;
    ASSERT_TRUE(run.Ready());
    for (Edition ed : {Edition::Chinese, Edition::English}) {
        SetEdition(ed);
        auto frame = std::make_unique<TMainForm>();
        TChiForm1* w = ScreenshotRun::NewWindow(*frame);
        ASSERT_NE(w, nullptr);
        PhasePlanEditor* e = w->PhaseEditor;
        QTest::qWait(500);
        for (int i = 0; i < 3; ++i) QTest::mouseClick(e->UD_phaseN->upButton(), Qt::LeftButton);
        const std::vector<std::vector<int>> plan = {{2, 3, 5, 6}, {1, 4}, {8, 9, 11, 12}, {7, 10}};
        const int greens[] = {35, 12, 30, 10, 15};
        for (int p = 0; p < 4; ++p) {
            QTest::mouseClick(e->Img_phase[p], Qt::LeftButton);
            for (int k : plan[p]) QTest::mouseClick(e->btn_p1m[k - 1], Qt::LeftButton);
        }
        for (int p = 0; p < 5; ++p) {
            for (auto [field, text] : {std::pair{e->edt_green[p], QString::number(greens[p])},
                                       std::pair{e->edt_amber[p], QStringLiteral("3")},
                                       std::pair{e->edt_red[p], QStringLiteral("2")}}) {
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, text);
                QTest::keyClick(field, Qt::Key_Return);
            }
        }
        QTest::mouseClick(e->chk_scramble, Qt::LeftButton);
        w->split_main->setSizes({700, 20});
        w->sbox_data->verticalScrollBar()->setValue(w->gbox_pos->y());
        QTest::qWait(500);
        const QString name = ScreenshotRun::EditionName(ed);
        EXPECT_TRUE(frame->grab().save(run.PathOf(name + QStringLiteral("-phases.png"))));
        // The report's timing plan with the diagrams, in a browser of its own.
        std::unique_ptr<Browser> page(CreateBrowser(nullptr));
        page->resize(1000, 1250);
        page->show();
        QSignalSpy loaded(page.get(), &Browser::NavigateComplete);
        page->Navigate(ReportAddress(w->ReportPath).toString());
        loaded.wait(15000);
        QTest::qWait(1500);
        EXPECT_TRUE(page->grab().save(run.PathOf(name + QStringLiteral("-timing-plan.png"))));
        page.reset();
        for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList())
            if (auto* child = qobject_cast<TChiForm1*>(sub->widget())) {
                child->ProjectModified = false;
                child->SignalDirty = false;
                child->edt_phaseN->SetModified(false);
            }
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
