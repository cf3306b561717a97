#pragma once
// Adjustment factors of a lane group's capacity, each 1.0 under base
// conditions. The operations compute single-precision values; the Write*
// helpers put them into the lane group's factor texts in their formats
// (sig 3; Fz sig 4). An operation that takes `numbers` reads the project's
// input texts through it.

#include <QString>

#include "analysis/AnalysisProject.h"
#include "analysis/ParameterTables.h"

class ProjectNumbers;

// Hints of the factor fields.
QString FvHint();  // "車種及行進方向調整因素"
QString FgHint();  // "坡度調整因素"
QString FbHint();  // "公車站調整因素"
QString FsHint();  // "路邊停車調整因素"
QString FzHint();  // "交叉路口所在市區調整因素"
QString FpHint();  // "衝突行人調整因素"

// 1 / sum(shares[i] * equivalents[i]), i = 0..n-1 in order; 1 when the sum is
// not above 0.
float VehicleMixFactor(const float* shares, const float* equivalents, int n);

// Fv of lane group g from its counts and FvTable, by lane type and position.
// Throws FloatingPointError when the chosen categories sum to 0 (types 1, 2,
// 3, 5, 6); type 7 without left turns gets 1.
float ComputeFv(const AnalysisProject& project, const ParameterTables& tables, int g, ProjectNumbers& numbers);

// Fg = 1 - 0.015 * grade (percent).
float GradeFactor(float grade);

// Fb from the lane group's lanes, bus stopping frequency and stop distance.
float BusStopFactor(const ParameterTables& tables, int lanes, int frequency, int distance);

// Fs from the approach's lane count and parking maneuvers per hour; 1.0
// outside the table.
float ParkingFactor(const ParameterTables& tables, int approachLanes, int maneuvers);

// Fz of a through fast lane (type 1) of lane group g.
float CityFactor(const AnalysisProject& project, int g, ProjectNumbers& numbers);

// Fz text of a left-turn lane (type 5) of lane group g with effective green
// `effectiveGreen`: the rule's value sig 4, or "1.0" for three or more lanes.
QString LeftTurnFactorText(const AnalysisProject& project, int g, float effectiveGreen, ProjectNumbers& numbers);

// Fp of lane group g for the turning share s (non-through share of its counts).
float PedestrianFactor(const ParameterTables& tables, int g, float turningShare, ProjectNumbers& numbers);

// Turning share (T - H) / T of lane group g: T the nine counts, H the through
// counts. Throws FloatingPointError when T is 0.
float TurningShare(const AnalysisProject& project, int g);

// Factor texts of lane group g as its inputs stand, whatever its boxes say:
// Fb from its Lanes, BusFrequency and BusStopDistance; Fs from
// `approachLanes` and its ParkingRate; Fp from its conflicting pedestrians,
// corner storage and turning share. A lane group whose nine counts total 0
// has no turning share: its Fp is "1.0", the factor without pedestrians.
// All sig 3.
QString BusStopFactorText(const AnalysisProject& project, const ParameterTables& tables, int g);
QString ParkingFactorText(const AnalysisProject& project, const ParameterTables& tables, int g,
                          int approachLanes);
QString PedestrianFactorText(const AnalysisProject& project, const ParameterTables& tables, int g);

// Writers of the factor texts.
// Fg of all seven lane groups of approach a from its Grade text.
void WriteGradeFactor(AnalysisProject& project, int approach);
// Fb of lane group g: BusStopFactor with its Lanes, BusFrequency and
// BusStopDistance when it has a bus stop, else "1.0".
void WriteBusStopFactor(AnalysisProject& project, const ParameterTables& tables, int g);
// Fs of lane group g: ParkingFactor(approachLanes, ParkingRate) when it has
// curb parking, else "1.0". The caller decides which lanes approachLanes sums.
void WriteParkingFactor(AnalysisProject& project, const ParameterTables& tables, int g,
                        int approachLanes);
