// The case reader of the comparison: a saved project read into a slot's
// record member by member, simulation files, and files refused whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "compare/CompareCase.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "project/ProjectFile.h"
#include "../common/CaseNames.h"
#include "../common/ProjectTokens.h"
#include "doubles/RecordingMessages.h"

namespace {

// Every kept member holds a value no other member holds, so a member taken
// from the wrong token shows.
AnalysisProject TellingProject() {
    AnalysisProject p;
    p.ResetToDefaults(QDate(2025, 6, 1));
    // The counter starts at 300 and next() increments before formatting, so the first value is
    // "301" and no two calls return the same text.
    int k = 300;
    auto next = [&k] { return QString::number(++k); };
    auto& s = p.Settings;
    s.CityIndex = 6;
    s.SignalKind = 2;
    s.Coordinated = 1;
    s.PhasePlan = 5;
    s.PhaseCountText = QStringLiteral("3");
    s.CycleText = QStringLiteral("117.5");
    s.PedPhase = true;
    for (int a = 0; a < kApproaches; ++a) {
        ApproachData& ap = p.Approaches[a];
        ap.HasMedian = a == 1;
        ap.Separated = a != 2;
        ap.HasMotoArea = a >= 2;
        ap.Grade = next();
        ap.MotoAreaWidth = next();
        ap.MotoAreaDepth = next();
        ap.MotoAreaOccupancy = next();
    }
    for (int g = 0; g < kLaneGroups; ++g) {
        // Each volume cell gets 7000 plus its flat index, so a cell read from a neighbouring
        // position in the table shows as a different number.
        for (int c = 0; c < kVolumeColumns; ++c) p.VolumeTable[g][c] = 7000 + g * kVolumeColumns + c;
        LaneGroup& lg = p.Groups[g];
        lg.Lanes = next();
        // The ".5" suffix keeps widths apart from the plain integers that the other text members
        // hold.
        lg.LaneWidth = next() + QStringLiteral(".5");
        lg.LaneType = next();
        // The moduli 2, 3, 5 and 7 give each flag its own pattern over the groups, so a flag taken
        // from another flag's token differs for some group.
        lg.AdjBusLane = g % 2 == 0;
        lg.HasBusStop = g % 3 == 0;
        lg.HasCurbParking = g % 5 == 0;
        lg.HasPedConflict = g % 7 == 0;
        lg.BusStopDistance = next();
        lg.BusFrequency = next();
        lg.ParkingRate = next();
        lg.ConflictPeds = next();
        lg.CornerStorage = next();
        // Arrival types cycle through 0 to 5 and start at 2, so group 0 does not get the default
        // 0.
        lg.ArrivalType = (g + 2) % 6;
        lg.Capacity = next();
        lg.VC = QStringLiteral("0.") + next();
        lg.PlatoonRatio = next();
        lg.DelayFactor = next();
        lg.LaneGroupDelay = next();
        // Group 9 gets an empty level of service, which checks how an empty token comes back.
        lg.LaneGroupLos = g == 9 ? QString() : QStringLiteral("L%1").arg(g);
    }
    for (int i = 0; i < 5; ++i) {
        p.ApproachDelay[i] = next();
        // Approach 3 gets an empty level of service for the same check on the approach rows.
        p.ApproachLos[i] = i == 3 ? QString() : QStringLiteral("S%1").arg(i);
    }
    return p;
}

// The record stores flags as ints, so the project's bools are compared as 0 or 1.
int Flag(bool b) { return b ? 1 : 0; }

void ExpectTaken(const CompareCase& c, const AnalysisProject& p) {
    const auto& s = p.Settings;
    // A file written by WriteAnalysisProject carries the mode token 1, which the reader takes as
    // the analysis type.
    EXPECT_EQ(c.CaseAnalysisType, 1);
    EXPECT_EQ(c.CityIndex, s.CityIndex);
    EXPECT_EQ(c.SignalKind, s.SignalKind);
    EXPECT_EQ(c.Coordinated, s.Coordinated);
    EXPECT_EQ(c.PhasePlan, s.PhasePlan);
    EXPECT_EQ(c.PhaseCountText, s.PhaseCountText);
    EXPECT_EQ(c.CycleText, s.CycleText);
    EXPECT_EQ(c.PedPhase, 1);
    for (int a = 0; a < kApproaches; ++a) {
        const ApproachData& ap = p.Approaches[a];
        EXPECT_EQ(c.HasMedian[a], Flag(ap.HasMedian)) << a;
        EXPECT_EQ(c.Separated[a], Flag(ap.Separated)) << a;
        EXPECT_EQ(c.HasMotoArea[a], Flag(ap.HasMotoArea)) << a;
        EXPECT_EQ(c.MotoArea[0][a], ap.MotoAreaWidth) << a;
        EXPECT_EQ(c.MotoArea[1][a], ap.MotoAreaDepth) << a;
        EXPECT_EQ(c.MotoArea[2][a], ap.MotoAreaOccupancy) << a;
    }
    for (int g = 0; g < kLaneGroups; ++g) {
        const LaneGroup& lg = p.Groups[g];
        for (int col = 0; col < kVolumeColumns; ++col)
            EXPECT_EQ(c.LaneTable[g][col], QString::number(7000 + g * kVolumeColumns + col)) << g;
        EXPECT_EQ(c.Lanes[g], lg.Lanes) << g;
        EXPECT_EQ(c.LaneWidth[g], lg.LaneWidth) << g;
        EXPECT_EQ(c.LaneType[g], lg.LaneType) << g;
        EXPECT_EQ(c.AdjBusLane[g], Flag(lg.AdjBusLane)) << g;
        EXPECT_EQ(c.HasBusStop[g], Flag(lg.HasBusStop)) << g;
        EXPECT_EQ(c.HasCurbParking[g], Flag(lg.HasCurbParking)) << g;
        EXPECT_EQ(c.HasPedConflict[g], Flag(lg.HasPedConflict)) << g;
        EXPECT_EQ(c.BusStopDistance[g], lg.BusStopDistance) << g;
        EXPECT_EQ(c.BusFrequency[g], lg.BusFrequency) << g;
        EXPECT_EQ(c.ParkingRate[g], lg.ParkingRate) << g;
        EXPECT_EQ(c.ConflictPeds[g], lg.ConflictPeds) << g;
        EXPECT_EQ(c.CornerStorage[g], lg.CornerStorage) << g;
        EXPECT_EQ(c.ArrivalType[g], lg.ArrivalType) << g;
        EXPECT_EQ(c.Capacity[g], lg.Capacity) << g;
        EXPECT_EQ(c.VC[g], lg.VC) << g;
        EXPECT_EQ(c.PlatoonRatio[g], lg.PlatoonRatio) << g;
        EXPECT_EQ(c.DelayFactor[g], lg.DelayFactor) << g;
        EXPECT_EQ(c.LaneGroupDelay[g], lg.LaneGroupDelay) << g;
        // An empty level of service stays as the file holds it.
        EXPECT_EQ(c.LaneGroupLos[g], g == 9 ? QStringLiteral("???") : lg.LaneGroupLos) << g;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c.ApproachDelay[i], p.ApproachDelay[i]) << i;
        EXPECT_EQ(c.ApproachLos[i], i == 3 ? QStringLiteral("???") : p.ApproachLos[i]) << i;
    }
}

// EXPECT_TRUE is used because gtest's ASSERT macros cannot be used in a function that returns a
// value. The path is returned even if the open fails, so the caller's read then reports the
// failure.
QString WriteBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
}

// Each test runs once per edition, and each test body sets that edition itself.
class CaseReader : public ::testing::TestWithParam<Edition> {};

}  // namespace

TEST_P(CaseReader, TakesEveryKeptMemberOfASavedProject) {
    EditionGuard edition(GetParam());
    QTemporaryDir dir;
    const AnalysisProject p = TellingProject();
    const QString path = dir.filePath(QStringLiteral("case.ZUL"));
    ASSERT_TRUE(WriteAnalysisProject(p, path));
    // The recorder starts after the file is written, so only boxes shown during the read are
    // counted.
    ScopedMessageRecorder messages;
    CompareCase c;
    EXPECT_EQ(ReadCaseFile(c, path), 1);
    EXPECT_TRUE(messages->boxes.isEmpty());
    ExpectTaken(c, p);

    // The raw mode token is the analysis type: a file whose mode is 2 opens
    // as an analysis-mode project of type 2.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only token 0, the mode, is replaced; every other byte of the saved file stays the same.
    const QString mode2 = WriteBytes(dir, QStringLiteral("mode2.ZUL"), ReplaceToken(f.readAll(), 0, "2"));
    CompareCase d;
    EXPECT_EQ(ReadCaseFile(d, mode2), 1);
    EXPECT_EQ(d.CaseAnalysisType, 2);
    d.CaseAnalysisType = 1;
    // Once the type is put back, the two records must be equal, which shows the mode token affects
    // nothing but the type.
    EXPECT_EQ(d, c);
}

TEST_P(CaseReader, SimulationFileChangesOnlyTheTypeAndAReReadReplacesMarks) {
    EditionGuard edition(GetParam());
    QTemporaryDir dir;
    const QString analysis = dir.filePath(QStringLiteral("a.ZUL"));
    ASSERT_TRUE(WriteAnalysisProject(TellingProject(), analysis));
    ProjectHeader header;
    header.Title = QStringLiteral("模擬");
    header.AnalysisDate = QDate(2025, 1, 2);
    const QString simulation = dir.filePath(QStringLiteral("s.ZUL"));
    // The simulation file holds only a header, with no analysis members for the reader to take.
    ASSERT_TRUE(WriteSimulationProject(header, simulation));

    CompareCase fresh;
    ASSERT_EQ(ReadCaseFile(fresh, analysis), 1);
    CompareCase c = fresh;
    // This reads into a record already filled from the analysis file, so any member a simulation
    // read cleared would show in the comparison below.
    EXPECT_EQ(ReadCaseFile(c, simulation), 1);
    EXPECT_EQ(c.CaseAnalysisType, 0);
    c.CaseAnalysisType = fresh.CaseAnalysisType;
    EXPECT_EQ(c, fresh);

    // Marks a report left in the record give way to the file's values.
    c.CityIndex = -1;
    // These values stand for marks a report leaves in the record: -1 in int members and "N/A" in
    // text members, over whole arrays and single cells.
    c.PedPhase = -1;
    c.CycleText = QStringLiteral("N/A");
    c.Lanes.fill(QStringLiteral("N/A"));
    c.AdjBusLane.fill(-1);
    c.LaneTable[3][10] = QStringLiteral("N/A");
    c.MotoArea[1].fill(QStringLiteral("N/A"));
    c.ApproachLos.fill(QStringLiteral("N/A"));
    EXPECT_EQ(ReadCaseFile(c, analysis), 1);
    // Equality with the fresh record shows that the re-read overwrote every marked member and did
    // not merge anything.
    EXPECT_EQ(c, fresh);
}

// EditionCaseName gives each instance a readable suffix in place of the parameter's index.
INSTANTIATE_TEST_SUITE_P(BothEditions, CaseReader, ::testing::Values(Edition::Chinese, Edition::English),
                         EditionCaseName);

// A file that does not open or does not hold a whole project leaves the
// record exactly as it was, type included, and says why.
TEST(CaseReader, RefusesBadFilesWholeAndKeepsTheRecord) {
    // The Chinese edition is active here, so the English-edition bytes below must be refused as a
    // format error.
    EditionGuard edition(Edition::Chinese);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.ZUL"));
    ASSERT_TRUE(WriteAnalysisProject(TellingProject(), good));
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QByteArray english;
    {
        // The English guard lives only in this inner block, so the Chinese edition is back in
        // force before any file is read.
        EditionGuard en(Edition::English);
        english = AnalysisProjectBytes(TellingProject(), Edition::English);
    }
    ASSERT_FALSE(english.isEmpty());
    // A folder given as the file name must get the same message as a missing file.
    QDir(dir.path()).mkdir(QStringLiteral("folder.ZUL"));

    const QString missing = QStringLiteral("檔案不存在，無法開啟");
    const QString format = QStringLiteral("檔案格式錯誤，無法開啟");
    // Tokens of a Chinese-edition file: 0 mode, 1..10 title and header rows,
    // 11-12 plan flags, 13-16 intersection row, 17-40 intervals, 41 phase count.
    struct Bad {
        const char* what;
        QString path;
        QString message;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("none.ZUL")), missing},
        {"a folder", dir.filePath(QStringLiteral("folder.ZUL")), missing},
        {"empty", WriteBytes(dir, QStringLiteral("empty.ZUL"), QByteArray()), format},
        {"short", WriteBytes(dir, QStringLiteral("short.ZUL"), bytes.left(bytes.size() / 2)), format},
        {"a letter for a volume", WriteBytes(dir, QStringLiteral("letter.ZUL"), ReplaceToken(bytes, 100, "x")), format},
        {"a letter for the city", WriteBytes(dir, QStringLiteral("city.ZUL"), ReplaceToken(bytes, 13, "a")), format},
        {"phase count 9", WriteBytes(dir, QStringLiteral("nine.ZUL"), ReplaceToken(bytes, 41, "9")), format},
        {"a 254-byte token", WriteBytes(dir, QStringLiteral("long.ZUL"), ReplaceToken(bytes, 2, QByteArray(254, 'a'))), format},
        {"a city index outside its list", WriteBytes(dir, QStringLiteral("city8.ZUL"), ReplaceToken(bytes, 13, "8")), format},
        {"an English-edition file", WriteBytes(dir, QStringLiteral("english.ZUL"), english), format},
    };

    // The record holds a case read before (its type 1) and some report marks.
    CompareCase before;
    // The starting record is a real read with type 1, plus two marks, so a refused read that
    // touched any member would show in the comparison.
    ASSERT_EQ(ReadCaseFile(before, good), 1);
    before.CityIndex = -1;
    before.CycleText = QStringLiteral("N/A");
    // Each refused case must return 0, leave the record equal to the copy, and show exactly one
    // error box with one Stop beep.
    for (const Bad& bad : cases) {
        ScopedMessageRecorder messages;
        CompareCase c = before;
        EXPECT_EQ(ReadCaseFile(c, bad.path), 0) << bad.what;
        EXPECT_EQ(c, before) << bad.what;
        ASSERT_EQ(messages->boxes.size(), 1) << bad.what;
        EXPECT_EQ(messages->boxes[0].text, bad.message) << bad.what;
        EXPECT_EQ(messages->boxes[0].caption, QStringLiteral("錯誤訊息視窗")) << bad.what;
        EXPECT_EQ(messages->beeps, QList<BeepKind>{BeepKind::Stop}) << bad.what;
    }
    // A 253-byte token is still read.
    CompareCase c;
    // Together with the 254-byte case above, this places the length limit for a token between 253
    // and 254 bytes.
    EXPECT_EQ(ReadCaseFile(c, WriteBytes(dir, QStringLiteral("253.ZUL"), ReplaceToken(bytes, 2, QByteArray(253, 'a')))), 1);
}

// The pair check after a browse and the gate of a comparison.
TEST(CaseTypes, BrowseWarnsPerDifferingPairAndTheGateOnce) {
    // The slot types are 1, 0 and 1, so slot index 1 is the one that differs from the others.
    std::array<CompareCase, kCompareSlots> cases;
    cases[0].CaseAnalysisType = 1;
    cases[1].CaseAnalysisType = 0;
    cases[2].CaseAnalysisType = 1;
    const QString warning = QStringLiteral("請選擇相同分析型態");
    struct Row {
        ChosenSlots chosen;
        int slot;      // browsed
        int browseWarnings;
        int gate;      // CompareAllowed after the gate (from 7)
        int gateWarnings;
    } rows[] = {
        {{true, false, false}, 0, 0, 1, 0},
        {{false, true, false}, 1, 0, 1, 0},
        {{false, false, false}, 2, 0, 7, 0},   // none chosen: unchanged
        {{true, false, true}, 2, 0, 1, 0},     // two alike
        {{true, true, false}, 0, 1, 0, 1},
        {{true, true, true}, 1, 2, 0, 1},      // slot 2 differs from both: two on browse, one on the gate
        {{true, true, true}, 0, 1, 0, 1},
        {{false, true, true}, 2, 1, 0, 1},
    };
    for (const Row& r : rows) {
        ScopedMessageRecorder messages;
        WarnOnMixedTypesAfterBrowse(r.slot, r.chosen, cases);
        EXPECT_EQ(messages->boxes.size(), r.browseWarnings) << r.slot;
        messages->boxes.clear();
        // The gate returns 1 when all chosen cases share a type and 0 when any pair differs. It
        // returns the passed value (7 here) when no case is chosen.
        EXPECT_EQ(AnalysisTypeGate(r.chosen, cases, 7), r.gate);
        // The gate warns at most once, even in the row where two pairs differ.
        EXPECT_EQ(messages->boxes.size(), r.gateWarnings);
        for (const auto& box : messages->boxes) {
            EXPECT_EQ(box.text, warning);
            EXPECT_EQ(box.caption, QStringLiteral("警告訊息視窗"));
        }
    }
    // Three chosen: slot 1 against 2 first, then 2 against 3.
    cases[1].CaseAnalysisType = 1;
    cases[2].CaseAnalysisType = 0;
    ScopedMessageRecorder messages;
    // With types 1, 1 and 0, the first pair agrees and the second differs. The gate therefore
    // returns 0, although the passed value is 1, and shows one warning.
    EXPECT_EQ(AnalysisTypeGate({true, true, true}, cases, 1), 0);
    EXPECT_EQ(messages->boxes.size(), 1);
}
