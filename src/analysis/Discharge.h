#pragma once
// Base discharge per cycle N of a lane group: the queued vehicles that one
// lane discharges per cycle under base conditions, by lane type. Every
// intermediate value is single precision; N is never clamped. The project's
// input texts are read through `numbers`.

#include "analysis/AnalysisProject.h"
#include "analysis/ParameterTables.h"

class ProjectNumbers;

// True for the lane types 1..7 that have a discharge model. Other codes (0,
// 8 the motorcycle-only lane, or anything larger that was typed) have none:
// such lane groups get no discharge, capacity or delay.
bool HasDischargeModel(int laneType);

// N of lane group g for `laneType` with effective green `effectiveGreen` (s)
// and lane width `laneWidth` (m). Also writes the lane group's Fz text
// (city factor for type 1, left-turn rule for type 5, "1.0" otherwise).
// Lane types without a model return 0 and write Fz "1.0".
// Throws FloatingPointError on a division by zero (a mixed-traffic lane group
// or an opposing lane group without counts).
float DischargePerCycle(AnalysisProject& project, const ParameterTables& tables, int g,
                        int laneType, float effectiveGreen, float laneWidth, ProjectNumbers& numbers);

// Through-lane regressions A..D of an effective green (break points 55, 50,
// 50, 50: the linear side above, the quadratic side at or below).
enum class ThroughRegression { A, B, C, D };
float ThroughLaneDischarge(ThroughRegression regression, float g);
// The regression that a through fast lane (type 1) of lane group g uses.
ThroughRegression ThroughRegressionFor(const AnalysisProject& project, int g);

// Left-turn regression of a type 5 lane group with `lanes` lanes.
float LeftTurnDischarge(int lanes, bool hasMedian, float g);

// N of a shared through/right mixed-traffic lane group (type 4): a small
// fixed network over the traffic mix, between 0 and 140.
float MixedLaneDischarge(const AnalysisProject& project, const ParameterTables& tables, int g,
                         ProjectNumbers& numbers);

// N of a conflicting left-turn lane group (type 7): gap acceptance against
// the opposing through traffic.
float PermittedLeftDischarge(const AnalysisProject& project, const ParameterTables& tables, int g,
                             ProjectNumbers& numbers);

// DepTable interpolated at (opposing flow, available time) in the block of
// `opposingLanes` (0 or 1 lanes: values 1..10, 2 or more: values 11..20);
// -1 when the point lies outside the table.
float InterpolateDep(const ParameterTables& tables, float flow, float time, int opposingLanes);
