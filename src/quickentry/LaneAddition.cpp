#include "quickentry/LaneAddition.h"

#include "quickentry/LaneEngine.h"
#include "quickentry/QuickEntryState.h"

namespace quickentry {

void CompleteLaneAddition(QuickEntryState& s, int type) {
    const int a = s.CurrentApproach();
    if (a < kNorthbound || a > kEastbound) return;
    s.SaveLaneRows();
    const std::array<bool, 3> served = ServedMovements(type, a);
    for (int k = 0; k < kMovements; ++k) {
        if (!served[k]) continue;
        // An open box keeps what it holds, an uncommitted edit included, and
        // that is what Enter commits.
        if (!s.Boxes[k].Enabled) s.Boxes[k] = {QString::number(s.ApproachVolume[a][k]), true};
        s.VolumeBoxKeyDown(k, kKeyEnter);
    }
    for (int k = 0; k < kMovements; ++k) s.MovementUsed[a][k] = s.Boxes[k].Enabled ? 1 : 0;
}

void PressLaneUseButton(QuickEntryState& s, int type) {
    if (const auto press = PressLaneButton(type, s.CurCount)) {
        // A press only ever disables buttons.
        for (int k = 1; k <= kLaneTypes; ++k)
            if (press->disable[k - 1]) s.sbEnabled[k - 1] = false;
        s.CurCount = press->count;
        s.CurLayout = press->layout;
    }
    CompleteLaneAddition(s, type);
}

void RemoveLaneOfType(QuickEntryState& s, int type) {
    if (type < 1 || type > kLaneTypes) return;
    LaneMix rest = s.CurLayout.Mix();
    if (rest[type] == 0) return;
    --rest[type];
    for (int t = 1; t <= kLaneTypes; ++t)
        for (int i = 0; i < rest[t]; ++i) s.LaneButtonClick(t);
    // The presses above only disable; the types the removed lane (or a full
    // approach) kept out come back here.
    for (int t = 1; t <= kLaneTypes; ++t)
        if (CanAddLane(rest, t)) s.sbEnabled[t - 1] = true;
    // Nothing left: no stale lane stays in the layout for a later click on
    // this leg to pick.
    if (rest.Empty()) s.CurLayout = {};
}

}  // namespace quickentry
