#include "quickentry/LaneEditing.h"

namespace quickentry {

std::unique_ptr<LaneEditing> DefaultLaneEditing() { return std::make_unique<UnchangedLanes>(); }

}  // namespace quickentry
