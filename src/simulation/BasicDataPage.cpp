/*
 * Builds the HTML page for a simulation-mode project's header and writes it to disk.
 * BasicDataPageText opens the page with the shared report header under the title from
 * BasicDataPageTitle. It then emits one four-column table, fragment by fragment, through
 * ReportText. WriteBasicDataPage only hands that text to WriteReportFile.
 */
#include "simulation/BasicDataPage.h"

#include "platform/Edition.h"
#include "project/ProjectFile.h"

QString BasicDataPageTitle() {
    return QStringLiteral("KUV WEXO ") + ProductTitle() + QStringLiteral("(模擬模式)");
}

QString BasicDataPageText(const ProjectHeader& h, const ReportLogos& logos) {
    ReportText out;
    ReportHeader(out, BasicDataPageTitle(), logos);
    out.Fragment(QStringLiteral(R"(<table align="center" border="2" cellspacing=1 cellpadding=4>)"));

    // Each table row is built from two fragments. The left label cell opens the row, and its value
    // cell ends with endCell. The right label cell and its value cell then close the row with
    // endRow, so the fragments must stay paired in this order.
    const QString left = QStringLiteral(R"(<tr><td width=150 align="center">)");
    const QString right = QStringLiteral(R"(<td width=150 align="center">)");
    const QString wide = QStringLiteral("</td><td width=300>");
    const QString endCell = QStringLiteral("</td>");
    const QString endRow = QStringLiteral("</td></tr>");
    out.Fragment(QStringLiteral(R"(<tr><th align="center" colspan=4>)") + QStringLiteral("\t\t\t\t\t") +
                     QStringLiteral("----------------") + HtmlEscape(h.Title) +
                     QStringLiteral("----------------</th></tr>"),
                 2);
    out.Fragment(left + QStringLiteral("分析人員：") + wide + HtmlEscape(h.Analyst) + endCell);
    out.Fragment(right + QStringLiteral("東西向街道名") + wide + HtmlEscape(h.StreetEW) + endRow);
    out.Fragment(left + QStringLiteral("機關/公司：") + wide + HtmlEscape(h.Agency) + endCell);
    out.Fragment(right + QStringLiteral("南北向街道名") + wide + HtmlEscape(h.StreetSN) + endRow);
    out.Fragment(left + QStringLiteral("業主：") + wide + HtmlEscape(h.Owner) + endCell);
    // The date is formatted by ProjectDateText instead of being escaped like the free-text fields.
    out.Fragment(right + QStringLiteral("分析時間：") + wide + ProjectDateText(h.AnalysisDate) + endRow);
    out.Fragment(left + QStringLiteral("分析時段：") + wide + HtmlEscape(h.AnalysisPeriod) + endCell);
    out.Fragment(right + QStringLiteral("分析年期：") + wide + HtmlEscape(h.AnalysisYear) + endRow);
    // The description has a single value cell that spans the three remaining columns, so the row
    // still fills all four columns.
    out.Fragment(left + QStringLiteral("計畫概述：") + QStringLiteral("</td><td colspan=3>") +
                 HtmlEscape(h.Description) + endRow);
    out.Fragment(QStringLiteral("</table>"));
    return out.Text();
}

bool WriteBasicDataPage(const ProjectHeader& header, const QString& path, const ReportLogos& logos,
                        QString* error) {
    return WriteReportFile(path, BasicDataPageText(header, logos), error);
}
