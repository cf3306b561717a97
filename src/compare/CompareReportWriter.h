#pragma once
// What a section of the comparison report works with while the page is
// written: the records (which it may mark), which slots are chosen, the
// edition, and the page text. Each section is a function of this writer.

#include <QString>
#include <array>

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
