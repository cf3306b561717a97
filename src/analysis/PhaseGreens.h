#pragma once
// Lane types and effective greens from the phase plan.
#include "analysis/AnalysisProject.h"

#include <bitset>
#include <initializer_list>

class ProjectNumbers;

// A movement is protected when no phase in use runs it together with its
// conflicting movement (right turns always are; a movement in no phase is).
bool IsMovementProtected(const AnalysisProject& project, int movement);

// Writes EffectiveGreen of lane group g: the greens of the phases in use that
// run at least one of the movements, each phase once, plus 3.5 s (sig 4).
void LaneGroupGreen(AnalysisProject& project, int g, std::initializer_list<int> movements);

// Writes LaneType, its hint and EffectiveGreen of lane group g.
void ClassifyLaneGroup(AnalysisProject& project, int g);

// Classifies the lane groups served by the movements of phase p (from 0).
void AssignPhaseGreens(AnalysisProject& project, int p);
// The same, reading the phase count and greens through `numbers`. With
// `classified`, a lane group already marked there is left as it is, and every
// lane group classified is marked: a classification reads the whole phase plan
// and nothing that it writes, so classifying a lane group again in the same
// pass would only write the same texts again.
void AssignPhaseGreens(AnalysisProject& project, int p, ProjectNumbers& numbers,
                       std::bitset<kLaneGroups>* classified = nullptr);
