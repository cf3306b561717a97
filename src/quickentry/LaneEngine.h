#pragma once
// The one routine behind the seven lane-use buttons of the quick-entry dialog.
//
// A press of the button of type t looks the approach's lane mix up in that
// button's case table (LaneTables.h). It reads neither the layout the approach
// shows nor which approach it is, so the same press gives the same result on
// every approach and whatever order the lanes were added in.
#include <array>
#include <optional>

#include "quickentry/LaneCodes.h"

namespace quickentry {

// What a press that has a case changes.
struct LaneAddition {
    LaneMix count;                          // the lane mix after the press
    LaneLayout layout;                      // the layout after the press
    std::array<bool, kLaneTypes> disable{}; // disable[k - 1]: the press disables button k
};

// The press of the button of `type` (1..7) on an approach holding `count`.
// No value when the button has no case for that mix (the lane cannot be
// added, or `type` is not a lane-use type): nothing changes.
std::optional<LaneAddition> PressLaneButton(int type, const LaneMix& count);

// The start position of the layout that the left-only and through-and-right
// buttons give a mix they build (a mix of one to seven allowed lanes holding a
// left-only lane or the through-and-right lane); no value for any other mix.
std::optional<int> LayoutStart(const LaneMix& mix);

}  // namespace quickentry
