/*
 * Every new dialog state gets the case-table lane editing by default.
 */
#include "quickentry/LaneEditing.h"

#include "quickentry/LaneAddition.h"

namespace quickentry {

std::unique_ptr<LaneEditing> DefaultLaneEditing() { return std::make_unique<CaseTableLanes>(); }

}  // namespace quickentry
