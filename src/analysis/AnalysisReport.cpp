#include "analysis/AnalysisReport.h"

#include <algorithm>

#include "analysis/ReportFiles.h"
#include "platform/Numbers.h"

namespace {

const QString kTabs5 = QStringLiteral("\t\t\t\t\t");
const QString kTabs6 = QStringLiteral("\t\t\t\t\t\t");
const QString kPageBreak = QStringLiteral(R"(<p style="page-break-before: always;"></p>)");
const QString kTableStart0 = QStringLiteral(R"(<table align="center" border="2" cellspacing=0 cellpadding=4>)");
const QString kTableStart1 = ReportTableStart();
const QString kTableEnd = QStringLiteral("</table>");

// Cells of the lane-group rows.
const QString kEmptyCell = QStringLiteral("<td>&nbsp</td>");
const QString kBlankCentred = QStringLiteral(R"(<td align="center">&nbsp</td>)");
const QString kFlagSet = QStringLiteral(R"(<td align="center">V</td>)");
const QString kFlagClear = QStringLiteral(R"(<td align="center">.</td>)");

QString ValueCell(const QString& value) {
    return QStringLiteral(R"(<td align="center">)") + value + QStringLiteral("</td>");
}

// A list item by index; an index outside the list gives an empty text.
QString Item(const QStringList& items, int index) {
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}

}  // namespace

QStringList CityNames(bool en) {
    if (en)
        return {QStringLiteral("Taipei"),   QStringLiteral("Taoyuan "),   QStringLiteral("Chungli "),
                QStringLiteral("Hsinchu "), QStringLiteral("Taichung "), QStringLiteral("Tainan"),
                QStringLiteral("Chiayi "),  QStringLiteral("Others")};
    return {QStringLiteral("臺北"), QStringLiteral("桃園"), QStringLiteral("中壢"), QStringLiteral("新竹"),
            QStringLiteral("臺中"), QStringLiteral("台南"), QStringLiteral("嘉義"), QStringLiteral("其他地區")};
}

namespace {

QStringList SignalKinds(bool en) {
    if (en)
        return {QStringLiteral("Pretimed Control"), QStringLiteral("Traffic-actuated Control"),
                QStringLiteral("Non Traffic-actuated Control ")};
    return {QStringLiteral("定時控制"), QStringLiteral("觸動時相"), QStringLiteral("非觸動時相")};
}

QStringList Coordinations(bool en) {
    if (en) return {QStringLiteral("Isolated "), QStringLiteral("Coordinated")};
    return {QStringLiteral("獨立交叉口"), QStringLiteral("連鎖交叉口")};
}

// Index 0 ("choose a plan") is never written.
QStringList PhasePlans(bool en) {
    if (en)
        return {QStringLiteral("Choose Phase"),
                QStringLiteral("Permitted (EW)"),
                QStringLiteral("Permitted (ES)"),
                QStringLiteral("Protected with 3 Phases(NW)"),
                QStringLiteral("Protected with 3 Phases(ES)"),
                QStringLiteral("Protected with 4 Phases(NW)"),
                QStringLiteral("Protected with 4 Phases(ES)")};
    return {QStringLiteral("請選擇"),           QStringLiteral("簡單二時相(EW)"),     QStringLiteral("簡單二時相(NS)"),
            QStringLiteral("左轉保護三時相(EW)"), QStringLiteral("左轉保護三時相(NS)"), QStringLiteral("左轉保護四時相(EW)"),
            QStringLiteral("左轉保護四時相(NS)")};
}

class AnalysisReportWriter {
public:
    AnalysisReportWriter(const AnalysisProject& p, const QString& reportPath, const ReportLogos& logos,
                         Edition edition)
        : p_(p), reportPath_(reportPath), logos_(logos), en_(edition == Edition::English) {}

    QString Build() {
        // The phase count is read first: a text that is no number stops the
        // report before anything is written.
        const int n = p_.PhaseCount();
        ReportHeader(out_, AnalysisReportTitle(en_ ? Edition::English : Edition::Chinese), logos_);
        BasicData();
        AreaTable();
        TimingPlan(n);
        if (n <= 4) out_.Fragment(kPageBreak);
        GeometryTable();
        ResultsTable();
        return out_.Text();
    }

private:
    QString T(const QString& zh, const QString& en) const { return en_ ? en : zh; }
    void F(const QString& fragment, int breaks = 1) { out_.Fragment(fragment, breaks); }

    static bool HasLanes(const LaneGroup& g) { return g.Lanes != QStringLiteral("0"); }

    void BasicData() {
        const ProjectHeader& h = p_.Header;
        F(en_ ? kTableStart0 : kTableStart1);
        F(T(QStringLiteral(R"(<tr><th align="center" colspan=4>)"),
            QStringLiteral(R"(<tr><th align="center" colspan=14>)")) +
              kTabs5 + QStringLiteral("----------------") + HtmlEscape(h.Title) +
              QStringLiteral("----------------</th></tr>"),
          2);
        const QString left = QStringLiteral(R"(<tr><td width=150 align="center">)");
        const QString right = QStringLiteral(R"(<td width=150 align="center">)");
        const QString wide = QStringLiteral("</td><td width=300>");
        const QString endCell = QStringLiteral("</td>");
        const QString endRow = QStringLiteral("</td></tr>");
        F(left + T(QStringLiteral("分析人員："), QStringLiteral("Analyst：")) + wide + HtmlEscape(h.Analyst) + endCell);
        F(right + T(QStringLiteral("東西向街道名"), QStringLiteral("Street Name (E/W)")) + wide +
          HtmlEscape(h.StreetEW) + endRow);
        F(left + T(QStringLiteral("機關/公司："), QStringLiteral("Agency or Company：")) + wide +
          HtmlEscape(h.Agency) + endCell);
        F(right + T(QStringLiteral("南北向街道名"), QStringLiteral("Street Name (N/S)")) + wide +
          HtmlEscape(h.StreetSN) + endRow);
        F(left + T(QStringLiteral("業主："), QStringLiteral("Client：")) + wide + HtmlEscape(h.Owner) + endCell);
        // The date in the short year/month/day form of project files, whatever the locale.
        F(right + T(QStringLiteral("分析時間："), QStringLiteral("Date Performed：")) + wide +
          HtmlEscape(ShortDateText(h.AnalysisDate)) + endRow);
        F(left + T(QStringLiteral("分析時段："), QStringLiteral("Analysis Time Period：")) + wide +
          HtmlEscape(h.AnalysisPeriod) + endCell);
        F(right + T(QStringLiteral("分析年期："), QStringLiteral("Analysis Target Year：")) + wide +
          HtmlEscape(h.AnalysisYear) + endRow);
        F(left + T(QStringLiteral("計畫概述："), QStringLiteral("Project Abstract：")) +
          QStringLiteral("</td><td colspan=3>") + HtmlEscape(h.Description) + endRow);
        F(kTableEnd);
    }

    void AreaTable() {
        const IntersectionSettings& s = p_.Settings;
        F(kTableStart1);
        F(T(QStringLiteral(R"(<tr><th align="center" colspan=6 >地區與路口型態</th></tr>)"),
            QStringLiteral(R"(<tr><th align="center" colspan=6 >Area Type</th></tr>)")));
        F(QStringLiteral(R"(<tr><td width=210 align="center">)") +
          T(QStringLiteral("所在都市："), QStringLiteral("City：")) + QStringLiteral("</td><td width=210>") +
          Item(CityNames(en_), s.CityIndex) + QStringLiteral("</td>"));
        F(QStringLiteral(R"(<td width=280 align="center">)") +
          T(QStringLiteral("號誌控制方式："), QStringLiteral("Signal Control Type：")) +
          QStringLiteral("</td><td width=200>") + Item(SignalKinds(en_), s.SignalKind) + u' ' +
          Item(Coordinations(en_), s.Coordinated) + QStringLiteral("</td></tr>"));
        F(kTableEnd);
    }

    void TimingPlan(int n) {
        const IntersectionSettings& s = p_.Settings;
        F(kTableStart0);
        F(QStringLiteral("<tr><th colspan=14>") + kTabs6 +
          T(QStringLiteral("時制計畫"), QStringLiteral("Phase movement Setup")) + QStringLiteral("</th></tr>"));
        const QString label = QStringLiteral(R"(<td align="center" colspan=3>)");
        const QString value = QStringLiteral(R"(</td><td align="center" colspan=4>)");
        F(QStringLiteral("<tr>") + label + T(QStringLiteral("時相數:"), QStringLiteral("No. of Phases:")) + value +
          HtmlEscape(s.PhaseCountText) + T(QStringLiteral("  時相</td>"), QStringLiteral(" </td>")));
        F(label + T(QStringLiteral("週期長度:"), QStringLiteral("Cycle Length:")) + value +
          HtmlEscape(s.CycleText) + T(QStringLiteral(" 秒</td></tr>"), QStringLiteral(" sec</td></tr>")));
        F(QStringLiteral("<tr>") + label + T(QStringLiteral("行人專用時相:"), QStringLiteral("Pedestrian Protect:")) +
          value +
          (s.PedPhase ? T(QStringLiteral("有設置"), QStringLiteral("Yes"))
                      : T(QStringLiteral("無設置"), QStringLiteral("No"))) +
          QStringLiteral("</td>"));
        if (s.PhasePlan != 0)
            F(label + T(QStringLiteral("時相型態:"), QStringLiteral("Phases Type:")) + value +
              Item(PhasePlans(en_), s.PhasePlan) + QStringLiteral("</td></tr>"));
        else
            F(QStringLiteral("</tr>"));
        F(QStringLiteral(R"(<tr><td width=80 align="center" rowspan=)") +
          (n <= 4 ? QStringLiteral("5") : QStringLiteral("10")) + u'>' +
          T(QStringLiteral("時相配置"), QStringLiteral("Phase")) + QStringLiteral("</td>"));

        PhaseBlock(1, n);
        if (n > 4) PhaseBlock(5, n);
        MovementMatrix(n);
    }

    // Five rows of four phase columns, phases first..first+3.
    void PhaseBlock(int first, int n) {
        const QString cell = QStringLiteral(R"(<td width=170 align="center" colspan=3>)");
        const QString emptyCell = cell + QStringLiteral("</td>");
        auto row = [&](auto filled) {
            for (int ph = first; ph < first + 4; ++ph) F(ph <= n ? cell + filled(ph) + QStringLiteral("</td>") : emptyCell);
            F(QStringLiteral("</tr>"));
        };
        row([](int ph) { return QStringLiteral("Φ") + QString::number(ph); });
        row([&](int ph) {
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
        F(QStringLiteral(R"(<tr><td width=80 align="center" rowspan=2>)") +
          T(QStringLiteral("流動方向"), QStringLiteral("Movement")) + QStringLiteral("</td>") + w170 +
          T(QStringLiteral("東向"), QStringLiteral("East")) + QStringLiteral("</td>") + w170 +
          T(QStringLiteral("西向"), QStringLiteral("West")) + QStringLiteral("</td>") + w170 +
          T(QStringLiteral("北向"), QStringLiteral("North")) + QStringLiteral("</td>") + w170 +
          T(QStringLiteral("南向"), QStringLiteral("South")) + QStringLiteral("</td>"));
        const QString w57 = QStringLiteral(R"(<td width=57 align="center">)");
        const QString turns = w57 + T(QStringLiteral("左轉"), QStringLiteral("Left")) + QStringLiteral("</td>") + w57 +
                              T(QStringLiteral("直行"), QStringLiteral("Straight")) + QStringLiteral("</td>") + w57 +
                              T(QStringLiteral("右轉"), QStringLiteral("Right")) + QStringLiteral("</td>");
        F(QStringLiteral("<tr>") + turns);
        for (int a = 1; a < kApproaches; ++a) F(turns);
        const QString rowEnd = QStringLiteral(R"(<td width=33 align="center"></td>)");
        F(rowEnd);
        // The phase plan editor keeps the count within 2..8; a larger count
        // cannot address more phases than there are.
        for (int ph = 1; ph <= std::min(n, kPhases); ++ph) {
            F(QStringLiteral(R"(<tr><td width=80 align="center">Φ)") + QString::number(ph) + QStringLiteral("</td>"));
            for (int m = 0; m < kMovements; ++m)
                F(p_.PhaseMovements[ph - 1][m] == 1 ? QStringLiteral(R"(<td align="center">V</td>)")
                                                    : QStringLiteral(R"(<td align="center">. </td>)"));
            F(rowEnd);
        }
        F(kTableEnd);
    }

    // ---- approach sections ----

    QString ApproachHeading(int a) const {
        static const char16_t* const zh[] = {u"(一)東向(→)", u"(二)西向(←)", u"(三)北向(↑)", u"(四)南向(↓)"};
        static const char16_t* const en[] = {u"(One)East(→)", u"(Second)West(←)", u"(Third)North(↑)",
                                             u"(Fourth)South(↓)"};
        return QStringLiteral(R"(<tr><th colspan=9 align="left">)") +
               QString::fromUtf16(en_ ? en[a] : zh[a]) + QStringLiteral("</th></tr>");
    }

    void LaneUseHeading(int a) {
        const QString c85 = QStringLiteral(R"(<td width=85 align="center">)");
        auto cells = [&](std::initializer_list<QString> names) {
            QString s;
            for (const QString& name : names) s += c85 + name + QStringLiteral("</td>");
            return s;
        };
        const QString blank = QStringLiteral("&nbsp");
        if (p_.Approaches[a].Separated) {
            F(QStringLiteral(R"(<tr><td width=167 align="center" rowspan=2>)") +
              T(QStringLiteral("車道使用"), QStringLiteral("Lanes Use Type")) +
              QStringLiteral(R"(</td><td align="center" colspan=4>)") +
              T(QStringLiteral("快車道"), QStringLiteral("Fast Traffic Lane")) +
              QStringLiteral(R"(</td><td align="center" colspan=4>)") +
              T(QStringLiteral("慢車道"), QStringLiteral("All-Purpose Traffic Lane")) + QStringLiteral("</td></tr>"));
            if (en_)
                F(QStringLiteral("<tr>") + cells({QStringLiteral("Left Turn"), QStringLiteral("Left Turn Shared"),
                                                  QStringLiteral("Through"), QStringLiteral("Right Turn Shared"),
                                                  QStringLiteral("Through"), QStringLiteral("Right Turn Shared"),
                                                  QStringLiteral("Right Turn"), blank}));
            else
                F(QStringLiteral("<tr>") + cells({QStringLiteral("左轉(專用)"), QStringLiteral("左直共享"),
                                                  QStringLiteral("直行"), QStringLiteral("直右共享"),
                                                  QStringLiteral("直行"), QStringLiteral("直右共享"),
                                                  QStringLiteral("右轉(專用)"), blank}));
        } else {
            const QString head = QStringLiteral(R"(<tr><td width=167 align="center">)") +
                                 T(QStringLiteral("車道使用："), QStringLiteral("Lanes Use Type：")) +
                                 QStringLiteral("</td>");
            if (en_)
                F(head + cells({QStringLiteral("Left Turn"), QStringLiteral("Left Turn Shared"),
                                QStringLiteral("Through"), QStringLiteral("All Shared"),
                                QStringLiteral("Right Turn Shared"), QStringLiteral("Right Turn"), blank, blank}));
            else
                F(head + cells({QStringLiteral("左轉(專用)"), QStringLiteral("直左共享"), QStringLiteral("直行"),
                                QStringLiteral("左直右共享"), QStringLiteral("直右共享"), QStringLiteral("右轉(專用)"),
                                blank, blank}));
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
        LaneRow(a, label,
                [&](int g, const LaneGroup& lg) { return HasLanes(lg) ? ValueCell(value(g, lg)) : kEmptyCell; }, end);
    }

    void FlagRow(int a, const QString& label, bool LaneGroup::*flag, const QString& end) {
        LaneRow(a, label,
                [&](int, const LaneGroup& lg) {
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
                    return lg.*flag ? ValueCell(HtmlEscape(lg.*value)) : kFlagClear;
                },
                end);
    }

    static QString TextValue(const QString LaneGroup::*field, const LaneGroup& lg) { return HtmlEscape(lg.*field); }

    void GeometryTable() {
        const QString same = QStringLiteral(R"(<td align="center">&nbsp</td></tr>)");
        F(kTableStart0);
        F(QStringLiteral("<tr><th colspan=9>") + kTabs6 +
          T(QStringLiteral("幾何設計資料"), QStringLiteral("Geometric Design and Volume")) +
          QStringLiteral("</th></tr>"));
        for (int a = 0; a < kApproaches; ++a) {
            const ApproachData& ap = p_.Approaches[a];
            F(ApproachHeading(a));
            const QString divided = T(QStringLiteral("實體分隔"), QStringLiteral("Divided"));
            const QString undivided = T(QStringLiteral("無實體分隔"), QStringLiteral("Non-Divided"));
            F(QStringLiteral(R"(<tr><td width=167 align="center">)") +
              T(QStringLiteral("中央分隔形式:"), QStringLiteral("Median Type:")) +
              QStringLiteral(R"(</td><td align="center" colspan=2>)") + (ap.HasMedian ? divided : undivided) +
              QStringLiteral("</td>"));
            F(QStringLiteral(R"(<td align="center" colspan=2>)") +
              T(QStringLiteral("快慢分隔形式:"), QStringLiteral("Lane Divided:")) +
              QStringLiteral(R"(</td><td align="center" colspan=2>)") + (ap.Separated ? divided : undivided) +
              QStringLiteral(R"(</td><td align="center">)") + T(QStringLiteral("坡度:"), QStringLiteral("Grade:")) +
              QStringLiteral(R"(</td><td align="center">)") + HtmlEscape(ap.Grade) + QStringLiteral(" %</td></tr>"));
            LaneUseHeading(a);

            // 1: lane count; position 6 exists only with separation.
            LaneRow(a, T(QStringLiteral("車道數："), QStringLiteral("No. of Lanes：")),
                    [&](int g, const LaneGroup& lg) {
                        return PositionOf(g) < 6 || ap.Separated ? ValueCell(HtmlEscape(lg.Lanes)) : kEmptyCell;
                    },
                    QStringLiteral("<td>&nbsp</td></tr>"));
            ValueRow(a, T(QStringLiteral("車道寬："), QStringLiteral("Lane Wid.：")),
                     [](int, const LaneGroup& lg) { return TextValue(&LaneGroup::LaneWidth, lg); },
                     UnitEnd(T(QStringLiteral("公尺"), QStringLiteral("m"))));
            // 3: motorcycle prohibitions, fixed cells in positions 1, 2 and 4; the row stays open.
            auto ban = [](const MotoBanFlag& f) { return f.Enabled && f.Prohibited ? kFlagSet : kFlagClear; };
            F(RowLabel(T(QStringLiteral("禁行機車："), QStringLiteral("No Motor Passing："))));
            F(kBlankCentred);
            F(ban(ap.MotoBanLeftThrough));
            F(ban(ap.MotoBanThrough));
            F(kBlankCentred);
            F(ban(ap.MotoBanThroughRight));
            F(kBlankCentred);
            F(kBlankCentred);
            ValueRow(a, T(QStringLiteral("車道類型："), QStringLiteral("Lane Type：")),
                     [](int, const LaneGroup& lg) { return TextValue(&LaneGroup::LaneType, lg); }, same);
            ValueRow(a, T(QStringLiteral("流率："), QStringLiteral("Volume：")),
                     [&](int g, const LaneGroup&) { return QString::number(p_.VolumeTable[g][VolTotal]); },
                     UnitEnd(QStringLiteral("vph")));
            FlagRow(a, T(QStringLiteral("緊鄰公車專用道："), QStringLiteral("Close to Bus Lane：")),
                    &LaneGroup::AdjBusLane, same);
            FlagRow(a, T(QStringLiteral("公車停靠："), QStringLiteral("Bus stop：")), &LaneGroup::HasBusStop, same);
            FlaggedValueRow(a, T(QStringLiteral("離路口距離："), QStringLiteral("Distance：")),
                            &LaneGroup::BusStopDistance, &LaneGroup::HasBusStop,
                            UnitEnd(T(QStringLiteral("公尺"), QStringLiteral("m"))));
            FlaggedValueRow(a, T(QStringLiteral("公車頻率："), QStringLiteral("Frequency：")),
                            &LaneGroup::BusFrequency, &LaneGroup::HasBusStop,
                            UnitEnd(T(QStringLiteral("輛/小時"), QStringLiteral("vph"))));
            FlagRow(a, T(QStringLiteral("路旁停車："), QStringLiteral("Paking：")), &LaneGroup::HasCurbParking, same);
            FlaggedValueRow(a, T(QStringLiteral("停車操作率："), QStringLiteral("Turnover Rate：")),
                            &LaneGroup::ParkingRate, &LaneGroup::HasCurbParking,
                            UnitEnd(T(QStringLiteral("輛/小時"), QStringLiteral("vph"))));
            FlagRow(a, T(QStringLiteral("行人衝突："), QStringLiteral("Pedestrian Conflict：")),
                    &LaneGroup::HasPedConflict, same);
            FlaggedValueRow(a, T(QStringLiteral("行人衝突數："), QStringLiteral("Pedestrian Conflict：")),
                            &LaneGroup::ConflictPeds, &LaneGroup::HasPedConflict,
                            UnitEnd(T(QStringLiteral("人/小時"), QStringLiteral("p/h"))));
            auto arrival = [&] {
                LaneRow(a, T(QStringLiteral("車隊到達型態："), QStringLiteral("Arrival Type：")),
                        [](int, const LaneGroup& lg) {
                            if (!HasLanes(lg)) return kEmptyCell;
                            // Only a damaged file gives a type outside 1..6; its cell stays blank.
                            if (lg.ArrivalType < 0 || lg.ArrivalType > 5) return kBlankCentred;
                            return ValueCell(QString::number(lg.ArrivalType + 1));
                        },
                        same);
            };
            auto corner = [&] {
                FlaggedValueRow(a, T(QStringLiteral("轉角儲存數："), QStringLiteral("Corner Storage Vehicle：")),
                                &LaneGroup::CornerStorage, &LaneGroup::HasPedConflict,
                                UnitEnd(T(QStringLiteral("輛"), QStringLiteral("v"))));
            };
            if (en_) {
                corner();
                arrival();
            } else {
                arrival();
                corner();
            }
            if (ap.HasMotoArea)
                F(QStringLiteral(R"(<tr><td width=167 align="center">)") +
                  T(QStringLiteral("機車停等區設置"), QStringLiteral("Motorcycle Waiting Area")) +
                  QStringLiteral(R"(</td><td align="center" colspan=2>)") +
                  T(QStringLiteral("寬度:"), QStringLiteral("Wid.:")) + HtmlEscape(ap.MotoAreaWidth) +
                  QStringLiteral(R"( m</td><td align="center" colspan=2>)") +
                  T(QStringLiteral("深度:"), QStringLiteral("Dep.:")) + HtmlEscape(ap.MotoAreaDepth) +
                  QStringLiteral(R"( m</td><td align="center" colspan=2>)") +
                  T(QStringLiteral("佔用比例:"), QStringLiteral("% of Usage:")) + HtmlEscape(ap.MotoAreaOccupancy) +
                  QStringLiteral(" %</td></tr>"));
        }
        F(kTableEnd);
        F(kPageBreak);
    }

    void ResultsTable() {
        const QString same = QStringLiteral(R"(<td align="center">&nbsp</td></tr>)");
        F(kTableStart0);
        F(QStringLiteral("<tr><th colspan=9>") + kTabs6 + T(QStringLiteral("分析結果"), QStringLiteral("Approach Result")) +
          QStringLiteral("</th></tr>"));
        const QString losUnit = en_ ? QStringLiteral(R"(<td align="center"></td></tr>)") : UnitEnd(QStringLiteral("級"));
        struct Row {
            QString label;
            const QString LaneGroup::*field;
            QString end;
        };
        const Row rows[] = {
            {QStringLiteral("Ng："), &LaneGroup::BaseDischarge, QStringLiteral("<td>&nbsp</td></tr>")},
            {QStringLiteral("Fv："), &LaneGroup::Fv, same},
            {QStringLiteral("Fg："), &LaneGroup::Fg, same},
            {QStringLiteral("Fb："), &LaneGroup::Fb, same},
            {QStringLiteral("Fs："), &LaneGroup::Fs, same},
            {QStringLiteral("Fz："), &LaneGroup::Fz, same},
            {QStringLiteral("Fp："), &LaneGroup::Fp, same},
            {T(QStringLiteral("有效綠燈長："), QStringLiteral("Effective Green Interval：")), &LaneGroup::EffectiveGreen,
             UnitEnd(T(QStringLiteral("秒"), QStringLiteral("sec")))},
            {T(QStringLiteral("車道容量："), QStringLiteral("Lane Group Capacity：")), &LaneGroup::Capacity,
             UnitEnd(QStringLiteral("vph"))},
            {QStringLiteral("V/C："), &LaneGroup::VC, same},
            {T(QStringLiteral("車隊比："), QStringLiteral("Platoon  Ratio：")), &LaneGroup::PlatoonRatio, same},
            {T(QStringLiteral("延滯調整因素："), QStringLiteral("Delay Adj. Factor：")), &LaneGroup::DelayFactor, same},
            {T(QStringLiteral("車道群延滯："), QStringLiteral("Lane Group Delay：")), &LaneGroup::LaneGroupDelay,
             UnitEnd(QStringLiteral("sec/veh"))},
            {T(QStringLiteral("車道群服務水準："), QStringLiteral("Lane Group LOS：")), &LaneGroup::LaneGroupLos, losUnit},
        };
        for (int a = 0; a < kApproaches; ++a) {
            F(ApproachHeading(a));
            LaneUseHeading(a);
            for (const Row& r : rows)
                ValueRow(a, r.label, [&](int, const LaneGroup& lg) { return TextValue(r.field, lg); }, r.end);
        }

        const QString delayUnit = UnitEnd(QStringLiteral("sec/veh"));
        const QString summary[][2] = {
            {QStringLiteral("東向路口延滯："), QStringLiteral("Approach Delay (E)：")},
            {QStringLiteral("西向路口延滯："), QStringLiteral("Approach Delay (W)：")},
            {QStringLiteral("北向路口延滯："), QStringLiteral("Approach Delay (N)：")},
            {QStringLiteral("南向路口延滯："), QStringLiteral("Approach Delay (S)：")},
            {QStringLiteral("交叉路口延滯："), QStringLiteral("Intersection Delay：")},
        };
        for (int i = 0; i < 5; ++i) {
            F(RowLabel(T(summary[i][0], summary[i][1])));
            F(ValueCell(HtmlEscape(p_.ApproachDelay[i])));
            F(delayUnit);
        }
        F(RowLabel(T(QStringLiteral("路口服務水準："), QStringLiteral("Intersection LOS："))));
        F(ValueCell(HtmlEscape(p_.ApproachLos[4])));
        F(losUnit);
        F(kTableEnd);
    }

    const AnalysisProject& p_;
    const QString reportPath_;
    const ReportLogos logos_;
    const bool en_;
    ReportText out_;
};

}  // namespace

QString AnalysisReportTitle(Edition edition) {
    if (edition == Edition::English) return QStringLiteral("KUV WEXO ") + ProductTitle();
    return QStringLiteral("KUV WEXO ") + ProductTitle() + QStringLiteral("(分析性模式)");
}

QString AnalysisReportText(const AnalysisProject& project, const QString& reportPath, const ReportLogos& logos,
                           Edition edition) {
    return AnalysisReportWriter(project, reportPath, logos, edition).Build();
}

bool WriteAnalysisReport(const AnalysisProject& project, const QString& reportPath, const ReportLogos& logos,
                         Edition edition) {
    // The page is built in full before the file is opened, so an error while
    // building it leaves the previous page intact.
    return WriteReportFile(reportPath, AnalysisReportText(project, reportPath, logos, edition));
}
