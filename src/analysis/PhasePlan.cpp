/*
 * Holds the fixed data of the phase-plan panel and the cycle length. There are twelve movement
 * buttons with their arrow geometry, the lists of buttons that cross one another, and the common
 * plans, each a list of steps that name buttons 1 to 12 for a phase. CycleFromPhases sums the
 * phase times of the phases in use, and ClassifyAxis classifies the lane groups of one axis
 * through ClassifyLaneGroup with a shared ProjectNumbers.
 */
#include "analysis/PhasePlan.h"

#include "analysis/PhaseGreens.h"
#include "analysis/ProjectNumbers.h"
#include "platform/Numbers.h"

// Phases past kPhases are ignored, and an n of 0 or less gives 0. For example, phases of 30+3+2
// and 25+3+2 give 65.
int CycleFromPhases(const AnalysisProject& project, int n) {
    int sum = 0;
    for (int p = 0; p < n && p < kPhases; ++p) {
        const PhaseData& phase = project.Phases[p];
        sum += StrToInt(phase.Green) + StrToInt(phase.Amber) + StrToInt(phase.Red);
    }
    return sum;
}

QString CycleText(const AnalysisProject& project, int n) { return FormatSig(CycleFromPhases(project, n), 3); }

namespace {

// Eastbound arrows start at the left edge, westbound at the right, northbound
// at the bottom and southbound at the top: the diagram reads like a map with
// north up, a left turn bending to the driver's left.
constexpr std::array<MovementButton, kMovementButtons> kButtons = {{
    {0, TurnLeft, u"左", "L", 40, 240, {{{10, 35}, {17, 35}, {25, 30}}}, 3, {{{28, 32}, {28, 28}, {23, 28}}}},
    {0, TurnThrough, u"→", "→", 40, 264, {{{10, 40}, {25, 40}, {0, 0}}}, 2, {{{25, 37}, {29, 40}, {25, 43}}}},
    {0, TurnRight, u"右", "R", 40, 288, {{{10, 45}, {17, 45}, {25, 50}}}, 3, {{{28, 48}, {28, 52}, {23, 52}}}},
    {1, TurnLeft, u"左", "L", 160, 256, {{{66, 30}, {59, 30}, {51, 35}}}, 3, {{{49, 33}, {49, 37}, {54, 37}}}},
    {1, TurnThrough, u"←", "←", 160, 232, {{{66, 25}, {51, 25}, {0, 0}}}, 2, {{{51, 22}, {47, 25}, {51, 28}}}},
    {1, TurnRight, u"右", "R", 160, 208, {{{66, 20}, {59, 20}, {51, 15}}}, 3, {{{49, 17}, {49, 13}, {54, 13}}}},
    {2, TurnLeft, u"左", "L", 80, 288, {{{40, 60}, {40, 50}, {33, 43}}}, 3, {{{30, 46}, {30, 40}, {35, 40}}}},
    {2, TurnThrough, u"↑", "↑", 104, 288, {{{45, 60}, {45, 43}, {0, 0}}}, 2, {{{41, 43}, {45, 39}, {48, 43}}}},
    {2, TurnRight, u"右", "R", 128, 288, {{{50, 60}, {50, 50}, {57, 43}}}, 3, {{{59, 46}, {59, 40}, {54, 40}}}},
    {3, TurnLeft, u"左", "L", 120, 208, {{{35, 10}, {35, 20}, {42, 27}}}, 3, {{{45, 25}, {45, 31}, {39, 31}}}},
    {3, TurnThrough, u"↓", "↓", 96, 208, {{{30, 10}, {30, 27}, {0, 0}}}, 2, {{{26, 27}, {30, 31}, {33, 27}}}},
    {3, TurnRight, u"右", "R", 72, 208, {{{25, 10}, {25, 20}, {18, 27}}}, 3, {{{20, 30}, {15, 30}, {15, 24}}}},
}};

// One-based button numbers: the left-turn and through buttons of approaches 0 and 1, which
// approaches 2 and 3 cross. The next list holds the same buttons of approaches 2 and 3.
constexpr std::array<int, 4> kEastWestCrossers = {1, 2, 4, 5};
constexpr std::array<int, 4> kNorthSouthCrossers = {7, 8, 10, 11};

// A step names its phase, up to six button numbers and how many of them are used; the zeros only
// fill unused slots.
constexpr PlanStep EastWest(int phase) { return {phase, {1, 2, 3, 4, 5, 6}, 6}; }
constexpr PlanStep NorthSouth(int phase) { return {phase, {7, 8, 9, 10, 11, 12}, 6}; }
constexpr PlanStep EastWestThroughRight(int phase) { return {phase, {2, 3, 5, 6, 0, 0}, 4}; }
constexpr PlanStep EastWestLeft(int phase) { return {phase, {1, 4, 0, 0, 0, 0}, 2}; }
constexpr PlanStep NorthSouthThroughRight(int phase) { return {phase, {8, 9, 11, 12, 0, 0}, 4}; }
constexpr PlanStep NorthSouthLeft(int phase) { return {phase, {7, 10, 0, 0, 0, 0}, 2}; }

// Each plan gives its phase count, its steps and the number of steps; items 0 and 1 hold the same
// plan.
const std::array<CommonPlan, kCommonPlanItems> kPlans = {{
    {2, {EastWest(0), NorthSouth(1)}, 2},
    {2, {EastWest(0), NorthSouth(1)}, 2},
    // The east-west movements go to phase 2, built first; phase 1 stays selected.
    {2, {EastWest(1), NorthSouth(0)}, 2},
    {3, {EastWestThroughRight(0), EastWestLeft(1), NorthSouth(2)}, 3},
    {3, {NorthSouthThroughRight(0), NorthSouthLeft(1), EastWest(2)}, 3},
    {4, {EastWestThroughRight(0), EastWestLeft(1), NorthSouthThroughRight(2), NorthSouthLeft(3)}, 4},
    {4, {NorthSouthThroughRight(0), NorthSouthLeft(1), EastWestThroughRight(2), EastWestLeft(3)}, 4},
}};

}  // namespace

const std::array<MovementButton, kMovementButtons>& MovementButtons() { return kButtons; }

std::span<const int> CrossingButtons(int k) {
    // k counts from 1, and at() throws for a k outside 1 to 12.
    const MovementButton& button = kButtons.at(k - 1);
    // Right-turn buttons cross no other button.
    if (button.turn == TurnRight) return {};
    return button.approach < 2 ? std::span<const int>(kNorthSouthCrossers)
                               : std::span<const int>(kEastWestCrossers);
}

void ClassifyAxis(AnalysisProject& project, int approach) {
    // Approach 0 or 1 classifies lane groups 0 to 2·kPositions − 1; any other approach classifies
    // the next 2·kPositions groups.
    const int first = approach < 2 ? 0 : 2 * kPositions;
    ProjectNumbers numbers(project);
    for (int g = first; g < first + 2 * kPositions; ++g) ClassifyLaneGroup(project, g, numbers);
}

// at() throws for an item outside the plan list.
const CommonPlan& CommonPhasePlan(int item) { return kPlans.at(item); }
