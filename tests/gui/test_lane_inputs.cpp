// The typed lane-group and approach fields of the analysis window: what each
// family takes, what it answers and puts back, what an accepted value sets
// off, and that nothing else moves.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <functional>

#include "analysis/PhaseGreens.h"
#include "analysis/ProjectNumbers.h"
#include "app/Main.h"
#include "lane_window_support.h"

namespace {

constexpr int kApproach = 0;                            // eastbound
constexpr int kGroup = LaneGroupIndex(kApproach, 5);    // slow lanes, through and right: the waiting area's lane group

enum class Commit { Enter, Tab, GroupClick };

}  // namespace

class LaneInputsTest : public LaneWindowTest {
protected:
    // A window whose eastbound through-and-right lane group has a lane, a
    // width of 3.5, a grade of -6, a bus stop 10 m out, 200 conflicting
    // pedestrians, a waiting area 7.5 m deep and half occupied, turning
    // traffic and a cycle, so that every refusal has something to put back.
    TChiForm1* PreparedWindow() {
        TChiForm1* w = New();
        LaneGroupTable* t = w->LaneTable;
        w->Project.Settings.CycleText = QStringLiteral("90");
        w->Project.VolumeTable[kGroup] = {10, 100, 40, 0, 300, 120, 0, 20, 10, 0, 600, 0, 0, 0};
        SetLanes(w, kGroup, 1);
        Enter(t->edt_lanwid[kGroup], QStringLiteral("3.5"));
        Enter(t->edt_grade[kApproach], QStringLiteral("-6"));
        Enter(t->edt_icleng[kGroup], QStringLiteral("10"));
        Enter(t->edt_ped[kGroup], QStringLiteral("200"));
        Tick(t->chk_motoarea[kApproach]);
        Enter(t->edt_mleng[kApproach], QStringLiteral("7.5"));
        Enter(t->edt_mocc[kApproach], QStringLiteral("50"));
        EXPECT_TRUE(recorder->boxes.isEmpty());
        EXPECT_TRUE(recorder->beeps.isEmpty());
        for (int pos = 0; pos < kPositions; ++pos)
            EXPECT_EQ(t->edt_Fg[LaneGroupIndex(kApproach, pos)]->text(), QStringLiteral("1.09")) << pos;
        EXPECT_EQ(w->Project.Approaches[kApproach].MotoAreaWidth, QStringLiteral("3.5"));
        recorder->boxes.clear();
        recorder->beeps.clear();
        return w;
    }
    void CommitBy(TChiForm1* w, QWidget* field, Commit how) {
        switch (how) {
        case Commit::Enter: QTest::keyClick(field, Qt::Key_Return); break;
        case Commit::Tab: QTest::keyClick(field, Qt::Key_Tab); break;
        case Commit::GroupClick:
            // The empty top right corner of the approach's geometry group.
            QTest::mouseClick(w->LaneTable->gbox_geo[kApproach], Qt::LeftButton, {}, QPoint(560, 30));
            break;
        }
    }
};

// What the cells show of the geometry, to see that a refusal moves no rule.
static QList<bool> ViewState(TChiForm1* w) {
    LaneGroupTable* t = w->LaneTable;
    QList<bool> state;
    for (QWidget* cell : t->LaneGroupCells(kGroup, true)) state << cell->isEnabled();
    state << t->gbox_mstop[kApproach]->isVisible() << t->chk_moto_LTS[kApproach]->isEnabled()
          << t->chk_moto_through[kApproach]->isEnabled() << t->chk_moto_RTS[kApproach]->isEnabled();
    return state;
}

TEST_F(LaneInputsTest, EachFamilyGivesItsAnswerAndPutsItsValueBack) {
    struct Entry {
        LaneCell family;
        const char* typed;
        const char* shown;            // in the field (and the project) afterwards
        const char16_t* box;          // the warning; null for none
        bool refused;                 // refused: one beep (with the box or alone), the value put back
        QMap<QString, QString> set;   // other fields that must hold these texts afterwards
        QStringList mayMove;          // other fields an accepted value may change
        bool report;                  // the report is rewritten
    };
    const QString fg = QStringLiteral("Fg[%1]");
    QMap<QString, QString> fgReset, fgUphill;
    for (int pos = 0; pos < kPositions; ++pos) {
        fgReset[fg.arg(LaneGroupIndex(kApproach, pos))] = QStringLiteral("1.0");
        fgUphill[fg.arg(LaneGroupIndex(kApproach, pos))] = QStringLiteral("0.91");
    }
    const QMap<QString, QString> fpReset{{QStringLiteral("Fp[5]"), QStringLiteral("1.0")}};
    const QStringList results = {QStringLiteral("BaseDischarge[5]"), QStringLiteral("Fv[5]"), QStringLiteral("Fz[5]"),
                                 QStringLiteral("Fp[5]"), QStringLiteral("Capacity[5]"), QStringLiteral("VC[5]")};
    using L = LaneCell;
    const Entry entries[] = {
        // Lane count: at most one lane in this position.
        {L::Lanes, "", "0", u"輸入車道數", true, {}, {}, false},
        {L::Lanes, "a", "0", nullptr, true, {}, {}, false},
        {L::Lanes, "2", "0", u"請確認車道數範圍", true, {}, {}, false},
        {L::Lanes, "1", "1", nullptr, false, {{"MotoAreaWidth[0]", "3.5"}}, {"Fs[5]", "Fb[5]"}, true},
        {L::Lanes, "0", "0", nullptr, false, {{"MotoAreaWidth[0]", "0"}}, {"Fs[5]", "Fb[5]"}, true},
        // Lane width: the put-back puts the up-down to 200 and moves no waiting area.
        {L::LaneWidth, "", "2.0", u"輸入車道寬", true, {}, {}, false},
        {L::LaneWidth, "2..", "2.0", nullptr, true, {}, {}, false},
        {L::LaneWidth, ".", "2.0", nullptr, true, {}, {}, false},
        {L::LaneWidth, "1.5", "2.0", u"車道寬範圍:2.0 ～ 6.0", true, {}, {}, false},
        {L::LaneWidth, "6.1", "2.0", u"車道寬範圍:2.0 ～ 6.0", true, {}, {}, false},
        {L::LaneWidth, "2", "2", nullptr, false, {{"MotoAreaWidth[0]", "2"}}, {}, true},
        {L::LaneWidth, "6", "6", nullptr, false, {{"MotoAreaWidth[0]", "6"}}, {}, true},
        // Lane type: any digit; accepted, every lane group is computed again.
        {L::LaneType, "", "0", u"輸入車道類型", true, {}, {}, false},
        {L::LaneType, "x", "0", nullptr, true, {}, {}, false},
        {L::LaneType, "9", "9", nullptr, false, {}, results, true},
        // Grade: a refusal also puts Fg of the approach back to 1.0.
        {L::Grade, "", "0.0", u"輸入坡度", true, fgReset, {}, false},
        {L::Grade, "-6.5", "0.0", u"坡度範圍:-6.0 ～ 6.0(%)", true, fgReset, {}, false},
        {L::Grade, "7", "0.0", u"坡度範圍:-6.0 ～ 6.0(%)", true, fgReset, {}, false},
        {L::Grade, "1-", "0.0", nullptr, true, fgReset, {}, false},
        {L::Grade, "-", "0.0", nullptr, true, fgReset, {}, false},
        {L::Grade, "1..", "0.0", nullptr, true, fgReset, {}, false},
        {L::Grade, "6", "6", nullptr, false, fgUphill, {}, true},
        // Bus stop: Fb follows an accepted value whether or not the stop is ticked.
        {L::BusStopDistance, "", "40", u"輸入公車距路口長度", true, {}, {}, false},
        {L::BusStopDistance, "7.5", "40", nullptr, true, {}, {}, false},
        {L::BusStopDistance, "71", "40", u"公車站距路口長度範圍:0 ～ 70(m)", true, {}, {}, false},
        {L::BusStopDistance, "70", "70", nullptr, false, {}, {"Fb[5]"}, true},
        {L::BusStopDistance, "0", "0", nullptr, false, {}, {"Fb[5]"}, true},
        {L::BusFrequency, "", "0", nullptr, true, {}, {}, false},
        {L::BusFrequency, "81", "0", u"公車停靠率範圍:0~80(vph)", true, {}, {}, false},
        {L::BusFrequency, "80", "80", nullptr, false, {}, {"Fb[5]"}, false},
        {L::BusFrequency, "0", "0", nullptr, false, {}, {"Fb[5]"}, false},
        {L::ParkingRate, "", "0", nullptr, true, {}, {}, false},
        {L::ParkingRate, "6.", "0", nullptr, true, {}, {}, false},
        {L::ParkingRate, "61", "0", u"停車操作率範圍:0~60(vph)", true, {}, {}, false},
        {L::ParkingRate, "60", "60", nullptr, false, {}, {"Fs[5]"}, false},
        // Pedestrians and corner storage: a refusal puts Fp back to 1.0.
        {L::ConflictPeds, "", "0", nullptr, true, fpReset, {}, false},
        {L::ConflictPeds, "301", "0", u"行人衝突數範圍:0~300(p)", true, fpReset, {}, false},
        {L::ConflictPeds, "300", "300", nullptr, false, {}, {"Fp[5]"}, false},
        {L::CornerStorage, "", "0", nullptr, true, fpReset, {}, false},
        {L::CornerStorage, "11", "0", u"轉角可儲車輛數範圍:0~10(veh)", true, fpReset, {}, false},
        {L::CornerStorage, "10", "10", nullptr, false, {}, {"Fp[5]"}, false},
        // Waiting area.
        {L::MotoDepth, "", "5.0", u"輸入停等區縱深度", true, {}, {}, false},
        {L::MotoDepth, "5..", "5.0", nullptr, true, {}, {}, false},
        {L::MotoDepth, "4.9", "5.0", u"停等區縱深度範圍:5.0 ～ 10.0(m)", true, {}, {}, false},
        {L::MotoDepth, "10.5", "5.0", u"停等區縱深度範圍:5.0 ～ 10.0(m)", true, {}, {}, false},
        {L::MotoDepth, "10", "10", nullptr, false, {}, {}, true},
        {L::MotoDepth, "5", "5", nullptr, false, {}, {}, true},
        {L::MotoOccupancy, "", "10", u"輸入停等區佔用比例", true, {}, {}, false},
        {L::MotoOccupancy, "1.5", "10", nullptr, true, {}, {}, false},
        {L::MotoOccupancy, "9", "10", u"停等區佔用比例範圍:10~70(%)", true, {}, {}, false},
        {L::MotoOccupancy, "71", "10", u"停等區佔用比例範圍:10~70(%)", true, {}, {}, false},
        {L::MotoOccupancy, "70", "70", nullptr, false, {}, {}, false},
        {L::MotoOccupancy, "10", "10", nullptr, false, {}, {}, false},
    };
    int n = 0;
    for (const Entry& e : entries) {
        const bool approachField = e.family == L::Grade || e.family == L::MotoDepth || e.family == L::MotoOccupancy;
        const int index = approachField ? kApproach : kGroup;
        const Commit how = static_cast<Commit>(n % 3);
        const std::string name = QStringLiteral("%1 \"%2\" by %3")
                                     .arg(int(e.family)).arg(QString::fromUtf8(e.typed)).arg(int(how)).toStdString();
        ++n;
        TChiForm1* w = PreparedWindow();
        auto* field = qobject_cast<QLineEdit*>(w->LaneTable->CellAt(e.family, index));
        ASSERT_NE(field, nullptr) << name;
        ASSERT_TRUE(field->isEnabled()) << name;
        const QString fieldKey = QStringLiteral("%1[%2]")
                                     .arg(QString::fromLatin1(LaneGroupFieldOf(e.family)
                                                                  ? LaneGroupFieldOf(e.family)->Info.Key
                                                                  : ApproachFieldOf(e.family)->Info.Key))
                                     .arg(index);
        const auto before = FieldTexts(w->Project);
        const QList<bool> view = ViewState(w);
        const int reports = Reports(w);
        const int udWidth = w->LaneTable->UD_lanwid[kGroup]->position();

        TypeOver(field, QString::fromUtf8(e.typed));
        CommitBy(w, field, how);

        EXPECT_EQ(field->text(), QString::fromUtf8(e.shown)) << name;
        const auto after = FieldTexts(w->Project);
        EXPECT_EQ(after.value(fieldKey), field->text()) << name;
        if (e.box) {
            ASSERT_EQ(recorder->boxes.size(), 1) << name;
            EXPECT_EQ(recorder->boxes[0].text, QString::fromUtf16(e.box)) << name;
            EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("警告訊息視窗")) << name;
        } else {
            EXPECT_TRUE(recorder->boxes.isEmpty()) << name;
        }
        EXPECT_EQ(recorder->beeps, e.refused ? QList<BeepKind>{BeepKind::Exclamation} : QList<BeepKind>{}) << name;
        // A refused text is replaced: the field's mark is gone. An accepted
        // one keeps it.
        EXPECT_EQ(field->isModified(), !e.refused) << name;
        for (auto it = e.set.constBegin(); it != e.set.constEnd(); ++it)
            EXPECT_EQ(after.value(it.key()), it.value()) << name << " " << it.key().toStdString();
        for (const QString& key : ChangedKeys(before, after))
            EXPECT_TRUE(key == fieldKey || e.set.contains(key) || e.mayMove.contains(key))
                << name << ": " << key.toStdString() << " moved";
        EXPECT_EQ(Reports(w) - reports, e.report ? 1 : 0) << name;
        if (e.refused) {
            EXPECT_EQ(ViewState(w), view) << name;
            EXPECT_EQ(w->LaneTable->UD_lanwid[kGroup]->position(), e.family == L::LaneWidth ? 200 : udWidth) << name;
        }
        EXPECT_TRUE(w->ProjectModified) << name;
        Discard(w);
    }
}

TEST_F(LaneInputsTest, TheMostLanesFollowThePositionAndTheSeparation) {
    struct Case {
        bool separated;
        int position;
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        {true, 2, "7", false}, {true, 2, "6", true},  {true, 4, "6", true},  {false, 4, "6", false},
        {false, 4, "1", true}, {true, 5, "3", false}, {false, 5, "3", true}, {true, 6, "3", true},
    };
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    for (const Case& c : cases) {
        const int a = c.separated ? 0 : 1;
        if (!c.separated && t->chk_sep[a]->isChecked()) {
            ShowApproach(w, a);
            Tick(t->chk_sep[a]);
        }
        recorder->boxes.clear();
        const int g = LaneGroupIndex(a, c.position);
        SetLanes(w, g, QString::fromUtf8(c.typed).toInt());
        EXPECT_EQ(t->edt_lanes[g]->text(), c.accepted ? QString::fromUtf8(c.typed) : QStringLiteral("0"))
            << c.position << c.typed;
        EXPECT_EQ(recorder->boxes.size(), c.accepted ? 0 : 1) << c.position << c.typed;
        if (!c.accepted) EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("請確認車道數範圍"));
    }
}

TEST_F(LaneInputsTest, SwitchingTheSeparationLaysTheApproachOutAgain) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    const int a = 2;  // northbound
    auto g = [a](int pos) { return LaneGroupIndex(a, pos); };
    for (int pos : {1, 2, 4, 5, 6}) SetLanes(w, g(pos), 1);
    Enter(t->edt_lanwid[g(6)], QStringLiteral("3.5"));
    w->Project.VolumeTable[g(5)][VolCarThrough] = 400;
    // Slow through lanes: without separation the shared through-and-right lane group.
    EXPECT_FALSE(t->chk_moto_LTS[a]->isEnabled());
    Leave(w);  // the last field is left: its value counts once more
    const int reports = Reports(w);
    w->ProjectModified = false;

    Tick(t->chk_sep[a]);  // off
    EXPECT_FALSE(w->Project.Approaches[a].Separated);
    for (int pos : {4, 5, 6}) {
        EXPECT_EQ(t->edt_lanes[g(pos)]->text(), QStringLiteral("0")) << pos;
        EXPECT_EQ(w->Project.Groups[g(pos)].Lanes, QStringLiteral("0")) << pos;
        EXPECT_EQ(t->UD_lanes[g(pos)]->position(), 0) << pos;
    }
    // Cleared lane groups keep their enabled inputs and their volumes.
    EXPECT_TRUE(t->edt_lanwid[g(5)]->isEnabled());
    EXPECT_EQ(w->Project.VolumeTable[g(5)][VolCarThrough], 400);
    // The seventh column and the separated pictures go; the other picture shows.
    for (QWidget* cell : t->LaneGroupCells(g(6), true)) EXPECT_TRUE(cell->isHidden());
    for (QWidget* picture : std::initializer_list<QWidget*>{t->Img_sep[a], t->lab_sep[2 * a], t->lab_sep[2 * a + 1],
                                                            t->Img_sepa[a], t->lab_sepa[2 * a], t->lab_sepa[2 * a + 1]})
        EXPECT_TRUE(picture->isHidden()) << picture->objectName().toStdString();
    EXPECT_FALSE(t->Img_nosep[a]->isHidden());
    EXPECT_FALSE(t->Img_nosepa[a]->isHidden());
    EXPECT_EQ(t->lab_sep[2 * a]->objectName(), QStringLiteral("lab_sep5"));
    EXPECT_EQ(t->edt_lanes[g(4)]->toolTip(), QStringLiteral("車道數範圍:0~1"));
    EXPECT_EQ(t->UD_lanes[g(4)]->maximum(), 1);
    EXPECT_EQ(t->edt_lanes[g(5)]->toolTip(), QStringLiteral("車道數範圍:0~3"));
    EXPECT_EQ(t->UD_lanes[g(5)]->maximum(), 3);
    // Reclassified: the exclusive right lane group of six positions.
    EXPECT_EQ(w->Project.Groups[g(5)].LaneType, QStringLiteral("6"));
    EXPECT_EQ(t->edt_lanetype[g(5)]->text(), QStringLiteral("6"));
    // Bans offered for the lane groups that kept their lanes; through and
    // right only once position 4 has a lane again.
    EXPECT_TRUE(t->chk_moto_LTS[a]->isEnabled());
    EXPECT_TRUE(t->chk_moto_through[a]->isEnabled());
    EXPECT_FALSE(t->chk_moto_RTS[a]->isEnabled());
    // The switch rewrites the report, and the click once more.
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(Reports(w) - reports, 2);
    EXPECT_FALSE(w->GeometryDirty);
    SetLanes(w, g(4), 1);
    EXPECT_TRUE(t->chk_moto_RTS[a]->isEnabled());

    Tick(t->chk_moto_through[a]);
    Tick(t->chk_sep[a]);  // on again
    EXPECT_TRUE(w->Project.Approaches[a].Separated);
    for (QWidget* cell : t->LaneGroupCells(g(6), true)) EXPECT_FALSE(cell->isHidden());
    EXPECT_EQ(t->edt_lanes[g(6)]->text(), QStringLiteral("0"));
    EXPECT_EQ(t->edt_lanwid[g(6)]->text(), QStringLiteral("3.5"));  // its other values as they were
    EXPECT_FALSE(t->Img_sep[a]->isHidden());
    EXPECT_TRUE(t->Img_nosep[a]->isHidden());
    EXPECT_EQ(t->UD_lanes[g(4)]->maximum(), 6);
    EXPECT_EQ(t->edt_lanes[g(5)]->toolTip(), QStringLiteral("車道數範圍:0~1"));
    // With separation the bans are not offered; they keep their ticks.
    for (QCheckBox* box : {t->chk_moto_LTS[a], t->chk_moto_through[a], t->chk_moto_RTS[a]}) EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(t->chk_moto_through[a]->isChecked());
    EXPECT_TRUE(w->Project.Approaches[a].MotoBanThrough.Prohibited);
    EXPECT_FALSE(w->Project.Approaches[a].MotoBanThrough.Enabled);
}

TEST_F(LaneInputsTest, TheWaitingAreaFollowsItsLaneGroup) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    const int a = 1;  // westbound, separated
    SetLanes(w, LaneGroupIndex(a, 4), 2);
    EXPECT_TRUE(t->gbox_mstop[a]->isHidden());  // slow through lanes hold no waiting area
    SetLanes(w, LaneGroupIndex(a, 5), 1);
    EXPECT_FALSE(t->gbox_mstop[a]->isHidden());
    EXPECT_TRUE(t->gbox_mstop[0]->isHidden());

    // The width: lanes times the lane width, from the lane-width up-down too.
    const int g = LaneGroupIndex(a, 5);
    Tick(t->chk_motoarea[a]);
    for (QLineEdit* f : {t->edt_mwid[a], t->edt_mleng[a], t->edt_mocc[a]}) EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(t->edt_mwid[a]->text(), QStringLiteral("2"));
    Enter(t->edt_lanwid[g], QStringLiteral("3.2"));
    EXPECT_EQ(t->UD_lanwid[g]->position(), 320);
    EXPECT_EQ(t->edt_mwid[a]->text(), QStringLiteral("3.2"));
    const int reports = Reports(w);
    for (int i = 0; i < 5; ++i) QTest::mouseClick(t->UD_lanwid[g]->upButton(), Qt::LeftButton);
    EXPECT_EQ(t->edt_lanwid[g]->text(), QStringLiteral("3.25"));
    EXPECT_EQ(w->Project.Groups[g].LaneWidth, QStringLiteral("3.25"));
    EXPECT_EQ(t->edt_mwid[a]->text(), QStringLiteral("3.25"));
    EXPECT_EQ(w->Project.Approaches[a].MotoAreaWidth, QStringLiteral("3.25"));
    EXPECT_EQ(Reports(w) - reports, 5);
    EXPECT_TRUE(w->GeometryDirty);

    // The width is not typed: the field takes no text, and F1 still answers.
    t->edt_mwid[a]->setFocus();
    QTest::keyClicks(t->edt_mwid[a], QStringLiteral("9"));
    EXPECT_EQ(w->Project.Approaches[a].MotoAreaWidth, QStringLiteral("3.25"));
    QTest::keyClick(t->edt_mwid[a], Qt::Key_F1);
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].data, 10009u);

    // Clearing the box still writes the width, closes the fields and resets the occupancy.
    Enter(t->edt_mocc[a], QStringLiteral("40"));
    Enter(t->edt_mleng[a], QStringLiteral("8"));
    Enter(t->edt_lanes[g], QStringLiteral("0"));
    EXPECT_EQ(t->edt_mwid[a]->text(), QStringLiteral("0"));  // the width rule after a lane count
    EXPECT_TRUE(t->gbox_mstop[a]->isHidden());
    Enter(t->edt_lanes[g], QStringLiteral("1"));
    Tick(t->chk_motoarea[a]);
    EXPECT_EQ(t->edt_mwid[a]->text(), QStringLiteral("3.25"));
    EXPECT_EQ(t->edt_mocc[a]->text(), QStringLiteral("10"));
    EXPECT_EQ(w->Project.Approaches[a].MotoAreaOccupancy, QStringLiteral("10"));
    EXPECT_EQ(t->edt_mleng[a]->text(), QStringLiteral("8"));
    for (QLineEdit* f : {t->edt_mwid[a], t->edt_mleng[a], t->edt_mocc[a]}) EXPECT_FALSE(f->isEnabled());

    // Without separation the waiting area belongs to position 4.
    Tick(t->chk_sep[a]);
    EXPECT_FALSE(t->gbox_mstop[a]->isHidden());  // shown until the next lane count
    SetLanes(w, LaneGroupIndex(a, 2), 1);
    EXPECT_TRUE(t->gbox_mstop[a]->isHidden());
    SetLanes(w, LaneGroupIndex(a, 4), 1);
    EXPECT_FALSE(t->gbox_mstop[a]->isHidden());
}

TEST_F(LaneInputsTest, TheLaneCountUpDownSetsTheRulesButNeitherMarksNorRewrites) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    const int a = 3;  // southbound, without separation
    ShowApproach(w, a);
    Tick(t->chk_sep[a]);
    SetLanes(w, LaneGroupIndex(a, 1), 1);
    const int g = LaneGroupIndex(a, 2);
    w->ProjectModified = false;
    w->GeometryDirty = false;
    const int reports = Reports(w);

    QTest::mouseClick(t->UD_lanes[g]->upButton(), Qt::LeftButton);
    EXPECT_EQ(t->edt_lanes[g]->text(), QStringLiteral("1"));
    EXPECT_TRUE(t->edt_lanwid[g]->isEnabled());
    EXPECT_TRUE(t->lab_lglos[g]->isEnabled());
    EXPECT_TRUE(t->chk_moto_through[a]->isEnabled());

    QTest::mouseClick(t->UD_lanes[g]->downButton(), Qt::LeftButton);
    EXPECT_EQ(t->edt_lanes[g]->text(), QStringLiteral("0"));
    for (QWidget* cell : t->LaneGroupCells(g, false)) EXPECT_FALSE(cell->isEnabled());
    // The approach's bans went off and the one whose lane group has lanes came back.
    EXPECT_TRUE(t->chk_moto_LTS[a]->isEnabled());
    EXPECT_FALSE(t->chk_moto_through[a]->isEnabled());
    EXPECT_FALSE(t->chk_moto_RTS[a]->isEnabled());
    EXPECT_TRUE(t->edt_lanes[g]->isEnabled());
    EXPECT_FALSE(w->ProjectModified);
    EXPECT_EQ(Reports(w), reports);
    EXPECT_TRUE(w->GeometryDirty);
}

TEST_F(LaneInputsTest, BoxesListsAndTabs) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    const int a = 0;
    ShowApproach(w, a);
    Tick(t->chk_sep[a]);
    SetLanes(w, LaneGroupIndex(a, 2), 2);
    Leave(w);
    w->ProjectModified = false;
    w->GeometryDirty = false;
    int reports = Reports(w);

    // A ban reclassifies the approach and leaves the report.
    EXPECT_EQ(w->Project.Groups[LaneGroupIndex(a, 2)].LaneType, QStringLiteral("6"));
    Tick(t->chk_moto_through[a]);
    EXPECT_EQ(t->edt_lanetype[LaneGroupIndex(a, 2)]->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_TRUE(w->GeometryDirty);
    EXPECT_EQ(Reports(w), reports);

    // The median marks and rewrites.
    w->ProjectModified = false;
    Tick(t->chk_median[a]);
    EXPECT_TRUE(w->Project.Approaches[a].HasMedian);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(Reports(w), ++reports);

    // The city: a user's choice marks, rewrites and sets the signal flag; one by code does not.
    EXPECT_EQ(w->cbo_pos->count(), 8);
    EXPECT_EQ(w->cbo_pos->itemText(7), QStringLiteral("其他地區"));
    EXPECT_FALSE(w->cbo_pos->isEditable());
    w->ProjectModified = false;
    w->cbo_pos->setCurrentIndex(3);
    EXPECT_EQ(w->Project.Settings.CityIndex, 3);
    EXPECT_FALSE(w->ProjectModified);
    EXPECT_FALSE(w->SignalDirty);
    w->cbo_pos->setFocus();
    QTest::keyClick(w->cbo_pos, Qt::Key_Down);
    EXPECT_EQ(w->Project.Settings.CityIndex, 4);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_TRUE(w->SignalDirty);
    EXPECT_EQ(Reports(w), ++reports);
    QTest::keyClick(w->cbo_pos, Qt::Key_F1);
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].data, 10009u);

    // The two pages show the same approach.
    t->page_geo->setCurrentIndex(2);
    EXPECT_EQ(t->page_groupres->currentIndex(), 2);
    t->page_groupres->setCurrentIndex(3);
    EXPECT_EQ(t->page_geo->currentIndex(), 3);
}

TEST_F(LaneInputsTest, EnglishCityNamesAreTheReportsOwn) {
    SetEdition(Edition::English);
    TChiForm1* w = New();
    EXPECT_EQ(w->cbo_pos->itemText(0), QStringLiteral("Taipei"));
    EXPECT_EQ(w->cbo_pos->itemText(2), QStringLiteral("Chungli"));
    EXPECT_EQ(w->cbo_pos->itemText(7), QStringLiteral("Others"));
}

TEST_F(LaneInputsTest, LaneGroupBoxesSwitchTheirFieldsAndFactors) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    const int g = LaneGroupIndex(0, 3);  // fast lanes, through and right
    w->Project.Settings.CycleText = QStringLiteral("90");
    SetLanes(w, g, 1);
    // Before any count: no turning share, the factor without pedestrians, no message.
    Tick(t->chk_pedconf[g]);
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_EQ(t->edt_Fp[g]->text(), QStringLiteral("1.0"));
    Enter(t->edt_ped[g], QStringLiteral("250"));
    EXPECT_EQ(t->edt_Fp[g]->text(), QStringLiteral("1.0"));
    EXPECT_TRUE(recorder->boxes.isEmpty());

    w->Project.VolumeTable[g] = {0, 200, 150, 0, 500, 300, 0, 30, 20, 0, 1200, 0, 0, 0};
    Enter(t->edt_ped[g], QStringLiteral("250"));
    const QString fp = t->edt_Fp[g]->text();
    EXPECT_NE(fp, QStringLiteral("1.0"));
    EXPECT_EQ(w->Project.Groups[g].Fp, fp);

    struct Case {
        QCheckBox* box;
        QList<QLineEdit*> fields;
        QLineEdit* factor;
    };
    const Case cases[] = {
        {t->chk_busstop[g], {t->edt_icleng[g], t->edt_tiaou[g]}, t->edt_Fb[g]},
        {t->chk_curbpark[g], {t->edt_park[g]}, t->edt_Fs[g]},
        {t->chk_pedconf[g], {t->edt_ped[g], t->edt_corner[g]}, t->edt_Fp[g]},
    };
    for (const Case& c : cases) {
        if (!c.box->isChecked()) Tick(c.box);
        for (QLineEdit* f : c.fields) Enter(f, f == t->edt_icleng[g] ? QStringLiteral("20") : QStringLiteral("5"));
        if (c.factor != t->edt_Fp[g]) EXPECT_NE(c.factor->text(), QStringLiteral("1.0")) << c.box->objectName().toStdString();
        const int reports = Reports(w);
        w->GeometryDirty = false;
        Tick(c.box);  // cleared
        for (QLineEdit* f : c.fields) EXPECT_FALSE(f->isEnabled());
        EXPECT_EQ(c.factor->text(), QStringLiteral("1.0"));
        EXPECT_TRUE(w->GeometryDirty);
        EXPECT_EQ(Reports(w) - reports, 1);
    }
    // Cleared: the counts back to 0, the bus-stop distance kept.
    EXPECT_EQ(t->edt_tiaou[g]->text(), QStringLiteral("0"));
    EXPECT_EQ(t->edt_icleng[g]->text(), QStringLiteral("20"));
    EXPECT_EQ(t->edt_park[g]->text(), QStringLiteral("0"));
    EXPECT_EQ(t->edt_ped[g]->text(), QStringLiteral("0"));
    EXPECT_EQ(t->edt_corner[g]->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Project.Groups[g].ConflictPeds, QStringLiteral("0"));
    // The report shows the factor it was rewritten with.
    EXPECT_TRUE(QFile::exists(w->ReportPath));
}

TEST_F(LaneInputsTest, OnlyAFieldHoldingAChangeIsCheckedAndAnAcceptedOneStaysMarked) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    const int g = LaneGroupIndex(0, 2);
    // Passing through a field, or Enter in it, checks nothing; F1 asks for help.
    t->edt_lanes[g]->setFocus();
    QTest::keyClick(t->edt_lanes[g], Qt::Key_Return);
    QTest::keyClick(t->edt_lanes[g], Qt::Key_F1);
    Leave(w);
    EXPECT_FALSE(w->ProjectModified);
    EXPECT_EQ(Reports(w), 1);  // the first page only
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].data, 10009u);
    EXPECT_TRUE(help->calls[0].file.endsWith(QStringLiteral("PELIX2001HELP.chm>Main")));

    // An accepted value keeps its mark: every later key marks the project
    // and every Enter runs its effects again.
    Enter(t->edt_lanes[g], QStringLiteral("2"));
    EXPECT_TRUE(t->edt_lanes[g]->isModified());
    EXPECT_EQ(Reports(w), 2);
    w->ProjectModified = false;
    QTest::keyClick(t->edt_lanes[g], Qt::Key_Left);
    EXPECT_TRUE(w->ProjectModified);
    QTest::keyClick(t->edt_lanes[g], Qt::Key_Return);
    EXPECT_EQ(Reports(w), 3);
    // F1 in a field holding a change answers too (it is no Enter).
    QTest::keyClick(t->edt_lanes[g], Qt::Key_F1);
    EXPECT_EQ(help->calls.size(), 2);
    // Leaving it counts as Enter.
    Leave(w);
    EXPECT_EQ(Reports(w), 4);
    // A value the window writes clears the mark: the up-down writes the count.
    QTest::mouseClick(t->UD_lanes[g]->upButton(), Qt::LeftButton);
    EXPECT_FALSE(t->edt_lanes[g]->isModified());
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

namespace {

// A message box that takes the focus away from the field being checked,
// as a real box does on some desktops.
class FocusTakingMessages : public RecordingMessageService {
public:
    QWidget* takeFocusTo = nullptr;
    MessageAnswer show(const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons) override {
        if (takeFocusTo) takeFocusTo->setFocus(Qt::OtherFocusReason);
        return RecordingMessageService::show(text, caption, icon, buttons);
    }
};

}  // namespace

TEST_F(LaneInputsTest, AMessageBoxOfACheckDoesNotCheckItsFieldAgain) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    auto messages = std::make_unique<FocusTakingMessages>();
    FocusTakingMessages* box = messages.get();
    box->takeFocusTo = t->edt_grade[0];
    std::unique_ptr<MessageService> previous = InstallMessageService(std::move(messages));
    Enter(t->edt_lanes[LaneGroupIndex(0, 2)], QStringLiteral("7"));
    EXPECT_EQ(box->boxes.size(), 1);
    EXPECT_EQ(t->edt_lanes[LaneGroupIndex(0, 2)]->text(), QStringLiteral("0"));
    InstallMessageService(std::move(previous));
}

TEST_F(LaneInputsTest, AClickIntoAFieldSetsTheClipboardCommands) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    QApplication::clipboard()->setText(QStringLiteral("3"));
    QLineEdit* field = t->edt_grade[1];
    ShowApproach(w, 1);
    Enter(field, QStringLiteral("-2.5"));
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, 10));
    EXPECT_TRUE(frame->EditPasteItem->isEnabled());
    EXPECT_TRUE(frame->sbtn_paste->isEnabled());
    EXPECT_FALSE(frame->EditCutItem->isEnabled());
    EXPECT_FALSE(frame->sbtn_copy->isEnabled());
    QTest::mouseClick(field, Qt::LeftButton, Qt::ShiftModifier, QPoint(field->width() - 3, 10));
    ASSERT_TRUE(field->hasSelectedText());
    EXPECT_TRUE(frame->EditCutItem->isEnabled());
    EXPECT_TRUE(frame->EditCopyItem->isEnabled());
    EXPECT_TRUE(frame->sbtn_cut->isEnabled());
    QApplication::clipboard()->clear();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, 10));
    EXPECT_FALSE(frame->EditPasteItem->isEnabled());
    EXPECT_FALSE(frame->EditCopyItem->isEnabled());
}

TEST_F(LaneInputsTest, AClickOnAResultGroupCommitsTheEditedField) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    ShowApproach(w, 2);
    TypeOver(t->edt_lanes[LaneGroupIndex(2, 2)], QStringLiteral("7"));
    QTest::mouseClick(t->gbox_factor[2], Qt::LeftButton, {}, QPoint(540, 20));
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("請確認車道數範圍"));
    EXPECT_TRUE(w->sbox_data->hasFocus());
}

namespace {

bool Undefined(const QString& text) {
    return text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

}  // namespace

TEST_F(LaneInputsTest, ALaneTypeBesideALaneGroupWithoutVolumeStopsAsTheComputeButtonDoes) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    AnalysisProject& p = w->Project;
    // Eastbound and westbound through in phase 1, the cross street in phase 2.
    p.Settings.PhaseCountText = QStringLiteral("2");
    p.Settings.CycleText = QStringLiteral("70");
    p.Phases[0] = {QStringLiteral("30"), QStringLiteral("3"), QStringLiteral("2")};
    p.Phases[1] = {QStringLiteral("28"), QStringLiteral("4"), QStringLiteral("3")};
    for (int m = 0; m < 6; ++m) p.PhaseMovements[0][m] = m % 3 != TurnLeft;
    for (int m = 6; m < 12; ++m) p.PhaseMovements[1][m] = m % 3 != TurnLeft;
    const int east = LaneGroupIndex(0, 2), west = LaneGroupIndex(1, 2);
    SetLanes(w, east, 2);
    SetLanes(w, west, 1);
    p.VolumeTable[east][VolCarThrough] = 900;
    p.VolumeTable[east][VolTotal] = 900;
    ProjectNumbers numbers(p);
    for (int phase = 0; phase < 2; ++phase) AssignPhaseGreens(p, phase, numbers);
    w->ShowProject();
    ASSERT_EQ(p.Groups[west].LaneType, QStringLiteral("1"));
    Leave(w);
    const int reports = Reports(w);
    recorder->boxes.clear();

    ShowApproach(w, 0);
    Enter(t->edt_lanetype[east], QStringLiteral("1"));
    // The computation stopped at the westbound lane group: its error shows,
    // the eastbound results written before it stay and show, no new report.
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(recorder->boxes[0].text.isEmpty());
    EXPECT_EQ(Reports(w), reports);
    EXPECT_NE(p.Groups[east].Capacity, QStringLiteral("0"));
    EXPECT_EQ(t->lab_lgcap[east]->text(), p.Groups[east].Capacity);
    EXPECT_EQ(t->lab_lgvc[east]->text(), p.Groups[east].VC);
    EXPECT_EQ(t->edt_lanetype[east]->text(), QStringLiteral("1"));
    EXPECT_EQ(p.Groups[west].Capacity, QStringLiteral("0"));
    for (int g = 0; g < kLaneGroups; ++g)
        for (const FieldRow<LaneGroup>& row : LaneGroupFieldRows())
            if (row.Text) EXPECT_FALSE(Undefined(row.Text(p.Groups[g]))) << g << row.Info.Key;
}

TEST_F(LaneInputsTest, ShowingAProjectRunsNoHandlerAndShowsItsGeometry) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    AnalysisProject& p = w->Project;
    // A project put together by code, as a file fills it.
    p.Approaches[2].Separated = false;
    p.Approaches[2].HasMotoArea = true;
    p.Approaches[2].MotoAreaWidth = QStringLiteral("3.2");
    p.Groups[LaneGroupIndex(2, 4)].Lanes = QStringLiteral("1");
    p.Groups[LaneGroupIndex(2, 4)].LaneWidth = QStringLiteral("3.2");
    p.Groups[LaneGroupIndex(2, 4)].HasBusStop = true;
    p.Groups[LaneGroupIndex(2, 4)].Fb = QStringLiteral("0.9");
    p.Approaches[2].MotoBanThroughRight = {true, true};
    const int reports = Reports(w);
    w->ShowProject();
    EXPECT_EQ(p.Groups[LaneGroupIndex(2, 4)].Lanes, QStringLiteral("1"));  // not cleared by a separation switch
    EXPECT_EQ(p.Groups[LaneGroupIndex(2, 4)].Fb, QStringLiteral("0.9"));   // not recomputed by a box
    EXPECT_FALSE(w->ProjectModified);
    EXPECT_FALSE(w->GeometryDirty);
    EXPECT_EQ(Reports(w), reports);
    EXPECT_FALSE(t->chk_sep[2]->isChecked());
    for (QWidget* cell : t->LaneGroupCells(LaneGroupIndex(2, 6), true)) EXPECT_TRUE(cell->isHidden());
    EXPECT_FALSE(t->Img_nosep[2]->isHidden());
    EXPECT_EQ(t->UD_lanes[LaneGroupIndex(2, 4)]->maximum(), 1);
    EXPECT_TRUE(t->edt_lanwid[LaneGroupIndex(2, 4)]->isEnabled());
    EXPECT_EQ(t->UD_lanwid[LaneGroupIndex(2, 4)]->position(), 320);
    EXPECT_FALSE(t->edt_lanwid[LaneGroupIndex(2, 2)]->isEnabled());
    EXPECT_FALSE(t->gbox_mstop[2]->isHidden());
    EXPECT_TRUE(t->edt_mleng[2]->isEnabled());
    EXPECT_EQ(t->edt_mwid[2]->text(), QStringLiteral("3.2"));
    EXPECT_TRUE(t->chk_moto_RTS[2]->isEnabled());
    EXPECT_TRUE(t->chk_moto_RTS[2]->isChecked());
}

TEST_F(LaneInputsTest, AnAcceptedWidthSetsItsUpDownToTheExactHundredths) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    const int g = LaneGroupIndex(3, 2);
    SetLanes(w, g, 1);
    // Widths whose hundredths a binary product rounds up one too far.
    struct Case {
        const char* typed;
        int position;
    };
    const Case cases[] = {{"2.2", 220}, {"2.3", 230}, {"4.1", 410}, {"5.7", 570}, {"3", 300}};
    for (const Case& c : cases) {
        Enter(t->edt_lanwid[g], QString::fromLatin1(c.typed));
        EXPECT_EQ(t->UD_lanwid[g]->position(), c.position) << c.typed;
    }
    // Four characters reach the field only from a paste past its limit or a file.
    t->edt_lanwid[g]->setText(QStringLiteral("2.18"));
    t->edt_lanwid[g]->setModified(true);
    QTest::keyClick(t->edt_lanwid[g], Qt::Key_Return);
    EXPECT_EQ(t->UD_lanwid[g]->position(), 218);
    // The up-down goes on from there.
    QTest::mouseClick(t->UD_lanwid[g]->upButton(), Qt::LeftButton);
    EXPECT_EQ(t->edt_lanwid[g]->text(), QStringLiteral("2.19"));
}
