/*
 * Builds the analysis-mode report as one HTML page from an AnalysisProject and writes it to a
 * file. AnalysisReportWriter appends fragments to a ReportText in a fixed order: header, basic
 * data, area type, timing plan, geometry per approach, then results per approach and the
 * intersection summary. Stored texts are printed as they stand through HtmlEscape, and list
 * choices go through Item. The Edition picks each label and a few differences in the English
 * layout. Lane-group rows share LaneRow, which walks the seven positions of one approach, and the
 * page is finished before WriteReportFile is called.
 */
#include "analysis/AnalysisReport.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "analysis/ReportFiles.h"
#include "analysis/SettingLists.h"
#include "platform/Numbers.h"

namespace {

// These tab runs precede heading texts inside th cells, where HTML collapses them to whitespace.
const QString kTabs5 = QStringLiteral("\t\t\t\t\t");
const QString kTabs6 = QStringLiteral("\t\t\t\t\t\t");
// The CSS page-break-before rule takes effect when the page is printed.
const QString kPageBreak = QStringLiteral(R"(<p style="page-break-before: always;"></p>)");
const QString kTableStart0 = QStringLiteral(R"(<table align="center" border="2" cellspacing=0 cellpadding=4>)");
// kTableStart1 comes from ReportTableStart and opens the area table and the Chinese basic-data
// table. All other tables use kTableStart0.
const QString kTableStart1 = ReportTableStart();
const QString kTableEnd = QStringLiteral("</table>");

// Cells of the lane-group rows.
const QString kEmptyCell = QStringLiteral("<td>&nbsp</td>");
const QString kBlankCentred = QStringLiteral(R"(<td align="center">&nbsp</td>)");
// V marks a set flag and a dot a clear one, and both are centred so that the columns line up.
const QString kFlagSet = QStringLiteral(R"(<td align="center">V</td>)");
const QString kFlagClear = QStringLiteral(R"(<td align="center">.</td>)");

QString ValueCell(const QString& value) {
    return QStringLiteral(R"(<td align="center">)") + value + QStringLiteral("</td>");
}

// A list item by index; an index outside the list gives an empty text.
QString Item(const QStringList& items, int index) {
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}

class AnalysisReportWriter {
public:
    // en_ is derived once from the edition and selects the English layout differences: the table
    // start and title span in BasicData, corner storage before arrival type, and an empty unit
    // cell after each LOS row.
    AnalysisReportWriter(const AnalysisProject& p, const QString& reportPath, const ReportLogos& logos,
                         Edition edition)
        : p_(p), reportPath_(reportPath), logos_(logos), edition_(edition), en_(edition == Edition::English) {}

    QString Build() {
        // The phase count is read first: a text that is no number stops the
        // report before anything is written.
        const int n = p_.PhaseCount();
        ReportHeader(out_, AnalysisReportTitle(edition_), logos_);
        BasicData();
        AreaTable();
        TimingPlan(n);
        // With n at 4 or less, the timing plan has one PhaseBlock and an explicit break is written
        // before the geometry table. With more phases, no break is written here.
        if (n <= 4) out_.Fragment(kPageBreak);
        GeometryTable();
        ResultsTable();
        return out_.Text();
    }

private:
    // breaks is passed through unchanged, and only the basic-data title row asks for 2.
    void F(const QString& fragment, int breaks = 1) { out_.Fragment(fragment, breaks); }

    // A lane group counts as present unless its Lanes text is exactly "0", so an empty text still
    // gets its cells printed.
    static bool HasLanes(const LaneGroup& g) { return g.Lanes != QStringLiteral("0"); }

    void BasicData() {
        const ProjectHeader& h = p_.Header;
        // The English layout opens with the bordered kTableStart0 and a four-column title, while
        // the Chinese one uses kTableStart1 with colspan 14.
        F(en_ ? kTableStart0 : kTableStart1);
        F(EditionText(edition_, uR"(<tr><th align="center" colspan=4>)", R"(<tr><th align="center" colspan=14>)") +
              kTabs5 + QStringLiteral("----------------") + HtmlEscape(h.Title) +
              QStringLiteral("----------------</th></tr>"),
          2);
        // Each row pairs a left label/value cell pair, closed with endCell, with a right pair
        // closed with endRow, so two fields share one table row. The abstract spans the three
        // remaining columns.
        const QString left = QStringLiteral(R"(<tr><td width=150 align="center">)");
        const QString right = QStringLiteral(R"(<td width=150 align="center">)");
        const QString wide = QStringLiteral("</td><td width=300>");
        const QString endCell = QStringLiteral("</td>");
        const QString endRow = QStringLiteral("</td></tr>");
        F(left + EditionText(edition_, u"分析人員：", "Analyst：") + wide + HtmlEscape(h.Analyst) + endCell);
        F(right + EditionText(edition_, u"東西向街道名", "Street Name (E/W)") + wide +
          HtmlEscape(h.StreetEW) + endRow);
        F(left + EditionText(edition_, u"機關/公司：", "Agency or Company：") + wide +
          HtmlEscape(h.Agency) + endCell);
        F(right + EditionText(edition_, u"南北向街道名", "Street Name (N/S)") + wide +
          HtmlEscape(h.StreetSN) + endRow);
        F(left + EditionText(edition_, u"業主：", "Client：") + wide + HtmlEscape(h.Owner) + endCell);
        // The date in the short year/month/day form of project files, whatever the locale.
        F(right + EditionText(edition_, u"分析時間：", "Date Performed：") + wide +
          HtmlEscape(ShortDateText(h.AnalysisDate)) + endRow);
        F(left + EditionText(edition_, u"分析時段：", "Analysis Time Period：") + wide +
          HtmlEscape(h.AnalysisPeriod) + endCell);
        F(right + EditionText(edition_, u"分析年期：", "Analysis Target Year：") + wide +
          HtmlEscape(h.AnalysisYear) + endRow);
        F(left + EditionText(edition_, u"計畫概述：", "Project Abstract：") +
          QStringLiteral("</td><td colspan=3>") + HtmlEscape(h.Description) + endRow);
        F(kTableEnd);
    }

    void AreaTable() {
        const IntersectionSettings& s = p_.Settings;
        F(kTableStart1);
        F(EditionText(edition_, uR"(<tr><th align="center" colspan=6 >地區與路口型態</th></tr>)",
                      R"(<tr><th align="center" colspan=6 >Area Type</th></tr>)"));
        // CityIndex, SignalKind and Coordinated go through Item, so an index outside the edition's
        // list prints an empty text instead of failing.
        F(QStringLiteral(R"(<tr><td width=210 align="center">)") +
          EditionText(edition_, u"所在都市：", "City：") + QStringLiteral("</td><td width=210>") +
          Item(CityNames(edition_), s.CityIndex) + QStringLiteral("</td>"));
        F(QStringLiteral(R"(<td width=280 align="center">)") +
          EditionText(edition_, u"號誌控制方式：", "Signal Control Type：") +
          QStringLiteral("</td><td width=200>") + Item(SignalKindNames(edition_), s.SignalKind) + u' ' +
          Item(CoordinationNames(edition_), s.Coordinated) + QStringLiteral("</td></tr>"));
        F(kTableEnd);
    }

    void TimingPlan(int n) {
        const IntersectionSettings& s = p_.Settings;
        F(kTableStart0);
        F(QStringLiteral("<tr><th colspan=14>") + kTabs6 +
          EditionText(edition_, u"時制計畫", "Phase movement Setup") + QStringLiteral("</th></tr>"));
        const QString label = QStringLiteral(R"(<td align="center" colspan=3>)");
        const QString value = QStringLiteral(R"(</td><td align="center" colspan=4>)");
        // The phase count is printed from its text as entered, while the layout below uses the
        // converted n.
        F(QStringLiteral("<tr>") + label + EditionText(edition_, u"時相數:", "No. of Phases:") + value +
          HtmlEscape(s.PhaseCountText) + EditionText(edition_, u"  時相</td>", " </td>"));
        F(label + EditionText(edition_, u"週期長度:", "Cycle Length:") + value +
          HtmlEscape(s.CycleText) + EditionText(edition_, u" 秒</td></tr>", " sec</td></tr>"));
        F(QStringLiteral("<tr>") + label + EditionText(edition_, u"行人專用時相:", "Pedestrian Protect:") +
          value +
          (s.PedPhase ? EditionText(edition_, u"有設置", "Yes")
                      : EditionText(edition_, u"無設置", "No")) +
          QStringLiteral("</td>"));
        // Plan 0 prints no phase-type cell and only closes the row, while other plans look up
        // their name.
        if (s.PhasePlan != 0)
            F(label + EditionText(edition_, u"時相型態:", "Phases Type:") + value +
              Item(PhasePlanNames(edition_), s.PhasePlan) + QStringLiteral("</td></tr>"));
        else
            F(QStringLiteral("</tr>"));
        // The label cell spans the five rows of each PhaseBlock: 5 for one block, or 10 when
        // phases 5..8 need a second block.
        F(QStringLiteral(R"(<tr><td width=80 align="center" rowspan=)") +
          (n <= 4 ? QStringLiteral("5") : QStringLiteral("10")) + u'>' +
          EditionText(edition_, u"時相配置", "Phase") + QStringLiteral("</td>"));

        PhaseBlock(1, n);
        if (n > 4) PhaseBlock(5, n);
        MovementMatrix(n);
    }

    // Five rows of four phase columns, phases first..first+3.
    void PhaseBlock(int first, int n) {
        // Each of the five rows writes four cells, and columns past n get an empty cell so that
        // every row stays four wide. Example: n = 6 gives a second block with phases 5 and 6
        // filled and 7 and 8 empty. Since ph never exceeds first + 3, at most 8, Phases[ph - 1]
        // stays in range.
        const QString cell = QStringLiteral(R"(<td width=170 align="center" colspan=3>)");
        const QString emptyCell = cell + QStringLiteral("</td>");
        auto row = [&](auto filled) {
            for (int ph = first; ph < first + 4; ++ph) F(ph <= n ? cell + filled(ph) + QStringLiteral("</td>") : emptyCell);
            F(QStringLiteral("</tr>"));
        };
        row([](int ph) { return QStringLiteral("Φ") + QString::number(ph); });
        row([&](int ph) {
            // The image source is whatever PhaseDiagramFileName gives for this report path and
            // phase, so the page refers to the diagram files by that name.
            return QStringLiteral(R"(<img height="65" width="76"  src=)") +
                   HtmlEscape(PhaseDiagramFileName(reportPath_, ph)) + u'>';
        });
        row([&](int ph) {
            return QStringLiteral("G= ") + HtmlEscape(p_.Phases[ph - 1].Green) + QStringLiteral(" (s)");
        });
        row([&](int ph) {
            return QStringLiteral("Y= ") + HtmlEscape(p_.Phases[ph - 1].Amber) + QStringLiteral(" (s)");
        });
        row([&](int ph) { return QStringLiteral("R= ") + HtmlEscape(p_.Phases[ph - 1].Red) + QStringLiteral(" (s)"); });
    }

    void MovementMatrix(int n) {
        const QString w170 = QStringLiteral(R"(<td width=170 align="center" colspan=3>)");
        // The label spans two rows, one for approach names and one for turns. Each approach spans
        // three columns, matching the twelve movements in the E, W, N, S order of the approach
        // index.
        F(QStringLiteral(R"(<tr><td width=80 align="center" rowspan=2>)") +
          EditionText(edition_, u"流動方向", "Movement") + QStringLiteral("</td>") + w170 +
          EditionText(edition_, u"東向", "East") + QStringLiteral("</td>") + w170 +
          EditionText(edition_, u"西向", "West") + QStringLiteral("</td>") + w170 +
          EditionText(edition_, u"北向", "North") + QStringLiteral("</td>") + w170 +
          EditionText(edition_, u"南向", "South") + QStringLiteral("</td>"));
        const QString w57 = QStringLiteral(R"(<td width=57 align="center">)");
        const QString turns = w57 + EditionText(edition_, u"左轉", "Left") + QStringLiteral("</td>") + w57 +
                              EditionText(edition_, u"直行", "Straight") + QStringLiteral("</td>") + w57 +
                              EditionText(edition_, u"右轉", "Right") + QStringLiteral("</td>");
        F(QStringLiteral("<tr>") + turns);
        // The turn headings are repeated for the other three approaches, giving twelve turn cells
        // in all.
        for (int a = 1; a < kApproaches; ++a) F(turns);
        // rowEnd is an empty narrow cell written after the twelve movement cells on the heading
        // row and on every phase row.
        const QString rowEnd = QStringLiteral(R"(<td width=33 align="center"></td>)");
        F(rowEnd);
        // The phase plan editor keeps the count within 2..8; a larger count
        // cannot address more phases than there are.
        for (int ph = 1; ph <= std::min(n, kPhases); ++ph) {
            F(QStringLiteral(R"(<tr><td width=80 align="center">Φ)") + QString::number(ph) + QStringLiteral("</td>"));
            // m walks in MovementIndex order, approach * 3 + turn, so each cell sits under its
            // approach and turn heading. Only a stored 1 prints V, and any other value prints a
            // dot.
            for (int m = 0; m < kMovements; ++m)
                F(p_.PhaseMovements[ph - 1][m] == 1 ? QStringLiteral(R"(<td align="center">V</td>)")
                                                    : QStringLiteral(R"(<td align="center">. </td>)"));
            F(rowEnd);
        }
        F(kTableEnd);
    }

    // ---- approach sections ----

    QString ApproachHeading(int a) const {
        // a must be 0..3, in the approach order E, W, N, S, because at(a) reads straight from this
        // four-entry list.
        const QStringList headings = EditionList(edition_, {{u"(一)東向(→)", "(One)East(→)"},
                                                            {u"(二)西向(←)", "(Second)West(←)"},
                                                            {u"(三)北向(↑)", "(Third)North(↑)"},
                                                            {u"(四)南向(↓)", "(Fourth)South(↓)"}});
        return QStringLiteral(R"(<tr><th colspan=9 align="left">)") + headings.at(a) +
               QStringLiteral("</th></tr>");
    }

    void LaneUseHeading(int a) {
        const QString c85 = QStringLiteral(R"(<td width=85 align="center">)");
        auto cells = [&](const QStringList& names) {
            QString s;
            for (const QString& name : names) s += c85 + name + QStringLiteral("</td>");
            return s;
        };
        const QString blank = QStringLiteral("&nbsp");
        // Both layouts give eight cells after the label. With separation there are seven position
        // names plus one blank under a two-row fast/slow header, and without it there are six
        // names plus two blanks. Counting the label, that is nine cells, matching the colspan 9 of
        // the headings.
        if (p_.Approaches[a].Separated) {
            F(QStringLiteral(R"(<tr><td width=167 align="center" rowspan=2>)") +
              EditionText(edition_, u"車道使用", "Lanes Use Type") +
              QStringLiteral(R"(</td><td align="center" colspan=4>)") +
              EditionText(edition_, u"快車道", "Fast Traffic Lane") +
              QStringLiteral(R"(</td><td align="center" colspan=4>)") +
              EditionText(edition_, u"慢車道", "All-Purpose Traffic Lane") + QStringLiteral("</td></tr>"));
            F(QStringLiteral("<tr>") + cells(EditionList(edition_, {{u"左轉(專用)", "Left Turn"},
                                                                    {u"左直共享", "Left Turn Shared"},
                                                                    {u"直行", "Through"},
                                                                    {u"直右共享", "Right Turn Shared"},
                                                                    {u"直行", "Through"},
                                                                    {u"直右共享", "Right Turn Shared"},
                                                                    {u"右轉(專用)", "Right Turn"}}) +
                                             QStringList{blank}));
        } else {
            const QString head = QStringLiteral(R"(<tr><td width=167 align="center">)") +
                                 EditionText(edition_, u"車道使用：", "Lanes Use Type：") +
                                 QStringLiteral("</td>");
            F(head + cells(EditionList(edition_, {{u"左轉(專用)", "Left Turn"},
                                                  {u"直左共享", "Left Turn Shared"},
                                                  {u"直行", "Through"},
                                                  {u"左直右共享", "All Shared"},
                                                  {u"直右共享", "Right Turn Shared"},
                                                  {u"右轉(專用)", "Right Turn"}}) +
                           QStringList{blank, blank}));
        }
    }

    static QString RowLabel(const QString& label) {
        return QStringLiteral(R"(<tr><td align="center">)") + label + QStringLiteral("</td>");
    }
    static QString UnitEnd(const QString& unit) {
        return QStringLiteral(R"(<td align="center">)") + unit + QStringLiteral("</td></tr>");
    }

    // A lane-group row: label, one cell per lane position, end fragment.
    template <typename Cell>
    void LaneRow(int a, const QString& label, Cell cell, const QString& end) {
        // Cells go out for the seven positions of approach a in position order, with g = a * 7 +
        // pos. For example, westbound (1) position 2 is group 9.
        F(RowLabel(label));
        for (int pos = 0; pos < kPositions; ++pos) {
            const int g = LaneGroupIndex(a, pos);
            F(cell(g, p_.Groups[g]));
        }
        F(end);
    }

    // Rule "value of F": the value for a lane group with lanes, else empty.
    template <typename Value>
    void ValueRow(int a, const QString& label, Value value, const QString& end) {
        // A group whose Lanes text is "0" gets a plain empty cell, and value is called only for
        // groups with lanes.
        LaneRow(a, label,
                [&](int g, const LaneGroup& lg) { return HasLanes(lg) ? ValueCell(value(g, lg)) : kEmptyCell; }, end);
    }

    void FlagRow(int a, const QString& label, bool LaneGroup::*flag, const QString& end) {
        LaneRow(a, label,
                [&](int, const LaneGroup& lg) {
                    // The pointer to a bool member lets this one routine print every boolean
                    // lane-group flag.
                    return HasLanes(lg) ? (lg.*flag ? kFlagSet : kFlagClear) : kEmptyCell;
                },
                end);
    }

    // Rule "value of F behind flag B".
    void FlaggedValueRow(int a, const QString& label, const QString LaneGroup::*value, bool LaneGroup::*flag,
                         const QString& end) {
        LaneRow(a, label,
                [&](int, const LaneGroup& lg) {
                    if (!HasLanes(lg)) return kEmptyCell;
                    // With the flag off, the value is not printed even if it holds text, and a dot
                    // shows the clear flag instead.
                    return lg.*flag ? ValueCell(HtmlEscape(lg.*value)) : kFlagClear;
                },
                end);
    }

    static QString TextValue(const QString LaneGroup::*field, const LaneGroup& lg) { return HtmlEscape(lg.*field); }

    void GeometryTable() {
        const QString same = QStringLiteral(R"(<td align="center">&nbsp</td></tr>)");
        F(kTableStart0);
        F(QStringLiteral("<tr><th colspan=9>") + kTabs6 +
          EditionText(edition_, u"幾何設計資料", "Geometric Design and Volume") +
          QStringLiteral("</th></tr>"));
        for (int a = 0; a < kApproaches; ++a) {
            const ApproachData& ap = p_.Approaches[a];
            F(ApproachHeading(a));
            const QString divided = EditionText(edition_, u"實體分隔", "Divided");
            const QString undivided = EditionText(edition_, u"無實體分隔", "Non-Divided");
            F(QStringLiteral(R"(<tr><td width=167 align="center">)") +
              EditionText(edition_, u"中央分隔形式:", "Median Type:") +
              QStringLiteral(R"(</td><td align="center" colspan=2>)") + (ap.HasMedian ? divided : undivided) +
              QStringLiteral("</td>"));
            F(QStringLiteral(R"(<td align="center" colspan=2>)") +
              EditionText(edition_, u"快慢分隔形式:", "Lane Divided:") +
              QStringLiteral(R"(</td><td align="center" colspan=2>)") + (ap.Separated ? divided : undivided) +
              QStringLiteral(R"(</td><td align="center">)") + EditionText(edition_, u"坡度:", "Grade:") +
              QStringLiteral(R"(</td><td align="center">)") + HtmlEscape(ap.Grade) + QStringLiteral(" %</td></tr>"));
            LaneUseHeading(a);

            // 1: lane count; position 6 exists only with separation.
            LaneRow(a, EditionText(edition_, u"車道數：", "No. of Lanes："),
                    [&](int g, const LaneGroup& lg) {
                        // Position 6 is shown only on a separated approach, where MaxLanes lets it
                        // hold lanes. Unlike the value rows, this row prints the count even when
                        // it is "0".
                        return PositionOf(g) < 6 || ap.Separated ? ValueCell(HtmlEscape(lg.Lanes)) : kEmptyCell;
                    },
                    QStringLiteral("<td>&nbsp</td></tr>"));
            ValueRow(a, EditionText(edition_, u"車道寬：", "Lane Wid.："),
                     [](int, const LaneGroup& lg) { return TextValue(&LaneGroup::LaneWidth, lg); },
                     UnitEnd(EditionText(edition_, u"公尺", "m")));
            // 3: motorcycle prohibitions, fixed cells in positions 1, 2 and 4; the row stays open.
            auto ban = [](const MotoBanFlag& f) { return f.Enabled && f.Prohibited ? kFlagSet : kFlagClear; };
            F(RowLabel(EditionText(edition_, u"禁行機車：", "No Motor Passing：")));
            // This makes seven position cells plus the trailing cell, the same width as the other
            // lane rows.
            F(kBlankCentred);
            F(ban(ap.MotoBanLeftThrough));
            F(ban(ap.MotoBanThrough));
            F(kBlankCentred);
            F(ban(ap.MotoBanThroughRight));
            F(kBlankCentred);
            F(kBlankCentred);
            ValueRow(a, EditionText(edition_, u"車道類型：", "Lane Type："),
                     [](int, const LaneGroup& lg) { return TextValue(&LaneGroup::LaneType, lg); }, same);
            ValueRow(a, EditionText(edition_, u"流率：", "Volume："),
                     [&](int g, const LaneGroup&) { return QString::number(p_.VolumeTable[g][VolTotal]); },
                     UnitEnd(QStringLiteral("vph")));
            FlagRow(a, EditionText(edition_, u"緊鄰公車專用道：", "Close to Bus Lane："),
                    &LaneGroup::AdjBusLane, same);
            FlagRow(a, EditionText(edition_, u"公車停靠：", "Bus stop："), &LaneGroup::HasBusStop, same);
            // The bus-stop distance and frequency are both gated by HasBusStop, so a group without
            // a stop shows dots in both rows.
            FlaggedValueRow(a, EditionText(edition_, u"離路口距離：", "Distance："),
                            &LaneGroup::BusStopDistance, &LaneGroup::HasBusStop,
                            UnitEnd(EditionText(edition_, u"公尺", "m")));
            FlaggedValueRow(a, EditionText(edition_, u"公車頻率：", "Frequency："),
                            &LaneGroup::BusFrequency, &LaneGroup::HasBusStop,
                            UnitEnd(EditionText(edition_, u"輛/小時", "vph")));
            FlagRow(a, EditionText(edition_, u"路旁停車：", "Paking："), &LaneGroup::HasCurbParking, same);
            FlaggedValueRow(a, EditionText(edition_, u"停車操作率：", "Turnover Rate："),
                            &LaneGroup::ParkingRate, &LaneGroup::HasCurbParking,
                            UnitEnd(EditionText(edition_, u"輛/小時", "vph")));
            FlagRow(a, EditionText(edition_, u"行人衝突：", "Pedestrian Conflict："),
                    &LaneGroup::HasPedConflict, same);
            FlaggedValueRow(a, EditionText(edition_, u"行人衝突數：", "Pedestrian Conflict："),
                            &LaneGroup::ConflictPeds, &LaneGroup::HasPedConflict,
                            UnitEnd(EditionText(edition_, u"人/小時", "p/h")));
            auto arrival = [&] {
                LaneRow(a, EditionText(edition_, u"車隊到達型態：", "Arrival Type："),
                        [](int, const LaneGroup& lg) {
                            if (!HasLanes(lg)) return kEmptyCell;
                            // Only a damaged file gives a type outside 1..6; its cell stays blank.
                            if (lg.ArrivalType < 0 || lg.ArrivalType > 5) return kBlankCentred;
                            // The stored 0..5 is shown as arrival type 1..6.
                            return ValueCell(QString::number(lg.ArrivalType + 1));
                        },
                        same);
            };
            auto corner = [&] {
                // Corner storage is gated by the pedestrian-conflict flag, so it prints only for
                // groups marked with pedestrian conflict.
                FlaggedValueRow(a, EditionText(edition_, u"轉角儲存數：", "Corner Storage Vehicle："),
                                &LaneGroup::CornerStorage, &LaneGroup::HasPedConflict,
                                UnitEnd(EditionText(edition_, u"輛", "v")));
            };
            // The two editions print these two rows in opposite order.
            if (en_) {
                corner();
                arrival();
            } else {
                arrival();
                corner();
            }
            // The waiting-area row appears only when the approach has one, giving its width, depth
            // and occupancy in cells of two columns each.
            if (ap.HasMotoArea)
                F(QStringLiteral(R"(<tr><td width=167 align="center">)") +
                  EditionText(edition_, u"機車停等區設置", "Motorcycle Waiting Area") +
                  QStringLiteral(R"(</td><td align="center" colspan=2>)") +
                  EditionText(edition_, u"寬度:", "Wid.:") + HtmlEscape(ap.MotoAreaWidth) +
                  QStringLiteral(R"( m</td><td align="center" colspan=2>)") +
                  EditionText(edition_, u"深度:", "Dep.:") + HtmlEscape(ap.MotoAreaDepth) +
                  QStringLiteral(R"( m</td><td align="center" colspan=2>)") +
                  EditionText(edition_, u"佔用比例:", "% of Usage:") + HtmlEscape(ap.MotoAreaOccupancy) +
                  QStringLiteral(" %</td></tr>"));
        }
        F(kTableEnd);
        // The break after the geometry table makes the results start on a new printed page.
        F(kPageBreak);
    }

    void ResultsTable() {
        const QString same = QStringLiteral(R"(<td align="center">&nbsp</td></tr>)");
        F(kTableStart0);
        F(QStringLiteral("<tr><th colspan=9>") + kTabs6 + EditionText(edition_, u"分析結果", "Approach Result") +
          QStringLiteral("</th></tr>"));
        // The Chinese edition closes LOS rows with a 級 unit cell, and the English one with an
        // empty cell. The same end serves the lane-group LOS rows and the intersection LOS row.
        const QString losUnit = en_ ? QStringLiteral(R"(<td align="center"></td></tr>)") : UnitEnd(QStringLiteral("級"));
        struct Row {
            QString label;
            const QString LaneGroup::*field;
            QString end;
        };
        // Each entry reads one result text of the lane group through a pointer to member, so the
        // order here is the printed order and a new result row needs only one entry.
        const Row rows[] = {
            {QStringLiteral("Ng："), &LaneGroup::BaseDischarge, QStringLiteral("<td>&nbsp</td></tr>")},
            {QStringLiteral("Fv："), &LaneGroup::Fv, same},
            {QStringLiteral("Fg："), &LaneGroup::Fg, same},
            {QStringLiteral("Fb："), &LaneGroup::Fb, same},
            {QStringLiteral("Fs："), &LaneGroup::Fs, same},
            {QStringLiteral("Fz："), &LaneGroup::Fz, same},
            {QStringLiteral("Fp："), &LaneGroup::Fp, same},
            {EditionText(edition_, u"有效綠燈長：", "Effective Green Interval："), &LaneGroup::EffectiveGreen,
             UnitEnd(EditionText(edition_, u"秒", "sec"))},
            {EditionText(edition_, u"車道容量：", "Lane Group Capacity："), &LaneGroup::Capacity,
             UnitEnd(QStringLiteral("vph"))},
            {QStringLiteral("V/C："), &LaneGroup::VC, same},
            {EditionText(edition_, u"車隊比：", "Platoon  Ratio："), &LaneGroup::PlatoonRatio, same},
            {EditionText(edition_, u"延滯調整因素：", "Delay Adj. Factor："), &LaneGroup::DelayFactor, same},
            {EditionText(edition_, u"車道群延滯：", "Lane Group Delay："), &LaneGroup::LaneGroupDelay,
             UnitEnd(QStringLiteral("sec/veh"))},
            {EditionText(edition_, u"車道群服務水準：", "Lane Group LOS："), &LaneGroup::LaneGroupLos, losUnit},
        };
        for (int a = 0; a < kApproaches; ++a) {
            F(ApproachHeading(a));
            LaneUseHeading(a);
            for (const Row& r : rows)
                ValueRow(a, r.label, [&](int, const LaneGroup& lg) { return TextValue(r.field, lg); }, r.end);
        }

        const QString delayUnit = UnitEnd(QStringLiteral("sec/veh"));
        // Indices 0..4 follow the layout of ApproachDelay: the four approaches and then the
        // intersection. Only the intersection LOS, index 4, is printed, and no approach LOS text
        // appears.
        const QString summary[][2] = {
            {QStringLiteral("東向路口延滯："), QStringLiteral("Approach Delay (E)：")},
            {QStringLiteral("西向路口延滯："), QStringLiteral("Approach Delay (W)：")},
            {QStringLiteral("北向路口延滯："), QStringLiteral("Approach Delay (N)：")},
            {QStringLiteral("南向路口延滯："), QStringLiteral("Approach Delay (S)：")},
            {QStringLiteral("交叉路口延滯："), QStringLiteral("Intersection Delay：")},
        };
        for (int i = 0; i < 5; ++i) {
            F(RowLabel(EditionText(edition_, summary[i][0], summary[i][1])));
            // Delays are printed as the stored texts, so the rounding shown is the one the
            // computation wrote.
            F(ValueCell(HtmlEscape(p_.ApproachDelay[i])));
            F(delayUnit);
        }
        F(RowLabel(EditionText(edition_, u"路口服務水準：", "Intersection LOS：")));
        F(ValueCell(HtmlEscape(p_.ApproachLos[4])));
        F(losUnit);
        F(kTableEnd);
    }

    // p_ is a reference, so the project must outlive the writer.
    const AnalysisProject& p_;
    const QString reportPath_;
    const ReportLogos logos_;
    const Edition edition_;
    const bool en_;  // the English program's layout
    ReportText out_;
};

}  // namespace


QString AnalysisReportTitle(Edition edition) {
    // The English edition gets no suffix, and the fixed prefix and ProductTitle are shared by both
    // editions.
    return QStringLiteral("KUV WEXO ") + ProductTitle() + EditionText(edition, u"(分析性模式)", "");
}

QString AnalysisReportText(const AnalysisProject& project, const QString& reportPath, const ReportLogos& logos,
                           Edition edition) {
    // A temporary writer builds the whole page within this one expression, so its reference to
    // project never outlives the call.
    return AnalysisReportWriter(project, reportPath, logos, edition).Build();
}

bool WriteAnalysisReport(const AnalysisProject& project, const QString& reportPath, const ReportLogos& logos,
                         Edition edition, QString* error) {
    // The page is built in full before the file is touched, so an error while
    // building it leaves the previous page intact.
    return WriteReportFile(reportPath, AnalysisReportText(project, reportPath, logos, edition), error);
}
