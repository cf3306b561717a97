/*
 * Each lane-use button's case table is read once into a map keyed by lane mix, and a press is
 * answered by looking the approach's mix up in that map. The lookup never sees a layout, so the
 * result depends only on the button and the mix. LayoutStart works backwards: it asks which
 * left-only or through-and-right press could have produced a mix and reads where that press's
 * layout begins.
 */
#include "quickentry/LaneEngine.h"

#include <map>

#include "quickentry/LaneTables.h"

namespace quickentry {
namespace {

// Each button's cases read once into an index by lane mix.
using CaseIndex = std::map<LaneMix, LaneLayout>;

const CaseIndex& CasesOf(int type) {
    // The static is built on the first press of any button, and every table code passes through
    // FromCode, which throws on a malformed code. When a mix appears twice in one table, emplace
    // keeps the earlier case.
    static const std::array<CaseIndex, kLaneTypes> index = [] {
        std::array<CaseIndex, kLaneTypes> all;
        for (int t = 1; t <= kLaneTypes; ++t)
            for (const LaneCase& c : LaneButtonTable(t).cases)
                all[t - 1].emplace(LaneMix::FromCode(c.mix), LaneLayout::FromCode(c.layout));
        return all;
    }();
    // The caller must pass a type in 1..7; PressLaneButton checks this before calling.
    return index[type - 1];
}

int FirstLane(const LaneLayout& layout) {
    for (int p = 0; p < kLanePositions; ++p)
        if (layout[p] != 0) return p;
    // An empty layout gives 7, one past the last position.
    return kLanePositions;
}

}  // namespace

std::optional<LaneAddition> PressLaneButton(int type, const LaneMix& count) {
    if (type < 1 || type > kLaneTypes) return std::nullopt;
    const CaseIndex& cases = CasesOf(type);
    const auto found = cases.find(count);
    if (found == cases.end()) return std::nullopt;

    LaneAddition press;
    press.count = count;
    // For example, mix 1010012 pressed on button 3 gives 1020012.
    ++press.count[type];
    press.layout = found->second;
    press.disable = LaneButtonTable(type).locks;
    // After the seventh lane every button is disabled, whatever the button's own locks are.
    if (press.count.Total() == kMaxLanes) press.disable.fill(true);
    return press;
}

std::optional<int> LayoutStart(const LaneMix& mix) {
    // Types 1 and then 6 are tried in turn: the mix less one lane of that type must have a case on
    // that button, and the first such case fixes the start.
    for (int type : {1, 6}) {
        if (mix[type] < 1) continue;
        LaneMix before = mix;
        --before[type];
        if (const auto press = PressLaneButton(type, before)) return FirstLane(press->layout);
    }
    return std::nullopt;
}

}  // namespace quickentry
