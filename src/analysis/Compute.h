#pragma once
// The compute command: from the phase greens to the intersection's delay and
// level of service, on the project and the window's parameter tables. No
// window is involved; the analysis window marks the project modified, calls
// RunComputeCommand and then rewrites its report.
//
// Failures stop the command where they happen and keep what was written
// before: a text that is not a number throws ConversionError, a division by
// zero throws FloatingPointError (nothing infinite or undefined is written).
// The exception reaches the application's handler, which shows it; the report
// is rewritten only when RunComputeCommand returns normally.

#include "analysis/AnalysisProject.h"
#include "analysis/ParameterTables.h"

class ProjectNumbers;

// Capacity and volume-to-capacity ratio of every lane group with lanes and a
// lane type: writes BaseDischarge, Fz (through the discharge), Fv, Fp,
// Capacity, PhfPercent[g] and VC. The others, and all of them while the cycle
// is not above 0, get what a new project with the same inputs holds: "0" in
// BaseDischarge, VC and Capacity, "1.0" in Fv and Fz, Fp as the pedestrian
// inputs give it; Fg, Fb and Fs follow their own inputs. The project's input
// texts are read through `numbers`.
void ComputeAllLaneGroups(AnalysisProject& project, const ParameterTables& tables, ProjectNumbers& numbers);

// Arrival-type parameters of index 0..5 (arrival types 1..6).
struct ArrivalTypeParams {
    double fPA, Rp, m;
};
const ArrivalTypeParams& ArrivalTypeOf(int index);

// Progression factor for the coordination index q, control index k, the
// proportion arriving on green P, fPA, the effective green g and the cycle C.
// Throws FloatingPointError when the coordinated formula divides by zero.
double ProgressionFactor(int q, int k, double P, double fPA, float g, float C);

// The whole compute command (all steps up to the approach and intersection
// averages; the report is the caller's). Every lane group is classified from
// the plan as it stands, and every result that the command does not reach
// (a lane group without capacity or delay, an approach or the intersection
// without volume or without a lane group that got a delay) gets what a new
// project holds, so the results depend on the inputs alone, not on what was
// computed or read before.
void RunComputeCommand(AnalysisProject& project, const ParameterTables& tables);

namespace compute_detail {
// The command as the method words it (when `asWorded`): all 28 capacities
// recomputed in every pass of the lane-group loop. RunComputeCommand gives the
// same results with one full pass and the later passes only for a lane group
// whose Fs text changed. Kept for the tests that compare the two.
void RunComputeCommand(AnalysisProject& project, const ParameterTables& tables, bool asWorded);
}  // namespace compute_detail
