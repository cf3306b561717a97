// The comparison report's lane and approach sections: the layout rule as a
// table, rows written out by hand, values no file can hold, and whole pages
// of saved projects against checked expected pages.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../common/CheckedPages.h"
#include "../common/CompareFixtures.h"
#include "../common/CompareReportLines.h"
#include "compare/CompareReport.h"
#include "compare/CompareReportWriter.h"
#include "doubles/RecordingMessages.h"
#include "platform/Big5.h"
#include "platform/Messages.h"

namespace {

const ReportLogos kLogos{QStringLiteral("/opt/logos/KUV.gif"), QStringLiteral("/opt/logos/kuv_logo_s.gif")};

using Cases = std::array<CompareCase, kCompareSlots>;

// The ticks of the sections numbered `numbers`.
SectionTicks Ticks(std::initializer_list<int> numbers) {
    SectionTicks t{};
    for (int n : numbers) t[n - 1] = true;
    return t;
}

SectionTicks AllTicked() {
    SectionTicks t;
    t.fill(true);
    return t;
}

QStringList Lines(Cases& cases, const ChosenSlots& chosen, std::initializer_list<int> sections) {
    return LinesAfterInputRow(CompareReportText(cases, chosen, Ticks(sections), kLogos, Edition::Chinese));
}

QString Label(const QString& text) { return QStringLiteral("<tr><td width=200 align=\"center\">") + text + QStringLiteral("</td>"); }
QString Cell(const QString& text) { return QStringLiteral("<td width=100 align=\"center\">") + text + QStringLiteral("</td>"); }
QString WideCell(const QString& text) { return QStringLiteral("<td width=200 align=\"center\">") + text + QStringLiteral("</td>"); }
const QString kNa = QStringLiteral("<td width=100 align=\"center\">N/A</td>");
const QString kWideNa = QStringLiteral("<td width=200 align=\"center\">N/A</td>");

// Row `n` (1-based) of a run of rows of four lines each.
QStringList RowNumber(const QStringList& lines, int n) { return lines.mid(4 * (n - 1), 4); }

QString CellsText(const SlotCells& cells) {
    QString t;
    for (SlotCell c : cells) t += c == SlotCell::Value ? u'V' : u'N';
    return t;
}

}  // namespace

// Each separation pattern gives its runs, in order, with the cells of the
// cases that do and don't have the run's layout; a flag outside 0 and 1
// gives no rows.
TEST(LaneLayoutRule, EachSeparationPatternGivesItsRuns) {
    const struct {
        SlotFlags separated;
        QStringList runs;  // "F" fast/slow or "P" plain, then the cells of slots 1, 2, 3
    } rows[] = {
        {{1, 1, 1}, {"F:VVV"}},          {{0, 0, 0}, {"P:VVV"}},          {{0, 1, 1}, {"F:NVV", "P:VNN"}},
        {{0, 0, 1}, {"F:NNV", "P:VVN"}}, {{1, 0, 1}, {"F:VNV", "P:NVN"}}, {{1, 0, 0}, {"F:VNN", "P:NVV"}},
        {{1, 1, 0}, {"F:VVN", "P:NNV"}}, {{0, 1, 0}, {"F:NVN", "P:VNV"}}, {{2, 0, 0}, {}},
        {{1, -1, 1}, {}},                {{0, 0, 2}, {}},
    };
    for (const auto& r : rows) {
        for (int approach : {0, 3}) {
            SCOPED_TRACE(testing::Message() << r.separated[0] << r.separated[1] << r.separated[2] << " approach "
                                            << approach);
            const std::vector<LaneRow> got = LaneLayoutRows(approach, r.separated);
            QStringList runs;
            size_t i = 0;
            for (const QString& run : r.runs) {
                const bool fastSlow = run.startsWith(u'F');
                const int positions = fastSlow ? 7 : 6;
                for (int p = 0; p < positions; ++p, ++i) {
                    ASSERT_LT(i, got.size());
                    EXPECT_EQ(got[i].Run, fastSlow ? LaneRun::FastSlow : LaneRun::Plain);
                    EXPECT_EQ(got[i].Position, p);
                    EXPECT_EQ(got[i].LaneGroup, 7 * approach + p);
                    EXPECT_EQ(CellsText(got[i].Cells), run.mid(2)) << "position " << p;
                }
            }
            EXPECT_EQ(got.size(), i);
        }
    }
    EXPECT_EQ(LanePositionName(LaneRun::FastSlow, 6), QStringLiteral("慢車道右轉專用"));
    EXPECT_EQ(LanePositionName(LaneRun::Plain, 3), QStringLiteral("左直右共享"));
}

// Where the cases agree on a waiting area every case shows its texts, where
// they differ only those with one; a flag outside 0 and 1 gives nothing.
TEST(LaneLayoutRule, WaitingAreaPatternsGiveTheirCells) {
    const struct {
        SlotFlags has;
        const char* cells;  // null: no rows
    } rows[] = {
        {{0, 0, 0}, "VVV"}, {{1, 1, 1}, "VVV"}, {{1, 0, 0}, "VNN"}, {{1, 1, 0}, "VVN"}, {{1, 0, 1}, "VNV"},
        {{0, 0, 1}, "NNV"}, {{0, 1, 0}, "NVN"}, {{0, 1, 1}, "NVV"}, {{2, 1, 1}, nullptr}, {{1, 1, -1}, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.has[0] << r.has[1] << r.has[2]);
        const std::optional<SlotCells> cells = MotoAreaCells(r.has);
        ASSERT_EQ(cells.has_value(), r.cells != nullptr);
        if (cells) EXPECT_EQ(CellsText(*cells), QString::fromLatin1(r.cells));
    }

    // Twelve rows whatever the 0/1 flags: three for each approach.
    for (int bits = 0; bits < 8; ++bits) {
        Cases cases;
        for (int s = 0; s < kCompareSlots; ++s) cases[s].HasMotoArea.fill((bits >> s) & 1);
        cases[0].HasMotoArea[2] = 1 - cases[0].HasMotoArea[2];  // approaches differ
        const QStringList lines = Lines(cases, {true, true, true}, {16});
        EXPECT_EQ(lines.size(), 12 * 4) << bits;
    }
}

// Slot 1 separates the east approach, slot 2 doesn't, slot 3 was never
// loaded: thirteen rows of the east approach.
TEST(CompareLaneSections, LanesOfAMixedApproachRowByRow) {
    Cases cases;
    cases[0].Separated[0] = 1;
    const char* slot1[] = {"1", "0", "2", "0", "1", "0", "1"};
    const char* slot2[] = {"1", "0", "2", "0", "0", "1"};
    for (int p = 0; p < 7; ++p) cases[0].Lanes[p] = QString::fromLatin1(slot1[p]);
    for (int p = 0; p < 6; ++p) cases[1].Lanes[p] = QString::fromLatin1(slot2[p]);

    const QStringList lines = Lines(cases, {true, true, false}, {7});
    // East 13 rows, then west, north and south 6 plain rows each.
    ASSERT_EQ(lines.size(), (13 + 3 * 6) * 4);
    const QStringList east = lines.mid(0, 52);
    for (int i = 0; i < 52; ++i) EXPECT_EQ(east[i].startsWith(QStringLiteral("<tr>")), i % 4 == 0) << i;
    EXPECT_EQ(RowNumber(east, 1), (QStringList{Label("東向車道數(快車道左轉專用)"), Cell("1"), kNa, kNa}));
    EXPECT_EQ(RowNumber(east, 3), (QStringList{Label("東向車道數(快車道直行)"), Cell("2"), kNa, kNa}));
    EXPECT_EQ(RowNumber(east, 7), (QStringList{Label("東向車道數(慢車道右轉專用)"), Cell("1"), kNa, kNa}));
    EXPECT_EQ(RowNumber(east, 8), (QStringList{Label("東向車道數(左轉(專用))"), kNa, Cell("1"), Cell("N/A")}));
    EXPECT_EQ(RowNumber(east, 12), (QStringList{Label("東向車道數(直右共享)"), kNa, Cell("0"), Cell("N/A")}));
    EXPECT_EQ(RowNumber(east, 13), (QStringList{Label("東向車道數(右轉(專用))"), kNa, Cell("1"), Cell("N/A")}));
    EXPECT_EQ(lines[52], Label("西向車道數(左轉(專用))"));

    for (int g = 0; g < kLaneGroups; ++g) EXPECT_EQ(cases[2].Lanes[g], QStringLiteral("N/A")) << g;
    EXPECT_EQ(cases[1].Lanes[6], QStringLiteral("N/A"));  // empty, though no row shows it
    EXPECT_EQ(cases[1].Lanes[5], QStringLiteral("1"));
}

// The bus lane shows as 有/無; the stop's texts only where the case has a
// stop at that lane group; all bus-lane rows, then all distance rows, then
// all frequency rows.
TEST(CompareLaneSections, BusLaneAndBusStopOnAMixedApproach) {
    Cases cases;
    for (int s : {0, 1}) cases[s].Separated[0] = 1;  // east (1, 1, 0)
    cases[0].AdjBusLane[0] = 1;
    cases[0].HasBusStop[0] = 1;
    cases[0].BusStopDistance[0] = QStringLiteral("30");
    cases[1].BusStopDistance[0] = QStringLiteral("50");  // no stop there

    const QStringList lines = Lines(cases, {true, true, false}, {11, 12});
    EXPECT_EQ(Row(lines, "緊鄰公車專用道(東向快車道左轉專用)"),
              (QStringList{Label("緊鄰公車專用道(東向快車道左轉專用)"), Cell("有"), Cell("無"), kNa}));
    // Slot 3's value cells in its own run are N/A through its -1 marks.
    EXPECT_EQ(Row(lines, "緊鄰公車專用道(東向左轉(專用))").mid(1), (QStringList{kNa, kNa, kNa}));
    EXPECT_EQ(Row(lines, "離路口距離(東向快車道左轉專用)").mid(1), (QStringList{Cell("30"), kNa, kNa}));
    EXPECT_EQ(Row(lines, "公車頻率(東向快車道左轉專用)").mid(1), (QStringList{Cell("N/A"), kNa, kNa}));

    const qsizetype lastBusLane = lines.indexOf(Label("緊鄰公車專用道(南向右轉(專用))"));
    const qsizetype firstDistance = lines.indexOf(Label("離路口距離(東向快車道左轉專用)"));
    const qsizetype lastDistance = lines.indexOf(Label("離路口距離(南向右轉(專用))"));
    const qsizetype firstFrequency = lines.indexOf(Label("公車頻率(東向快車道左轉專用)"));
    EXPECT_EQ(firstDistance, lastBusLane + 4);
    EXPECT_EQ(firstFrequency, lastDistance + 4);
    EXPECT_EQ(lines.size(), 3 * (13 + 3 * 6) * 4);

    for (int g = 0; g < kLaneGroups; ++g) EXPECT_EQ(cases[2].AdjBusLane[g], -1) << g;
    EXPECT_EQ(cases[1].AdjBusLane[0], 0);
    EXPECT_EQ(cases[0].BusFrequency[0], QStringLiteral("N/A"));
    EXPECT_EQ(cases[1].BusStopDistance[0], QStringLiteral("50"));
    EXPECT_EQ(cases[1].HasBusStop, (std::array<int, kLaneGroups>{}));  // flags are never marked
}

// Each waiting-area row shows the quantity its label names, in wide cells.
TEST(CompareLaneSections, WaitingAreaRowsOfOneApproach) {
    Cases cases;
    cases[0].HasMotoArea[0] = 1;  // east (1, 0, 0); west (0, 0, 0)
    const char* east[] = {"2.5", "4.5", "60"};
    for (int q = 0; q < 3; ++q) {
        cases[0].MotoArea[q][0] = QString::fromLatin1(east[q]);
        cases[1].MotoArea[q][0] = QStringLiteral("9");
        for (int s = 0; s < kCompareSlots; ++s) cases[s].MotoArea[q][1] = QStringLiteral("%1.%2").arg(s + 1).arg(q);
    }
    const QStringList lines = Lines(cases, {true, true, true}, {16});
    ASSERT_EQ(lines.size(), 12 * 4);
    EXPECT_EQ(RowNumber(lines, 1),
              (QStringList{Label("機車停等區車道寬度(東向)"), WideCell("2.5"), kWideNa, kWideNa}));
    EXPECT_EQ(RowNumber(lines, 2),
              (QStringList{Label("機車停等區車道深度(東向)"), WideCell("4.5"), kWideNa, kWideNa}));
    EXPECT_EQ(RowNumber(lines, 3),
              (QStringList{Label("機車停等區佔用比例(東向)"), WideCell("60"), kWideNa, kWideNa}));
    // No case has a waiting area on the west approach: all show their texts.
    EXPECT_EQ(RowNumber(lines, 5),
              (QStringList{Label("機車停等區車道深度(西向)"), WideCell("1.1"), WideCell("2.1"), WideCell("3.1")}));

    // A case without a path: every one of its texts becomes N/A, whatever the pattern.
    const QStringList two = Lines(cases, {true, true, false}, {16});
    EXPECT_EQ(RowNumber(two, 5).mid(1), (QStringList{WideCell("1.1"), WideCell("2.1"), kWideNa}));
    for (const auto& quantity : cases[2].MotoArea)
        EXPECT_EQ(quantity, (std::array<QString, kApproaches>{"N/A", "N/A", "N/A", "N/A"}));
}

TEST(CompareLaneSections, ApproachDelaysAloneGiveFourClosedRows) {
    Cases cases;
    const char* delays[] = {"25.3", "40.1", "", "12.0", "30.2"};
    for (int i = 0; i < 5; ++i) cases[0].ApproachDelay[i] = QString::fromLatin1(delays[i]);
    const QStringList lines = Lines(cases, {true, false, false}, {23});
    const QString last = QStringLiteral("<td width=100 align=\"center\">N/A</td></tr>");
    EXPECT_EQ(lines, (QStringList{Label("東向路口延滯"), Cell("25.3"), kNa, last,  //
                                  Label("西向路口延滯"), Cell("40.1"), kNa, last,  //
                                  Label("北向路口延滯"), Cell("N/A"), kNa, last,   //
                                  Label("南向路口延滯"), Cell("12.0"), kNa, last}));
    // The pass touches its own texts only.
    EXPECT_EQ(cases[0].ApproachDelay[2], QStringLiteral("N/A"));
    EXPECT_EQ(cases[0].ApproachDelay[4], QStringLiteral("30.2"));
    EXPECT_EQ(cases[1].ApproachDelay, (std::array<QString, 5>{"N/A", "N/A", "N/A", "N/A", ""}));
    EXPECT_EQ(cases[1].ApproachLos, (std::array<QString, 5>{}));
}

// Values a file cannot give, set in the records: the section still writes
// what it can.
TEST(CompareLaneSections, ValuesOutsideTheirRangeInTheRecords) {
    {
        SCOPED_TRACE("a separation flag of 2: that approach has no rows");
        Cases cases;
        cases[0].Separated[1] = 2;
        const QStringList lines = Lines(cases, {true, true, true}, {7});
        EXPECT_EQ(lines.size(), 3 * 6 * 4);
        EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("西向")));
        EXPECT_EQ(lines[6 * 4], Label("北向車道數(左轉(專用))"));
    }
    {
        SCOPED_TRACE("a bus-lane flag of 2: that case has no cell");
        Cases cases;
        cases[0].AdjBusLane[7] = 2;
        cases[2].AdjBusLane[7] = 1;
        const QStringList lines = Lines(cases, {true, true, true}, {11});
        EXPECT_EQ(Row(lines, "緊鄰公車專用道(西向左轉(專用))").mid(1), (QStringList{Cell("無"), Cell("有")}));
        EXPECT_EQ(lines.size(), 24 * 4 - 1);
    }
    {
        SCOPED_TRACE("a parking flag of 2: the N/A cell");
        Cases cases;
        cases[0].HasCurbParking[16] = 2;
        cases[1].HasCurbParking[16] = 1;
        for (int s = 0; s < kCompareSlots; ++s) cases[s].ParkingRate[16] = QStringLiteral("7");
        const QStringList lines = Lines(cases, {true, true, true}, {13});
        EXPECT_EQ(Row(lines, "停車操作率(北向直行)").mid(1), (QStringList{kNa, Cell("7"), kNa}));
    }
    {
        SCOPED_TRACE("a waiting-area flag of 2: that approach is skipped");
        Cases cases;
        cases[1].HasMotoArea[2] = 2;
        const QStringList lines = Lines(cases, {true, true, true}, {16});
        EXPECT_EQ(lines.size(), 9 * 4);
        EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("北向")));
        EXPECT_EQ(lines[6 * 4], Label("機車停等區車道寬度(南向)"));
    }
}

// A case whose path was cleared after its project was read: the sections
// that mark cases without a path show N/A for it, the others still show
// what it holds.
TEST(CompareLaneSections, ClearedPathHidesOnlyWhatIsMarkedByPath) {
    Cases cases;  // no case separates: one plain run, every case its own values
    CompareCase& held = cases[0];
    held.CityIndex = 3;
    held.Lanes[0] = QStringLiteral("2");
    held.AdjBusLane[0] = 1;
    held.HasBusStop[0] = 1;
    held.BusStopDistance[0] = QStringLiteral("30");
    held.ArrivalType[0] = 2;
    held.MotoArea[0][0] = QStringLiteral("2.5");
    held.Capacity[0] = QStringLiteral("900");

    const QStringList lines = Lines(cases, {false, true, false}, {1, 7, 11, 12, 15, 16, 17});
    const struct {
        const char* row;
        QString slot1;
    } rows[] = {
        {"所在都市", kNa},
        {"東向車道數(左轉(專用))", Cell("2")},
        {"緊鄰公車專用道(東向左轉(專用))", kNa},
        {"離路口距離(東向左轉(專用))", Cell("30")},
        {"車隊到達型態(東向左轉(專用))", kNa},
        {"機車停等區車道寬度(東向)", kWideNa},
        {"車道容量(東向左轉(專用))", Cell("900")},
    };
    for (const auto& r : rows) EXPECT_EQ(Row(lines, QString::fromUtf8(r.row)).value(1), r.slot1) << r.row;
}

// A mark set for a case without a path stays when a path is only typed;
// reading a file into the slot replaces every mark.
TEST(CompareLaneSections, MarksStayUntilTheSlotIsReadAgain) {
    ScopedMessageRecorder messages;
    QTemporaryDir dir;
    const QString path = CompareFixture(QStringLiteral("case_scheme1.ZUL"), Edition::Chinese, dir);
    Cases cases;
    ASSERT_EQ(ReadCaseFile(cases[0], path), 1);
    CompareReportText(cases, {true, false, false}, AllTicked(), kLogos, Edition::Chinese);
    EXPECT_EQ(cases[1].AdjBusLane[4], -1);
    EXPECT_EQ(cases[1].ArrivalType[4], -1);

    // A path typed into slot 2, nothing read: its bus-lane and arrival-type
    // cells are still N/A (the plain east row of lane group 0 is slot 2's own run).
    const QStringList lines = LinesAfterInputRow(
        CompareReportText(cases, {true, true, false}, Ticks({11, 15}), kLogos, Edition::Chinese));
    EXPECT_EQ(Row(lines, "緊鄰公車專用道(東向左轉(專用))").mid(1), (QStringList{kNa, kNa, kNa}));
    EXPECT_EQ(Row(lines, "車隊到達型態(東向左轉(專用))").mid(1), (QStringList{kNa, kNa, kNa}));

    CompareCase fresh;
    ASSERT_EQ(ReadCaseFile(fresh, path), 1);
    ASSERT_EQ(ReadCaseFile(cases[1], path), 1);
    EXPECT_EQ(cases[1], fresh);
    EXPECT_TRUE(messages->boxes.isEmpty());
}

// Whole pages, every box ticked, of the saved projects read into the slots
// through the case reader, per edition, byte for byte against the checked
// pages in tests/data/compare/.
TEST(CompareLaneSections, WholePagesMatchTheCheckedPages) {
    const QString existing = QStringLiteral("case_existing.ZUL");
    const QString scheme1 = QStringLiteral("case_scheme1.ZUL");
    const QString scheme2 = QStringLiteral("case_scheme2.ZUL");
    const struct {
        const char* page;
        std::array<QString, kCompareSlots> files;  // empty: the slot is not chosen
    } pages[] = {
        {"one_case", {QString(), scheme1, QString()}},
        {"two_cases", {existing, scheme1, QString()}},
        {"three_cases", {existing, scheme1, scheme2}},
    };
    // A slot without a path after a report: every member that can be marked is.
    CompareCase marked;
    {
        auto texts = [](auto& a) { a.fill(QStringLiteral("N/A")); };
        marked.CityIndex = marked.SignalKind = marked.PhasePlan = marked.PedPhase = -1;
        marked.PhaseCountText = marked.CycleText = QStringLiteral("N/A");
        for (auto& row : marked.LaneTable) texts(row);
        for (auto* m : {&marked.Lanes, &marked.LaneWidth, &marked.LaneType, &marked.BusStopDistance,
                        &marked.BusFrequency, &marked.ParkingRate, &marked.ConflictPeds, &marked.CornerStorage,
                        &marked.Capacity, &marked.VC, &marked.PlatoonRatio, &marked.DelayFactor,
                        &marked.LaneGroupDelay, &marked.LaneGroupLos})
            texts(*m);
        for (auto& q : marked.MotoArea) texts(q);
        texts(marked.ApproachDelay);
        texts(marked.ApproachLos);
        marked.AdjBusLane.fill(-1);
        marked.ArrivalType.fill(-1);
    }

    ScopedMessageRecorder messages;
    for (Edition e : {Edition::Chinese, Edition::English}) {
        EditionGuard edition(e);
        const QString name = e == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
        QTemporaryDir dir;
        for (const auto& p : pages) {
            const QString golden = QStringLiteral("%1_%2.htm").arg(QString::fromLatin1(p.page), name);
            SCOPED_TRACE(golden.toStdString());
            Cases cases;
            ChosenSlots chosen{};
            for (int s = 0; s < kCompareSlots; ++s) {
                chosen[s] = !p.files[s].isEmpty();
                if (chosen[s]) ASSERT_EQ(ReadCaseFile(cases[s], CompareFixture(p.files[s], e, dir)), 1);
            }
            const Cases read = cases;

            const QString path = dir.filePath(QStringLiteral("7512.htm"));
            ASSERT_TRUE(WriteReportFile(path, CompareReportText(cases, chosen, AllTicked(), kLogos, e)));
            QFile w(path);
            ASSERT_TRUE(w.open(QIODevice::ReadOnly));
            const QByteArray written = w.readAll();

            const QString expected =
                ExpectMatchesCheckedPage(written, QStringLiteral(TEST_DATA_DIR "/compare/") + golden);
            // Every character of the page exists in Big5: the only question
            // marks are those of the stored empty levels of service.
            EXPECT_EQ(expected.count(u'?'), 3 * expected.count(QStringLiteral(">\?\?\?<")));

            // Chosen slots keep what was read (a file holds no empty text);
            // the others carry every mark.
            for (int s = 0; s < kCompareSlots; ++s) EXPECT_EQ(cases[s], chosen[s] ? read[s] : marked) << s;
            // The marked records give the same page again.
            EXPECT_EQ(ToBig5(CompareReportText(cases, chosen, AllTicked(), kLogos, e)), written);
        }
    }
    EXPECT_TRUE(messages->boxes.isEmpty());
}
