#pragma once
// The checks of what the user types into the lane-group and approach fields
// of the analysis window, and what an accepted or refused value does to the
// project, as plain data. The window runs a check when Enter is pressed in a
// field that holds a typed change (or the field is left), shows the answer,
// puts the refused text back and applies the rest in its handlers.
//
// Ranges and put-back texts come from the field tables (ProjectFields.h);
// what this file adds is which characters a field takes and the texts of
// its answers.

#include <QString>

#include "analysis/AnalysisProject.h"
#include "analysis/ParameterTables.h"
#include "analysis/ProjectFields.h"

enum class InputVerdict {
    Accepted,
    Empty,       // nothing typed
    BadText,     // a character the field does not take, or no number
    OutOfRange,
};

struct InputCheck {
    InputVerdict Verdict = InputVerdict::Accepted;
    QString Message;  // shown as a warning; empty where the answer is a beep alone
    QString PutBack;  // the text a refusal puts back
};

// The families whose typed values are checked: lane count, lane width, lane
// type, grade, bus-stop distance, bus frequency, parking rate, conflicting
// pedestrians, corner storage, waiting-area depth and occupancy.
bool IsCheckedLaneInput(LaneCell family);

// Checks a text typed into a field of `family`, in this order: empty; the
// characters from left to right (digits, and for some fields one point or
// minus signs); the text read as a number (a lone point or a misplaced minus
// fails as a bad character does); the range. `mostLanes` is the top of a
// lane count's range: the most lanes of its lane group's position as its
// approach stands now.
InputCheck CheckLaneInput(LaneCell family, const QString& text, int mostLanes = 0);

// What a refusal sets besides its put-back text: "1.0" into Fg of the seven
// lane groups of the approach (grade), into Fp of the lane group
// (conflicting pedestrians, corner storage). `index` is the approach or the
// lane group of the field.
void ApplyPutBackSettings(AnalysisProject& project, LaneCell family, int index);

// The effects of an accepted value on the project:
// - lane count: Fs and Fb by their boxes; the waiting-area width when the
//   lane group holds the approach's waiting area;
// - lane width: that waiting-area width;
// - lane type: the capacities and ratios of all 28 lane groups (this may
//   stop with the computation's error: what was written before stays);
// - grade: Fg of the approach's seven lane groups;
// - bus-stop distance, bus frequency: Fb, whether or not the bus stop is ticked;
// - parking rate: Fs over the approach's lanes, whether or not curb parking is ticked;
// - conflicting pedestrians, corner storage: Fp, whether or not the
//   conflict is ticked;
// - waiting-area depth and occupancy: nothing.
void ApplyAcceptedInput(AnalysisProject& project, const ParameterTables& tables, LaneCell family, int index);

// Whether an accepted value of the family rewrites the report (lane count,
// lane width, lane type, grade, bus-stop distance and waiting-area depth do).
bool AcceptedInputRewritesReport(LaneCell family);
