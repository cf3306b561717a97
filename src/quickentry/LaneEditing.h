#pragma once
// How the quick-entry dialog adds and removes lanes: one interface behind the
// seven lane-use buttons and the seven removal routines, so the dialog's
// state does not depend on how lanes are placed.
#include <memory>

namespace quickentry {

class QuickEntryState;

class LaneEditing {
public:
    virtual ~LaneEditing() = default;

    // One press of the lane-use button of `type` (1..7) on the approach whose
    // approach button is down, whether or not that button is enabled: add
    // the lane when it fits (counts, layout, buttons that no longer fit
    // disabled), then, fitting or not, save the approach's rows and open and
    // commit the volume boxes of the movements the type serves through their
    // Enter handling.
    virtual void AddLane(QuickEntryState& state, int type) = 0;

    // Rebuild the current approach without one lane of `type`. The caller has
    // emptied the approach's working state (counts, boxes, labels, movements
    // in use) and left `CurLayout` as it stood, the removed lane included.
    virtual void RemoveLane(QuickEntryState& state, int type) = 0;
};

// The lane editing a new dialog state starts with: the buttons' case tables
// (CaseTableLanes, LaneAddition.h).
std::unique_ptr<LaneEditing> DefaultLaneEditing();

}  // namespace quickentry
