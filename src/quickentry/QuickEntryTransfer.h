#pragma once
// Lanes and volumes carried between an analysis project and the quick-entry
// dialog, both ways, on plain data.
//
// The dialog counts lanes by lane-use type and keeps one volume per approach
// and turn; the project counts lanes by lane position and keeps volumes per
// lane group, vehicle class and turn. Reading fills the dialog's input from
// the project; writing puts back what the user changed in the dialog, and
// only that: an approach the user left alone is never written, so lanes and
// volume details that the sketch cannot show survive a confirm. An approach
// whose lanes the sketch could not show all of is written only after the user
// cleared it and built it again; changed without that, it refuses the confirm.
//
// Dialog rows are northbound, westbound, southbound, eastbound; project
// approaches eastbound, westbound, northbound, southbound. Lane-use types
// are the dialog's button numbers, which on the southbound row stand for the
// mirrored lane (LaneTypeOfButton).
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/AnalysisProject.h"
#include "platform/Edition.h"
#include "quickentry/QuickEntryState.h"

namespace quickentry {

// The project approach of a dialog row (N, W, S, E -> 2, 1, 3, 0) and back.
int ProjectApproachOfRow(int row);
int RowOfProjectApproach(int approach);

// The lane-use type, in the driver's view, of the lane that button `button`
// (1..7) adds on dialog row `row`; on the southbound row the buttons keep the
// northbound screen order, so 1 and 7, and 2 and 6, trade places there. The
// mapping is its own inverse: it also gives the button of a driver's type.
int LaneTypeOfButton(int row, int button);

// The project lane position that holds lanes of driver's type `type` (1..7):
//   type                     not separated  separated
//   1 left                   0              0
//   2 left and through       1              1
//   3 through                2              2 (slow lanes at 4 read as 2)
//   4 left, through, right   3              none
//   5 left and right         none           none
//   6 through and right      4              3 (slow lanes at 5 read as 3)
//   7 right                  5              6
std::optional<int> LanePositionOfType(int type, bool separated);
// The driver's type of the lanes at a project lane position (0 for a position
// the layout does not use).
int LaneTypeOfPosition(int position, bool separated);

// The turns (left, through, right) that a project lane position serves.
std::array<bool, kMovements> TurnsOfPosition(int position, bool separated);

// The nine class-and-turn cells of a volume-table row in vehicles per hour: a
// row kept in percentages counts each cell as its total times its percentage,
// rounded to the nearest vehicle (halves up).
std::array<int, 9> RowVehicles(const VolumeRow& row);

// What the dialog is shown with.
struct QuickEntryInput {
    std::array<LaneMix, kApproaches> InitLaneCount{};
    std::array<std::array<int, kMovements>, kApproaches> InitVolume{};
};

// The dialog's input from `project`: each approach's lanes by type, and per
// turn the motorcycles, cars and heavy vehicles of the approach's lane groups
// that have lanes.
QuickEntryInput ReadQuickEntryInput(const AnalysisProject& project);

// What writing did, or why it wrote nothing.
struct QuickEntryWrite {
    // Set when a changed approach does not fit the project: the approach and
    // what does not fit, for a warning in the window's edition. Nothing was
    // written then.
    std::optional<QString> Refusal;
    std::vector<int> Approaches;   // project approaches written, in E, W, N, S order
    std::vector<int> LaneGroups;   // lane groups whose lane count text changed
};

// Writes into `project` the approaches whose row in `confirmed` (the dialog's
// Result() after a confirm) differs from `shown` (its Shown: what the replay
// left when the showing ended), all of them or none. Every changed row is
// taken for the whole approach; a confirm goes through WriteQuickEntryConfirm,
// which first refuses rows that do not hold every lane of their approach.
// For each such approach:
// - every lane position's count from the lane-use types (LanePositionOfType),
//   "0" where no type maps;
// - each turn's volume (0 when its box was not in use) shared among the lane
//   groups with lanes that serve the turn in proportion to their lanes, and
//   within a lane group among motorcycles, cars and heavy vehicles in the
//   shares the approach had for that turn (all cars when it had none), in
//   whole vehicles by largest remainder (ties to the lower position, then to
//   motorcycles, cars, heavy vehicles); rows in vehicles per hour with their
//   totals summed; every other turn cell of the approach 0; U-turn flags,
//   side-by-side shares and peak-hour factors kept.
// Refused, with nothing written, when a changed approach holds a
// left-and-right lane, a left, through and right lane with fast and slow lanes
// separated, more lanes than a position holds, a volume on a turn that none
// of its lanes serves, or a cell above 9999.
QuickEntryWrite WriteQuickEntryResult(AnalysisProject& project, const QuickEntryResult& shown,
                                      const QuickEntryResult& confirmed, Edition edition);

// True when the showing's replay left dialog row `row` with the lanes per
// lane-use type that were read for it (InitLaneCount): the sketch shows every
// lane of the approach. Lane mixes the sketch cannot build (more than seven
// lanes, a second lane of a type that takes one, types that exclude each
// other) are replayed only in part.
bool ShownWhole(const QuickEntryData& dialog, int row);

// What a confirm of the dialog writes into `project`, which the dialog was
// shown with (dialog.InitLaneCount read from it): WriteQuickEntryResult of
// the showing's Shown and Result, after one more check that comes first.
// An approach the user changed that was not shown whole would lose the
// lanes the sketch left out, so it refuses the confirm with nothing written,
// unless the user cleared it during the showing (then every lane it holds is
// one the user placed).
QuickEntryWrite WriteQuickEntryConfirm(AnalysisProject& project, const QuickEntryData& dialog, Edition edition);

// The most vehicles a volume cell holds.
inline constexpr int kMaxVolumeCell = 9999;

}  // namespace quickentry
