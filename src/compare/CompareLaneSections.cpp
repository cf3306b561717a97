// The sections of the comparison report that show lane groups and
// approaches: the per-lane layout rule, the per-lane quantities, the
// motorcycle waiting area and the approach and intersection results.
//
// Every section first marks what the cases lack in their records (its "N/A"
// pass), over all lane groups whether or not they get a row, then writes
// its rows. Case texts reach the page HTML-escaped; the records keep them as
// read.

#include <QStringList>

#include "compare/CompareReportWriter.h"

namespace {

const QString kNA = QStringLiteral("N/A");

constexpr SlotCell V = SlotCell::Value;
constexpr SlotCell N = SlotCell::NotApplicable;

// ---- The layout rule ----------------------------------------------------

const char16_t* const kApproachWords[kApproaches] = {u"東向", u"西向", u"北向", u"南向"};

constexpr int kFastSlowPositions = 7;
constexpr int kPlainPositions = 6;

const char16_t* const kFastSlowNames[kFastSlowPositions] = {
    u"快車道左轉專用", u"快車道左直共享", u"快車道直行",     u"快車道直右共享",
    u"慢車道直行",     u"慢車道直右共享", u"慢車道右轉專用",
};
const char16_t* const kPlainNames[kPlainPositions] = {
    u"左轉(專用)", u"左直共享", u"直行", u"左直右共享", u"直右共享", u"右轉(專用)",
};

// The separation patterns of an approach over slots 1, 2, 3, tried in this
// order; the first that matches lays the approach out in its runs. In a run
// a case shows its values when its own layout is the run's.
struct SeparationPattern {
    SlotFlags Flags;
    int RunCount;
    std::array<LaneRun, 2> Runs;
};

constexpr LaneRun FS = LaneRun::FastSlow;
constexpr LaneRun PL = LaneRun::Plain;

constexpr SeparationPattern kSeparationPatterns[] = {
    {{1, 1, 1}, 1, {FS, FS}},
    {{0, 0, 0}, 1, {PL, PL}},
    {{0, 1, 1}, 2, {FS, PL}},
    {{0, 0, 1}, 2, {FS, PL}},
    {{1, 0, 1}, 2, {FS, PL}},
    {{1, 0, 0}, 2, {FS, PL}},
    {{1, 1, 0}, 2, {FS, PL}},
    {{0, 1, 0}, 2, {FS, PL}},
};

// The waiting-area patterns over slots 1, 2, 3, tried in this order.
struct MotoAreaPattern {
    SlotFlags Flags;
    SlotCells Cells;
};

constexpr MotoAreaPattern kMotoAreaPatterns[] = {
    {{0, 0, 0}, {V, V, V}},
    {{1, 1, 1}, {V, V, V}},
    {{1, 0, 0}, {V, N, N}},
    {{1, 1, 0}, {V, V, N}},
    {{1, 0, 1}, {V, N, V}},
    {{0, 0, 1}, {N, N, V}},
    {{0, 1, 0}, {N, V, N}},
    {{0, 1, 1}, {N, V, V}},
};

// ---- The per-lane quantities ---------------------------------------------

using LaneTexts = std::array<QString, kLaneGroups>;
using LaneInts = std::array<int, kLaneGroups>;

// How a quantity forms the cell of a case that has the row's layout, and
// what its pass marks first.
enum class CellForm {
    Text,         // the text as stored; pass: empty texts become "N/A"
    Volume,       // the lane-group volume of the volume table; pass: every column
    BusLaneFlag,  // 0 "無", 1 "有", -1 N/A, another value no cell; pass: -1 for cases without a path
    FlaggedText,  // the text where the case's flag of the lane group is 1, else N/A; pass as Text
    ArrivalType,  // the arrival type (stored index + 1), -1 N/A; pass as BusLaneFlag
};

struct LaneQuantity {
    int Section;
    const char16_t* Label;  // the row label up to the position name; %1 is the approach
    CellForm Form;
    LaneTexts CompareCase::*Texts;  // Text, FlaggedText
    LaneInts CompareCase::*Ints;    // FlaggedText: its flag; BusLaneFlag, ArrivalType: the value
};

// In report order; a section of two quantities writes every row of the
// first before the second.
// clang-format off
const LaneQuantity kLaneQuantities[] = {
    { 7, u"%1車道數(",       CellForm::Text,        &CompareCase::Lanes,           nullptr},
    { 8, u"%1車道寬(",       CellForm::Text,        &CompareCase::LaneWidth,       nullptr},
    { 9, u"%1車道類型(",     CellForm::Text,        &CompareCase::LaneType,        nullptr},
    {10, u"流量(%1",         CellForm::Volume,      nullptr,                       nullptr},
    {11, u"緊鄰公車專用道(%1", CellForm::BusLaneFlag, nullptr,                     &CompareCase::AdjBusLane},
    {12, u"離路口距離(%1",   CellForm::FlaggedText, &CompareCase::BusStopDistance, &CompareCase::HasBusStop},
    {12, u"公車頻率(%1",     CellForm::FlaggedText, &CompareCase::BusFrequency,    &CompareCase::HasBusStop},
    {13, u"停車操作率(%1",   CellForm::FlaggedText, &CompareCase::ParkingRate,     &CompareCase::HasCurbParking},
    {14, u"行人衝突數(%1",   CellForm::FlaggedText, &CompareCase::ConflictPeds,    &CompareCase::HasPedConflict},
    {14, u"轉角儲存數(%1",   CellForm::FlaggedText, &CompareCase::CornerStorage,   &CompareCase::HasPedConflict},
    {15, u"車隊到達型態(%1", CellForm::ArrivalType, nullptr,                       &CompareCase::ArrivalType},
    {17, u"車道容量(%1",     CellForm::Text,        &CompareCase::Capacity,        nullptr},
    {18, u"V/C(%1",          CellForm::Text,        &CompareCase::VC,              nullptr},
    {19, u"車隊比(%1",       CellForm::Text,        &CompareCase::PlatoonRatio,    nullptr},
    {20, u"延滯調整因素(%1", CellForm::Text,        &CompareCase::DelayFactor,     nullptr},
    {21, u"車道群延滯(%1",   CellForm::Text,        &CompareCase::LaneGroupDelay,  nullptr},
    {22, u"車道群服務水準(%1", CellForm::Text,      &CompareCase::LaneGroupLos,    nullptr},
};
// clang-format on

void MarkEmptyTexts(CompareReportWriter& w, LaneTexts CompareCase::*texts) {
    for (int g = 0; g < kLaneGroups; ++g)
        for (int s = 0; s < kCompareSlots; ++s) {
            QString& t = (w.Case(s).*texts)[g];
            if (t.isEmpty()) t = kNA;
        }
}

void MarkQuantity(CompareReportWriter& w, const LaneQuantity& q) {
    switch (q.Form) {
    case CellForm::Text:
    case CellForm::FlaggedText: MarkEmptyTexts(w, q.Texts); break;
    case CellForm::Volume:
        // Every column, though the section shows the volume alone.
        for (int g = 0; g < kLaneGroups; ++g)
            for (int k = 0; k < kVolumeColumns; ++k)
                for (int s = 0; s < kCompareSlots; ++s) {
                    QString& t = w.Case(s).LaneTable[g][k];
                    if (t.isEmpty()) t = kNA;
                }
        break;
    case CellForm::BusLaneFlag:
    case CellForm::ArrivalType:
        // A number has no empty form: a case without a path is marked whole.
        for (int s = 0; s < kCompareSlots; ++s)
            if (!w.Chosen(s)) (w.Case(s).*q.Ints).fill(-1);
        break;
    }
}

// The cell of a case that has the row's layout; nothing for a value the
// quantity has no cell for.
std::optional<QString> QuantityCell(const CompareCase& c, const LaneQuantity& q, int g) {
    switch (q.Form) {
    case CellForm::Text: return CompareReportWriter::ValueCell(HtmlEscape((c.*q.Texts)[g]));
    case CellForm::Volume: return CompareReportWriter::ValueCell(HtmlEscape(c.LaneTable[g][VolTotal]));
    case CellForm::BusLaneFlag:
        switch ((c.*q.Ints)[g]) {
        case 0: return CompareReportWriter::ValueCell(QStringLiteral("無"));
        case 1: return CompareReportWriter::ValueCell(QStringLiteral("有"));
        case -1: return CompareReportWriter::NaCell();
        default: return std::nullopt;
        }
    case CellForm::FlaggedText:
        if ((c.*q.Ints)[g] != 1) return CompareReportWriter::NaCell();
        return CompareReportWriter::ValueCell(HtmlEscape((c.*q.Texts)[g]));
    case CellForm::ArrivalType: {
        const int index = (c.*q.Ints)[g];
        if (index == -1) return CompareReportWriter::NaCell();
        return CompareReportWriter::ValueCell(QString::number(index + 1));
    }
    }
    return std::nullopt;
}

void WriteQuantity(CompareReportWriter& w, const LaneQuantity& q) {
    MarkQuantity(w, q);
    for (int a = 0; a < kApproaches; ++a) {
        SlotFlags separated;
        for (int s = 0; s < kCompareSlots; ++s) separated[s] = w.Case(s).Separated[a];
        const QString label = QString::fromUtf16(q.Label).arg(ApproachWord(a));
        for (const LaneRow& row : LaneLayoutRows(a, separated)) {
            w.Fragment(CompareReportWriter::RowLabel(label + LanePositionName(row.Run, row.Position) +
                                                     QStringLiteral(")")));
            for (int s = 0; s < kCompareSlots; ++s) {
                if (row.Cells[s] == N) {
                    w.Fragment(CompareReportWriter::NaCell());
                } else if (const auto cell = QuantityCell(w.Case(s), q, row.LaneGroup)) {
                    w.Fragment(*cell);
                }
            }
        }
    }
}

// ---- The approach and intersection results ---------------------------------

using ResultTexts = std::array<QString, 5>;

struct ResultRow {
    int Section;
    const char16_t* Label;
    ResultTexts CompareCase::*Texts;
    int Index;  // 0..3 E, W, N, S; 4 the intersection
};

// clang-format off
const ResultRow kResultRows[] = {
    {23, u"東向路口延滯",     &CompareCase::ApproachDelay, 0},
    {23, u"西向路口延滯",     &CompareCase::ApproachDelay, 1},
    {23, u"北向路口延滯",     &CompareCase::ApproachDelay, 2},
    {23, u"南向路口延滯",     &CompareCase::ApproachDelay, 3},
    {24, u"東向路口服務水準", &CompareCase::ApproachLos,   0},
    {24, u"西向路口服務水準", &CompareCase::ApproachLos,   1},
    {24, u"北向路口服務水準", &CompareCase::ApproachLos,   2},
    {24, u"南向路口服務水準", &CompareCase::ApproachLos,   3},
    {25, u"交叉路口延滯",     &CompareCase::ApproachDelay, 4},
    {26, u"交叉路口服務水準", &CompareCase::ApproachLos,   4},
};
// clang-format on

// The motorcycle waiting-area rows: width, depth, occupancy.
const char16_t* const kMotoAreaLabels[3] = {u"機車停等區車道寬度(", u"機車停等區車道深度(", u"機車停等區佔用比例("};

QString WideCell(const QString& text) {
    return QStringLiteral(R"(<td width=200 align="center">)") + text + QStringLiteral("</td>");
}

}  // namespace

std::vector<LaneRow> LaneLayoutRows(int approach, const SlotFlags& separated) {
    std::vector<LaneRow> rows;
    for (const SeparationPattern& p : kSeparationPatterns) {
        if (p.Flags != separated) continue;
        for (int r = 0; r < p.RunCount; ++r) {
            const LaneRun run = p.Runs[r];
            const int flag = run == LaneRun::FastSlow ? 1 : 0;
            const int positions = run == LaneRun::FastSlow ? kFastSlowPositions : kPlainPositions;
            for (int pos = 0; pos < positions; ++pos) {
                LaneRow row{run, pos, LaneGroupIndex(approach, pos), {}};
                for (int s = 0; s < kCompareSlots; ++s) row.Cells[s] = separated[s] == flag ? V : N;
                rows.push_back(row);
            }
        }
        break;
    }
    return rows;
}

QString ApproachWord(int approach) { return QString::fromUtf16(kApproachWords[approach]); }

QString LanePositionName(LaneRun run, int position) {
    return QString::fromUtf16(run == LaneRun::FastSlow ? kFastSlowNames[position] : kPlainNames[position]);
}

std::optional<SlotCells> MotoAreaCells(const SlotFlags& hasMotoArea) {
    for (const MotoAreaPattern& p : kMotoAreaPatterns)
        if (p.Flags == hasMotoArea) return p.Cells;
    return std::nullopt;
}

void WriteLaneSection(CompareReportWriter& w, int section) {
    // Inside a report some case is always chosen; without one there is
    // nothing to set side by side.
    if (!w.AnyChosen()) return;
    for (const LaneQuantity& q : kLaneQuantities)
        if (q.Section == section) WriteQuantity(w, q);
}

void WriteMotoAreaSection(CompareReportWriter& w) {
    for (int s = 0; s < kCompareSlots; ++s)
        if (!w.Chosen(s))
            for (auto& quantity : w.Case(s).MotoArea) quantity.fill(kNA);

    for (int a = 0; a < kApproaches; ++a) {
        SlotFlags flags;
        for (int s = 0; s < kCompareSlots; ++s) flags[s] = w.Case(s).HasMotoArea[a];
        const std::optional<SlotCells> cells = MotoAreaCells(flags);
        if (!cells) continue;
        for (int q = 0; q < 3; ++q) {
            w.Fragment(CompareReportWriter::RowLabel(QString::fromUtf16(kMotoAreaLabels[q]) + ApproachWord(a) +
                                                     QStringLiteral(")")));
            for (int s = 0; s < kCompareSlots; ++s)
                w.Fragment(WideCell((*cells)[s] == V ? HtmlEscape(w.Case(s).MotoArea[q][a]) : kNA));
        }
    }
}

void WriteResultSection(CompareReportWriter& w, int section) {
    for (const ResultRow& r : kResultRows) {
        if (r.Section != section) continue;
        for (int s = 0; s < kCompareSlots; ++s) {
            QString& t = (w.Case(s).*r.Texts)[r.Index];
            if (t.isEmpty()) t = kNA;
        }
    }
    for (const ResultRow& r : kResultRows) {
        if (r.Section != section) continue;
        w.Fragment(CompareReportWriter::RowLabel(QString::fromUtf16(r.Label)));
        for (int s = 0; s < kCompareSlots; ++s) {
            QString cell = CompareReportWriter::ValueCell(HtmlEscape((w.Case(s).*r.Texts)[r.Index]));
            if (s == kCompareSlots - 1) cell += QStringLiteral("</tr>");  // the last cell closes the row
            w.Fragment(cell);
        }
    }
}
