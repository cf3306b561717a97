#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "analysis/AnalysisProject.h"
#include "doubles/RecordingMessages.h"
#include "project/ProjectFile.h"
#include "quickentry/QuickEntryState.h"
#include "quickentry/QuickEntryTransfer.h"

using quickentry::LaneMix;
using quickentry::QuickEntryInput;
using quickentry::QuickEntryResult;
using quickentry::QuickEntryState;
using quickentry::QuickEntryWrite;
using quickentry::ReadQuickEntryInput;
using quickentry::WriteQuickEntryConfirm;
using quickentry::WriteQuickEntryResult;

namespace {

// Project approaches.
constexpr int E = 0, W = 1, N = 2, S = 3;
// Dialog rows.
constexpr int rowN = quickentry::kNorthbound, rowW = quickentry::kWestbound, rowS = quickentry::kSouthbound,
              rowE = quickentry::kEastbound;

AnalysisProject NewProject() {
    AnalysisProject p;
    p.ResetToDefaults(QDate(2024, 5, 6));
    return p;
}

void SetLanes(AnalysisProject& p, int approach, int position, int lanes) {
    p.Groups[LaneGroupIndex(approach, position)].Lanes = QString::number(lanes);
}

QString Lanes(const AnalysisProject& p, int approach) {
    QString s;
    for (int pos = 0; pos < kPositions; ++pos) s += p.Groups[LaneGroupIndex(approach, pos)].Lanes;
    return s;
}

QByteArray Saved(const AnalysisProject& p) {
    QString error;
    const QByteArray bytes = AnalysisProjectBytes(p, Edition::Chinese, &error);
    EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
    return bytes;
}

// One dialog row as a confirm leaves it: lanes by button ("0010000"), the
// boxes in use and the volumes.
void SetRow(QuickEntryResult& r, int row, const char* mix, std::array<std::uint8_t, 3> used,
            std::array<int, 3> volumes) {
    r.LaneCount[row] = LaneMix::FromCode(mix);
    r.MovementUsed[row] = used;
    r.ApproachVolume[row] = volumes;
}

}  // namespace

// ---------------------------------------------------------------------------
// Reading

TEST(QuickEntryTransfer, NewProjectReadsAsEmptyInput) {
    EXPECT_EQ(ReadQuickEntryInput(NewProject()).InitLaneCount, QuickEntryInput{}.InitLaneCount);
    EXPECT_EQ(ReadQuickEntryInput(NewProject()).InitVolume, QuickEntryInput{}.InitVolume);
}

// The lane-use type of each project lane position, read and written, with and
// without separation; positions the sketch has no type for are refused or
// never read.
TEST(QuickEntryTransfer, LanePositionsByTypeBothWays) {
    struct Case {
        int type;
        bool separated;
        std::optional<int> writtenAt;   // where one lane of the type is written
        std::vector<int> readFrom;      // positions whose lanes read as the type
    };
    const Case cases[] = {
        {1, false, 0, {0}}, {1, true, 0, {0}},
        {2, false, 1, {1}}, {2, true, 1, {1}},
        {3, false, 2, {2}}, {3, true, 2, {2, 4}},
        {4, false, 3, {3}}, {4, true, std::nullopt, {}},
        {5, false, std::nullopt, {}}, {5, true, std::nullopt, {}},
        {6, false, 4, {4}}, {6, true, 3, {3, 5}},
        {7, false, 5, {5}}, {7, true, 6, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.separated ? " separated" : " not separated"));
        // Reading: one lane at each position the type is read from.
        for (int pos : c.readFrom) {
            AnalysisProject p = NewProject();
            p.Approaches[E].Separated = c.separated;
            SetLanes(p, E, pos, 1);
            LaneMix expected;
            expected[c.type] = 1;
            EXPECT_EQ(ReadQuickEntryInput(p).InitLaneCount[rowE], expected) << "from " << pos;
        }
        // Writing: one lane of the type on the eastbound row.
        AnalysisProject p = NewProject();
        p.Approaches[E].Separated = c.separated;
        SetLanes(p, E, 2, 5);  // what stood there before is replaced
        QuickEntryResult confirmed;
        confirmed.LaneCount[rowE][c.type] = 1;
        const QuickEntryWrite w = WriteQuickEntryResult(p, QuickEntryResult{}, confirmed, Edition::Chinese);
        if (c.writtenAt) {
            ASSERT_FALSE(w.Refusal) << w.Refusal->toStdString();
            QString expected = QStringLiteral("0000000");
            expected[*c.writtenAt] = u'1';
            EXPECT_EQ(Lanes(p, E), expected);
        } else {
            EXPECT_TRUE(w.Refusal);
            EXPECT_EQ(Lanes(p, E), QStringLiteral("0050000"));
        }
    }
}

// Positions without a lane-use type of the sketch: a through-and-right slow
// lane group is read as the through-and-right lane, position 6 of an approach
// without separation is not read at all.
TEST(QuickEntryTransfer, ReadingSumsLanesOfOneTypeAndMirrorsTheSouthboundButtons) {
    AnalysisProject p = NewProject();
    p.Approaches[S].Separated = false;
    SetLanes(p, S, 0, 2);  // left only: the southbound button 7
    SetLanes(p, S, 1, 1);  // left and through: button 6
    SetLanes(p, S, 4, 1);  // through and right: button 2
    SetLanes(p, S, 5, 3);  // right only: button 1
    SetLanes(p, S, 6, 4);  // not a lane position without separation
    SetLanes(p, N, 2, 2);  // separated: fast and slow through lanes add up
    SetLanes(p, N, 4, 3);
    SetLanes(p, W, 3, 1);
    SetLanes(p, W, 5, 1);
    const QuickEntryInput in = ReadQuickEntryInput(p);
    EXPECT_EQ(in.InitLaneCount[rowS].Code(), "3100012");
    EXPECT_EQ(in.InitLaneCount[rowN].Code(), "0050000");
    EXPECT_EQ(in.InitLaneCount[rowW].Code(), "0000020");
    EXPECT_EQ(in.InitLaneCount[rowE].Code(), "0000000");
}

TEST(QuickEntryTransfer, ReadingSumsTheClassesOfEachTurnOverLaneGroupsWithLanes) {
    AnalysisProject p = NewProject();
    SetLanes(p, W, 0, 2);
    SetLanes(p, W, 1, 1);
    // Exclusive left, in vehicles.
    p.VolumeTable[LaneGroupIndex(W, 0)] = {30, 0, 0, 60, 0, 0, 10, 0, 0, 0, 100, 1, 0, 0};
    // Shared left and through, in percentages of 333: 4 % is 13.32, 16 % 53.28,
    // 3 % 9.99, 77 % 256.41 (1.5 % of 100 would be 1.5, rounded up).
    p.VolumeTable[LaneGroupIndex(W, 1)] = {4, 0, 0, 16, 77, 0, 3, 0, 0, 1, 333, 0, 0, 0};
    // A lane group without lanes keeps an old volume that no lane carries.
    p.VolumeTable[LaneGroupIndex(W, 2)] = {0, 500, 0, 0, 500, 0, 0, 0, 0, 0, 1000, 0, 0, 0};
    // Southbound volumes stay in the driver's view.
    SetLanes(p, S, 6, 1);
    p.VolumeTable[LaneGroupIndex(S, 6)] = {0, 0, 5, 0, 0, 40, 0, 0, 2, 0, 47, 0, 0, 0};
    const QuickEntryInput in = ReadQuickEntryInput(p);
    EXPECT_EQ(in.InitVolume[rowW], (std::array<int, 3>{30 + 60 + 10 + 13 + 53 + 10, 256, 0}));
    EXPECT_EQ(in.InitVolume[rowS], (std::array<int, 3>{0, 0, 47}));
    EXPECT_EQ(quickentry::RowVehicles({1, 2, 3, 0, 0, 0, 0, 0, 0, 1, 50, 0, 0, 0}),
              (std::array<int, 9>{1, 1, 2, 0, 0, 0, 0, 0, 0}));  // 0.5, 1, 1.5 rounded
}

// ---------------------------------------------------------------------------
// Writing

// Only what the user changed is written: the replay of the project's input
// through the real dialog, a change on the northbound approach, a confirm.
TEST(QuickEntryTransfer, OnlyChangedApproachesAreWritten) {
    ScopedMessageRecorder recorder;
    AnalysisProject p = NewProject();
    // Eastbound: slow lanes, which the sketch shows as fast ones, and a
    // lane group in percentages.
    SetLanes(p, E, 2, 2);
    SetLanes(p, E, 4, 1);
    p.VolumeTable[LaneGroupIndex(E, 4)] = {0, 20, 0, 0, 60, 0, 0, 20, 0, 1, 400, 0, 15, 0};
    // Westbound without separation: a left, through and right lane beside a
    // through lane, which the sketch cannot build.
    p.Approaches[W].Separated = false;
    SetLanes(p, W, 2, 1);
    SetLanes(p, W, 3, 1);
    // Northbound: one through lane.
    SetLanes(p, N, 2, 1);
    p.VolumeTable[LaneGroupIndex(N, 2)] = {0, 100, 0, 0, 300, 0, 0, 0, 0, 0, 400, 0, 0, 0};
    const AnalysisProject before = p;

    QuickEntryState dialog;
    dialog.FormCreate(QStringLiteral("/prog/"));
    const QuickEntryInput in = ReadQuickEntryInput(p);
    dialog.InitLaneCount = in.InitLaneCount;
    dialog.InitVolume = in.InitVolume;
    dialog.FormShow();
    EXPECT_EQ(dialog.LaneCount[rowW].Code(), "0010000") << "the type-4 lane was left out by the replay";

    // Confirming what was shown writes nothing.
    dialog.bt_okClick();
    QuickEntryWrite w = WriteQuickEntryResult(p, dialog.Shown, dialog.Result(), Edition::Chinese);
    EXPECT_FALSE(w.Refusal);
    EXPECT_TRUE(w.Approaches.empty());
    EXPECT_EQ(Saved(p), Saved(before));

    // A second through lane northbound (the current approach after the
    // showing) and a new through volume.
    dialog.sb3Click();
    dialog.Boxes[quickentry::kThrough].Text = QStringLiteral("600");
    dialog.medt_stuKeyDown(quickentry::kKeyEnter);
    dialog.bt_okClick();
    w = WriteQuickEntryResult(p, dialog.Shown, dialog.Result(), Edition::Chinese);
    ASSERT_FALSE(w.Refusal);
    EXPECT_EQ(w.Approaches, std::vector<int>{N});
    EXPECT_EQ(w.LaneGroups, std::vector<int>{LaneGroupIndex(N, 2)});
    EXPECT_EQ(Lanes(p, N), QStringLiteral("0020000"));
    EXPECT_EQ(p.VolumeTable[LaneGroupIndex(N, 2)], (VolumeRow{0, 150, 0, 0, 450, 0, 0, 0, 0, 0, 600, 0, 0, 0}));
    for (int a : {E, W, S})
        for (int pos = 0; pos < kPositions; ++pos) {
            const int g = LaneGroupIndex(a, pos);
            EXPECT_EQ(p.Groups[g].Lanes, before.Groups[g].Lanes) << g;
            EXPECT_EQ(p.VolumeTable[g], before.VolumeTable[g]) << g;
        }
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// A left turn of 301 over an exclusive-left group of 2 lanes and a shared
// left-and-through group of 1 lane, with the approach's old left turners
// 40 motorcycles, 100 cars and 20 heavy vehicles:
//   lane groups: 301 x 2/3 = 200 r 2/3 -> 201; 301 x 1/3 = 100 r 1/3 -> 100
//   exclusive left 201: 201 x 40/160 = 50.25, x 100/160 = 125.625,
//     x 20/160 = 25.125 -> 50, 126, 25 (the car share has the largest remainder)
//   shared 100: 25, 62.5, 12.5 -> 25, 63, 12 (equal remainders go to cars)
// The through volume of 150 goes to the shared group, all cars as before;
// the right turn's box is not in use, so its volume counts 0.
TEST(QuickEntryTransfer, VolumeSplitWorkedByHand) {
    AnalysisProject p = NewProject();
    SetLanes(p, W, 0, 2);
    SetLanes(p, W, 1, 1);
    // The shared group in percentages of 250: 10, 40, 10 left turners and 200 through cars.
    p.VolumeTable[LaneGroupIndex(W, 0)] = {30, 0, 0, 60, 0, 0, 10, 0, 0, 0, 100, 1, 0, 0};
    p.VolumeTable[LaneGroupIndex(W, 1)] = {4, 0, 0, 16, 80, 0, 4, 0, 0, 1, 250, 0, 35, 45};
    p.VolumeTable[LaneGroupIndex(W, 5)] = {0, 0, 9, 0, 0, 9, 0, 0, 0, 0, 18, 0, 0, 20};  // no lanes
    p.PhfTable[LaneGroupIndex(W, 0)] = 85;
    p.PhfPercent[LaneGroupIndex(W, 0)] = 85;
    ASSERT_EQ(ReadQuickEntryInput(p).InitVolume[rowW], (std::array<int, 3>{160, 200, 0}));

    QuickEntryResult shown;
    SetRow(shown, rowW, "2100000", {1, 1, 0}, {160, 200, 0});
    QuickEntryResult confirmed = shown;
    confirmed.ApproachVolume[rowW] = {301, 150, 77};
    const QuickEntryWrite w = WriteQuickEntryResult(p, shown, confirmed, Edition::Chinese);
    ASSERT_FALSE(w.Refusal);
    EXPECT_TRUE(w.LaneGroups.empty());
    //                                               moto      car        heavy     mode tot  U  side
    EXPECT_EQ(p.VolumeTable[LaneGroupIndex(W, 0)], (VolumeRow{50, 0, 0, 126, 0, 0, 25, 0, 0, 0, 201, 1, 0, 0}));
    EXPECT_EQ(p.VolumeTable[LaneGroupIndex(W, 1)], (VolumeRow{25, 0, 0, 63, 150, 0, 12, 0, 0, 0, 250, 0, 35, 45}));
    EXPECT_EQ(p.VolumeTable[LaneGroupIndex(W, 5)], (VolumeRow{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20}));
    EXPECT_EQ(p.PhfTable[LaneGroupIndex(W, 0)], 85);
    EXPECT_EQ(p.PhfPercent[LaneGroupIndex(W, 0)], 85);
}

// Equal remainders among lane groups go to the lower lane position.
TEST(QuickEntryTransfer, EqualRemaindersGoToTheLowerPosition) {
    AnalysisProject p = NewProject();
    p.Approaches[N].Separated = false;
    QuickEntryResult confirmed;
    // One lane each of through-and-right and right only (positions 4 and 5).
    SetRow(confirmed, rowN, "0000011", {0, 1, 1}, {0, 10, 3});
    ASSERT_FALSE(WriteQuickEntryResult(p, QuickEntryResult{}, confirmed, Edition::Chinese).Refusal);
    EXPECT_EQ(Lanes(p, N), QStringLiteral("0000110"));
    EXPECT_EQ(p.VolumeTable[LaneGroupIndex(N, 4)][VolCarRight], 2);
    EXPECT_EQ(p.VolumeTable[LaneGroupIndex(N, 5)][VolCarRight], 1);
    EXPECT_EQ(p.VolumeTable[LaneGroupIndex(N, 4)][VolCarThrough], 10);
    EXPECT_EQ(p.VolumeTable[LaneGroupIndex(N, 4)][VolTotal], 12);
}

// Any changed approach that does not fit refuses the whole confirm: the
// project, saved, is byte for byte as it was, a fitting change elsewhere
// included.
TEST(QuickEntryTransfer, RefusalsWriteNothing) {
    struct Case {
        const char* what;
        bool separated;           // of the southbound approach
        const char* mix;          // southbound row, by button
        std::array<std::uint8_t, 3> used;
        std::array<int, 3> volumes;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {"left and right lane", false, "0000100", {1, 0, 1}, {0, 0, 0},
         "南向：車道群中沒有左右共享車道", "South: no lane group takes a shared left and right lane"},
        {"left, through and right lane, separated", true, "0001000", {1, 1, 1}, {0, 0, 0},
         "南向：快慢車道分隔時沒有左直右共享車道",
         "South: a shared left, through and right lane does not fit fast and slow lanes separated"},
        // Button 1 southbound is the right-only lane.
        {"four right-only lanes", false, "4000000", {0, 0, 1}, {0, 0, 0},
         "南向 右轉(專用)：車道數範圍:0~3", "South, right only: lanes 0 to 3"},
        {"seven through lanes", true, "0070000", {0, 1, 0}, {0, 0, 0},
         "南向 快車道 直行：車道數範圍:0~6", "South, fast lane, through: lanes 0 to 6"},
        {"a left turn with no lane", true, "0010000", {1, 1, 0}, {5, 100, 0},
         "南向：沒有車道服務左轉流量", "South: no lane serves the left-turn volume"},
        {"a cell above 9999", true, "0010000", {0, 1, 0}, {0, 20000, 0},
         "南向 快車道 直行：流量範圍:0~9999", "South, fast lane, through: 流量範圍:0~9999"},
    };
    for (const Case& c : cases) {
        for (Edition edition : {Edition::Chinese, Edition::English}) {
            SCOPED_TRACE(c.what);
            AnalysisProject p = NewProject();
            p.Approaches[S].Separated = c.separated;
            SetLanes(p, S, 2, 1);
            p.VolumeTable[LaneGroupIndex(S, 2)] = {0, 10, 0, 0, 20, 0, 0, 0, 0, 0, 30, 0, 0, 0};
            const QByteArray before = Saved(p);
            QuickEntryResult confirmed;
            SetRow(confirmed, rowS, c.mix, c.used, c.volumes);
            SetRow(confirmed, rowE, "0010000", {0, 1, 0}, {0, 500, 0});  // fits
            const QuickEntryWrite w = WriteQuickEntryResult(p, QuickEntryResult{}, confirmed, edition);
            ASSERT_TRUE(w.Refusal);
            EXPECT_EQ(*w.Refusal, QString::fromUtf8(edition == Edition::English ? c.english : c.chinese));
            EXPECT_TRUE(w.Approaches.empty());
            EXPECT_EQ(Saved(p), before);
        }
    }
}

// No confirm loses a lane. Random projects of the lane counts the window
// allows (many of their approaches hold more lanes than the sketch can
// show), shown through the real dialog; each approach in turn gets a new
// volume and is confirmed: either the lanes of every type are written back
// as they were read, or the confirm is refused and the project, saved, is
// byte for byte as it was.
TEST(QuickEntryTransfer, AConfirmNeverDropsALaneTheSketchLeftOut) {
    ScopedMessageRecorder recorder;
    std::mt19937 rng(4040);
    auto upTo = [&](int most) { return std::uniform_int_distribution<int>(0, most)(rng); };
    int refused = 0, written = 0;
    for (int round = 0; round < 60; ++round) {
        AnalysisProject p = NewProject();
        for (int a = 0; a < kApproaches; ++a) {
            const bool separated = upTo(1) == 1;
            p.Approaches[a].Separated = separated;
            for (int pos = 0; pos < kPositions; ++pos) {
                const int lanes = upTo(MaxLanes(pos, separated));
                SetLanes(p, a, pos, lanes);
                VolumeRow& row = p.VolumeTable[LaneGroupIndex(a, pos)];
                for (int turn = 0; turn < 3 && lanes > 0; ++turn)
                    if (PositionServesTurn(pos, separated, turn)) row[3 + turn] = 1 + upTo(300);
                for (int cell = 0; cell < 9; ++cell) row[VolTotal] += row[cell];
            }
        }
        const QuickEntryInput in = ReadQuickEntryInput(p);
        for (int row : {rowN, rowW, rowS, rowE}) {
            QuickEntryState dialog;
            dialog.FormCreate(QStringLiteral("/prog/"));
            dialog.InitLaneCount = in.InitLaneCount;
            dialog.InitVolume = in.InitVolume;
            dialog.FormShow();
            dialog.PressApproach(row);
            int box = 0;
            while (box < 3 && !dialog.Boxes[box].Enabled) ++box;
            if (box == 3) continue;  // no lane
            dialog.Boxes[box].Text = QString::number(dialog.ApproachVolume[row][box] + 1);
            dialog.VolumeBoxKeyDown(box, quickentry::kKeyEnter);
            dialog.bt_okClick();

            SCOPED_TRACE(testing::Message() << "round " << round << ", row " << row << ", lanes "
                                            << in.InitLaneCount[row].Code());
            AnalysisProject after = p;
            const QuickEntryWrite w = WriteQuickEntryConfirm(after, dialog, Edition::English);
            if (w.Refusal) {
                ++refused;
                EXPECT_EQ(Saved(after), Saved(p));
            } else {
                ++written;
                EXPECT_EQ(ReadQuickEntryInput(after).InitLaneCount, in.InitLaneCount);
            }
        }
    }
    EXPECT_GT(refused, 20);
    EXPECT_GT(written, 20);
    EXPECT_TRUE(recorder->boxes.isEmpty());
}
