#pragma once
// What a section of the comparison report works with while the page is
// written: the records (which it may mark), which slots are chosen, the
// edition, and the page text. Each section is a function of this writer.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "analysis/ReportFiles.h"
#include "compare/CompareCase.h"
#include "platform/Edition.h"

class CompareReportWriter {
public:
    CompareReportWriter(std::array<CompareCase, kCompareSlots>& cases, const ChosenSlots& chosen,
                        Edition edition)
        : cases_(cases), chosen_(chosen), edition_(edition) {}

    CompareCase& Case(int slot) { return cases_[slot]; }
    bool Chosen(int slot) const { return chosen_[slot]; }
    bool AnyChosen() const { return chosen_[0] || chosen_[1] || chosen_[2]; }
    bool English() const { return edition_ == Edition::English; }

    // One fragment of the page, followed by its line break.
    void Fragment(const QString& fragment) { out_.Fragment(fragment); }
    ReportText& Out() { return out_; }

    // The common cell forms of the table.
    static QString ValueCell(const QString& text);  // <td width=100 align="center">text</td>
    static QString NaCell();                        // <td width=100 align="center">N/A</td>
    static QString RowLabel(const QString& name);   // <tr><td width=200 align="center">name</td>

private:
    std::array<CompareCase, kCompareSlots>& cases_;
    const ChosenSlots& chosen_;
    Edition edition_;
    ReportText out_;
};

// The six case-level sections, one row each.
void WriteCitySection(CompareReportWriter& w);         // 所在都市
void WriteSignalSection(CompareReportWriter& w);       // 號誌控制方式
void WritePhaseCountSection(CompareReportWriter& w);   // 時相數
void WritePhasePlanSection(CompareReportWriter& w);    // 常用時相
void WritePedPhaseSection(CompareReportWriter& w);     // 行人專用時相設置
void WriteCycleSection(CompareReportWriter& w);        // 週期

// ---- Per-lane sections ------------------------------------------------------
//
// Each case lays out an approach with seven lane positions (fast and slow
// lanes separated) or six (not separated), so a per-lane section sets the
// cases side by side run by run: a fast/slow run of positions 0..6 for the
// cases that separate, a plain run of positions 0..5 for those that don't.
// Position p of either run is lane group 7a + p. A case without the run's
// layout gets the N/A cell in that run.

enum class LaneRun { FastSlow, Plain };
enum class SlotCell { Value, NotApplicable };
using SlotCells = std::array<SlotCell, kCompareSlots>;
using SlotFlags = std::array<int, kCompareSlots>;

struct LaneRow {
    LaneRun Run;
    int Position;   // 0..6 in a fast/slow run, 0..5 in a plain run
    int LaneGroup;  // 7 * approach + Position
    SlotCells Cells;
};

// The rows of approach `approach` (0 E, 1 W, 2 N, 3 S) for the separation
// flags of slots 1, 2, 3: 7, 6 or 13 rows; none when a flag is neither 0
// nor 1.
std::vector<LaneRow> LaneLayoutRows(int approach, const SlotFlags& separated);

// "東向", "西向", "北向", "南向".
QString ApproachWord(int approach);
// The name of a lane position in a row label, e.g. "快車道左轉專用" or "左轉(專用)".
QString LanePositionName(LaneRun run, int position);

// The cells of the motorcycle waiting-area rows of an approach for the
// waiting-area flags of slots 1, 2, 3: where the cases agree every case
// shows its texts; where they differ only those with a waiting area do.
// None when a flag is neither 0 nor 1.
std::optional<SlotCells> MotoAreaCells(const SlotFlags& hasMotoArea);

// Sections 7 to 15 and 17 to 22, one quantity of every lane group (section
// 12 and 14 show two quantities each, one after the other).
void WriteLaneSection(CompareReportWriter& w, int section);
// Section 16, the motorcycle waiting area of each approach.
void WriteMotoAreaSection(CompareReportWriter& w);
// Sections 23 to 26, the delay and level of service of each approach and of
// the intersection.
void WriteResultSection(CompareReportWriter& w, int section);

// A section writer of the section table for a writer that serves several.
template <void (*Writer)(CompareReportWriter&, int), int Section>
void SectionWriter(CompareReportWriter& w) {
    Writer(w, Section);
}
