#pragma once
// Lane types and effective greens from the phase plan. The phase count and
// the greens are read through `numbers`.
#include "analysis/AnalysisProject.h"

class ProjectNumbers;

// Writes LaneType, its hint and EffectiveGreen of lane group g.
void ClassifyLaneGroup(AnalysisProject& project, int g, ProjectNumbers& numbers);

// Classifies the lane groups served by the movements of phase p (from 0).
void AssignPhaseGreens(AnalysisProject& project, int p, ProjectNumbers& numbers);
