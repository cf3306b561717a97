#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "LaneCaseFixtures.h"
#include "quickentry/LaneCodes.h"
#include "quickentry/LaneEngine.h"
#include "quickentry/LaneTables.h"

using namespace quickentry;
using namespace lanefixtures;

namespace {

using Buttons = std::array<bool, kLaneTypes>;

LaneMix Mix(std::string_view code) { return LaneMix::FromCode(code); }
LaneLayout Layout(std::string_view code) { return LaneLayout::FromCode(code); }

LaneMix Plus(LaneMix mix, int type) {
    ++mix[type];
    return mix;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

int FirstLane(const LaneLayout& layout) {
    for (int p = 0; p < kLanePositions; ++p)
        if (layout[p]) return p;
    return kLanePositions;
}

Buttons ButtonSet(std::initializer_list<int> types) {
    Buttons b{};
    for (int t : types) b[t - 1] = true;
    return b;
}
const Buttons kAllSeven = ButtonSet({1, 2, 3, 4, 5, 6, 7});

// The lanes of a mix added one by one to an empty approach in ascending type,
// as the dialog replays its input and rebuilds an approach after a removal.
std::optional<LaneLayout> AscendingArrangement(const LaneMix& mix) {
    LaneMix count;
    LaneLayout layout;
    for (int t = 1; t <= kLaneTypes; ++t)
        for (int i = 0; i < mix[t]; ++i) {
            const auto press = PressLaneButton(t, count);
            if (!press) return std::nullopt;
            count = press->count;
            layout = press->layout;
        }
    return layout;
}

// --- A model of the sketch: the strokes each lane position shows. ---
// A glyph is a stem and one arm per movement; the through-only glyph's one
// straight line covers the stem and the through arm. Drawing adds strokes to
// what a position shows; only erasing takes them away.
enum Stroke { kStem = 1, kLeftArm = 2, kThroughArm = 4, kRightArm = 8 };

int Strokes(int type) {
    switch (type) {
        case 1: return kStem | kLeftArm;
        case 2: return kStem | kLeftArm | kThroughArm;
        case 3: return kStem | kThroughArm;
        case 4: return kStem | kLeftArm | kThroughArm | kRightArm;
        case 5: return kStem | kLeftArm | kRightArm;
        case 6: return kStem | kThroughArm | kRightArm;
        case 7: return kStem | kRightArm;
        default: return 0;
    }
}

struct Glyph {
    int position;
    int type;
};

struct Redraw {
    std::vector<int> erased;  // positions painted navy
    std::vector<Glyph> drawn;
};

bool ShowsAfter(const LaneLayout& shown, const Redraw& redraw, const LaneLayout& after) {
    std::array<int, kLanePositions> sketch{};
    for (int p = 0; p < kLanePositions; ++p) sketch[p] = Strokes(shown[p]);
    for (int p : redraw.erased) sketch[p] = 0;
    for (const Glyph& g : redraw.drawn) sketch[g.position] |= Strokes(g.type);
    for (int p = 0; p < kLanePositions; ++p)
        if (sketch[p] != Strokes(after[p])) return false;
    return true;
}

// The redraw that compares two layouts: the changed positions that held a lane
// are erased, those that hold one are drawn, other lanes first, the added type
// last.
Redraw ChangedPositions(const LaneLayout& from, const LaneLayout& to, int added) {
    Redraw r;
    for (int p = 0; p < kLanePositions; ++p)
        if (from[p] != to[p] && from[p]) r.erased.push_back(p);
    for (bool last : {false, true})
        for (int p = 0; p < kLanePositions; ++p)
            if (from[p] != to[p] && to[p] && (to[p] == added) == last) r.drawn.push_back({p, to[p]});
    return r;
}

// Maximal runs of adjacent erased positions.
std::vector<std::pair<int, int>> EraseRuns(const std::vector<int>& erased) {
    std::vector<std::pair<int, int>> runs;
    for (int p : erased) {
        if (!runs.empty() && runs.back().second == p - 1)
            runs.back().second = p;
        else
            runs.push_back({p, p});
    }
    return runs;
}

// "2, 4-5" or "3" or "none": positions; "3:2, 4: 6": glyphs.
std::vector<int> ParseErased(std::string text) {
    std::vector<int> erased;
    if (text == "none") return erased;
    std::replace(text.begin(), text.end(), ',', ' ');
    for (const std::string& w : Words(text)) {
        const auto dash = w.find('-');
        const int first = std::stoi(w.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(w.substr(dash + 1));
        for (int p = first; p <= last; ++p) erased.push_back(p);
    }
    return erased;
}

std::vector<Glyph> ParseDrawn(std::string text) {
    std::erase(text, ' ');
    std::replace(text.begin(), text.end(), ',', ' ');
    std::replace(text.begin(), text.end(), ':', ' ');
    std::vector<Glyph> drawn;
    std::istringstream in(text);
    for (Glyph g; in >> g.position >> g.type;) drawn.push_back(g);
    return drawn;
}

Buttons ParseButtons(const std::string& text) {
    if (text == "all seven") return kAllSeven;
    Buttons b{};
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', ' ');
    for (const std::string& w : Words(t)) b[std::stoi(w.substr(2)) - 1] = true;
    return b;
}

// One case as a button's definition states it.
struct StatedCase {
    std::string label;
    int type;
    LaneMix key;
    LaneLayout shown;  // what the sketch is taken to show before the press
    LaneLayout after;
    Redraw redraw;
    Buttons disabled;
};

Buttons StatedLocks(const LaneMix& key, const Buttons& locks) {
    return key.Total() == 6 ? kAllSeven : locks;
}

std::vector<StatedCase> LeftOnlyCases() {
    std::map<std::string, int> start;
    for (const auto& [s, keys] : kLeftOnlyStarts)
        for (const std::string& k : Words(keys)) start[k] = s;
    std::vector<StatedCase> cases;
    for (const auto& [others, patterns] : kLeftOnlyKeyPatterns)
        for (const std::string& pattern : Words(patterns))
            for (int x = 0; x <= 6 - others; ++x) {
                const std::string code = std::to_string(x) + pattern.substr(1);
                const LaneMix key = Mix(code);
                const LaneLayout after = LaneLayout::Ascending(Plus(key, 1), start.count(code) ? start[code] : 0);
                const LaneLayout shown = AscendingArrangement(key).value();
                cases.push_back({"sb1 " + code, 1, key, shown, after, ChangedPositions(shown, after, 1),
                                 StatedLocks(key, Buttons{})});
            }
    return cases;
}

std::vector<StatedCase> ThroughRightCases() {
    std::vector<StatedCase> cases;
    for (const auto& [s, keys] : kThroughRightStarts)
        for (const std::string& code : Words(keys)) {
            const LaneMix key = Mix(code);
            const LaneLayout after = LaneLayout::Ascending(Plus(key, 6), s);
            const LaneLayout shown = AscendingArrangement(key).value();
            cases.push_back({"sb6 " + code, 6, key, shown, after, ChangedPositions(shown, after, 6),
                             StatedLocks(key, ButtonSet({4, 5, 6}))});
        }
    return cases;
}

std::vector<StatedCase> LeftThroughCases() {
    std::vector<StatedCase> cases;
    int row = 0;
    for (const auto& [before, erase, draw, after] : kLeftThroughRows) {
        std::string code = before;
        std::erase(code, ' ');
        const LaneMix key = Mix(code);
        cases.push_back({"sb2 row " + std::to_string(++row), 2, key, AscendingArrangement(key).value(),
                         Layout(after), {ParseErased(erase), ParseDrawn(draw)},
                         StatedLocks(key, ButtonSet({2, 4, 5}))});
    }
    return cases;
}

std::vector<StatedCase> ThroughOnlyCases() {
    std::vector<StatedCase> cases;
    int row = 0;
    for (const auto& [mix, before, after] : kThroughOnlyRows) {
        const LaneMix key = Mix(mix);
        cases.push_back({"sb3 row " + std::to_string(++row), 3, key, Layout(before), Layout(after),
                         ChangedPositions(Layout(before), Layout(after), 3),
                         StatedLocks(key, ButtonSet({4, 5}))});
    }
    return cases;
}

std::vector<StatedCase> SingleLaneCases(int type, const std::vector<std::array<const char*, 6>>& rows) {
    std::vector<StatedCase> cases;
    int row = 0;
    for (const auto& [lr, before, after, erased, drawn, disabled] : rows) {
        std::string counts = lr;
        std::replace(counts.begin(), counts.end(), ',', ' ');
        const auto w = Words(counts);
        LaneMix key;
        key[1] = std::stoi(w[0]);
        key[7] = std::stoi(w[1]);
        cases.push_back({"sb" + std::to_string(type) + " case " + std::to_string(++row), type, key, Layout(before),
                         Layout(after), {ParseErased(erased), ParseDrawn(drawn)}, ParseButtons(disabled)});
    }
    return cases;
}

// The right-only button's start slot of a key from its grid, with its mark.
struct GridCell {
    int start;
    bool starred;
};
std::map<LaneMix, GridCell> RightOnlyGrid() {
    std::map<LaneMix, GridCell> grid;
    for (const auto& [others, cells] : kRightOnlyStartSlots)
        for (int c7 = 0; c7 < 7; ++c7) {
            const std::string cell = cells[c7];
            if (cell == "-") continue;
            grid[Mix(std::string(others) + char('0' + c7))] = {cell[0] - '0', cell.size() > 1};
        }
    return grid;
}

// What the right-only button takes the sketch to show before a press: nothing
// on an empty approach; after a right-only lane the new layout of the key with
// one right-only lane fewer; else the key's lanes from its start slot, one
// further from slot 0 for a few combinations.
LaneLayout RightOnlyOldLayout(const LaneMix& key, const std::map<LaneMix, GridCell>& grid) {
    if (key.Empty()) return {};
    if (key[7] > 0) {
        LaneMix fewer = key;
        --fewer[7];
        return LaneLayout::Ascending(key, grid.at(fewer).start);
    }
    std::string others = key.Code().substr(0, 6);
    const bool shifted = std::ranges::count(kRightOnlyShiftedFirst, others) > 0;
    return LaneLayout::Ascending(key, grid.at(key).start + (shifted ? 1 : 0));
}

std::vector<StatedCase> RightOnlyCases() {
    const auto grid = RightOnlyGrid();
    std::vector<StatedCase> cases;
    for (const auto& [key, cell] : grid) {
        const LaneLayout shown = RightOnlyOldLayout(key, grid);
        const LaneLayout after = LaneLayout::Ascending(Plus(key, 7), cell.start);
        cases.push_back({"sb7 " + key.Code(), 7, key, shown, after, ChangedPositions(shown, after, 7),
                         StatedLocks(key, Buttons{})});
    }
    return cases;
}

std::vector<StatedCase> StatedCasesOf(int type) {
    switch (type) {
        case 1: return LeftOnlyCases();
        case 2: return LeftThroughCases();
        case 3: return ThroughOnlyCases();
        case 4: return SingleLaneCases(4, kLeftThroughRightRows);
        case 5: return SingleLaneCases(5, kLeftRightRows);
        case 6: return ThroughRightCases();
        default: return RightOnlyCases();
    }
}

// The mixes of at most six lanes to which a lane of `type` can be added.
std::set<LaneMix> AddableMixes(int type) {
    std::set<LaneMix> keys;
    for (const LaneMix& m : AllowedMixes())
        if (m.Total() <= 6 && CanAddLane(m, type)) keys.insert(m);
    return keys;
}

// Every lane mix of up to seven lanes, allowed or not.
std::vector<LaneMix> MixesUpToSeven() {
    std::vector<LaneMix> all;
    LaneMix m;
    std::function<void(int, int)> fill = [&](int type, int left) {
        if (type > kLaneTypes) {
            all.push_back(m);
            return;
        }
        for (int c = 0; c <= left; ++c) {
            m[type] = c;
            fill(type + 1, left - c);
        }
        m[type] = 0;
    };
    fill(1, 7);
    return all;
}

}  // namespace

// Every case each button's definition lists: the engine gives its new layout,
// count and locks, and the bands erased and glyphs drawn on the layout the
// sketch is taken to show leave exactly that layout.
TEST(LaneEngine, EveryStatedCaseOfEachButton) {
    const std::array<size_t, kLaneTypes> expected{273, 140, 231, 28, 28, 140, 273};
    for (int type = 1; type <= kLaneTypes; ++type) {
        const auto cases = StatedCasesOf(type);
        EXPECT_EQ(cases.size(), expected[type - 1]) << "sb" << type;
        for (const StatedCase& c : cases) {
            SCOPED_TRACE(c.label);
            const auto press = PressLaneButton(type, c.key);
            ASSERT_TRUE(press);
            EXPECT_EQ(press->layout.Code(), c.after.Code());
            EXPECT_EQ(press->count, Plus(c.key, type));
            EXPECT_EQ(press->disable, c.disabled);
            EXPECT_EQ(c.shown.Mix(), c.key) << c.shown.Code();
            EXPECT_TRUE(ShowsAfter(c.shown, c.redraw, c.after)) << c.shown.Code() << " to " << c.after.Code();
        }
    }
}

// Where a definition states the layout before a press, it is the one the
// dialog's replay in ascending type leaves, but for the two through-only mixes
// that the replay leaves in their second arrangement.
TEST(LaneEngine, LayoutsBeforeAreTheAscendingArrangement) {
    std::map<std::string, std::string> second;
    for (const auto& [mix, row, other, presses] : kSecondArrangements) second[mix] = other;
    for (int type : {3, 4, 5, 7})
        for (const StatedCase& c : StatedCasesOf(type)) {
            std::string expected = c.shown.Code();
            if (type == 3 && (c.key.Code() == "0030002" || c.key.Code() == "0020003"))
                expected = Layout(second.at(c.key.Code())).Code();
            EXPECT_EQ(AscendingArrangement(c.key)->Code(), expected) << c.label;
        }

    // The right-only button's redraw: 191 keys erase nothing, 67 one run, 15 two.
    std::map<size_t, int> runs;
    for (const StatedCase& c : RightOnlyCases()) ++runs[EraseRuns(c.redraw.erased).size()];
    EXPECT_EQ(runs, (std::map<size_t, int>{{0, 191}, {1, 67}, {2, 15}}));
    // The through-only button erases at most one run of at most two positions.
    for (const StatedCase& c : ThroughOnlyCases()) {
        EXPECT_LE(EraseRuns(c.redraw.erased).size(), 1u) << c.label;
        EXPECT_LE(c.redraw.erased.size(), 2u) << c.label;
    }
}

// The worked redraws of the left-only and through-and-right buttons: the old
// layout is the approach's, the new one the engine's, and comparing the two
// gives the listed calls.
TEST(LaneEngine, RedrawExamplesOfLeftOnlyAndThroughRight) {
    for (const auto& [button, mix, old, next, calls] : kRedrawExamples) {
        SCOPED_TRACE(std::string(button) + " " + mix);
        const int type = button[2] - '0';
        EXPECT_EQ(AscendingArrangement(Mix(mix))->Code(), Layout(old).Code());
        const auto press = PressLaneButton(type, Mix(mix));
        ASSERT_TRUE(press);
        EXPECT_EQ(press->layout.Code(), Layout(next).Code());

        const Redraw r = ChangedPositions(Layout(old), press->layout, type);
        std::string text;
        for (const auto& [first, last] : EraseRuns(r.erased))
            text += "erase " + std::to_string(first) + (first == last ? "" : " to " + std::to_string(last)) + "; ";
        for (const Glyph& g : r.drawn)
            text += "glyph " + std::to_string(g.type) + " at " + std::to_string(g.position) + "; ";
        EXPECT_EQ(text, std::string(calls) + "; ");
    }
}

// Each table holds exactly the mixes of at most six lanes to which its type can
// be added; every other mix, and every other type, is no case.
TEST(LaneEngine, TablesCoverExactlyTheAddableMixes) {
    const std::array<size_t, kLaneTypes> expected{273, 140, 231, 28, 28, 140, 273};
    const auto everyMix = MixesUpToSeven();
    EXPECT_EQ(everyMix.size(), 3432u);
    for (int type = 1; type <= kLaneTypes; ++type) {
        SCOPED_TRACE("sb" + std::to_string(type));
        const auto addable = AddableMixes(type);
        EXPECT_EQ(addable.size(), expected[type - 1]);

        std::set<LaneMix> keys;
        for (const LaneCase& c : LaneButtonTable(type).cases) {
            const LaneMix key = Mix(c.mix);
            EXPECT_TRUE(keys.insert(key).second) << "twice: " << c.mix;
            // The new layout holds the key's lanes and the new one, in
            // ascending type on consecutive positions.
            const LaneLayout layout = Layout(c.layout);
            EXPECT_EQ(layout, LaneLayout::Ascending(Plus(key, type), FirstLane(layout))) << c.mix;
        }
        EXPECT_EQ(keys, addable);

        for (const LaneMix& m : everyMix)
            EXPECT_EQ(PressLaneButton(type, m).has_value(), addable.count(m) == 1) << m.Code();
    }
    LaneMix negative;
    negative[3] = -1;
    for (int type = 1; type <= kLaneTypes; ++type) EXPECT_FALSE(PressLaneButton(type, negative));
    EXPECT_FALSE(PressLaneButton(0, LaneMix{}));
    EXPECT_FALSE(PressLaneButton(8, LaneMix{}));
    EXPECT_THROW(LaneButtonTable(8), std::out_of_range);
}

// The left-only and through-and-right buttons share one start position per new
// mix, which follows from the mix's centre block.
TEST(LaneEngine, LayoutStartFollowsTheCentreBlock) {
    auto byRule = [](const LaneMix& m) {
        static const std::map<std::string, int> exceptions{
            {"0020012", 1}, {"0030011", 1}, {"1020012", 0}, {"1120011", 1}};
        if (exceptions.count(m.Code())) return exceptions.at(m.Code());
        const int n = m.Total();
        int k = m[2] + m[3] + (m[1] >= 1 && m[7] >= 1 ? m[6] : 0);
        int s;
        if (k >= 1)
            s = 3 - k / 2 - m[1];
        else if (m[4] + m[5] + m[6] + m[7] > 0)
            s = 3 - m[1];
        else
            s = 4 - m[1];
        return std::clamp(s, 0, 7 - n);
    };
    std::map<int, int> perStart;
    std::set<std::string> startThree;
    for (const LaneMix& m : AllowedMixes()) {
        const bool domain = m[1] >= 1 || m[6] == 1;
        const auto start = LayoutStart(m);
        ASSERT_EQ(start.has_value(), domain && !m.Empty()) << m.Code();
        if (!start) continue;
        EXPECT_EQ(*start, byRule(m)) << m.Code();
        ++perStart[*start];
        if (*start == 3) startThree.insert(m.Code());
        // Where both buttons build the mix they agree.
        if (m[1] >= 1 && m[6] == 1) {
            LaneMix lessLeft = m, lessThroughRight = m;
            --lessLeft[1];
            --lessThroughRight[6];
            EXPECT_EQ(PressLaneButton(1, lessLeft)->layout, PressLaneButton(6, lessThroughRight)->layout)
                << m.Code();
        }
    }
    EXPECT_EQ(perStart, (std::map<int, int>{{0, 197}, {1, 76}, {2, 38}, {3, 11}}));
    EXPECT_EQ(startThree, (std::set<std::string>{"1000000", "0000010", "0000011", "0000012", "0000013", "0010010",
                                                 "0010011", "0010012", "0100010", "0100011", "0100012"}));
    EXPECT_FALSE(LayoutStart(Mix("0010000")));
    EXPECT_FALSE(LayoutStart(Mix("8000000")));
}

// The right-only button's start slots follow the construction around slot 3,
// but for the six marked cells, which the table keeps.
TEST(LaneEngine, RightOnlyStartsFollowTheConstructionButTheMarkedCells) {
    std::set<std::string> differing, starred;
    for (const auto& [key, cell] : RightOnlyGrid()) {
        const int n = key.Total();
        const int built = std::min(6 - n, std::max(0, 3 - key[1] - (key[2] + key[3] + key[6]) / 2));
        const int start = FirstLane(PressLaneButton(7, key)->layout);
        EXPECT_EQ(start, cell.start) << key.Code();
        if (start != built) differing.insert(key.Code());
        if (cell.starred) starred.insert(key.Code());
    }
    EXPECT_EQ(differing, starred);
    EXPECT_EQ(differing, (std::set<std::string>{"0010001", "0010002", "0020011", "1020011", "0120010", "1120010"}));
}

// The left, through and right lane and the left-and-right lane stand at
// q = min(max(3, l), 6 - r) with l left-only lanes below and r right-only above.
TEST(LaneEngine, SingleTurnLanesStandAtTheMiddleWhereTheyFit) {
    for (int type : {4, 5})
        for (int l = 0; l <= 6; ++l)
            for (int r = 0; l + r <= 6; ++r) {
                LaneMix key;
                key[1] = l;
                key[7] = r;
                const int q = std::min(std::max(3, l), 6 - r);
                LaneLayout expected;
                for (int p = q - l; p < q; ++p) expected[p] = 1;
                expected[q] = type;
                for (int p = q + 1; p <= q + r; ++p) expected[p] = 7;
                EXPECT_EQ(PressLaneButton(type, key)->layout, expected) << type << " " << key.Code();
            }
}

// The through-only button continues from its own result: for a mix that holds a
// through lane the arrangement the table starts from is the new layout of the
// mix with one through lane fewer; and the new through lane takes the gap, one
// of the two groups around it giving way by one position.
TEST(LaneEngine, ThroughOnlyContinuesFromItsOwnResult) {
    for (const auto& [mix, before, after] : kThroughOnlyRows) {
        SCOPED_TRACE(mix);
        const LaneMix key = Mix(mix);
        const LaneLayout from = Layout(before);
        if (key[3] > 0) {
            LaneMix fewer = key;
            --fewer[3];
            EXPECT_EQ(PressLaneButton(3, fewer)->layout, from);
        }
        const LaneLayout to = PressLaneButton(3, key)->layout;
        if (key.Empty()) {
            EXPECT_EQ(to.Code(), "0 0 0 3 0 0 0");
            continue;
        }
        // The split lies before the first lane of type 6 or 7, or after the
        // last lane. Either the lanes from the split on move one position up,
        // or those before it move one down; the new through lane fills the gap.
        int split = FirstLane(from) + key.Total();
        for (int p = kLanePositions - 1; p >= 0; --p)
            if (from[p] >= 6) split = p;
        auto give = [&](int dir) -> std::optional<LaneLayout> {
            LaneLayout out;
            for (int p = 0; p < kLanePositions; ++p) {
                if (!from[p]) continue;
                const int q = (dir > 0) == (p >= split) ? p + dir : p;
                if (q < 0 || q >= kLanePositions) return std::nullopt;
                out[q] = from[p];
            }
            const int gap = dir > 0 ? split : split - 1;
            if (gap < 0 || gap >= kLanePositions) return std::nullopt;
            out[gap] = 3;
            return out;
        };
        EXPECT_TRUE(to == give(+1) || to == give(-1)) << from.Code() << " to " << to.Code();
    }
}

namespace {

// One arrangement of an approach reached by pressing enabled buttons from an
// empty approach, with the buttons still enabled.
struct Reached {
    LaneMix mix;
    LaneLayout layout;
    Buttons enabled;
    auto operator<=>(const Reached& o) const {
        return std::tie(mix, layout.type, enabled) <=> std::tie(o.mix, o.layout.type, o.enabled);
    }
    bool operator==(const Reached&) const = default;
};

std::set<Reached> EveryPressOrder() {
    std::set<Reached> seen;
    std::vector<Reached> open{{LaneMix{}, LaneLayout{}, kAllSeven}};
    seen.insert(open.front());
    while (!open.empty()) {
        const Reached at = open.back();
        open.pop_back();
        for (int t = 1; t <= kLaneTypes; ++t) {
            if (!at.enabled[t - 1]) continue;
            const auto press = PressLaneButton(t, at.mix);
            EXPECT_TRUE(press) << "enabled sb" << t << " has no case on " << at.mix.Code();
            if (!press) continue;
            Reached next{press->count, press->layout, at.enabled};
            for (int k = 0; k < kLaneTypes; ++k)
                if (press->disable[k]) next.enabled[k] = false;
            if (seen.insert(next).second) open.push_back(next);
        }
    }
    return seen;
}

// Presses in the order given ("1 3 1") from an empty approach.
LaneLayout PressInOrder(const std::string& order) {
    LaneMix count;
    LaneLayout layout;
    for (const std::string& w : Words(order)) {
        const auto press = PressLaneButton(std::stoi(w), count);
        if (!press) return {};
        count = press->count;
        layout = press->layout;
    }
    return layout;
}

}  // namespace

// Every press order from an empty approach: 410 arrangements of the 400 mixes;
// only the ten known mixes have a second arrangement, and after every press the
// enabled buttons are exactly the types that can still be added.
TEST(LaneEngine, EveryPressOrderFromAnEmptyApproach) {
    const std::set<Reached> reached = EveryPressOrder();
    std::map<LaneMix, std::set<std::string>> layouts;
    for (const Reached& r : reached) {
        layouts[r.mix].insert(r.layout.Code());
        Buttons addable{};
        for (int t = 1; t <= kLaneTypes; ++t) addable[t - 1] = CanAddLane(r.mix, t);
        EXPECT_EQ(r.enabled, addable) << r.mix.Code() << " " << r.layout.Code();
        EXPECT_EQ(r.layout.Mix(), r.mix);
    }
    EXPECT_EQ(reached.size(), 410u);
    EXPECT_EQ(layouts.size(), 400u);

    std::map<std::string, std::set<std::string>> twoWays;
    for (const auto& [mix, codes] : layouts)
        if (codes.size() > 1) twoWays[mix.Code()] = codes;
    std::map<std::string, std::set<std::string>> expected;
    for (const auto& [mix, row, second, presses] : kSecondArrangements) {
        expected[mix] = {Layout(row).Code(), Layout(second).Code()};
        std::string order = presses;
        std::replace(order.begin(), order.end(), ';', ',');
        std::istringstream orders(order);
        for (std::string one; std::getline(orders, one, ',');)
            EXPECT_EQ(PressInOrder(one).Code(), Layout(second).Code()) << mix << ": " << one;
    }
    EXPECT_EQ(twoWays, expected);
}

// The definitions redraw a press incrementally from the layout they take the
// sketch to show. Over every arrangement reached and every enabled press, that
// leaves the sketch out of step with the new layout in exactly 21 cases, which
// drawing the sketch from the state mends.
TEST(LaneEngine, IncrementalRedrawMissesExactlyTwentyOneCases) {
    std::map<std::pair<int, LaneMix>, StatedCase> stated;
    for (int type = 1; type <= kLaneTypes; ++type)
        for (StatedCase& c : StatedCasesOf(type)) stated.emplace(std::pair{type, c.key}, std::move(c));

    std::set<std::tuple<int, std::string, std::string>> outOfStep;
    for (const Reached& r : EveryPressOrder())
        for (int t = 1; t <= kLaneTypes; ++t) {
            if (!r.enabled[t - 1]) continue;
            const StatedCase& c = stated.at({t, r.mix});
            // The left-only and through-and-right buttons compare with the
            // approach's own layout; the others use their stated lists.
            const Redraw redraw = (t == 1 || t == 6) ? ChangedPositions(r.layout, c.after, t) : c.redraw;
            if (!ShowsAfter(r.layout, redraw, c.after))
                outOfStep.insert({t, r.mix.Code(), std::string(r.layout.Code())});
        }

    std::set<std::tuple<int, std::string, std::string>> expected{
        {2, "2020000", "1 1 3 3 0 0 0"}, {2, "0020003", "0 3 3 7 7 7 0"}, {2, "0030002", "0 3 3 3 7 7 0"},
        {7, "0120001", "0 2 3 3 7 0 0"}, {7, "0120002", "0 2 3 3 7 7 0"}, {7, "0100011", "0 0 0 2 6 7 0"},
        {7, "0100012", "0 0 0 2 6 7 7"}, {7, "0010011", "0 0 0 3 6 7 0"}, {7, "0010012", "0 0 0 3 6 7 7"},
        {7, "0020003", "0 3 3 7 7 7 0"}, {7, "0030002", "0 3 3 3 7 7 0"},
    };
    for (const auto& [mix, row, second, presses] : kSecondArrangements) expected.insert({3, mix, Layout(second).Code()});
    EXPECT_EQ(expected.size(), 21u);
    EXPECT_EQ(outOfStep, expected);
}

// The movements a lane serves sit beside each button's cases; the southbound
// approach exchanges left and right.
TEST(LaneEngine, ServedMovementsComeFromTheButtonTables) {
    for (int type = 1; type <= kLaneTypes; ++type) {
        const auto served = LaneButtonTable(type).served;
        EXPECT_EQ(ServedMovements(type, kNorthbound), served);
        EXPECT_EQ(ServedMovements(type, kSouthbound), (std::array<bool, 3>{served[2], served[1], served[0]}));
    }
    EXPECT_EQ(ServedMovements(0, kNorthbound), (std::array<bool, 3>{}));
}
