#pragma once
// The phase plan as plain data: the cycle length of the phases in use, the
// twelve movement buttons with the arrows they draw and the movements they
// cross, and the ready-made common plans.

#include <QString>
#include <array>
#include <span>

#include "analysis/AnalysisProject.h"

// The cycle in whole seconds: green + amber + red of phases 0..n-1, each text
// read with the integer conversion (throws ConversionError for a text that is
// no whole number).
int CycleFromPhases(const AnalysisProject& project, int n);
// The same, written with 3 significant digits as the cycle field shows it
// (1120 -> "1.12e+03").
QString CycleText(const AnalysisProject& project, int n);

// A point of the 76 x 65 phase diagram, x to the right, y downwards.
struct DiagramPoint {
    int x;
    int y;
};

// One movement button. Button k (1..12) serves movement k - 1
// (approach * 3 + turn) and draws its arrow: a stroke of connected segments,
// then a closed arrowhead.
struct MovementButton {
    int approach;
    int turn;
    const char16_t* captionZh;
    const char* captionEn;
    int left;  // place in the phase plan group
    int top;
    std::array<DiagramPoint, 3> stroke;
    int strokePoints;  // 2 or 3
    std::array<DiagramPoint, 3> head;
};

constexpr int kMovementButtons = 12;

// The twelve buttons, button k at index k - 1.
const std::array<MovementButton, kMovementButtons>& MovementButtons();

// The buttons (1..12) that a press of button k disables: the left and through
// buttons of the crossing axis for a left or through movement, none for a
// right turn.
std::span<const int> CrossingButtons(int k);

// Classifies again, in ascending order, the lane groups of the axis of an
// approach: 0..13 for east and west, 14..27 for north and south.
void ClassifyAxis(AnalysisProject& project, int approach);

// A common plan: its phase count and the phases it gives movements, in the
// order they are built, each with its buttons in ascending number.
struct PlanStep {
    int phase;  // from 0
    std::array<int, 6> buttons;
    int buttonCount;
};
struct CommonPlan {
    int phaseCount;
    std::array<PlanStep, 4> steps;
    int stepCount;
};

constexpr int kCommonPlanItems = 7;

// The plan that item `item` (0..6) of the common-plan list builds; item 0,
// the list's prompt, builds the plan of item 1.
const CommonPlan& CommonPhasePlan(int item);
