/*
 * Derives an approach's lane-geometry facts from the text fields of its lane groups and writes
 * some of them back. Lane groups are reached through LaneGroupIndex(approach, position), and lane
 * counts are read from their Lanes texts. The results go back into the project: the waiting-area
 * width, the cleared lane counts and the Fs and Fb factors. SwitchSeparation classifies the lane
 * groups again before it clears positions 4 to 6, so the classification sees the new Separated
 * flag but the old lane counts.
 */
#include "analysis/LaneGeometry.h"

#include "analysis/AdjustmentFactors.h"
#include "analysis/PhaseGreens.h"
#include "analysis/ProjectFields.h"
#include "analysis/ProjectNumbers.h"
#include "platform/Numbers.h"

// The waiting-area position follows the approach's Separated flag, so position 4 matches only
// without separation and position 5 only with it.
bool IsMotoAreaLaneGroup(const AnalysisProject& project, int g) {
    return PositionOf(g) == MotoAreaPosition(project.Approaches[size_t(ApproachOf(g))].Separated);
}

int LaneCount(const AnalysisProject& project, int g) {
    int lanes = 0;
    // A text that does not read as a whole number gives 0, whatever the failed try left in lanes.
    return TryStrToInt(project.Groups[size_t(g)].Lanes, &lanes) ? lanes : 0;
}

int ApproachLaneTotal(const AnalysisProject& project, int a) {
    // Positions 0 to 5 are always summed; position 6 joins only for a separated approach.
    const int last = project.Approaches[size_t(a)].Separated ? 6 : 5;
    int total = 0;
    for (int pos = 0; pos <= last; ++pos) total += StrToInt(project.Groups[size_t(LaneGroupIndex(a, pos))].Lanes);
    return total;
}

QString MotoAreaWidthText(const AnalysisProject& project, int a) {
    const LaneGroup& group =
        project.Groups[size_t(LaneGroupIndex(a, MotoAreaPosition(project.Approaches[size_t(a)].Separated)))];
    // For example, 2 lanes of width 3.5 give 7.0 before formatting.
    const float width = static_cast<float>(StrToInt(group.Lanes)) * static_cast<float>(StrToFloat(group.LaneWidth));
    return FormatSig(width, 3);
}

void ApplyMotoAreaWidthRule(AnalysisProject& project, int a) {
    ApproachData& approach = project.Approaches[size_t(a)];
    // Without a waiting area the stored width text is left as it was.
    if (approach.HasMotoArea) approach.MotoAreaWidth = MotoAreaWidthText(project, a);
}

bool MotoAreaShown(const AnalysisProject& project, int a) {
    const int pos = MotoAreaPosition(project.Approaches[size_t(a)].Separated);
    // This compares the text, not the number, so only the exact text "0" hides the group.
    return project.Groups[size_t(LaneGroupIndex(a, pos))].Lanes != QLatin1String("0");
}

BanOffers OfferedBans(const AnalysisProject& project, int a) {
    BanOffers offers;
    // With separation all three offers stay false.
    if (project.Approaches[size_t(a)].Separated) return offers;
    // Positions 1, 2 and 4 stand for the left-through, through and through-right bans in that
    // order.
    auto hasLanes = [&](int pos) { return project.Groups[size_t(LaneGroupIndex(a, pos))].Lanes != QLatin1String("0"); };
    offers.LeftThrough = hasLanes(1);
    offers.Through = hasLanes(2);
    offers.ThroughRight = hasLanes(4);
    return offers;
}

QString LaneWidthOfPosition(int position) {
    // For example, position 250 becomes 2.5.
    return FormatSig(static_cast<float>(position) * 0.01f, 4);
}

void SwitchSeparation(AnalysisProject& project, int a, bool separated) {
    project.Approaches[size_t(a)].Separated = separated;
    ProjectNumbers numbers(project);
    // Classification runs after Separated is set, so each lane type follows the new layout.
    for (int pos = 0; pos < kPositions; ++pos) ClassifyLaneGroup(project, LaneGroupIndex(a, pos), numbers);
    // The cleared value is the Lanes field's default from the field table.
    const QString none = QString::fromLatin1(LaneGroupFieldOf(LaneCell::Lanes)->Info.Default);
    for (int pos : {4, 5, 6}) project.Groups[size_t(LaneGroupIndex(a, pos))].Lanes = none;
}

void WriteLaneCountFactors(AnalysisProject& project, const ParameterTables& tables, int g) {
    // Without curb parking the approach total is not computed, and 0 is passed instead.
    const int approachLanes = project.Groups[size_t(g)].HasCurbParking ? ApproachLaneTotal(project, ApproachOf(g)) : 0;
    WriteParkingFactor(project, tables, g, approachLanes);
    WriteBusStopFactor(project, tables, g);
}
