#pragma once
// Lane editings for tests of the quick-entry dialog that test it apart from
// the buttons' case tables. TestLanes places lanes by a simple rule (the
// mix's lanes in ascending type, centred on position 3), runs the common tail
// of a press (save, open and commit the served boxes) and records every call
// with the state it found.
#include <QString>
#include <algorithm>
#include <vector>

#include "quickentry/QuickEntryState.h"

namespace quickentry {

// A lane editing that places nothing and rebuilds nothing, for tests of what
// the dialog itself does around its lane calls.
class UnchangedLanes : public LaneEditing {
public:
    void AddLane(QuickEntryState&, int) override {}
    void RemoveLane(QuickEntryState&, int) override {}
};

class TestLanes : public LaneEditing {
public:
    struct Call {
        bool removal;
        int type;
        QuickEntryData found;  // the state when the call arrived
    };
    std::vector<Call>* calls;

    explicit TestLanes(std::vector<Call>* record) : calls(record) {}

    static quickentry::LaneLayout Place(const LaneMix& mix) {
        const int n = mix.Total();
        const int start = std::clamp(3 - n / 2, 0, kMaxLanes - n);
        return quickentry::LaneLayout::Ascending(mix, start);
    }

    void AddLane(QuickEntryState& s, int type) override {
        if (calls) calls->push_back({false, type, s.Data()});
        if (CanAddLane(s.CurCount, type)) {
            ++s.CurCount[type];
            s.CurLayout = Place(s.CurCount);
            for (int u = 1; u <= kLaneTypes; ++u)
                if (!CanAddLane(s.CurCount, u)) s.sbEnabled[u - 1] = false;
        }
        s.SaveLaneRows();
        const int a = s.CurrentApproach();
        const auto served = ServedMovements(type, a);
        for (int k = 0; k < kMovements; ++k) {
            if (!served[k]) continue;
            if (!s.Boxes[k].Enabled) s.Boxes[k] = {QString::number(s.ApproachVolume[a][k]), true};
            s.VolumeBoxKeyDown(k, kKeyEnter);
        }
        for (int k = 0; k < kMovements; ++k) s.MovementUsed[a][k] = s.Boxes[k].Enabled ? 1 : 0;
    }

    void RemoveLane(QuickEntryState& s, int type) override {
        if (calls) calls->push_back({true, type, s.Data()});
        LaneMix rest = s.CurLayout.Mix();
        --rest[type];
        for (int u = 1; u <= kLaneTypes; ++u)
            for (int i = 0; i < rest[u]; ++i) s.LaneButtonClick(u);
        for (int u = 1; u <= kLaneTypes; ++u)
            if (CanAddLane(s.CurCount, u)) s.sbEnabled[u - 1] = true;
    }
};

}  // namespace quickentry
