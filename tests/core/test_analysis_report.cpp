#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../common/CheckedPages.h"
#include "../common/ReportSample.h"
#include "analysis/AnalysisReport.h"
#include "analysis/ReportFiles.h"
#include "platform/Big5.h"
#include "platform/Numbers.h"
#include "platform/UserFolders.h"

// The expected pages in tests/data/report/ are kept as UTF-8 with LF line
// breaks so that they can be read and checked by eye; the tests turn them
// into what the file must hold (CR LF, Big5) and compare bytes.

namespace {

const ReportLogos kLogos{QStringLiteral("/opt/logos/KUV.gif"), QStringLiteral("/opt/logos/kuv_logo_s.gif")};

// The report's date is written in the short form of project files whatever
// the user's locale; the tests set a locale whose short form differs.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override { QLocale::setDefault(saved_); }

    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    static QByteArray ReadAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Lines of a page without their CR LF.
    static QStringList Lines(const QString& page) {
        QStringList lines = page.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    static QString Page(const AnalysisProject& p, Edition e = Edition::Chinese) {
        return AnalysisReportText(p, QStringLiteral("/r/7512.htm"), kLogos, e);
    }

    QTemporaryDir dir_;
    QLocale saved_;
};

// The text between the timing-plan table's end and the geometry table's start.
QString BetweenTimingAndGeometry(const QString& page) {
    const qsizetype geometry = page.indexOf(QStringLiteral("幾何設計資料"));
    const qsizetype timingEnd = page.lastIndexOf(QStringLiteral("</table>"), geometry);
    return page.mid(timingEnd, geometry - timingEnd);
}

// The lines of approach a's geometry block, from its heading to the next.
QStringList GeometryBlock(const QString& page, int a) {
    const QStringList headings = {QStringLiteral("(一)東向"), QStringLiteral("(二)西向"), QStringLiteral("(三)北向"),
                                  QStringLiteral("(四)南向"), QStringLiteral("分析結果")};
    const qsizetype from = page.indexOf(headings[a]);
    const qsizetype to = page.indexOf(headings[a + 1], from);
    return page.mid(from, to - from).split(QStringLiteral("\r\n"));
}

// The nine fragments of a lane-group row starting with `label`.
QStringList RowCells(const QStringList& block, const QString& label) {
    for (qsizetype i = 0; i < block.size(); ++i)
        if (block[i].contains(label)) return block.mid(i, 9);
    return {};
}

}  // namespace

// The whole page of a small computed project, per edition, against the
// checked expected page.
TEST_F(ReportTest, MatchesExpectedPageInBothEditions) {
    const struct {
        Edition edition;
        const char* golden;
    } cases[] = {{Edition::Chinese, "analysis_signal.htm"}, {Edition::English, "analysis_tavrik.htm"}};
    const AnalysisProject project = SmallComputedProject();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const QString path = PathOf(QStringLiteral("7512.htm"));
        ASSERT_TRUE(WriteAnalysisReport(project, path, kLogos, c.edition));
        const QByteArray written = ReadAll(path);
        const QString expected = ExpectMatchesCheckedPage(
            written, QStringLiteral(TEST_DATA_DIR "/report/") + QString::fromLatin1(c.golden));
        EXPECT_FALSE(expected.contains(u'?')) << "every character of the page must exist in Big5";
    }
}

TEST_F(ReportTest, FileIsBig5WithCrLfAndIsReplacedWhole) {
    const QString path = PathOf(QStringLiteral("351.htm"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(400000, 'x'));  // longer than any page
    }
    const AnalysisProject project = SmallComputedProject();
    ASSERT_TRUE(WriteAnalysisReport(project, path, kLogos, Edition::Chinese));
    const QByteArray first = ReadAll(path);
    EXPECT_FALSE(first.contains('x' + QByteArray(10, 'x')));
    EXPECT_TRUE(first.startsWith("<html><style>table{font:12pt \xBC\xD0\xB7\xA2\xC5\xE9}"));  // 標楷體 in Big5
    EXPECT_TRUE(first.endsWith("</table>\r\n"));
    EXPECT_FALSE(first.contains("charset"));
    EXPECT_EQ(first.count("\n"), first.count("\r\n"));
    EXPECT_EQ(first.count("\r"), first.count("\r\n"));

    ASSERT_TRUE(WriteAnalysisReport(project, path, kLogos, Edition::Chinese));
    EXPECT_EQ(ReadAll(path), first);  // writing again without a change: same bytes
}

TEST_F(ReportTest, UnwritableFileWritesNothingAndShowsNothing) {
    const AnalysisProject project = SmallComputedProject();
    // A missing folder, and a path that is a folder.
    EXPECT_FALSE(WriteAnalysisReport(project, PathOf(QStringLiteral("missing/7512.htm")), kLogos));
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("missing/7512.htm"))));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.htm")));
    EXPECT_FALSE(WriteAnalysisReport(project, PathOf(QStringLiteral("folder.htm")), kLogos));
}

TEST_F(ReportTest, PhaseCountThatIsNoNumberStopsBeforeTheFileIsTouched) {
    const QString path = PathOf(QStringLiteral("7512.htm"));
    AnalysisProject project = SmallComputedProject();
    ASSERT_TRUE(WriteAnalysisReport(project, path, kLogos));
    const QByteArray before = ReadAll(path);
    project.Settings.PhaseCountText = QStringLiteral("x");
    EXPECT_THROW(WriteAnalysisReport(project, path, kLogos), ConversionError);
    EXPECT_EQ(ReadAll(path), before);
}

// The timing-plan table and the page break after it follow the phase count.
TEST_F(ReportTest, PhaseBlocksFollowThePhaseCount) {
    const struct {
        int phases;
        const char* rowspan;
        bool pageBreak;
    } cases[] = {{2, "rowspan=5>", true}, {4, "rowspan=5>", true}, {5, "rowspan=10>", false},
                 {8, "rowspan=10>", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        AnalysisProject p = SmallComputedProject();
        p.Settings.PhaseCountText = QString::number(c.phases);
        const QString page = Page(p);
        EXPECT_TRUE(page.contains(QStringLiteral(R"(<tr><td width=80 align="center" )") + QLatin1String(c.rowspan) +
                                  QStringLiteral("時相配置</td>\r\n")));
        const int columns = c.phases <= 4 ? 4 : 8;
        // Phase labels of the blocks, then the phase rows of the movement matrix.
        for (int n = 1; n <= 8; ++n) {
            const QString label = QStringLiteral(R"(<td width=170 align="center" colspan=3>Φ)") +
                                  QString::number(n) + QStringLiteral("</td>\r\n");
            const QString matrixRow = QStringLiteral(R"(<tr><td width=80 align="center">Φ)") +
                                      QString::number(n) + QStringLiteral("</td>\r\n");
            EXPECT_EQ(page.contains(label), n <= c.phases) << n;
            EXPECT_EQ(page.contains(matrixRow), n <= c.phases) << n;
            EXPECT_EQ(page.contains(QStringLiteral("src=7512_zulp") + QString::number(n) + QStringLiteral(".bmp></td>")),
                      n <= c.phases)
                << n;
        }
        const QString emptyCell = QStringLiteral("<td width=170 align=\"center\" colspan=3></td>\r\n");
        EXPECT_EQ(page.count(emptyCell), 5 * (columns - c.phases));
        EXPECT_EQ(page.count(QStringLiteral("<tr><td width=80 align=\"center\">Φ")), c.phases);
        EXPECT_EQ(BetweenTimingAndGeometry(page).contains(QStringLiteral("page-break-before")), c.pageBreak);
        // The page break before the results table is always there.
        EXPECT_EQ(page.count(QStringLiteral("page-break-before")), c.pageBreak ? 2 : 1);
    }
}

TEST_F(ReportTest, MovementMatrixAndPlanRow) {
    AnalysisProject p = SmallComputedProject();
    p.Settings.PhaseCountText = QStringLiteral("3");
    for (auto& row : p.PhaseMovements) row.fill(0);
    p.PhaseMovements[0][4] = 1;  // westbound through in phases 1 and 3
    p.PhaseMovements[2][4] = 1;
    p.Settings.PhasePlan = 0;
    QStringList lines = Lines(Page(p));
    for (int ph = 1; ph <= 3; ++ph) {
        const qsizetype row = lines.indexOf(QStringLiteral(R"(<tr><td width=80 align="center">Φ)") +
                                            QString::number(ph) + QStringLiteral("</td>"));
        ASSERT_GE(row, 0);
        for (int m = 0; m < 12; ++m)
            EXPECT_EQ(lines[row + 1 + m], m == 4 && ph != 2 ? QStringLiteral(R"(<td align="center">V</td>)")
                                                            : QStringLiteral(R"(<td align="center">. </td>)"));
        EXPECT_EQ(lines[row + 13], QStringLiteral(R"(<td width=33 align="center"></td>)"));
    }
    // Plan 0: the pedestrian-phase row is closed at once.
    const qsizetype ped = lines.indexOf(
        QStringLiteral(R"(<tr><td align="center" colspan=3>行人專用時相:</td><td align="center" colspan=4>無設置</td>)"));
    ASSERT_GE(ped, 0);
    EXPECT_EQ(lines[ped + 1], QStringLiteral("</tr>"));

    p.Settings.PhasePlan = 3;
    p.Settings.PedPhase = true;
    EXPECT_TRUE(Page(p).contains(
        QStringLiteral(R"(colspan=4>有設置</td>)"
                       "\r\n"
                       R"(<td align="center" colspan=3>時相型態:</td><td align="center" colspan=4>左轉保護三時相(EW)</td></tr>)"
                       "\r\n")));
    EXPECT_TRUE(Page(p, Edition::English).contains(QStringLiteral("colspan=4>Protected with 3 Phases(NW)</td></tr>")));
}

// The rows of an approach block follow its separation and its flags.
TEST_F(ReportTest, ApproachBlocksFollowSeparationAndFlags) {
    AnalysisProject p = SmallComputedProject();
    const QString page = Page(p);
    const QString empty = QStringLiteral("<td>&nbsp</td>");
    const QString flagClear = QStringLiteral(R"(<td align="center">.</td>)");
    auto value = [](const QString& v) { return QStringLiteral(R"(<td align="center">)") + v + QStringLiteral("</td>"); };

    // Separated eastbound: the lane count is shown in all seven positions.
    const QStringList east = GeometryBlock(page, 0);
    EXPECT_EQ(RowCells(east, QStringLiteral("車道數：")).mid(1, 7),
              QStringList({value("1"), value("0"), value("2"), value("0"), value("0"), value("0"), value("0")}));
    // Bus stop set on the through lanes: distance and frequency shown there.
    EXPECT_EQ(RowCells(east, QStringLiteral("離路口距離：")).mid(1, 3), QStringList({flagClear, empty, value("35")}));
    EXPECT_EQ(RowCells(east, QStringLiteral("公車頻率：")).mid(1, 3), QStringList({flagClear, empty, value("12")}));
    // Corner storage is behind the pedestrian-conflict flag.
    EXPECT_EQ(RowCells(east, QStringLiteral("轉角儲存數：")).mid(1, 3), QStringList({value("2"), empty, flagClear}));
    EXPECT_EQ(RowCells(east, QStringLiteral("車隊到達型態：")).mid(1, 3), QStringList({value("1"), empty, value("4")}));
    // Only an enabled and ticked prohibition shows.
    EXPECT_EQ(RowCells(east, QStringLiteral("禁行機車：")).mid(1, 7),
              QStringList({QStringLiteral(R"(<td align="center">&nbsp</td>)"), flagClear,
                           QStringLiteral(R"(<td align="center">V</td>)"),
                           QStringLiteral(R"(<td align="center">&nbsp</td>)"), flagClear,
                           QStringLiteral(R"(<td align="center">&nbsp</td>)"),
                           QStringLiteral(R"(<td align="center">&nbsp</td>)")}));
    EXPECT_TRUE(east.contains(QStringLiteral(
        R"(<td align="center" colspan=2>快慢分隔形式:</td><td align="center" colspan=2>實體分隔</td><td align="center">坡度:</td><td align="center">2.5 %</td></tr>)")));

    // Westbound without separation: no lane count in position 6, the one-line
    // lane-use heading, "無實體分隔".
    const QStringList west = GeometryBlock(page, 1);
    EXPECT_EQ(RowCells(west, QStringLiteral("車道數：")).at(7), empty);
    EXPECT_TRUE(west.at(1).contains(QStringLiteral(">實體分隔</td>")));
    EXPECT_TRUE(west.at(2).contains(QStringLiteral(">無實體分隔</td>")));
    EXPECT_TRUE(west.at(3).startsWith(QStringLiteral(R"(<tr><td width=167 align="center">車道使用：</td>)")));
    EXPECT_TRUE(west.at(4).startsWith(QStringLiteral(R"(<tr><td align="center">車道數：</td>)")));
    // The southbound block of a new window: nothing but lane counts of "0".
    const QStringList south = GeometryBlock(page, 3);
    EXPECT_EQ(RowCells(south, QStringLiteral("車道寬：")).mid(1, 7), QStringList(7, empty));
    EXPECT_FALSE(south.join(u'\n').contains(QStringLiteral("機車停等區設置")));

    // A lane count that is not exactly "0" (also an empty one) counts as lanes;
    // an empty text gives an empty value cell.
    p.Groups[LaneGroupIndex(3, 1)].Lanes = QString();
    p.Groups[LaneGroupIndex(3, 1)].LaneWidth = QString();
    p.Groups[LaneGroupIndex(3, 1)].ArrivalType = 7;  // only a damaged file holds this
    const QStringList changed = GeometryBlock(Page(p), 3);
    EXPECT_EQ(RowCells(changed, QStringLiteral("車道數：")).at(2), value(QString()));
    EXPECT_EQ(RowCells(changed, QStringLiteral("車道寬：")).at(2), value(QString()));
    EXPECT_EQ(RowCells(changed, QStringLiteral("車隊到達型態：")).at(2), QStringLiteral(R"(<td align="center">&nbsp</td>)"));
}

// The English page differs in structure, not only in words.
TEST_F(ReportTest, EnglishEditionStructure) {
    const QString page = Page(SmallComputedProject(), Edition::English);
    EXPECT_TRUE(page.contains(QStringLiteral("\t\t\t\t\t\tKUV WEXO JunctaLOS</th>")));
    EXPECT_FALSE(page.contains(QStringLiteral("模式")));
    EXPECT_TRUE(page.contains(QStringLiteral(
        R"(<table align="center" border="2" cellspacing=0 cellpadding=4>)"
        "\r\n"
        R"(<tr><th align="center" colspan=14>)")));
    EXPECT_TRUE(page.contains(QStringLiteral(R"(colspan=4>2 </td>)")));  // phase count without unit
    const qsizetype corner = page.indexOf(QStringLiteral("Corner Storage Vehicle："));
    const qsizetype arrival = page.indexOf(QStringLiteral("Arrival Type："));
    EXPECT_LT(corner, arrival);
    EXPECT_EQ(page.count(QStringLiteral("LOS：</td>")), 5);
    EXPECT_EQ(page.count(QStringLiteral("<td align=\"center\"></td></tr>\r\n")), 5);
    EXPECT_TRUE(page.endsWith(QStringLiteral(R"(<tr><td align="center">Intersection LOS：</td>)"
                                             "\r\n"
                                             R"(<td align="center">B</td>)"
                                             "\r\n"
                                             R"(<td align="center"></td></tr>)"
                                             "\r\n</table>\r\n")));
}

// Texts from the user or a file cannot break the page.
TEST_F(ReportTest, UserTextsAreEscaped) {
    AnalysisProject p = SmallComputedProject();
    p.Header.Title = QStringLiteral("A<B & \"C\">");
    p.Header.Analyst = QStringLiteral("<script>");
    p.Groups[LaneGroupIndex(0, 0)].LaneWidth = QStringLiteral("3&4");
    const QString page = Page(p);
    EXPECT_TRUE(page.contains(QStringLiteral(
        "\t\t\t\t\t----------------A&lt;B &amp; &quot;C&quot;&gt;----------------</th></tr>\r\n\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("分析人員：</td><td width=300>&lt;script&gt;</td>\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral(R"(<td align="center">3&amp;4</td>)")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
}

TEST_F(ReportTest, HeaderQuotesLogoSourcesAndIsFaint) {
    ReportText out;
    ReportHeader(out, QStringLiteral("T"), {QStringLiteral("/a b/KUV.gif"), QStringLiteral("/x\"y/s.gif")});
    const QStringList lines = Lines(out.Text());
    ASSERT_EQ(lines.size(), 3);  // the title fragment is followed by two line breaks
    EXPECT_EQ(lines[0], QStringLiteral(
        R"(<html><style>table{font:12pt 標楷體}</style><body><img id="layer" src="/a%20b/KUV.gif" style="position:absolute;filter:alpha(opacity=35);opacity:0.35;   left:80; top:300;z-index:-5" name="layer" width="510" height="250" ><table border="0" cellspacing=0 cellpadding=4>)"));
    EXPECT_EQ(lines[1], QStringLiteral(
        "<tr><th width=900 align=\"center\" colspan=3>\t\t\t\t\t\tT</th><td witdth=100 align=\"right\">"
        "<img height=\"25\" width=\"29\" src=\"/x%22y/s.gif\"></td></tr></table>"));
    EXPECT_EQ(lines[2], QString());

    ReportText none;
    ReportHeader(none, QStringLiteral("T"), {});
    EXPECT_TRUE(none.Text().contains(QStringLiteral(R"(<img id="layer" src="" style=)")));
}

TEST(ReportFiles, NamesAreDigitsOfTheTimeAndUniquePerWindow) {
    EXPECT_EQ(ReportFileDigits(QTime(12, 5, 7)), "7512");
    EXPECT_EQ(ReportFileDigits(QTime(0, 0, 0)), "000");
    EXPECT_EQ(ReportFileDigits(QTime(23, 59, 58)), "585923");

    const QTime t(9, 41, 30);
    const QString first = ReportFilePath(t);
    const QString second = ReportFilePath(t);
    const QString third = ReportFilePath(t);
    EXPECT_EQ(first, ReportFolder() + QStringLiteral("30419.htm"));
    EXPECT_EQ(second, ReportFolder() + QStringLiteral("30419_2.htm"));
    EXPECT_EQ(third, ReportFolder() + QStringLiteral("30419_3.htm"));
    EXPECT_EQ(ReportFilePath(QTime(9, 41, 31)), ReportFolder() + QStringLiteral("31419.htm"));

    // Each window's phase diagrams lie beside its own report.
    EXPECT_EQ(PhaseDiagramPath(second, 3), ReportFolder() + QStringLiteral("30419_2_zulp3.bmp"));
    EXPECT_EQ(PhaseDiagramFileName(first, 8), "30419_zulp8.bmp");

    // The address survives the blank in the folder name.
    const QUrl url = ReportAddress(first);
    EXPECT_EQ(url.scheme(), "file");
    EXPECT_EQ(url.toLocalFile(), first);
    EXPECT_TRUE(url.toString(QUrl::FullyEncoded).contains(QStringLiteral("PELIX%20Temp/F_temp/30419.htm")));
}

TEST(ReportFiles, HtmlEscape) {
    EXPECT_EQ(HtmlEscape(QStringLiteral(R"(a&b<c>d"e'f　中)")), QStringLiteral("a&amp;b&lt;c&gt;d&quot;e'f　中"));
    EXPECT_EQ(HtmlEscape(QString()), QString());
}
