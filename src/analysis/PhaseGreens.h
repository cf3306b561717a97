#pragma once
// Lane types and effective greens from the phase plan. The phase count and
// the greens are read through `numbers`.
#include "analysis/AnalysisProject.h"

#include <bitset>

class ProjectNumbers;

// Writes LaneType, its hint and EffectiveGreen of lane group g.
void ClassifyLaneGroup(AnalysisProject& project, int g, ProjectNumbers& numbers);

// Classifies the lane groups served by the movements of phase p (from 0).
// With `classified`, a lane group already marked there is left as it is, and
// every lane group classified is marked: a classification reads the whole
// phase plan and nothing that it writes, so classifying a lane group again in
// the same pass would only write the same texts again.
void AssignPhaseGreens(AnalysisProject& project, int p, ProjectNumbers& numbers,
                       std::bitset<kLaneGroups>* classified = nullptr);
