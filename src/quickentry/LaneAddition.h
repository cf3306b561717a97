#pragma once
// The lane-use buttons and the lane removal of the quick-entry dialog, as
// they work on its plain state.
//
// A press of the button of type t looks the current approach's lane mix up in
// that button's case table (PressLaneButton). When a case matches it disables
// the buttons that no longer fit, then sets the counts and the layout; the
// sketch follows from the state. Matched or not, the press ends in the common
// tail, which saves the approach and opens and commits the volume boxes of
// the movements the type serves. Neither step reads CurApproach: the approach
// is the one whose button is down.
#include "quickentry/LaneEditing.h"

namespace quickentry {

class QuickEntryState;

// The common tail of every press of a lane-use button of `type` (1..7): for
// the approach whose button is down (none: nothing), save the counts, the
// layout and the lane-use buttons into its rows; then, in the order left,
// through, right, open each box the type serves there (a closed box gets the
// decimal text of the approach's stored volume) and commit it through its
// Enter handling, open before or not; last record which boxes are open.
void CompleteLaneAddition(QuickEntryState& state, int type);

// One press of the lane-use button of `type`, whether or not it is enabled.
void PressLaneUseButton(QuickEntryState& state, int type);

// Rebuilds the current approach without one lane of `type`, after the caller
// has emptied its working state and left CurLayout as it stood: the lanes
// that remain are pressed again in ascending type, whatever their buttons'
// state, then every type that fits beside them is enabled. A layout without
// a lane of `type` changes nothing; no lane left clears the layout too.
void RemoveLaneOfType(QuickEntryState& state, int type);

// The lane editing of the dialog: the case tables behind the seven buttons.
class CaseTableLanes : public LaneEditing {
public:
    void AddLane(QuickEntryState& state, int type) override { PressLaneUseButton(state, type); }
    void RemoveLane(QuickEntryState& state, int type) override { RemoveLaneOfType(state, type); }
};

}  // namespace quickentry
