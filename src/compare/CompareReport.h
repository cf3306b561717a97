#pragma once
// The comparison report: one HTML table that sets the chosen quantities of
// the three case slots side by side, a row (or a run of rows) per quantity.
// Built as text from the records; the dialog writes it to a report file and
// shows it.
//
// Usage:
//   SectionTicks ticked{};             // in the order of CompareSections()
//   ticked[0] = true;                  // 所在都市
//   QString page = CompareReportText(cases, chosen, ticked, logos);
//
// Writing the report marks missing values in the records, as the user sees
// them on the page: a slot whose path edit is empty gets -1 in its list
// indexes and "N/A" in its texts. The marks stay until a file is read into
// that slot again, so a later report shows them too.

#include <QString>
#include <array>

#include "analysis/ReportFiles.h"
#include "compare/CompareCase.h"
#include "platform/Edition.h"

constexpr int kCompareSections = 26;

class CompareReportWriter;

// One quantity of the report: its place in the report (the table's order),
// its check box in the dialog and what writes it.
struct CompareSection {
    int Number;                // 1..26, the order of the sections in the report
    const char* CheckBox;      // object name of its check box
    const char16_t* Caption;   // caption of its check box
    int Column;                // 1..3: the check box's column in the dialog
    int Row;                   // 0..8: the check box's row in its column
    void (*Write)(CompareReportWriter&);  // writes the section when its box is ticked
};

// The 26 sections in report order.
const std::array<CompareSection, kCompareSections>& CompareSections();

// Ticked check boxes, indexed like CompareSections().
using SectionTicks = std::array<bool, kCompareSections>;

// "KUV WEXO 號誌化路口分析模式案例比較分析"
QString CompareReportTitle();

// The whole page (CR LF after every fragment; the table, body and page are
// left open after the last section, as every browser accepts). Marks the
// records of slots that are not chosen, section by section. Case texts reach
// the page HTML-escaped; the records keep them as read. `edition` decides
// the form of the signal-control cells.
QString CompareReportText(std::array<CompareCase, kCompareSlots>& cases, const ChosenSlots& chosen,
                          const SectionTicks& ticked, const ReportLogos& logos,
                          Edition edition = CurrentEdition());
