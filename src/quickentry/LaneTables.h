#pragma once
// The case tables of the seven lane-use buttons of the quick-entry dialog.
//
// Pressing the button of lane-use type t adds one lane of type t to the
// approach being edited. Each button has a fixed table of cases: a case is
// keyed on the lane mix of the approach before the press (never on where the
// lanes stand) and gives the layout of the approach after it. Beside its cases
// a button has the buttons that every case locks and the movements that a lane
// of its type serves.
//
// The tables are plain data; PressLaneButton (LaneEngine.h) is the one routine
// that reads them.
#include <array>
#include <span>
#include <string_view>

#include "quickentry/LaneCodes.h"

namespace quickentry {

// One case: the lane mix before the press ("1020000") and the layout after it,
// seven lane-use types from position 0 ("1133000").
struct LaneCase {
    std::string_view mix;
    std::string_view layout;
};

struct LaneButton {
    int type = 0;                         // the lane-use type the button adds
    std::span<const LaneCase> cases;      // in the order the button tries them
    std::array<bool, kLaneTypes> locks{}; // locks[k - 1]: every case disables button k
    // The movement columns (left, through, right) that a lane of this type
    // serves in the driver's view on the northbound, westbound and eastbound
    // approaches; the southbound approach exchanges left and right
    // (ServedMovements).
    std::array<bool, 3> served{};
};

// The table of the button of `type` (1..7); throws std::out_of_range otherwise.
const LaneButton& LaneButtonTable(int type);

}  // namespace quickentry
