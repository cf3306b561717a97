// The simulation window's plain data: the network (picks, node numbers,
// link numbers, sketches), the number-field checks, the bus routes and dwell
// times, and the basic-data page.
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Big5.h"
#include "platform/Numbers.h"
#include "project/ProjectFileName.h"
#include "simulation/BasicDataPage.h"
#include "simulation/BusRoutes.h"
#include "simulation/Network.h"
#include "simulation/NumberFields.h"

namespace {

// The four link numbers of a direction in slot order.
std::array<int, 4> Numbers(const NetworkModel& n, int d) { return n.LinkNumbers[d]; }

QStringList ShownHints(const NetworkModel& n) {
    QStringList hints;
    for (int d = 0; d < kDirections; ++d) hints << (n.HintShown[d] ? n.NodeHint[d] : QStringLiteral("-"));
    return hints;
}

}  // namespace

// ---------------------------------------------------------------------------
// Picking a road on the map

TEST(SimulationNetwork, PickFindsTheRoadNearestThePressInQuadrantOrder) {
    const struct {
        int x, y, direction;
    } cases[] = {
        {92, 120, 0}, {60, 82, 2},  {92, 40, 4},   {130, 82, 6},  // on the four main roads
        {75, 102, 1},                                             // 1 pixel from x + y = 175
        {60, 60, 3},                                              // exactly 7 pixels: still picked
        {120, 110, 7},                                            // start 6, then 7
        {93, 120, 0},                                             // start 6, 7, then 0 by wrapping
        {130, 60, -1},                                            // 9 pixels from road 5: none
        {23, 82, -1},   {160, 82, -1}, {92, 15, -1}, {92, 147, -1},  // the bounds are outside
        {24, 82, 2},    {159, 82, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkModel::PickDirection(c.x, c.y), c.direction) << c.x << "," << c.y;
}

// ---------------------------------------------------------------------------
// Nodes

TEST(SimulationNetwork, DefaultNetworkHasFourBoundaryNodesAndNumbersLinksOnTheFirstPick) {
    NetworkModel n;
    n.SetDefaultNetwork();
    EXPECT_TRUE(n.RoadsDrawn);
    EXPECT_EQ(ShownHints(n), QStringList({"50", "-", "51", "-", "52", "-", "53", "-"}));
    EXPECT_EQ(n.BoundaryNodeItems(), QStringList({"50", "51", "52", "53"}));
    // Every direction, active or not, holds single links of 300 m.
    for (int d = 0; d < kDirections; ++d) {
        EXPECT_EQ(n.LinkTypes[d], (std::array<int, 2>{1, 1}));
        EXPECT_EQ(n.LinkLengths[d], (std::array<float, 2>{300.0f, 300.0f}));
    }
    // Nothing is numbered until a pick asks for it.
    EXPECT_EQ(Numbers(n, 0), (std::array<int, 4>{-1, -1, -1, -1}));

    ASSERT_EQ(n.LinkSketchName(2), QStringLiteral("link11.bmp"));
    n.ApplyPresence(2);
    n.NumberLinks();
    EXPECT_EQ(Numbers(n, 0), (std::array<int, 4>{-1, 1, 2, -1}));
    EXPECT_EQ(Numbers(n, 2), (std::array<int, 4>{-1, 3, 4, -1}));
    EXPECT_EQ(Numbers(n, 6), (std::array<int, 4>{-1, 7, 8, -1}));
    EXPECT_EQ(Numbers(n, 1), (std::array<int, 4>{-1, -1, -1, -1}));  // inactive

    // Splitting the west outbound link gives it a slow link numbered after its main link.
    n.SetOutboundSeparation(2, true);
    EXPECT_EQ(n.LinkSketchName(2), QStringLiteral("link12.bmp"));
    n.ApplyPresence(2);
    n.NumberLinks();
    EXPECT_EQ(Numbers(n, 2), (std::array<int, 4>{-1, 3, 4, 5}));
    EXPECT_EQ(Numbers(n, 4), (std::array<int, 4>{-1, 6, 7, -1}));
}

TEST(SimulationNetwork, NodePressesSwitchNodesAndRenumberThem) {
    NetworkModel n;
    n.SetDefaultNetwork();
    // Activating the south-west node puts 51 between south and west.
    n.NodePress(1, NodeButton::Left);
    EXPECT_EQ(n.Fill[1], NodeFill::Yellow);
    EXPECT_EQ(ShownHints(n), QStringList({"50", "51", "52", "-", "53", "-", "54", "-"}));
    EXPECT_EQ(n.BoundaryNodeItems(), QStringList({"50", "51", "52", "53", "54"}));
    EXPECT_EQ(n.LinkPresent[1], (std::array<int, 4>{0, 1, 1, 0}));

    // A right press offers the node menu with the node's kind checked;
    // making the west node internal numbers it 2 and the later boundary nodes down by one.
    n.NodePress(2, NodeButton::Right);
    EXPECT_TRUE(n.NodePopupOn);
    EXPECT_TRUE(n.BoundaryItemChecked);
    EXPECT_FALSE(n.InternalItemChecked);
    n.MakeInternalNode();
    EXPECT_FALSE(n.NodePopupOn);
    EXPECT_EQ(n.Fill[2], NodeFill::Orange);
    EXPECT_EQ(ShownHints(n), QStringList({"50", "51", "2", "-", "52", "-", "53", "-"}));

    // Switched off, the node keeps its number text (hidden) and its kind:
    // switched on again it is numbered internal though its circle is yellow.
    n.NodePress(2, NodeButton::Left);
    EXPECT_FALSE(n.DirectionActive[2]);
    EXPECT_EQ(n.NodeHint[2], QStringLiteral("2"));
    EXPECT_FALSE(n.HintShown[2]);
    EXPECT_EQ(n.LinkTypes[2], (std::array<int, 2>{0, 0}));
    n.NodePress(2, NodeButton::Left);
    EXPECT_EQ(n.Fill[2], NodeFill::Yellow);
    EXPECT_EQ(n.NodeHint[2], QStringLiteral("2"));
    // The boundary item turns it back into boundary node 52.
    n.NodePress(2, NodeButton::Right);
    EXPECT_TRUE(n.InternalItemChecked);
    n.MakeBoundaryNode();
    EXPECT_EQ(ShownHints(n), QStringList({"50", "51", "52", "-", "53", "-", "54", "-"}));

    // A right press on a white node, or any other button, changes nothing but the current direction.
    n.NodePress(3, NodeButton::Right);
    n.NodePress(4, NodeButton::Other);
    EXPECT_FALSE(n.DirectionActive[3]);
    EXPECT_TRUE(n.DirectionActive[4]);
    EXPECT_FALSE(n.NodePopupOn);
    EXPECT_EQ(n.CurrentDirection, 4);

    n.DeactivateAll();
    EXPECT_EQ(ShownHints(n), QStringList({"-", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_TRUE(n.BoundaryNodeItems().isEmpty());
    for (int d = 0; d < kDirections; ++d) EXPECT_EQ(n.Fill[d], NodeFill::White);
}

// ---------------------------------------------------------------------------
// Links

TEST(SimulationNetwork, ThirtyTwoLinksWhenEveryDirectionIsSplitAndClosingShiftsTheRest) {
    NetworkModel n;
    n.SetDefaultNetwork();
    for (int d : {1, 3, 5, 7}) n.NodePress(d, NodeButton::Left);
    for (int d = 0; d < kDirections; ++d) {
        n.SetOutboundSeparation(d, true);
        n.SetInboundSeparation(d, true);
        ASSERT_EQ(n.LinkSketchName(d), QStringLiteral("link22.bmp"));
        n.ApplyPresence(d);
    }
    n.NumberLinks();
    EXPECT_EQ(Numbers(n, 0), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(Numbers(n, 7), (std::array<int, 4>{29, 30, 31, 32}));

    // Closing the south outbound link removes its main and its slow link.
    n.SetLinkClosed(0, kOutbound, true);
    EXPECT_EQ(n.LinkSketchName(0), QStringLiteral("link20.bmp"));
    n.ApplyPresence(0);
    n.NumberLinks();
    EXPECT_EQ(Numbers(n, 0), (std::array<int, 4>{1, 2, -1, -1}));
    EXPECT_EQ(Numbers(n, 1), (std::array<int, 4>{3, 4, 5, 6}));
    EXPECT_EQ(Numbers(n, 7), (std::array<int, 4>{27, 28, 29, 30}));
}

TEST(SimulationNetwork, LinkChangesSetTypesAndPresenceAsTheTabDoes) {
    NetworkModel n;
    n.SetDefaultNetwork();
    // Both links closed: no sketch, so the caller reports the error and keeps
    // the presence the two closings left.
    n.SetLinkClosed(4, kOutbound, true);
    n.SetLinkClosed(4, kInbound, true);
    EXPECT_TRUE(n.LinkSketchName(4).isEmpty());
    EXPECT_EQ(n.LinkPresent[4], (std::array<int, 4>{0, 0, 0, 0}));
    n.NumberLinks();
    EXPECT_EQ(Numbers(n, 6), (std::array<int, 4>{-1, 5, 6, -1}));

    // Reopened, each link is single again.
    n.SetLinkClosed(4, kInbound, false);
    EXPECT_EQ(n.LinkSketchName(4), QStringLiteral("link10.bmp"));
    EXPECT_EQ(n.LinkPresent[4], (std::array<int, 4>{0, 1, 0, 0}));

    // The inbound separation leaves the main link's presence alone; the outbound one marks it present.
    NetworkModel m;
    m.SetDefaultNetwork();
    m.LinkPresent[0] = {0, 0, 0, 0};
    m.SetInboundSeparation(0, true);
    EXPECT_EQ(m.LinkPresent[0], (std::array<int, 4>{1, 0, 0, 0}));
    m.SetOutboundSeparation(0, false);
    EXPECT_EQ(m.LinkPresent[0], (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(m.LinkTypes[0], (std::array<int, 2>{2, 1}));
    m.SetSlowLink(0, kInbound, false);
    EXPECT_EQ(m.LinkTypes[0], (std::array<int, 2>{1, 1}));
    EXPECT_EQ(m.LinkPresent[0][kInSlow], 0);
}

// ---------------------------------------------------------------------------
// Number fields

TEST(SimulationNumberFields, EachFieldChecksEmptyDigitsLengthAndRangeInThatOrder) {
    const QString lengthRange = QStringLiteral("節線長度範圍:100~1000(建議範圍100~500)");
    const struct {
        const char* field;
        const char* text;
        NumberCheckOutcome outcome;
        QString message;
    } cases[] = {
        {"edt_lengout", "", NumberCheckOutcome::Empty, QStringLiteral("輸入節線長度")},
        {"edt_lengout", "abc", NumberCheckOutcome::NotDigits, QStringLiteral("請輸入正整數")},
        {"edt_lengout", "-5", NumberCheckOutcome::NotDigits, QStringLiteral("請輸入正整數")},
        {"edt_lengout", "0", NumberCheckOutcome::OutOfRange, lengthRange},
        {"edt_lengout", "1", NumberCheckOutcome::Accepted, QString()},  // below the 100 the message names
        {"edt_lengin", "1000", NumberCheckOutcome::Accepted, QString()},
        {"edt_lengin", "1001", NumberCheckOutcome::OutOfRange, lengthRange},
        {"edt_lengin", "000300", NumberCheckOutcome::TooLong, lengthRange},
        {"edt_stops", "0", NumberCheckOutcome::OutOfRange, QStringLiteral("公車站位數範圍:1~4")},
        {"edt_stops", "4", NumberCheckOutcome::Accepted, QString()},
        {"edt_schper", "x", NumberCheckOutcome::NotDigits, QStringLiteral("請輸入排班時段數")},
        {"edt_schper", "11", NumberCheckOutcome::OutOfRange, QStringLiteral("排班時段範圍:1~10")},
        {"edt_schper", "99999999999999", NumberCheckOutcome::OutOfRange, QStringLiteral("排班時段範圍:1~10")},
        {"edt_schper", "0010", NumberCheckOutcome::Accepted, QString()},
        {"edt_schper", "", NumberCheckOutcome::Empty, QStringLiteral("輸入排班時段數")},
    };
    for (const auto& c : cases) {
        const NumberFieldRule* rule = FindNumberFieldRule(QString::fromLatin1(c.field));
        ASSERT_NE(rule, nullptr) << c.field;
        const NumberCheckResult r = CheckNumberField(*rule, QString::fromLatin1(c.text));
        EXPECT_EQ(r.Outcome, c.outcome) << c.field << " '" << c.text << "'";
        EXPECT_EQ(r.Message, c.message) << c.field << " '" << c.text << "'";
        // Only the refusal of a non-digit leaves the page as it was.
        EXPECT_EQ(r.RewritesPage(), c.outcome != NumberCheckOutcome::NotDigits);
    }
    EXPECT_EQ(CheckNumberField(*FindNumberFieldRule(QStringLiteral("edt_schper")), QStringLiteral("0010")).Value, 10);
    EXPECT_EQ(FindNumberFieldRule(QStringLiteral("edt_lengout"))->ResetText, QStringLiteral("300"));
    EXPECT_TRUE(FindNumberFieldRule(QStringLiteral("edt_lengin"))->LeaveIsEnter);
    EXPECT_FALSE(FindNumberFieldRule(QStringLiteral("edt_stops"))->LeaveIsEnter);
}

// ---------------------------------------------------------------------------
// Bus routes and dwell times

TEST(SimulationBusRoutes, RouteNumbersAndDwellTimesAreCheckedAsTyped) {
    BusRoutes bus;
    const struct {
        const char* answer;
        RouteNumberOutcome outcome;
    } routes[] = {{"0", RouteNumberOutcome::Stored},    {"20", RouteNumberOutcome::Stored},
                  {"21", RouteNumberOutcome::AboveRange}, {"1a", RouteNumberOutcome::NotDigits},
                  {" 5", RouteNumberOutcome::NotDigits}, {"007", RouteNumberOutcome::Stored}};
    for (const auto& c : routes) {
        const QString before = bus.Routes[1];
        const RouteNumberOutcome r = bus.SetRoute(1, QString::fromLatin1(c.answer));
        EXPECT_EQ(r, c.outcome) << c.answer;
        EXPECT_EQ(bus.Routes[1], r == RouteNumberOutcome::Stored ? QString::fromLatin1(c.answer) : before);
    }
    // An empty answer or one beyond a whole number is the conversion error; nothing changes.
    for (const char* answer : {"", "99999999999"}) {
        EXPECT_THROW(bus.SetRoute(0, QString::fromLatin1(answer)), ConversionError) << answer;
        EXPECT_EQ(bus.Routes[0], QStringLiteral("4"));
    }

    const struct {
        const char* answer;
        DwellTimeOutcome outcome;
    } dwells[] = {{"1", DwellTimeOutcome::Stored},         {"1.", DwellTimeOutcome::Stored},
                  {"20.0", DwellTimeOutcome::Stored},      {"2.5", DwellTimeOutcome::Stored},
                  {"0.9", DwellTimeOutcome::OutOfRange},   {"20.5", DwellTimeOutcome::OutOfRange},
                  {"1..5", DwellTimeOutcome::BadCharacter}, {"1.2.", DwellTimeOutcome::BadCharacter},
                  {"-3", DwellTimeOutcome::BadCharacter},  {"3s", DwellTimeOutcome::BadCharacter}};
    for (const auto& c : dwells) {
        const QString before = bus.DwellTimes[2];
        const DwellTimeOutcome r = bus.SetDwell(2, QString::fromLatin1(c.answer));
        EXPECT_EQ(r, c.outcome) << c.answer;
        EXPECT_EQ(bus.DwellTimes[2], r == DwellTimeOutcome::Stored ? QString::fromLatin1(c.answer) : before);
    }
    for (const char* answer : {"", "."}) {
        EXPECT_THROW(bus.SetDwell(2, QString::fromLatin1(answer)), ConversionError) << answer;
        EXPECT_EQ(bus.DwellTimes[2], QStringLiteral("2.5"));
    }
}

TEST(SimulationBusRoutes, TheListHoldsTwentyRoutesAndNoEntryIsReadOutOfRange) {
    BusRoutes bus;
    while (bus.Routes.size() < BusRoutes::kMaxRoutes) ASSERT_TRUE(bus.AddRoute());
    EXPECT_EQ(bus.Routes.last(), QStringLiteral("0"));
    EXPECT_FALSE(bus.AddRoute());
    EXPECT_EQ(bus.Routes.size(), 20);

    BusRoutes empty;
    empty.Routes.clear();
    try {
        empty.RouteAt(-1);
        FAIL() << "no error";
    } catch (const ListIndexError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
    EXPECT_THROW(empty.SetRoute(0, QStringLiteral("5")), ListIndexError);
    EXPECT_THROW(empty.DwellAt(4), ListIndexError);
    empty.DeleteRoute(-1);  // nothing to delete, nothing happens
    EXPECT_EQ(BusRoutes::CountItems(3), QStringList({"1", "2", "3"}));
}

// ---------------------------------------------------------------------------
// The page and the project file name

TEST(SimulationPage, BasicDataPageMatchesItsGoldenFile) {
    ProjectHeader h;
    h.Title = QStringLiteral("號誌模擬(模擬模式)");
    h.Analyst = QStringLiteral("王");
    h.Description = QStringLiteral("改善");
    h.AnalysisDate = QDate(2012, 12, 18);
    const ReportLogos logos{QStringLiteral("/logos/KUV.gif"), QStringLiteral("/logos/kuv_logo_s.gif")};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("7512.htm"));
    ASSERT_TRUE(WriteBasicDataPage(h, path, logos));
    QFile written(path), golden(QStringLiteral(TEST_DATA_DIR "/simulation/basic_data_page.htm"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), golden.readAll());
}

TEST(SimulationPage, HeaderTextsAreEscapedAndBlanksKept) {
    ProjectHeader h;
    h.Title = QStringLiteral("a<b");
    h.Analyst = QStringLiteral("<script>x</script>");
    h.StreetEW = QStringLiteral("中山 路 & \"一\"");
    h.AnalysisDate = QDate(2012, 1, 5);
    const QString page = BasicDataPageText(h, ReportLogos{});
    EXPECT_TRUE(page.contains(QStringLiteral("----------------a&lt;b----------------")));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;script&gt;x&lt;/script&gt;</td>")));
    EXPECT_TRUE(page.contains(QStringLiteral(">中山 路 &amp; &quot;一&quot;</td></tr>")));
    EXPECT_TRUE(page.contains(QStringLiteral(">2012/1/5</td></tr>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    // A page that cannot be written is reported.
    EXPECT_FALSE(WriteBasicDataPage(h, QStringLiteral("/nonexistent-folder/x.htm"), ReportLogos{}));
}

TEST(ProjectFileName, ExtensionComesAfterTheLastPathSeparator) {
    const struct {
        const char* path;
        bool project;
    } cases[] = {{"a.ZUL", true},        {"b.zul", true},           {"/x/c.Zul", true},   {"a.ZUL.txt", false},
                 {"a.ZULX", false},      {"/dir.ZUL/file", false},  {"C:\\d.zul\\e", false}, {"f:.zul", true},
                 {"notes.txt", false},   {"ZUL", false}};
    for (const auto& c : cases)
        EXPECT_EQ(HasProjectExtension(QString::fromLatin1(c.path)), c.project) << c.path;
    EXPECT_EQ(FileNameExtension(QStringLiteral("/a.b/c")), QString());
}
