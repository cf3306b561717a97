// The lane-use buttons and the lane removal of the quick-entry dialog on its
// plain state: the common tail of a press, a press's locks, counts and layout,
// and the removal of every lane of every arrangement that clicking can build.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "doubles/RecordingMessages.h"
#include "quickentry/ApproachGeometry.h"
#include "quickentry/LaneAddition.h"
#include "quickentry/LaneEngine.h"
#include "quickentry/QuickEntryState.h"

using namespace quickentry;

namespace {

using Flags = std::array<bool, 3>;
using Buttons = std::array<bool, kLaneTypes>;

// The boxes (left, through, right) that a lane of each type opens. On the
// southbound leg the buttons keep the screen order of the northbound ones,
// so a lane turning towards position 0 is the southbound driver's right turn.
const std::array<Flags, kLaneTypes> kServedAsDriven = {{
    {true, false, false}, {true, true, false}, {false, true, false}, {true, true, true},
    {true, false, true},  {false, true, true}, {false, false, true},
}};
const std::array<Flags, kLaneTypes> kServedSouthbound = {{
    {false, false, true}, {false, true, true}, {false, true, false}, {true, true, true},
    {true, false, true},  {true, true, false}, {true, false, false},
}};
Flags Served(int type, int approach) {
    return approach == kSouthbound ? kServedSouthbound[type - 1] : kServedAsDriven[type - 1];
}

Buttons ButtonSet(std::initializer_list<int> types) {
    Buttons b{};
    for (int t : types) b[t - 1] = true;
    return b;
}
const Buttons kAllSeven = ButtonSet({1, 2, 3, 4, 5, 6, 7});

std::array<std::uint8_t, 3> Used(const Flags& f) { return {std::uint8_t(f[0]), std::uint8_t(f[1]), std::uint8_t(f[2])}; }

// A created dialog state with the given approach current and its stored
// volumes set, lanes placed by the buttons' case tables.
QuickEntryState Dialog(int approach, std::array<int, 3> volumes = {101, 202, 303}) {
    QuickEntryState s;
    s.FormCreate(QStringLiteral("/prog/"));
    s.PressApproach(approach);
    s.ApproachVolume[approach] = volumes;
    return s;
}

// A message service that keeps, at each beep, the texts the three boxes hold.
struct BoxesAtBeep : RecordingMessageService {
    const QuickEntryData* watched = nullptr;
    std::vector<std::array<QString, 3>> texts;
    void beep(BeepKind kind) override {
        RecordingMessageService::beep(kind);
        texts.push_back({watched->Boxes[0].Text, watched->Boxes[1].Text, watched->Boxes[2].Text});
    }
};
using ScopedBoxesAtBeep = ScopedServiceRecorder<BoxesAtBeep, InstallMessageService>;

// Every arrangement that clicking enabled buttons builds from an empty
// approach, with one click order that builds it.
std::map<std::string, std::vector<int>> ReachableArrangements() {
    struct Node {
        LaneMix count;
        LaneLayout layout;
        Buttons enabled;
        std::vector<int> presses;
    };
    std::map<std::string, std::vector<int>> found;
    std::set<std::pair<std::string, Buttons>> seen;
    std::deque<Node> open{{LaneMix{}, LaneLayout{}, kAllSeven, {}}};
    while (!open.empty()) {
        const Node n = open.front();
        open.pop_front();
        if (!seen.insert({n.layout.Code(), n.enabled}).second) continue;
        if (!n.count.Empty()) found.emplace(n.layout.Code(), n.presses);
        for (int t = 1; t <= kLaneTypes; ++t) {
            if (!n.enabled[t - 1]) continue;
            const auto press = PressLaneButton(t, n.count);
            EXPECT_TRUE(press) << "sb" << t << " enabled on " << n.count.Code();
            if (!press) continue;
            Node next{press->count, press->layout, n.enabled, n.presses};
            for (int k = 0; k < kLaneTypes; ++k)
                if (press->disable[k]) next.enabled[k] = false;
            next.presses.push_back(t);
            open.push_back(next);
        }
    }
    return found;
}

const std::map<std::string, std::vector<int>>& Reachable() {
    static const auto all = ReachableArrangements();
    return all;
}

// Builds an arrangement on the current approach by clicking enabled buttons.
void Build(QuickEntryState& s, const std::string& layout) {
    const auto path = Reachable().find(LaneLayout::FromCode(layout).Code());
    ASSERT_NE(path, Reachable().end()) << layout << " is not reachable";
    for (int t : path->second) {
        ASSERT_TRUE(s.sbEnabled[t - 1]);
        s.LaneButtonClick(t);
    }
    ASSERT_EQ(s.CurLayout, LaneLayout::FromCode(layout));
}

// A press and release in the middle of a lane band of the current approach.
void ClickBand(QuickEntryState& s, int position) {
    const SketchRect band = LaneBand(s.CurrentApproach(), position);
    const int x = (band.left + band.right) / 2, y = (band.top + band.bottom) / 2;
    s.Image1MouseDown(MouseButton::Left, x, y);
    s.Image1MouseUp(x, y);
}

// The lanes of a mix pressed one by one on an empty approach in ascending type.
LaneLayout AscendingArrangement(const LaneMix& mix) {
    LaneMix count;
    LaneLayout layout;
    for (int t = 1; t <= kLaneTypes; ++t)
        for (int i = 0; i < mix[t]; ++i) {
            const auto press = PressLaneButton(t, count);
            if (!press) {
                ADD_FAILURE() << "no case for sb" << t << " on " << count.Code();
                return {};
            }
            count = press->count;
            layout = press->layout;
        }
    return layout;
}

}  // namespace

// ---------------------------------------------------------------------------
// The common tail

// One press on an empty northbound and southbound approach: the boxes the
// type serves open with the stored volumes, committed to the labels; the
// others stay closed. With every box already open and holding a refused
// text, the served ones are committed left to right, the others untouched.
TEST(LaneAdditionTail, EachTypeOpensAndCommitsItsBoxesInOrder) {
    for (int a : {kNorthbound, kSouthbound})
        for (int t = 1; t <= kLaneTypes; ++t) {
            SCOPED_TRACE("approach " + std::to_string(a) + " sb" + std::to_string(t));
            const Flags served = Served(t, a);
            const std::array<QString, 3> stored{"101", "202", "303"};
            {
                ScopedMessageRecorder recorder;
                QuickEntryState s = Dialog(a);
                s.LaneButtonClick(t);
                for (int k = 0; k < 3; ++k) {
                    EXPECT_EQ(s.Boxes[k], (VolumeBox{served[k] ? stored[k] : QString(), served[k]})) << k;
                    EXPECT_EQ(s.Labels[a][k], served[k] ? stored[k] : QString()) << k;
                }
                EXPECT_EQ(s.MovementUsed[a], Used(served));
                EXPECT_EQ(s.ApproachVolume[a], (std::array<int, 3>{101, 202, 303}));
                EXPECT_EQ(s.LaneCount[a], s.CurCount);
                EXPECT_EQ(s.LaneLayout[a], s.CurLayout);
                EXPECT_TRUE(recorder->beeps.isEmpty());
                for (int b = 0; b < kApproaches; ++b)
                    if (b != a) EXPECT_EQ(s.Labels[b], (std::array<QString, 3>{})) << b;
            }
            {
                ScopedBoxesAtBeep beeps;
                QuickEntryState s = Dialog(a);
                beeps->watched = &s;
                for (VolumeBox& box : s.Boxes) box = {QStringLiteral("x"), true};
                s.LaneButtonClick(t);
                // At each beep the boxes committed before it already show "0".
                std::vector<int> order;
                for (const auto& texts : beeps->texts) {
                    int done = 0;
                    for (const QString& text : texts) done += text == QStringLiteral("0");
                    order.push_back(done);
                }
                std::vector<int> want;
                for (int k = 0, n = 0; k < 3; ++k)
                    if (served[k]) want.push_back(n++);
                EXPECT_EQ(order, want);
                int seen = 0;
                for (int k = 0; k < 3; ++k) {
                    if (!served[k]) {
                        EXPECT_EQ(s.Boxes[k].Text, QStringLiteral("x")) << k;
                        continue;
                    }
                    EXPECT_EQ(s.Boxes[k].Text, QStringLiteral("0")) << k;
                    // The k-th served box is the one still holding its text at its beep.
                    ASSERT_LT(seen, int(beeps->texts.size()));
                    EXPECT_EQ(beeps->texts[seen++][k], QStringLiteral("x")) << k;
                }
                EXPECT_EQ(s.Labels[a], (std::array<QString, 3>{}));
                EXPECT_EQ(s.MovementUsed[a], (std::array<std::uint8_t, 3>{1, 1, 1}));
            }
        }
}

TEST(LaneAdditionTail, AnOpenBoxCommitsWhatItHolds) {
    ScopedMessageRecorder recorder;
    QuickEntryState s = Dialog(kWestbound, {40, 0, 0});
    s.sb1Click();
    ASSERT_EQ(s.Labels[kWestbound][kLeft], QStringLiteral("40"));

    // Typed and never committed: the press commits it as typed.
    s.Boxes[kLeft].Text = QStringLiteral("0150");
    s.sb1Click();
    EXPECT_EQ(s.Boxes[kLeft].Text, QStringLiteral("0150"));
    EXPECT_EQ(s.Labels[kWestbound][kLeft], QStringLiteral("0150"));
    EXPECT_EQ(s.ApproachVolume[kWestbound][kLeft], 150);

    // A refused text: the stop beep, "0" in the box, nothing stored.
    s.Boxes[kLeft].Text = QStringLiteral("12a");
    s.sb1Click();
    EXPECT_EQ(s.Boxes[kLeft].Text, QStringLiteral("0"));
    EXPECT_EQ(s.Labels[kWestbound][kLeft], QStringLiteral("0150"));
    EXPECT_EQ(s.ApproachVolume[kWestbound][kLeft], 150);
    EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Stop});
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_EQ(s.CurCount, LaneMix::FromCode("3000000"));
}

// With no approach button down the press still places its lane, but the
// tail saves nothing and touches no box.
TEST(LaneAdditionTail, NoApproachDownSavesAndCommitsNothing) {
    QuickEntryState s = Dialog(kNorthbound);
    s.sb1Click();
    s.Boxes[kLeft].Text = QStringLiteral("77");
    s.Down = -1;
    const QuickEntryData before = s.Data();
    s.sb3Click();
    EXPECT_EQ(s.CurCount, LaneMix::FromCode("1010000"));
    EXPECT_EQ(s.LaneCount, before.LaneCount);
    EXPECT_EQ(s.LaneLayout, before.LaneLayout);
    EXPECT_EQ(s.TypeDisabled, before.TypeDisabled);
    EXPECT_EQ(s.MovementUsed, before.MovementUsed);
    EXPECT_EQ(s.Boxes, before.Boxes);
    EXPECT_EQ(s.Labels, before.Labels);
    EXPECT_EQ(s.ApproachVolume, before.ApproachVolume);
}

TEST(LaneAdditionTail, TheSeventhLaneLocksEveryButtonInTheSavedRow) {
    QuickEntryState s = Dialog(kEastbound);
    for (int i = 0; i < 6; ++i) s.sb7Click();
    EXPECT_EQ(s.TypeDisabled[kEastbound], (std::array<int, 7>{}));  // types 1 and 7 lock nothing below seven
    s.sb1Click();
    EXPECT_EQ(s.CurLayout.Code(), "1 7 7 7 7 7 7");
    EXPECT_EQ(s.sbEnabled, Buttons{});
    EXPECT_EQ(s.TypeDisabled[kEastbound], (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.MovementUsed[kEastbound], (std::array<std::uint8_t, 3>{1, 0, 1}));
}

// Boxes opened by earlier lanes count in the movements in use.
TEST(LaneAdditionTail, LeftOnlyThenThroughAndRightUsesAllThreeMovements) {
    QuickEntryState s = Dialog(kNorthbound);
    s.sb1Click();
    EXPECT_EQ(s.MovementUsed[kNorthbound], (std::array<std::uint8_t, 3>{1, 0, 0}));
    s.sb6Click();
    EXPECT_EQ(s.MovementUsed[kNorthbound], (std::array<std::uint8_t, 3>{1, 1, 1}));
    EXPECT_EQ(s.CurLayout.Code(), "0 0 1 6 0 0 0");
    EXPECT_EQ(s.sbEnabled, ButtonSet({1, 2, 3, 7}));
}

// A press that has no case (here a second through-and-right lane, called
// from code while its button is locked) changes no lane but saves the rows
// again and commits its boxes.
TEST(LaneAdditionTail, APressWithNoCaseStillRunsTheTail) {
    ScopedMessageRecorder recorder;
    QuickEntryState s = Dialog(kSouthbound, {5, 6, 7});
    s.sb6Click();
    ASSERT_FALSE(s.sbEnabled[5]);
    const LaneMix count = s.CurCount;
    const LaneLayout layout = s.CurLayout;
    const Buttons enabled = s.sbEnabled;
    s.LaneCount[kSouthbound] = {};
    s.LaneLayout[kSouthbound] = {};
    s.TypeDisabled[kSouthbound] = {};
    s.Boxes[kThrough].Text = QStringLiteral("88");  // typed, not committed

    s.sb6Click();
    EXPECT_EQ(s.CurCount, count);
    EXPECT_EQ(s.CurLayout, layout);
    EXPECT_EQ(s.sbEnabled, enabled);
    EXPECT_EQ(s.LaneCount[kSouthbound], count);
    EXPECT_EQ(s.LaneLayout[kSouthbound], layout);
    EXPECT_EQ(s.TypeDisabled[kSouthbound], (std::array<int, 7>{0, 0, 0, 1, 1, 1, 0}));
    EXPECT_EQ(s.Labels[kSouthbound], (std::array<QString, 3>{"5", "88", ""}));
    EXPECT_EQ(s.ApproachVolume[kSouthbound], (std::array<int, 3>{5, 88, 7}));

    // The same for a lane the approach's lanes exclude: a type-4 press on a
    // through-and-right lane opens the right box too.
    s.sb4Click();
    EXPECT_EQ(s.CurCount, count);
    EXPECT_EQ(s.Boxes[kRight], (VolumeBox{"7", true}));
    EXPECT_EQ(s.MovementUsed[kSouthbound], (std::array<std::uint8_t, 3>{1, 1, 1}));
    EXPECT_TRUE(recorder->beeps.isEmpty());
}

// A press neither reads nor writes CurApproach: it works on the approach
// whose button is down.
TEST(LaneAdditionTail, TheApproachIsTheOneDownNotTheOneLoaded) {
    QuickEntryState s = Dialog(kWestbound);
    s.Down = kEastbound;  // put down without its handler running
    s.sb3Click();
    EXPECT_EQ(s.CurApproach, kWestbound + 1);
    EXPECT_EQ(s.LaneCount[kEastbound], LaneMix::FromCode("0010000"));
    EXPECT_TRUE(s.LaneCount[kWestbound].Empty());
    EXPECT_EQ(s.MovementUsed[kEastbound], (std::array<std::uint8_t, 3>{0, 1, 0}));
}

// ---------------------------------------------------------------------------
// Lane removal

// Clicking builds 399 lane mixes, ten of them in a second arrangement too.
TEST(LaneRemoval, ClickingBuildsFourHundredAndNineArrangements) {
    EXPECT_EQ(Reachable().size(), 409u);
    std::map<std::string, int> perMix;
    for (const auto& [layout, presses] : Reachable()) ++perMix[LaneLayout::FromCode(layout).Mix().Code()];
    int twice = 0;
    for (const auto& [mix, n] : perMix) twice += n == 2;
    EXPECT_EQ(twice, 10);
}

// Every lane of every arrangement clicking builds, on every approach: the
// rest stands in its ascending arrangement, the buttons are exactly the
// types that still fit, the boxes of the movements the rest serves are open
// with their stored volumes, the others closed and their labels empty, the
// stored volumes unchanged, and the approach saved.
TEST(LaneRemoval, EveryLaneOfEveryArrangementOnEveryApproach) {
    ScopedMessageRecorder recorder;
    const std::array<int, 3> volumes{101, 202, 303};
    const std::array<QString, 3> texts{"101", "202", "303"};
    int removals = 0;
    for (int a = 0; a < kApproaches; ++a)
        for (const auto& [code, presses] : Reachable()) {
            const LaneLayout layout = LaneLayout::FromCode(code);
            for (int p = 0; p < kLanePositions; ++p) {
                if (!layout[p]) continue;
                SCOPED_TRACE("approach " + std::to_string(a) + ", " + code + " without position " +
                             std::to_string(p));
                QuickEntryState s = Dialog(a, volumes);
                Build(s, code);
                ClickBand(s, p);
                ++removals;

                LaneMix rest = layout.Mix();
                --rest[layout[p]];
                ASSERT_EQ(s.CurCount, rest);
                EXPECT_EQ(s.CurLayout, AscendingArrangement(rest));
                Buttons addable{};
                Flags open{};
                for (int t = 1; t <= kLaneTypes; ++t) {
                    addable[t - 1] = CanAddLane(rest, t);
                    if (rest[t])
                        for (int k = 0; k < 3; ++k) open[k] = open[k] || Served(t, a)[k];
                }
                EXPECT_EQ(s.sbEnabled, addable);
                for (int k = 0; k < 3; ++k) {
                    EXPECT_EQ(s.Boxes[k], (VolumeBox{open[k] ? texts[k] : QString(), open[k]})) << k;
                    EXPECT_EQ(s.Labels[a][k], open[k] ? texts[k] : QString()) << k;
                }
                EXPECT_EQ(s.MovementUsed[a], Used(open));
                EXPECT_EQ(s.ApproachVolume[a], volumes);
                EXPECT_EQ(s.LaneCount[a], rest);
                EXPECT_EQ(s.LaneLayout[a], s.CurLayout);
                for (int t = 1; t <= kLaneTypes; ++t) EXPECT_EQ(s.TypeDisabled[a][t - 1], addable[t - 1] ? 0 : 1);
                if (::testing::Test::HasFailure()) return;
            }
        }
    EXPECT_GT(removals, 4 * 1000);
    EXPECT_TRUE(recorder->beeps.isEmpty());
}

// Worked cases on the northbound approach, the ones built in another click
// order than ascending included.
TEST(LaneRemoval, WorkedCases) {
    struct Case {
        const char* before;
        int position;
        const char* after;
        Buttons enabled;
    };
    const Case cases[] = {
        {"0026700", 4, "0002600", ButtonSet({1, 3, 7})},
        {"1111114", 6, "1111110", kAllSeven},
        {"0003677", 5, "0036700", ButtonSet({1, 2, 3, 7})},
        {"0003677", 6, "0036700", ButtonSet({1, 2, 3, 7})},
        {"0003677", 3, "0006770", ButtonSet({1, 2, 3, 7})},
        {"0157777", 3, "0015777", ButtonSet({1, 7})},
        {"0157777", 1, "0057777", ButtonSet({1, 7})},
        {"0004000", 3, "0000000", kAllSeven},
        {"0004700", 3, "0007000", kAllSeven},
        {"0233700", 1, "0033700", ButtonSet({1, 2, 3, 6, 7})},
        {"0113000", 3, "0011000", kAllSeven},
        {"0033377", 2, "0033770", ButtonSet({1, 2, 3, 6, 7})},
        {"3333337", 6, "3333330", ButtonSet({1, 2, 3, 6, 7})},
        {"2333336", 6, "2333330", ButtonSet({1, 3, 6, 7})},
        {"1333336", 0, "0333336", ButtonSet({1, 2, 3, 7})},
        {"1137777", 2, "0117777", kAllSeven},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " without position " + std::to_string(c.position));
        QuickEntryState s = Dialog(kNorthbound);
        Build(s, c.before);
        ClickBand(s, c.position);
        EXPECT_EQ(s.CurLayout, LaneLayout::FromCode(c.after));
        EXPECT_EQ(s.sbEnabled, c.enabled);
    }

    // Only the right-turn box comes back after the type-4 lane of 0004700 goes.
    QuickEntryState s = Dialog(kNorthbound, {11, 22, 33});
    Build(s, "0004700");
    ClickBand(s, 3);
    EXPECT_EQ(s.Boxes, (std::array<VolumeBox, 3>{VolumeBox{}, VolumeBox{}, VolumeBox{"33", true}}));
    EXPECT_EQ(s.Labels[kNorthbound], (std::array<QString, 3>{"", "", "33"}));
    // The stored left and through volumes come back with a lane that serves them.
    s.sb2Click();
    EXPECT_EQ(s.Labels[kNorthbound], (std::array<QString, 3>{"11", "22", "33"}));
}

// A removal is called only for a type the layout holds; any other changes
// nothing. The only lane gone, the layout is cleared with the counts.
TEST(LaneRemoval, ATypeTheLayoutLacksChangesNothingAndTheLastLaneClearsTheLayout) {
    QuickEntryState s = Dialog(kNorthbound);
    Build(s, "0013000");
    const QuickEntryData before = s.Data();
    s.RemoveLane5();
    EXPECT_EQ(s.Data(), before);

    ClickBand(s, 2);
    ASSERT_EQ(s.CurLayout.Code(), "0 0 0 3 0 0 0");
    ClickBand(s, 3);
    EXPECT_TRUE(s.CurCount.Empty());
    EXPECT_TRUE(s.CurLayout.Empty());
    EXPECT_TRUE(s.LaneLayout[kNorthbound].Empty());
    EXPECT_EQ(s.sbEnabled, kAllSeven);
    // The cleared leg holds no lane for a later click to pick.
    ClickBand(s, 3);
    EXPECT_TRUE(s.CurCount.Empty());
    EXPECT_EQ(s.Boxes, (std::array<VolumeBox, 3>{}));
}
