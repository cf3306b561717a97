#include "analysis/ProjectNumbers.h"

#include "platform/Numbers.h"

ProjectNumbers::ProjectNumbers(const AnalysisProject& project, Reading reading)
    : project_(project), keep_(reading == Reading::Once) {}

double ProjectNumbers::ReadDecimal(Kept<double>& kept, const QString& text) {
    if (kept.known) return kept.value;
    const double v = StrToFloat(text);
    if (keep_) kept = {v, true};
    return v;
}

int ProjectNumbers::ReadWhole(Kept<int>& kept, const QString& text) {
    if (kept.known) return kept.value;
    const int v = StrToInt(text);
    if (keep_) kept = {v, true};
    return v;
}

int ProjectNumbers::PhaseCount() { return ReadWhole(phaseCount_, project_.Settings.PhaseCountText); }
int ProjectNumbers::Green(int phase) { return ReadWhole(greens_[size_t(phase)], project_.Phases[size_t(phase)].Green); }
double ProjectNumbers::Cycle() { return ReadDecimal(cycle_, project_.Settings.CycleText); }

int ProjectNumbers::Lanes(int g) { return ReadWhole(groups_[size_t(g)].lanes, project_.Groups[size_t(g)].Lanes); }
double ProjectNumbers::LanesValue(int g) {
    return ReadDecimal(groups_[size_t(g)].lanesValue, project_.Groups[size_t(g)].Lanes);
}
double ProjectNumbers::LaneWidth(int g) {
    return ReadDecimal(groups_[size_t(g)].laneWidth, project_.Groups[size_t(g)].LaneWidth);
}
int ProjectNumbers::LaneType(int g) { return ReadWhole(groups_[size_t(g)].laneType, project_.Groups[size_t(g)].LaneType); }
double ProjectNumbers::LaneTypeValue(int g) {
    return ReadDecimal(groups_[size_t(g)].laneTypeValue, project_.Groups[size_t(g)].LaneType);
}
double ProjectNumbers::EffectiveGreen(int g) {
    return ReadDecimal(groups_[size_t(g)].effectiveGreen, project_.Groups[size_t(g)].EffectiveGreen);
}
double ProjectNumbers::Fg(int g) { return ReadDecimal(groups_[size_t(g)].fg, project_.Groups[size_t(g)].Fg); }
double ProjectNumbers::Fb(int g) { return ReadDecimal(groups_[size_t(g)].fb, project_.Groups[size_t(g)].Fb); }
double ProjectNumbers::ConflictPeds(int g) {
    return ReadDecimal(groups_[size_t(g)].conflictPeds, project_.Groups[size_t(g)].ConflictPeds);
}
int ProjectNumbers::CornerStorage(int g) {
    return ReadWhole(groups_[size_t(g)].cornerStorage, project_.Groups[size_t(g)].CornerStorage);
}

double ProjectNumbers::MotoAreaDepth(int a) {
    return ReadDecimal(approaches_[size_t(a)].depth, project_.Approaches[size_t(a)].MotoAreaDepth);
}
double ProjectNumbers::MotoAreaOccupancy(int a) {
    return ReadDecimal(approaches_[size_t(a)].occupancy, project_.Approaches[size_t(a)].MotoAreaOccupancy);
}
