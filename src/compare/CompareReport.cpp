/*
 * Builds the comparison page as HTML text, one table row (or run of rows) per ticked section, with
 * a column per case slot. CompareReportText writes the header and the slot-name row, then walks
 * the section table in order and calls each ticked section's writer with one shared
 * CompareReportWriter. Before reading a quantity, a section marks every slot that is not chosen in
 * the records themselves, -1 in an index field and "N/A" in a text field, so the marks persist in
 * the caller's array after the page is built.
 */
#include "compare/CompareReport.h"

#include <QStringList>

#include "compare/CompareReportWriter.h"

namespace {

// Opening tag of a 100-wide value cell, shared by ValueCell and by the English form of the
// signal-control cells.
const QString kCellStart = QStringLiteral(R"(<td width=100 align="center">)");
const QString kCellEnd = QStringLiteral("</td>");

// Marks list index `member` of every slot that is not chosen with -1.
void MarkIndex(CompareReportWriter& w, int CompareCase::*member) {
    // The member pointer lets one loop serve every index field; the write goes into the caller's
    // record, not a copy.
    for (int s = 0; s < kCompareSlots; ++s)
        if (!w.Chosen(s)) w.Case(s).*member = -1;
}

// Marks text `member` of every slot that is not chosen with "N/A".
void MarkText(CompareReportWriter& w, QString CompareCase::*member) {
    for (int s = 0; s < kCompareSlots; ++s)
        if (!w.Chosen(s)) w.Case(s).*member = QStringLiteral("N/A");
}

// A row of a list index: the item as a value cell, the N/A cell for -1, and
// no cell at all for an index outside the list.
void IndexRow(CompareReportWriter& w, const QString& name, int CompareCase::*member,
              const QStringList& items) {
    w.Fragment(CompareReportWriter::RowLabel(name));
    // Marking must come before the loop below reads the field, so a slot that is not chosen reads
    // -1 and gets the N/A cell instead of its stale value.
    MarkIndex(w, member);
    for (int s = 0; s < kCompareSlots; ++s) {
        const int i = w.Case(s).*member;
        // Example: with the eight cities, CityIndex 2 writes the third name, CityIndex 8 or -5
        // writes no cell, so that slot's column shifts left in this row.
        if (i >= 0 && i < items.size()) w.Fragment(CompareReportWriter::ValueCell(items.at(i)));
        else if (i == -1) w.Fragment(CompareReportWriter::NaCell());
    }
}

// A row of a text; the row is closed after the third cell.
void TextRow(CompareReportWriter& w, const QString& name, QString CompareCase::*member) {
    // Marked before the loop so a slot that is not chosen shows "N/A" rather than its old text.
    MarkText(w, member);
    w.Fragment(CompareReportWriter::RowLabel(name));
    for (int s = 0; s < kCompareSlots; ++s) {
        // Only the page copy is escaped; the record keeps the text as read, so a later report
        // escapes it again from the raw text.
        QString cell = CompareReportWriter::ValueCell(HtmlEscape(w.Case(s).*member));
        // With three slots the closing tag goes on the fragment of slot index 2.
        if (s == kCompareSlots - 1) cell += QStringLiteral("</tr>");
        w.Fragment(cell);
    }
}

// Built once on first call; WriteSignalSection indexes it by CompareCase::SignalKind.
const QStringList& SignalKindNames() {
    static const QStringList names = {QStringLiteral("定時控制"), QStringLiteral("觸動時相"),
                                      QStringLiteral("非觸動時相")};
    return names;
}

// Indexed by CompareCase::Coordinated, 0 or 1.
const QStringList& CoordinationNames() {
    static const QStringList names = {QStringLiteral("獨立交叉口"), QStringLiteral("連鎖交叉口")};
    return names;
}

// clang-format off
const std::array<CompareSection, kCompareSections> kSections = {{
    { 1, "chk_pos",       u"所在都市",         1, 0, &WriteCitySection},
    { 2, "chk_signal",    u"號誌控制方式",     1, 1, &WriteSignalSection},
    { 3, "chk_phaseN",    u"時相數",           1, 2, &WritePhaseCountSection},
    { 4, "chk_phase",     u"常用時相",         1, 3, &WritePhasePlanSection},
    { 5, "chk_scramble",  u"行人專用時相設置", 1, 4, &WritePedPhaseSection},
    { 6, "chk_cycle",     u"週 期 ",           1, 5, &WriteCycleSection},
    { 7, "chk_lan",       u"車道數",           1, 6, &SectionWriter<WriteLaneSection, 7>},
    { 8, "chk_lanwid",    u"車道寬",           1, 7, &SectionWriter<WriteLaneSection, 8>},
    { 9, "chk_lantype",   u"車道類型",         1, 8, &SectionWriter<WriteLaneSection, 9>},
    {10, "chk_vol",       u"總流量",           2, 0, &SectionWriter<WriteLaneSection, 10>},
    {11, "chk_buslane",   u"緊鄰公車專用道",   2, 1, &SectionWriter<WriteLaneSection, 11>},
    {12, "chk_bus",       u"公車停靠",         2, 2, &SectionWriter<WriteLaneSection, 12>},
    {13, "chk_park",      u"路旁停車",         2, 3, &SectionWriter<WriteLaneSection, 13>},
    {14, "chk_ped",       u"行人衝突",         2, 4, &SectionWriter<WriteLaneSection, 14>},
    {15, "chk_Rp",        u"車隊到達型態",     2, 5, &SectionWriter<WriteLaneSection, 15>},
    {16, "chk_mstop",     u"機車停等區",       2, 6, &WriteMotoAreaSection},
    {17, "chk_cap",       u"車道容量",         2, 7, &SectionWriter<WriteLaneSection, 17>},
    {18, "chk_vc",        u"V/C",              2, 8, &SectionWriter<WriteLaneSection, 18>},
    {19, "chk_Rp1",       u"車隊比",           3, 0, &SectionWriter<WriteLaneSection, 19>},
    {20, "chk_F",         u"延滯調整因素",     3, 1, &SectionWriter<WriteLaneSection, 20>},
    {21, "chk_d",         u"車道群延滯",       3, 2, &SectionWriter<WriteLaneSection, 21>},
    {22, "chk_los",       u"車道群服務水準",   3, 3, &SectionWriter<WriteLaneSection, 22>},
    {23, "chk_icdelay",   u"路口延滯",         3, 4, &SectionWriter<WriteResultSection, 23>},
    {24, "chk_iclevel",   u"路口服務水準",     3, 5, &SectionWriter<WriteResultSection, 24>},
    {25, "chk_ticdelay",  u"交叉路口延滯",     3, 6, &SectionWriter<WriteResultSection, 25>},
    {26, "chk_ticlevel",  u"交叉路口服務水準", 3, 7, &SectionWriter<WriteResultSection, 26>},
}};
// clang-format on

}  // namespace

// Used for every quantity cell; the text is inserted as given, so callers escape free text first.
QString CompareReportWriter::ValueCell(const QString& text) { return kCellStart + text + kCellEnd; }

QString CompareReportWriter::NaCell() { return ValueCell(QStringLiteral("N/A")); }

// Opens a row and writes its label cell but does not close the row.
QString CompareReportWriter::RowLabel(const QString& name) {
    return QStringLiteral(R"(<tr><td width=200 align="center">)") + name + kCellEnd;
}

// CityIndex is an index into this list; 0 is the first city.
void WriteCitySection(CompareReportWriter& w) {
    static const QStringList cities = {QStringLiteral("臺北"), QStringLiteral("桃園"), QStringLiteral("中壢"),
                                       QStringLiteral("新竹"), QStringLiteral("臺中"), QStringLiteral("台南"),
                                       QStringLiteral("嘉義"), QStringLiteral("其他地區")};
    // Writes the row label, marks slots that are not chosen, then one cell per slot.
    IndexRow(w, QStringLiteral("所在都市"), &CompareCase::CityIndex, cities);
}

void WriteSignalSection(CompareReportWriter& w) {
    // The control kind and the coordination in one cell. The English program
    // writes narrower cells, each in two fragments.
    w.Fragment(CompareReportWriter::RowLabel(QStringLiteral("號誌控制方式")));
    MarkIndex(w, &CompareCase::SignalKind);
    // The English edition keeps the 100-wide cell; the other edition widens it to 150 to hold both
    // names.
    const QString start = w.English() ? kCellStart : QStringLiteral(R"(<td width=150 align="center">)");
    for (int s = 0; s < kCompareSlots; ++s) {
        const CompareCase& c = w.Case(s);
        // Both indexes must be in range; a slot whose kind is valid but whose coordination is not
        // writes no cell at all.
        const bool known = c.SignalKind >= 0 && c.SignalKind < SignalKindNames().size() &&
                           c.Coordinated >= 0 && c.Coordinated < CoordinationNames().size();
        // Example: SignalKind 1 and Coordinated 0 give the second kind name followed by the first
        // coordination name, one cell in either edition, split over two lines of text in English.
        if (known) {
            const QString& kind = SignalKindNames().at(c.SignalKind);
            const QString& coordination = CoordinationNames().at(c.Coordinated);
            if (w.English()) {
                w.Fragment(start + kind);
                w.Fragment(coordination + kCellEnd);
            } else {
                w.Fragment(start + kind + coordination + kCellEnd);
            }
        } else if (c.SignalKind == -1) {
            w.Fragment(start + QStringLiteral("N/A") + kCellEnd);
        }
    }
}

void WritePhaseCountSection(CompareReportWriter& w) {
    // Phase count comes from the file as text, so it is shown as read.
    TextRow(w, QStringLiteral("時相數"), &CompareCase::PhaseCountText);
}

void WritePhasePlanSection(CompareReportWriter& w) {
    // PhasePlan indexes this list directly, entry 0 included.
    static const QStringList plans = {
        QStringLiteral("選擇常用時相"),       QStringLiteral("簡單二時相(EW)"),
        QStringLiteral("簡單二時相(NS)"),     QStringLiteral("左轉保護三時相(EW)"),
        QStringLiteral("左轉保護三時相(NS)"), QStringLiteral("左轉保護四時相(EW)"),
        QStringLiteral("左轉保護四時相(NS)")};
    IndexRow(w, QStringLiteral("常用時相"), &CompareCase::PhasePlan, plans);
}

void WritePedPhaseSection(CompareReportWriter& w) {
    static const QStringList answers = {QStringLiteral("無"), QStringLiteral("有")};
    // PedPhase 0 shows the first answer, 1 the second.
    IndexRow(w, QStringLiteral("行人專用時相設置"), &CompareCase::PedPhase, answers);
}

void WriteCycleSection(CompareReportWriter& w) {
    TextRow(w, QStringLiteral("週期"), &CompareCase::CycleText);
}

// The dialog uses the same table to build its check boxes, so box i and section i always
// correspond.
const std::array<CompareSection, kCompareSections>& CompareSections() { return kSections; }

QString CompareReportTitle() { return QStringLiteral("KUV WEXO 號誌化路口分析模式案例比較分析"); }

// The cases are taken by non-const reference because sections mark them; the writer holds
// references, so it lives only for this call.
QString CompareReportText(std::array<CompareCase, kCompareSlots>& cases, const ChosenSlots& chosen,
                          const SectionTicks& ticked, const ReportLogos& logos, Edition edition) {
    CompareReportWriter w(cases, chosen, edition);
    // The page header goes first, straight into the writer's text, before the table opens.
    ReportHeader(w.Out(), CompareReportTitle(), logos);
    w.Fragment(ReportTableStart());

    // The case header row names all three slots, chosen or not.
    w.Fragment(QStringLiteral(R"(<tr><td width=200 align="center"></td>)"));
    for (const char16_t* name : {u"案例一", u"案例二", u"案例三"})
        w.Fragment(QStringLiteral(R"(<th width=100 align="center">)") + QString::fromUtf16(name) +
                   QStringLiteral("</td>"));
    w.Fragment(QStringLiteral("</tr>"));
    w.Fragment(QStringLiteral(R"(<tr><th width=200 align="center">輸入條件</th></tr>)"));

    // Sections run in table order, not in order of ticking; an untouched tick array writes only
    // the header rows.
    for (int i = 0; i < kCompareSections; ++i)
        if (ticked[i]) kSections[i].Write(w);
    return w.Out().Text();
}
