#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

#include "../common/QuickEntryTestLanes.h"
#include "platform/Messages.h"
#include "quickentry/ApproachGeometry.h"
#include "quickentry/QuickEntryState.h"
#include "doubles/RecordingMessages.h"

using namespace quickentry;

namespace {

using Point = std::pair<int, int>;

Point ArrowPoint(int approach, int position, int point) {
    const ApproachGeometry& g = GeometryOf(approach);
    return {g.PointX(position, point), g.PointY(position, point)};
}

Point Corner(int approach, int entry) {
    const ApproachGeometry& g = GeometryOf(approach);
    return {g.LaneRectX[entry], g.LaneRectY[entry]};
}

// A dialog state as creation leaves it, placing lanes by the test rule.
struct Dialog {
    std::vector<TestLanes::Call> calls;
    QuickEntryState s;
    Dialog() {
        s.SetLaneEditing(std::make_unique<TestLanes>(&calls));
        s.FormCreate(QStringLiteral("/prog/"));
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Geometry of the legs

TEST(QuickEntryGeometry, PointsAndCornersOfTheFourLegs) {
    struct Case {
        int approach, position, point;
        Point at;
    };
    for (const Case& c : {
             Case{kNorthbound, 0, 0, {100, 370}}, Case{kNorthbound, 3, 4, {190, 322}},
             Case{kNorthbound, 6, 8, {266, 335}},
             Case{kWestbound, 0, 0, {370, 280}}, Case{kWestbound, 6, 13, {345, 86}},
             Case{kSouthbound, 0, 0, {100, 10}}, Case{kSouthbound, 0, 4, {100, 58}},
             Case{kSouthbound, 0, 6, {90, 40}},
             Case{kEastbound, 6, 0, {10, 280}}, Case{kEastbound, 6, 1, {30, 280}},
             Case{kEastbound, 6, 10, {40, 290}},
         })
        EXPECT_EQ(ArrowPoint(c.approach, c.position, c.point), c.at)
            << c.approach << " p" << c.position << " i" << c.point;

    // Band of northbound position 0; westbound positions 0 to 1; eastbound position 6.
    EXPECT_EQ(Corner(kNorthbound, 0), Point(85, 320));
    EXPECT_EQ(Corner(kNorthbound, 9), Point(115, 375));
    EXPECT_EQ(Corner(kWestbound, 0), Point(320, 295));
    EXPECT_EQ(Corner(kWestbound, 1 + 9), Point(375, 235));
    EXPECT_EQ(Corner(kEastbound, 6), Point(5, 265));
    EXPECT_EQ(Corner(kEastbound, 6 + 9), Point(60, 295));
}

TEST(QuickEntryGeometry, OtherLegsAreTheNorthboundOneTurnedOrMirrored) {
    struct Leg {
        int approach;
        Point (*map)(Point);
    };
    const Leg legs[] = {
        {kWestbound, [](Point p) { return Point(p.second, 380 - p.first); }},   // quarter turn anticlockwise
        {kEastbound, [](Point p) { return Point(380 - p.second, p.first); }},   // quarter turn clockwise
        {kSouthbound, [](Point p) { return Point(p.first, 380 - p.second); }},  // mirrored, not turned
    };
    for (const Leg& leg : legs) {
        for (int p = 0; p < kLanePositions; ++p)
            for (int i = 0; i < kArrowPoints; ++i)
                EXPECT_EQ(ArrowPoint(leg.approach, p, i), leg.map(ArrowPoint(kNorthbound, p, i)))
                    << leg.approach << " p" << p << " i" << i;
        // Each boundary keeps its two ends; which end counts as first follows
        // the smaller coordinate.
        for (int j = 0; j < 8; ++j) {
            const std::set<Point> ends = {Corner(leg.approach, j), Corner(leg.approach, j + 8)};
            const std::set<Point> turned = {leg.map(Corner(kNorthbound, j)), leg.map(Corner(kNorthbound, j + 8))};
            EXPECT_EQ(ends, turned) << leg.approach << " boundary " << j;
        }
    }
}

TEST(QuickEntryGeometry, BandsCoverTheLaneAreaAndTheFirstBandWins) {
    // The union of the seven bands is exactly the lane area.
    for (int a = 0; a < kApproaches; ++a)
        for (int x = 0; x < kSketchSize; ++x)
            for (int y = 0; y < kSketchSize; ++y) {
                bool inBand = false;
                for (int p = 0; p < kLanePositions; ++p) inBand = inBand || LaneBand(a, p).Contains(x, y);
                ASSERT_EQ(inBand, LaneArea(a).Contains(x, y)) << a << " (" << x << ", " << y << ")";
            }

    struct Case {
        int approach;
        Point down, up;
        std::optional<int> picked;
    };
    for (const Case& c : {
             Case{kNorthbound, {145, 350}, {145, 330}, 1},   // the line shared by 1 and 2
             Case{kWestbound, {350, 265}, {330, 265}, 0},    // the line shared by 0 and 1
             Case{kNorthbound, {160, 350}, {190, 350}, std::nullopt},  // press on 2, release on 3
             Case{kNorthbound, {295, 375}, {266, 320}, 6},   // the far corners of the last band
             Case{kSouthbound, {85, 5}, {115, 60}, 0},
             Case{kEastbound, {30, 295}, {60, 265}, 6},
             Case{kNorthbound, {190, 300}, {190, 330}, std::nullopt},  // press outside the area
             Case{kNorthbound, {190, 350}, {190, 376}, std::nullopt},  // release just outside
             Case{kWestbound, {190, 350}, {190, 350}, std::nullopt},   // another leg's band
         })
        EXPECT_EQ(PickLanePosition(c.approach, c.down.first, c.down.second, c.up.first, c.up.second), c.picked)
            << c.approach << " (" << c.down.first << ", " << c.down.second << ") -> (" << c.up.first << ", "
            << c.up.second << ")";
}

// ---------------------------------------------------------------------------
// Volume texts under the three commit policies

TEST(QuickEntryVolumes, EachTextUnderEnterSwitchAndConfirm) {
    // What a policy leaves: the volume and label of the northbound through
    // movement (55 committed before), the box's text (nullptr: not looked at),
    // the stop beeps and the range boxes.
    struct Result {
        int volume;
        const char* label;
        const char* text;
        int beeps, boxes;
    };
    struct Case {
        QString text;
        Result enter, change, confirm;
    };
    const QString digits300(300, u'7');
    const QString letter300 = QString(299, u'1') + u'x';
    const Case cases[] = {
        {"", {55, "55", "", 0, 0}, {55, "55", nullptr, 0, 0}, {55, "55", "", 0, 0}},
        {"007", {7, "007", "007", 0, 0}, {7, "007", nullptr, 0, 0}, {7, "55", "007", 0, 0}},
        {"99999", {99999, "99999", "99999", 0, 0}, {99999, "99999", nullptr, 0, 0}, {99999, "55", "99999", 0, 0}},
        {"100000", {55, "55", "0", 1, 1}, {55, "55", nullptr, 1, 1}, {55, "55", "0", 1, 0}},
        {"000012", {55, "55", "0", 1, 1}, {55, "55", nullptr, 1, 1}, {55, "55", "0", 1, 0}},
        {"12a", {55, "55", "0", 1, 0}, {0, "0", nullptr, 1, 0}, {0, "55", "0", 1, 0}},
        {"-1", {55, "55", "0", 1, 0}, {0, "0", nullptr, 1, 0}, {0, "55", "0", 1, 0}},
        {QStringLiteral("１２"), {55, "55", "0", 1, 0}, {0, "0", nullptr, 1, 0}, {0, "55", "0", 1, 0}},
        {digits300, {55, "55", "0", 1, 1}, {55, "55", nullptr, 1, 1}, {55, "55", "0", 1, 0}},
        {letter300, {55, "55", "0", 1, 0}, {0, "0", nullptr, 1, 0}, {0, "55", "0", 1, 0}},
    };
    enum Policy { Enter, Switch, Confirm };
    for (const Case& c : cases) {
        for (Policy policy : {Enter, Switch, Confirm}) {
            ScopedMessageRecorder recorder;
            Dialog d;
            QuickEntryState& s = d.s;
            s.PressApproach(kNorthbound);
            s.ApproachVolume[kNorthbound][kThrough] = 55;
            s.Labels[kNorthbound][kThrough] = QStringLiteral("55");
            // The switch judges a box whether it is enabled or not.
            s.Boxes[kThrough] = {c.text, policy != Switch};
            const Result* want = nullptr;
            switch (policy) {
            case Enter: s.medt_stuKeyDown(kKeyEnter); want = &c.enter; break;
            case Switch: s.PressApproach(kWestbound); want = &c.change; break;
            case Confirm: s.bt_okClick(); want = &c.confirm; break;
            }
            const std::string where = "policy " + std::to_string(policy) + " text " + c.text.left(12).toStdString();
            EXPECT_EQ(s.ApproachVolume[kNorthbound][kThrough], want->volume) << where;
            EXPECT_EQ(s.Labels[kNorthbound][kThrough], QString::fromUtf8(want->label)) << where;
            if (want->text) EXPECT_EQ(s.Boxes[kThrough].Text, QString::fromUtf8(want->text)) << where;
            EXPECT_EQ(recorder->beeps, QList<BeepKind>(want->beeps, BeepKind::Stop)) << where;
            ASSERT_EQ(recorder->boxes.size(), want->boxes) << where;
            for (const auto& box : recorder->boxes) {
                EXPECT_EQ(box.text, QStringLiteral("流量範圍0 ～ 99999"));
                EXPECT_EQ(box.caption, QStringLiteral("警告訊息視窗"));
                EXPECT_EQ(box.icon, MessageIcon::Exclamation);
            }
            // Nothing reaches another movement or approach.
            EXPECT_EQ(s.ApproachVolume[kNorthbound][kLeft], 0) << where;
            EXPECT_EQ(s.ApproachVolume[kWestbound][kThrough], 0) << where;
        }
    }
}

TEST(QuickEntryVolumes, EnterOnADisabledBoxAndClicksIntoBoxes) {
    ScopedMessageRecorder recorder;
    Dialog d;
    QuickEntryState& s = d.s;
    // Before the first switch the boxes commit into the approach whose button is down.
    s.Boxes[kLeft] = {QStringLiteral("12"), false};
    s.medt_ltuKeyDown(kKeyEnter);
    EXPECT_EQ(s.Labels[kNorthbound][kLeft], QString());
    s.Boxes[kLeft].Enabled = true;
    s.medt_ltuKeyDown(kKeyEnter);
    EXPECT_EQ(s.ApproachVolume[kNorthbound][kLeft], 12);

    // A click into the through box commits the left box, then refuses the right one.
    s.Boxes = {VolumeBox{QStringLiteral("34"), true}, VolumeBox{QStringLiteral("56"), true},
               VolumeBox{QStringLiteral("ab"), true}};
    s.medt_stuClick();
    EXPECT_EQ(s.Labels[kNorthbound], (std::array<QString, 3>{"34", "", ""}));
    EXPECT_EQ(s.Boxes[kRight].Text, QStringLiteral("0"));
    EXPECT_EQ(recorder->beeps.size(), 1);

    // A refusal of the first box ends the click: the second keeps its text.
    s.Boxes = {VolumeBox{QStringLiteral("7"), true}, VolumeBox{QStringLiteral("x"), true},
               VolumeBox{QStringLiteral("8"), true}};
    s.medt_ltuClick();
    EXPECT_EQ(s.Boxes[kThrough].Text, QStringLiteral("0"));
    EXPECT_EQ(s.Boxes[kRight].Text, QStringLiteral("8"));
    EXPECT_EQ(s.Labels[kNorthbound][kRight], QString());
    EXPECT_EQ(s.Labels[kNorthbound][kLeft], QStringLiteral("34"));  // the clicked box itself is not committed
}

// ---------------------------------------------------------------------------
// Switching approaches

TEST(QuickEntrySwitching, FirstSwitchCommitsNothingAndLaterOnesCommitIntoTheApproachLeft) {
    ScopedMessageRecorder recorder;
    Dialog d;
    QuickEntryState& s = d.s;
    s.Boxes[kLeft] = {QStringLiteral("12"), true};
    s.PressApproach(kWestbound);  // CurApproach was 0
    EXPECT_EQ(s.ApproachVolume, (QuickEntryData{}.ApproachVolume));
    EXPECT_EQ(s.Labels[kNorthbound][kLeft], QString());
    EXPECT_EQ(s.CurApproach, 2);
    EXPECT_EQ(s.ArrowX, GeometryOf(kWestbound).ArrowX);
    EXPECT_EQ(s.LaneRectY, GeometryOf(kWestbound).LaneRectY);
    EXPECT_EQ(s.GlyphRow, kWestbound);

    // Westbound gets a through lane; a volume typed without Enter goes to the
    // westbound row when the northbound button is pressed.
    s.sb3Click();
    s.Boxes[kThrough].Text = QStringLiteral("0420");
    s.PressApproach(kNorthbound);
    EXPECT_EQ(s.ApproachVolume[kWestbound][kThrough], 420);
    EXPECT_EQ(s.Labels[kWestbound][kThrough], QStringLiteral("0420"));
    EXPECT_EQ(s.ApproachVolume[kNorthbound][kThrough], 0);
    // The boxes now show the northbound approach, which uses no movement.
    EXPECT_EQ(s.Boxes, (std::array<VolumeBox, 3>{}));
    EXPECT_TRUE(s.CurCount.Empty());

    // Back on westbound: its lanes, buttons and volume come back.
    s.PressApproach(kWestbound);
    EXPECT_EQ(s.CurCount, LaneMix::FromCode("0010000"));
    EXPECT_EQ(s.CurLayout, TestLanes::Place(s.CurCount));
    EXPECT_EQ(s.Boxes[kThrough], (VolumeBox{QStringLiteral("420"), true}));
    EXPECT_TRUE(recorder->beeps.isEmpty());
}

TEST(QuickEntrySwitching, PressingTheCurrentButtonAgainReloadsAndCommitsNothing) {
    Dialog d;
    QuickEntryState& s = d.s;
    s.PressApproach(kNorthbound);
    s.sb1Click();
    s.Boxes[kLeft].Text = QStringLiteral("33");
    s.medt_ltuKeyDown(kKeyEnter);
    const QuickEntryData saved = s.Data();
    // Typed without Enter, and working state that was never saved.
    s.Boxes[kLeft].Text = QStringLiteral("77");
    s.CurCount = LaneMix::FromCode("3000000");
    s.sbEnabled[1] = false;
    s.nsbClick();
    EXPECT_EQ(s.Data(), saved);
    EXPECT_EQ(s.Boxes[kLeft].Text, QStringLiteral("33"));

    // A handler whose button is up does nothing.
    s.wsbClick();
    EXPECT_EQ(s.Data(), saved);
}

// ---------------------------------------------------------------------------
// Clearing

TEST(QuickEntryClearing, EmptiesTheCurrentApproachOnly) {
    ScopedMessageRecorder recorder;
    Dialog d;
    QuickEntryState& s = d.s;
    s.InitLaneCount = {LaneMix::FromCode("1010000"), LaneMix::FromCode("0010001"), LaneMix::FromCode("0001000"),
                       LaneMix::FromCode("0100000")};
    s.InitVolume = {{{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {11, 22, 33}}};
    s.FormShow();
    s.Boxes[kThrough].Text = QStringLiteral("999");  // typed, never committed
    const QuickEntryData before = s.Data();
    s.btn_clearClick();

    QuickEntryData want = before;
    want.CurCount = {};
    want.CurLayout = {};
    want.LaneCount[kNorthbound] = {};
    want.LaneLayout[kNorthbound] = {};
    want.TypeDisabled[kNorthbound] = {};
    want.MovementUsed[kNorthbound] = {};
    want.ApproachVolume[kNorthbound] = {};
    want.Labels[kNorthbound] = {};
    want.Boxes = {};
    want.sbEnabled.fill(true);
    want.Cleared[kNorthbound] = true;
    EXPECT_EQ(s.Data(), want);
    EXPECT_TRUE(s.ShownLayout(kNorthbound).Empty());
    EXPECT_FALSE(s.ShownLayout(kWestbound).Empty());
    EXPECT_TRUE(recorder->beeps.isEmpty());

    // A click on a band of the cleared approach finds no lane there.
    const size_t callsBefore = d.calls.size();
    s.Image1MouseDown(MouseButton::Left, 190, 350);
    s.Image1MouseUp(190, 350);
    EXPECT_EQ(d.calls.size(), callsBefore);
    want.DownX = 190;
    want.DownY = 350;
    EXPECT_EQ(s.Data(), want);
}

// ---------------------------------------------------------------------------
// Removing a lane by a click on the sketch

class QuickEntryRemoval : public ::testing::Test {
protected:
    void SetUp() override {
        // Northbound: a left-turn lane and two through lanes (0 0 1 3 3 0 0),
        // with committed left and through volumes.
        s.PressApproach(kNorthbound);
        s.sb1Click();
        s.sb3Click();
        s.sb3Click();
        s.Boxes[kLeft].Text = QStringLiteral("120");
        s.medt_ltuKeyDown(kKeyEnter);
        s.Boxes[kThrough].Text = QStringLiteral("0850");
        s.medt_stuKeyDown(kKeyEnter);
        ASSERT_EQ(s.CurLayout.Code(), "0 0 1 3 3 0 0");
        d.calls.clear();
    }
    void Click(int x, int y) {
        s.Image1MouseDown(MouseButton::Left, x, y);
        s.Image1MouseUp(x, y);
    }
    std::vector<TestLanes::Call> Removals() const {
        std::vector<TestLanes::Call> r;
        for (const auto& c : d.calls)
            if (c.removal) r.push_back(c);
        return r;
    }

    ScopedMessageRecorder recorder;
    Dialog d;
    QuickEntryState& s = d.s;
};

TEST_F(QuickEntryRemoval, EmptyBandsChangeNothingButTheSave) {
    QuickEntryData want = s.Data();
    Click(100, 350);  // position 0, empty
    Click(145, 350);  // shared by positions 1 (empty) and 2: position 1 is picked
    Click(190, 300);  // outside the lane area: the press is not recorded
    EXPECT_TRUE(d.calls.empty());
    want.DownX = 145;
    want.DownY = 350;
    EXPECT_EQ(s.Data(), want);

    // Every release saves the approach, even far from the lanes.
    s.sbEnabled[6] = false;
    s.Image1MouseUp(5, 5);
    EXPECT_EQ(s.TypeDisabled[kNorthbound][6], 1);
}

TEST_F(QuickEntryRemoval, RemovingOneThroughLaneRebuildsFromTheRest) {
    const QuickEntryData before = s.Data();
    // A press on position 3 and a release on position 4 pick nothing.
    s.Image1MouseDown(MouseButton::Left, 200, 360);
    s.Image1MouseUp(210, 330);
    EXPECT_TRUE(Removals().empty());

    Click(190, 350);  // position 3, a through lane
    const auto removals = Removals();
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].type, 3);
    // At the call the working state is empty and the leg blank, while the
    // layout from before the removal is still there.
    const QuickEntryData& found = removals[0].found;
    EXPECT_TRUE(found.CurCount.Empty());
    EXPECT_EQ(found.CurLayout, before.CurLayout);
    EXPECT_TRUE(found.ShownLayout(kNorthbound).Empty());
    EXPECT_EQ(found.MovementUsed[kNorthbound], (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(found.Boxes, (std::array<VolumeBox, 3>{}));
    EXPECT_EQ(found.Labels[kNorthbound], (std::array<QString, 3>{}));
    EXPECT_EQ(found.ApproachVolume, before.ApproachVolume);

    // The rest came back as adding a left-turn and a through lane gives, with
    // the stored volumes committed again, and the approach is saved.
    EXPECT_EQ(s.CurCount, LaneMix::FromCode("1010000"));
    EXPECT_EQ(s.CurLayout, TestLanes::Place(s.CurCount));
    EXPECT_EQ(s.Boxes, (std::array<VolumeBox, 3>{VolumeBox{"120", true}, VolumeBox{"850", true}, VolumeBox{}}));
    EXPECT_EQ(s.Labels[kNorthbound], (std::array<QString, 3>{"120", "850", ""}));
    EXPECT_EQ(s.ApproachVolume, before.ApproachVolume);
    EXPECT_EQ(s.LaneCount[kNorthbound], s.CurCount);
    EXPECT_EQ(s.LaneLayout[kNorthbound], s.CurLayout);
    EXPECT_EQ(s.DownX, 190);
}

TEST_F(QuickEntryRemoval, AStalePressPicksItsPositionAgain) {
    Click(190, 350);  // removes the through lane at position 3; one through lane is left there
    ASSERT_EQ(s.CurLayout[3], 3);
    // A right-button press is not recorded; its release is judged against the
    // left press before it.
    s.Image1MouseDown(MouseButton::Right, 100, 350);
    s.Image1MouseUp(180, 340);
    // So is a drag that starts outside the lane area.
    s.Image1MouseDown(MouseButton::Left, 190, 200);
    s.Image1MouseUp(195, 370);
    // The second click removed the other through lane, after which the
    // left-turn lane stood at position 3; the drag removed that one.
    const auto removals = Removals();
    ASSERT_EQ(removals.size(), 3u);
    EXPECT_EQ(removals[1].type, 3);
    EXPECT_EQ(removals[2].type, 1);
    EXPECT_TRUE(s.CurCount.Empty());
    EXPECT_EQ(s.Boxes, (std::array<VolumeBox, 3>{}));
    EXPECT_EQ(s.Labels[kNorthbound][kThrough], QString());
    EXPECT_EQ(s.ApproachVolume[kNorthbound][kThrough], 850);  // kept for a lane added again
}

TEST_F(QuickEntryRemoval, RemovingTheLastLaneLeavesAnEmptyApproach) {
    s.btn_clearClick();
    s.sb5Click();
    ASSERT_FALSE(s.sbEnabled[1]);
    Click(190, 340);
    EXPECT_TRUE(s.CurCount.Empty());
    EXPECT_TRUE(s.ShownLayout(kNorthbound).Empty());
    EXPECT_EQ(s.sbEnabled, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_EQ(s.Boxes, (std::array<VolumeBox, 3>{}));
    EXPECT_TRUE(s.LaneCount[kNorthbound].Empty());
    EXPECT_EQ(s.TypeDisabled[kNorthbound], (std::array<int, 7>{}));
}

// With lanes placed by nothing, a removal leaves the approach's working
// state empty; the click still saves it.
TEST(QuickEntryRemovalStandIn, NothingIsRebuilt) {
    QuickEntryState s;
    s.SetLaneEditing(std::make_unique<UnchangedLanes>());
    s.FormCreate(QString());
    s.CurCount = LaneMix::FromCode("0010000");
    s.CurLayout = LaneLayout::FromCode("0 0 0 3 0 0 0");
    s.Boxes[kThrough] = {QStringLiteral("5"), true};
    s.Image1MouseDown(MouseButton::Left, 190, 350);
    s.Image1MouseUp(190, 350);
    EXPECT_TRUE(s.CurCount.Empty());
    EXPECT_EQ(s.CurLayout.Code(), "0 0 0 3 0 0 0");
    EXPECT_TRUE(s.ShownLayout(kNorthbound).Empty());
    EXPECT_EQ(s.Boxes[kThrough], VolumeBox{});
}

// ---------------------------------------------------------------------------
// Showing: reset and replay of the input

TEST(QuickEntryReplay, ZeroInputLeavesFourEmptyApproachesWithNorthboundCurrent) {
    ScopedMessageRecorder recorder;
    Dialog d;
    QuickEntryState& s = d.s;
    // Whatever an earlier showing left behind.
    s.PressApproach(kSouthbound);
    s.sb2Click();
    s.Boxes[kThrough].Text = QStringLiteral("5");
    s.Accepted = 1;
    d.calls.clear();
    s.FormShow();

    EXPECT_TRUE(d.calls.empty());
    EXPECT_EQ(s.Down, kNorthbound);
    EXPECT_EQ(s.CurApproach, 1);
    EXPECT_EQ(s.GlyphRow, kNorthbound);
    EXPECT_EQ(s.ArrowY, GeometryOf(kNorthbound).ArrowY);
    EXPECT_EQ(s.sbEnabled, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_EQ(s.Boxes, (std::array<VolumeBox, 3>{}));
    EXPECT_EQ(s.Labels, (QuickEntryData{}.Labels));
    EXPECT_EQ(s.LaneCount, (QuickEntryData{}.LaneCount));
    EXPECT_EQ(s.LaneLayout, (QuickEntryData{}.LaneLayout));
    EXPECT_EQ(s.TypeDisabled, (QuickEntryData{}.TypeDisabled));
    EXPECT_EQ(s.MovementUsed, (QuickEntryData{}.MovementUsed));
    EXPECT_EQ(s.ApproachVolume, (QuickEntryData{}.ApproachVolume));
    EXPECT_EQ(s.Accepted, 1);  // only the buttons change it
    for (int a = 0; a < kApproaches; ++a) EXPECT_TRUE(s.ShownLayout(a).Empty());
    EXPECT_TRUE(recorder->beeps.isEmpty());
}

TEST(QuickEntryReplay, LanesInTypeOrderAndVolumesThroughTheBoxes) {
    ScopedMessageRecorder recorder;
    Dialog d;
    QuickEntryState& s = d.s;
    s.InitLaneCount[kNorthbound] = LaneMix::FromCode("0001000");  // serves all three
    s.InitLaneCount[kWestbound] = LaneMix::FromCode("1000000");   // left turn only
    s.InitLaneCount[kSouthbound] = LaneMix::FromCode("2010000");  // mirrored: right turn and through
    s.InitLaneCount[kEastbound][7] = -2;                          // nothing
    s.InitVolume = {{{7, -5, 123456}, {10, 20, 30}, {1, 2, 3}, {4, 5, 6}}};
    s.FormShow();

    // Lane presses: per approach, eastbound first, in ascending type.
    std::vector<std::pair<int, int>> presses;
    for (const auto& c : d.calls) presses.push_back({c.found.Down, c.type});
    EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{
                           {kWestbound, 1}, {kSouthbound, 1}, {kSouthbound, 1}, {kSouthbound, 3}, {kNorthbound, 4}}));

    // 7 is committed; -5 is refused as a non-digit and 123456 with the range
    // message, both leaving the 0 that opening the box committed.
    EXPECT_EQ(s.Labels[kNorthbound], (std::array<QString, 3>{"7", "0", "0"}));
    EXPECT_EQ(s.ApproachVolume[kNorthbound], (std::array<int, 3>{7, 0, 0}));
    EXPECT_EQ(s.Boxes[kThrough].Text, QStringLiteral("0"));
    EXPECT_EQ(recorder->beeps, (QList<BeepKind>{BeepKind::Stop, BeepKind::Stop}));
    EXPECT_EQ(recorder->boxes.size(), 1);
    // A disabled box's volume is dropped.
    EXPECT_EQ(s.Labels[kWestbound], (std::array<QString, 3>{"10", "", ""}));
    EXPECT_EQ(s.ApproachVolume[kWestbound], (std::array<int, 3>{10, 0, 0}));
    EXPECT_EQ(s.Labels[kSouthbound], (std::array<QString, 3>{"", "2", "3"}));
    EXPECT_EQ(s.Labels[kEastbound], (std::array<QString, 3>{}));
    EXPECT_EQ(s.LaneCount[kSouthbound], LaneMix::FromCode("2010000"));
    EXPECT_EQ(s.Down, kNorthbound);
}

// ---------------------------------------------------------------------------
// Help keys and confirming

TEST(QuickEntryKeys, F1OpensTheTopicOfEachControlAndCommitsNothing) {
    QuickEntryState s;
    s.FormCreate(QStringLiteral("/opt/prog/"));
    s.medt_ltuKeyDown(kKeyF1);  // no help call installed: nothing happens
    struct Call {
        QString file;
        int command;
        unsigned long data;
    };
    std::vector<Call> calls;
    s.HtmlHelpProc = [&](const QString& file, int command, unsigned long data) { calls.push_back({file, command, data}); };
    s.Boxes[kThrough] = {QStringLiteral("12a"), true};
    s.medt_stuKeyDown(kKeyF1);
    s.btn_clearKeyDown(kKeyF1);
    s.bt_celKeyDown(kKeyF1);
    s.btn_clearKeyDown(kKeyEnter);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].file, QStringLiteral("/opt/prog/PELIX2001HELP.chm>Main"));
    EXPECT_EQ(calls[0].command, 15);
    EXPECT_EQ((std::vector<unsigned long>{calls[0].data, calls[1].data, calls[2].data}),
              (std::vector<unsigned long>{60031, 60032, 60034}));
    EXPECT_EQ(s.Boxes[kThrough].Text, QStringLiteral("12a"));
    EXPECT_EQ(s.Labels[kNorthbound][kThrough], QString());
}

TEST(QuickEntryConfirm, CommitsTheCurrentApproachRowOnly) {
    ScopedMessageRecorder recorder;
    Dialog d;
    QuickEntryState& s = d.s;
    s.PressApproach(kNorthbound);
    s.sb1Click();
    s.Boxes[kLeft].Text = QStringLiteral("40");
    s.medt_ltuKeyDown(kKeyEnter);
    s.PressApproach(kWestbound);
    s.sb6Click();
    s.Boxes[kThrough].Text = QStringLiteral("12345");
    s.Boxes[kRight].Text = QStringLiteral("a1");
    const QuickEntryData before = s.Data();
    s.bt_okClick();
    EXPECT_EQ(s.Accepted, 1);
    EXPECT_EQ(s.LaneCount[kWestbound], LaneMix::FromCode("0000010"));
    EXPECT_EQ(s.MovementUsed[kWestbound], (std::array<std::uint8_t, 3>{0, 1, 1}));
    EXPECT_EQ(s.ApproachVolume[kWestbound], (std::array<int, 3>{0, 12345, 0}));
    EXPECT_EQ(s.Labels, before.Labels);
    EXPECT_EQ(s.ApproachVolume[kNorthbound], before.ApproachVolume[kNorthbound]);
    EXPECT_EQ(s.LaneCount[kNorthbound], before.LaneCount[kNorthbound]);
    EXPECT_EQ(recorder->beeps.size(), 1);

    s.bt_celClick();
    EXPECT_EQ(s.Accepted, 0);
    EXPECT_EQ(s.LaneCount[kWestbound], LaneMix::FromCode("0000010"));  // nothing rolled back
}
