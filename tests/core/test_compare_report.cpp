// The comparison report's frame and its case-level rows, written out by hand.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "../common/CompareReportLines.h"
#include "compare/CompareReport.h"

namespace {

const ReportLogos kLogos{QStringLiteral("/logos/KUV.gif"), QStringLiteral("/logos/kuv_logo_s.gif")};

// Ticks sections 1 to 6, the case-level rows, in the order the expected lines show them: city,
// signal control, phase count, common phase plan, pedestrian phase and cycle.
SectionTicks CaseLevelTicks() {
    SectionTicks t{};
    for (int i = 0; i < 6; ++i) t[i] = true;
    return t;
}

// Only slot 1 gets values; slots 2 and 3 stay default records that the report marks. City index 4
// shows as 臺中, signal kind 1 with Coordinated 0 as 觸動時相獨立交叉口, and phase plan 3 as 左轉保護三時相(EW).
std::array<CompareCase, kCompareSlots> SlotOneOnly() {
    std::array<CompareCase, kCompareSlots> cases;
    CompareCase& c = cases[0];
    c.CaseAnalysisType = 1;
    c.CityIndex = 4;
    c.SignalKind = 1;
    c.Coordinated = 0;
    c.PhasePlan = 3;
    c.PhaseCountText = QStringLiteral("3");
    c.CycleText = QStringLiteral("120");
    c.PedPhase = 0;
    return cases;
}

}  // namespace

// With nothing ticked, the page is the header, the case-name row and the input-conditions row, and
// every line ends in CRLF.
TEST(CompareReport, NoBoxTickedGivesTheHeaderTheCaseRowAndTheInputRowOnly) {
    std::array<CompareCase, kCompareSlots> cases;
    const auto before = cases;
    // SectionTicks{} value-initialises every tick to false, so no section is written.
    const QString page = CompareReportText(cases, {true, false, false}, SectionTicks{}, kLogos, Edition::Chinese);

    ReportText header;
    ReportHeader(header, QStringLiteral("KUV WEXO 號誌化路口分析模式案例比較分析"), kLogos);
    const QString expected =
        header.Text() +
        QStringLiteral("<table align=\"center\" border=\"2\" cellspacing=1 cellpadding=4>\r\n"
                       "<tr><td width=200 align=\"center\"></td>\r\n"
                       "<th width=100 align=\"center\">案例一</td>\r\n"
                       "<th width=100 align=\"center\">案例二</td>\r\n"
                       "<th width=100 align=\"center\">案例三</td>\r\n"
                       "</tr>\r\n"
                       "<tr><th width=200 align=\"center\">輸入條件</th></tr>\r\n");
    EXPECT_EQ(page, expected);
    // The title sits behind six tabs inside the header text, which the comparison above does not
    // show on its own.
    EXPECT_TRUE(header.Text().contains(QStringLiteral("\t\t\t\t\t\tKUV WEXO 號誌化路口分析模式案例比較分析")));
    // Without a ticked section, the unchosen slots 2 and 3 are left untouched rather than marked.
    EXPECT_EQ(cases, before);  // nothing written, nothing marked
    // Both editions open the same table.
    EXPECT_EQ(CompareReportText(cases, {true, false, false}, SectionTicks{}, kLogos, Edition::English), expected);
}

TEST(CompareReport, CaseLevelRowsOfOneCaseAndTheMarksOfTheOthers) {
    auto cases = SlotOneOnly();
    const QString page = CompareReportText(cases, {true, false, false}, CaseLevelTicks(), kLogos, Edition::Chinese);
    const QStringList expected = {
        "<tr><td width=200 align=\"center\">所在都市</td>",
        "<td width=100 align=\"center\">臺中</td>",
        "<td width=100 align=\"center\">N/A</td>",
        "<td width=100 align=\"center\">N/A</td>",
        "<tr><td width=200 align=\"center\">號誌控制方式</td>",
        "<td width=150 align=\"center\">觸動時相獨立交叉口</td>",
        "<td width=150 align=\"center\">N/A</td>",
        "<td width=150 align=\"center\">N/A</td>",
        "<tr><td width=200 align=\"center\">時相數</td>",
        "<td width=100 align=\"center\">3</td>",
        "<td width=100 align=\"center\">N/A</td>",
        "<td width=100 align=\"center\">N/A</td></tr>",
        "<tr><td width=200 align=\"center\">常用時相</td>",
        "<td width=100 align=\"center\">左轉保護三時相(EW)</td>",
        "<td width=100 align=\"center\">N/A</td>",
        "<td width=100 align=\"center\">N/A</td>",
        "<tr><td width=200 align=\"center\">行人專用時相設置</td>",
        "<td width=100 align=\"center\">無</td>",
        "<td width=100 align=\"center\">N/A</td>",
        "<td width=100 align=\"center\">N/A</td>",
        "<tr><td width=200 align=\"center\">週期</td>",
        "<td width=100 align=\"center\">120</td>",
        "<td width=100 align=\"center\">N/A</td>",
        "<td width=100 align=\"center\">N/A</td></tr>",
    };
    // Each row takes four lines: the label and one cell per slot. The signal row uses width 150,
    // and the phase-count and cycle rows close with </tr> on their last cell.
    EXPECT_EQ(LinesAfterInputRow(page), expected);
    // A line feed without a carriage return before it would match here, so the whole page keeps
    // CRLF endings.
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));

    // Slot 1 keeps its values; slots 2 and 3 now carry the marks.
    EXPECT_EQ(cases[0], SlotOneOnly()[0]);
    // Unchosen slots get -1 for the list indexes and N/A for the texts, while Coordinated stays 0.
    for (int s : {1, 2}) {
        const CompareCase& c = cases[s];
        EXPECT_EQ(c.CityIndex, -1);
        EXPECT_EQ(c.SignalKind, -1);
        EXPECT_EQ(c.Coordinated, 0);
        EXPECT_EQ(c.PhasePlan, -1);
        EXPECT_EQ(c.PedPhase, -1);
        EXPECT_EQ(c.PhaseCountText, QStringLiteral("N/A"));
        EXPECT_EQ(c.CycleText, QStringLiteral("N/A"));
    }

    // The marks stay: a path typed into slot 2 later finds N/A there.
    const QString again = CompareReportText(cases, {true, true, false}, CaseLevelTicks(), kLogos, Edition::Chinese);
    // Slot 2 is now chosen but still holds the -1 and N/A marks from the first run, so its cells
    // read N/A and the rows come out unchanged.
    EXPECT_EQ(LinesAfterInputRow(again), expected);
}

// A value outside its list writes no cell for that slot, in both editions.
TEST(CompareReport, ValuesOutsideTheirListsGiveShortRows) {
    // Slot 1's values fall outside their lists and write no cell. Slot 2's values do show, and
    // slot 3 is unchosen and gives N/A. Each row therefore has two cells after the label instead
    // of three.
    for (Edition e : {Edition::Chinese, Edition::English}) {
        std::array<CompareCase, kCompareSlots> cases;
        cases[0].CityIndex = 8;
        cases[0].PhasePlan = 7;
        cases[0].PedPhase = 2;
        cases[0].SignalKind = 2;
        cases[0].Coordinated = 2;
        cases[1].CityIndex = 7;
        cases[1].PhasePlan = 6;
        cases[1].PedPhase = 1;
        cases[1].SignalKind = 0;
        cases[1].Coordinated = 1;
        const QStringList lines =
            LinesAfterInputRow(CompareReportText(cases, {true, true, false}, CaseLevelTicks(), kLogos, e));
        const QString na = QStringLiteral("<td width=100 align=\"center\">N/A</td>");
        EXPECT_EQ(Row(lines, QStringLiteral("所在都市")).mid(1),
                  (QStringList{"<td width=100 align=\"center\">其他地區</td>", na}));
        EXPECT_EQ(Row(lines, QStringLiteral("常用時相")).mid(1),
                  (QStringList{"<td width=100 align=\"center\">左轉保護四時相(NS)</td>", na}));
        EXPECT_EQ(Row(lines, QStringLiteral("行人專用時相設置")).mid(1),
                  (QStringList{"<td width=100 align=\"center\">有</td>", na}));
        // In English the signal cell is 100 wide and its text is split between two lines, one per
        // fragment. The row then reads: opening fragment, closing fragment, and N/A for slot 3.
        const QStringList signal = Row(lines, QStringLiteral("號誌控制方式")).mid(1);
        if (e == Edition::Chinese)
            EXPECT_EQ(signal, (QStringList{"<td width=150 align=\"center\">定時控制連鎖交叉口</td>",
                                           "<td width=150 align=\"center\">N/A</td>"}));
        else
            EXPECT_EQ(signal, (QStringList{"<td width=100 align=\"center\">定時控制", "連鎖交叉口</td>", na}));
    }
}

// The signal text joins the kind and the coordination. Kind 2 with Coordinated 0 gives 非觸動時相 +
// 獨立交叉口, and kind 1 with Coordinated 1 gives 觸動時相 + 連鎖交叉口. Unchosen slot 2 keeps a single N/A
// line.
TEST(CompareReport, EnglishSignalCellsAreNarrowAndInTwoFragments) {
    std::array<CompareCase, kCompareSlots> cases;
    cases[0].SignalKind = 2;
    cases[0].Coordinated = 0;
    cases[2].SignalKind = 1;
    cases[2].Coordinated = 1;
    SectionTicks ticks{};
    // Index 1 is section 2, the signal-control row alone.
    ticks[1] = true;
    const QStringList lines =
        LinesAfterInputRow(CompareReportText(cases, {true, false, true}, ticks, kLogos, Edition::English));
    EXPECT_EQ(lines, (QStringList{"<tr><td width=200 align=\"center\">號誌控制方式</td>",
                                  "<td width=100 align=\"center\">非觸動時相", "獨立交叉口</td>",
                                  "<td width=100 align=\"center\">N/A</td>",
                                  "<td width=100 align=\"center\">觸動時相", "連鎖交叉口</td>"}));
}

// Texts from a file reach the page escaped; the record keeps them as read.
TEST(CompareReport, CaseTextsAreEscapedOnThePageOnly) {
    std::array<CompareCase, kCompareSlots> cases;
    // Each of <, &, " and > must come out as its own entity on the page.
    cases[0].CycleText = QStringLiteral("<&\">");
    cases[1].PhaseCountText = QStringLiteral("<b>3</b>");
    SectionTicks ticks{};
    // Indexes 2 and 5 are sections 3 and 6: phase count and cycle.
    ticks[2] = ticks[5] = true;
    const QStringList lines =
        LinesAfterInputRow(CompareReportText(cases, {true, true, true}, ticks, kLogos, Edition::Chinese));
    // Index 2 is slot 2's cell and index 1 is slot 1's, since index 0 is the label.
    EXPECT_EQ(Row(lines, QStringLiteral("時相數"))[2], QStringLiteral("<td width=100 align=\"center\">&lt;b&gt;3&lt;/b&gt;</td>"));
    EXPECT_EQ(Row(lines, QStringLiteral("週期"))[1], QStringLiteral("<td width=100 align=\"center\">&lt;&amp;&quot;&gt;</td>"));
    // Escaping happens only while writing, so the records still hold the raw texts after the
    // report.
    EXPECT_EQ(cases[0].CycleText, QStringLiteral("<&\">"));
    EXPECT_EQ(cases[1].PhaseCountText, QStringLiteral("<b>3</b>"));
}

// The dialog lays its check boxes out from the same table the report runs
// in order: three columns of nine, eight and eight.
TEST(CompareReport, SectionTableIsInReportOrderWithOneBoxPerPlace) {
    // Each entry's Number must equal its position plus one, so the dialog's boxes and the report's
    // sections run in the same order.
    const auto& sections = CompareSections();
    QSet<QPair<int, int>> places;
    QSet<QString> names;
    for (int i = 0; i < kCompareSections; ++i) {
        EXPECT_EQ(sections[i].Number, i + 1);
        places.insert({sections[i].Column, sections[i].Row});
        names.insert(QString::fromLatin1(sections[i].CheckBox));
    }
    // The sets drop duplicates, so sizes equal to kCompareSections prove that no two entries share
    // a grid place or a check-box name.
    EXPECT_EQ(places.size(), kCompareSections);
    EXPECT_EQ(names.size(), kCompareSections);
}
