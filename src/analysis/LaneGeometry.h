#pragma once
// The lane-geometry rules of an approach on the plain project: which lane
// group holds the motorcycle waiting area, how many lanes the approach
// counts, the waiting area's width, which motorcycle bans are offered, what
// the separation switch does to the lane groups, and the factors that follow
// a lane count. The analysis window shows what these decide (which cells are
// enabled or shown) and applies them in the order its handlers name.

#include <QString>

#include "analysis/AnalysisProject.h"
#include "analysis/ParameterTables.h"

// The lane position of an approach's motorcycle waiting area: the shared
// through-and-right lane group (of the slow lanes, with separation).
constexpr int MotoAreaPosition(bool separated) { return separated ? 5 : 4; }
bool IsMotoAreaLaneGroup(const AnalysisProject& project, int g);

// The lane count of lane group g as a whole number (0 for a text that holds none).
int LaneCount(const AnalysisProject& project, int g);

// The lanes of approach a as its lane-group inputs count them: positions 0
// to 5, and 6 too when the approach is separated. (The compute command
// counts positions 0 to 5 only.)
int ApproachLaneTotal(const AnalysisProject& project, int a);

// The waiting area's width: lanes x lane width of the waiting-area lane
// group, in single precision, sig 3.
QString MotoAreaWidthText(const AnalysisProject& project, int a);
// The width rule: writes that width when the approach has a waiting area.
void ApplyMotoAreaWidthRule(AnalysisProject& project, int a);

// The waiting-area group of approach a is shown exactly when its lane group
// has lanes (its lane count is not "0").
bool MotoAreaShown(const AnalysisProject& project, int a);

// The bans that the ban-offer rule offers for approach a: none with
// separation; without it each ban whose lane group has lanes. The rule only
// offers; it never withdraws an offer.
struct BanOffers {
    bool LeftThrough = false;
    bool Through = false;
    bool ThroughRight = false;
};
BanOffers OfferedBans(const AnalysisProject& project, int a);

// The lane width that a lane-width up-down position (hundredths of a metre)
// stands for, in single precision, sig 4 ("2.5" for 250).
QString LaneWidthOfPosition(int position);

// The separation switch of approach a on the project: Separated set, the
// seven lane groups classified again, and the lane counts of positions 4, 5
// and 6 cleared to "0" (every other value of those lane groups stays).
void SwitchSeparation(AnalysisProject& project, int a, bool separated);

// Fs and Fb of lane group g after its lane count changed: by curb parking
// (over ApproachLaneTotal) and by bus stop, "1.0" where the box is clear.
void WriteLaneCountFactors(AnalysisProject& project, const ParameterTables& tables, int g);
