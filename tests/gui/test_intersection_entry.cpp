// A whole intersection entered as a new user enters it: lanes, widths, a
// grade, a bus stop and a waiting area typed and clicked into the four
// approaches, the volumes and peak-hour factors of every lane group with
// lanes through its volume dialog, then Calculate.
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <map>

#include "platform/ui/UpDown.h"
#include "lane_window_support.h"

namespace {

void Fill(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Lefts of both directions of an axis first, then their through and right
// movements; east-west before north-south.
void SetFourPhasePlan(AnalysisProject& p) {
    p.Settings.PhaseCountText = QStringLiteral("4");
    const char* greens[] = {"15", "30", "12", "25"};
    int cycle = 0;
    for (int phase = 0; phase < 4; ++phase) {
        p.Phases[phase] = {QString::fromLatin1(greens[phase]), QStringLiteral("3"), QStringLiteral("2")};
        cycle += QString::fromLatin1(greens[phase]).toInt() + 5;
    }
    p.Settings.CycleText = QString::number(cycle);
    for (int a = 0; a < kApproaches; ++a) {
        const int axis = a / 2;  // 0 east-west, 1 north-south
        p.PhaseMovements[2 * axis][MovementIndex(a, TurnLeft)] = 1;
        p.PhaseMovements[2 * axis + 1][MovementIndex(a, TurnThrough)] = 1;
        p.PhaseMovements[2 * axis + 1][MovementIndex(a, TurnRight)] = 1;
    }
}

}  // namespace

class IntersectionEntryTest : public LaneWindowTest {
protected:
    // Counts by cell (volume column) in vehicles, or percentages of `total`.
    void EnterVolumes(TChiForm1* w, int g, const std::map<int, int>& counts, const char* phf, int total = 0) {
        WithVolumeDialog(w, g, [&](QDialog& d) {
            auto& v = static_cast<TVolForm&>(d);
            if (total > 0) QTest::mouseClick(v.btn_percent, Qt::LeftButton);
            for (const auto& [cell, count] : counts) Fill(v.VolumeCells[cell], QString::number(count));
            if (total > 0) {
                Fill(v.edt_pveh, QString::number(total));
                QTest::keyClick(v.edt_pveh, Qt::Key_Return);
            }
            Fill(v.edt_PHF, QString::fromLatin1(phf));
            QTest::mouseClick(v.btn_OK, Qt::LeftButton);
        });
    }
};

TEST_F(IntersectionEntryTest, FourApproachesEnteredByHandComputeEveryLevelOfService) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    auto g = [](int a, int pos) { return LaneGroupIndex(a, pos); };

    // Eastbound: a left lane, two through lanes 3.5 m wide with a bus stop,
    // a shared slow lane.
    SetLanes(w, g(0, 0), 1);
    SetLanes(w, g(0, 2), 2);
    Fill(t->edt_lanwid[g(0, 2)], QStringLiteral("3.5"));
    Tick(t->chk_busstop[g(0, 2)]);
    Fill(t->edt_icleng[g(0, 2)], QStringLiteral("30"));
    Fill(t->edt_tiaou[g(0, 2)], QStringLiteral("20"));
    SetLanes(w, g(0, 5), 1);
    // Westbound: through lanes widened with the up-down, slow through and right lanes.
    SetLanes(w, g(1, 0), 1);
    SetLanes(w, g(1, 2), 2);
    for (int i = 0; i < 30; ++i) QTest::mouseClick(t->UD_lanwid[g(1, 2)]->upButton(), Qt::LeftButton);
    EXPECT_EQ(t->edt_lanwid[g(1, 2)]->text(), QStringLiteral("2.3"));
    SetLanes(w, g(1, 4), 1);
    SetLanes(w, g(1, 6), 1);
    // Northbound: no separation, uphill.
    ShowApproach(w, 2);
    Tick(t->chk_sep[2]);
    SetLanes(w, g(2, 0), 1);
    SetLanes(w, g(2, 2), 1);
    SetLanes(w, g(2, 4), 1);
    Fill(t->edt_grade[2], QStringLiteral("2"));
    // Southbound: a waiting area at the shared slow lane.
    SetLanes(w, g(3, 0), 1);
    SetLanes(w, g(3, 2), 2);
    SetLanes(w, g(3, 5), 1);
    Tick(t->chk_motoarea[3]);
    Fill(t->edt_mleng[3], QStringLiteral("6"));
    Fill(t->edt_mocc[3], QStringLiteral("40"));
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_EQ(t->edt_Fg[g(2, 4)]->text(), QStringLiteral("0.97"));
    EXPECT_EQ(t->edt_mwid[3]->text(), QStringLiteral("2"));

    // Volumes of every lane group with lanes; the northbound through lane in percent.
    const int L[3] = {VolMotoLeft, VolCarLeft, VolHeavyLeft};
    const int T[3] = {VolMotoThrough, VolCarThrough, VolHeavyThrough};
    const int R[3] = {VolMotoRight, VolCarRight, VolHeavyRight};
    for (int a : {0, 1, 3}) EnterVolumes(w, g(a, 0), {{L[0], 60}, {L[1], 120}, {L[2], 10}}, "0.9");
    EnterVolumes(w, g(2, 0), {{L[0], 40}, {L[1], 90}, {L[2], 5}}, "0.85");
    for (int a : {0, 1, 3}) EnterVolumes(w, g(a, 2), {{T[0], 200}, {T[1], 900}, {T[2], 60}}, "0.92");
    EnterVolumes(w, g(2, 2), {{T[0], 30}, {T[1], 60}, {T[2], 10}}, "0.9", 500);
    EnterVolumes(w, g(0, 5), {{T[0], 300}, {T[1], 150}, {R[0], 80}, {R[1], 90}}, "0.88");
    EnterVolumes(w, g(3, 5), {{T[0], 280}, {T[1], 160}, {R[0], 70}, {R[1], 80}, {R[2], 5}}, "0.9");
    EnterVolumes(w, g(1, 4), {{T[0], 250}, {T[1], 120}}, "0.9");
    EnterVolumes(w, g(1, 6), {{R[0], 60}, {R[1], 110}}, "0.9");
    EnterVolumes(w, g(2, 4), {{T[0], 150}, {T[1], 200}, {R[0], 40}, {R[1], 70}}, "0.87");
    ASSERT_EQ(recorder->boxes.size(), 1);  // the reminder that percentages need a total
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("註：需輸入總車輛數!"));
    recorder->boxes.clear();
    EXPECT_EQ(w->Project.VolumeTable[g(2, 2)][VolEntryMode], 1);
    EXPECT_EQ(w->Project.VolumeTable[g(2, 2)][VolTotal], 500);
    EXPECT_EQ(w->Project.PhfTable[g(2, 4)], 87);

    SetFourPhasePlan(w->Project);  // the phase editor's part
    QTest::mouseClick(w->btn_OK, Qt::LeftButton);
    for (const auto& box : recorder->boxes) ADD_FAILURE() << box.text.toStdString();

    const QString letters = QStringLiteral("ABCDEF");
    for (int k = 0; k < kLaneGroups; ++k) {
        if (w->Project.Groups[k].Lanes == QStringLiteral("0")) continue;
        const QString los = t->lab_lglos[k]->text();
        EXPECT_TRUE(los.size() == 1 && letters.contains(los)) << k << " " << los.toStdString();
        EXPECT_EQ(t->lab_lgdelay[k]->text(), w->Project.Groups[k].LaneGroupDelay) << k;
        EXPECT_GT(w->Project.Groups[k].LaneGroupDelay.toDouble(), 0.0) << k;
    }
    for (int a = 0; a < kApproaches; ++a) {
        EXPECT_TRUE(letters.contains(t->lab_aplevel[a]->text()) && !t->lab_aplevel[a]->text().isEmpty()) << a;
        EXPECT_GT(t->lab_apdelay[a]->text().toDouble(), 0.0) << a;
    }
    EXPECT_FALSE(t->lab_iclevel->text().isEmpty());
    EXPECT_GT(t->lab_icdelay->text().toDouble(), 0.0);
}
