#include "analysis/Compute.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/AdjustmentFactors.h"
#include "analysis/Discharge.h"
#include "analysis/PhaseGreens.h"
#include "analysis/ProjectNumbers.h"
#include "platform/Numbers.h"

namespace {

float ReadFloat(const QString& text) { return static_cast<float>(StrToFloat(text)); }

constexpr ArrivalTypeParams kArrivalTypes[6] = {
    {1.00, 0.333, 8}, {0.93, 0.667, 12}, {1.00, 1.000, 16},
    {1.15, 1.333, 12}, {1.00, 1.667, 8}, {1.00, 2.000, 4},
};

// The capacity results of lane group g when it is not computed, as a new
// project with the same inputs holds them, so that nothing of an earlier plan
// or file survives: no discharge, capacity or ratio, Fv and Fz of 1, and Fp
// as the pedestrian inputs give it (a computation writes it by lane type).
// Fg, Fb and Fs follow their own inputs and stay.
void ClearCapacityResults(AnalysisProject& project, const ParameterTables& tables, int g) {
    LaneGroup& lg = project.Groups[g];
    lg.BaseDischarge = QStringLiteral("0");
    lg.VC = QStringLiteral("0");
    lg.Capacity = QStringLiteral("0");
    lg.Fv = QStringLiteral("1.0");
    lg.Fz = QStringLiteral("1.0");
    lg.Fp = lg.HasPedConflict ? PedestrianFactorText(project, tables, g) : QStringLiteral("1.0");
}

// Capacity and volume-to-capacity ratio of lane group g: writes BaseDischarge,
// Fz (through the discharge), Fv, Fp, Capacity, PhfPercent[g] and VC.
// While the cycle is not above 0 the lane group is not computed.
void ComputeLaneGroup(AnalysisProject& project, const ParameterTables& tables, int g, ProjectNumbers& numbers) {
    LaneGroup& lg = project.Groups[g];
    const int a = ApproachOf(g);
    const ApproachData& ap = project.Approaches[a];

    const float C = static_cast<float>(numbers.Cycle());
    if (!(C > 0)) {
        ClearCapacityResults(project, tables, g);
        return;
    }

    const int laneType = numbers.LaneType(g);
    const float Fg = static_cast<float>(numbers.Fg(g));

    const float green = static_cast<float>(numbers.EffectiveGreen(g));
    const float width = static_cast<float>(numbers.LaneWidth(g));
    const float N = DischargePerCycle(project, tables, g, laneType, green, width, numbers);
    lg.BaseDischarge = FormatSig(N, 3);
    const float Fz = ReadFloat(lg.Fz);  // as just written, sig 4

    if (!HasDischargeModel(laneType)) {
        // A lane type typed by the user that no model covers (the motorcycle-only
        // lane): no discharge and no capacity, so no ratio and no delay either.
        // Nothing below is computed for it, so a lane group without volume
        // raises no division by zero either. Its Fv still follows the
        // vehicle-mix rule, which gives such a lane type no categories: 1.
        lg.Fv = FormatSig(ComputeFv(project, tables, g, numbers), 3);
        lg.Capacity = QStringLiteral("0");
        project.PhfPercent[g] = project.PhfTable[g];
        lg.VC = QStringLiteral("0");
        return;
    }

    const float Fv = ComputeFv(project, tables, g, numbers);
    lg.Fv = FormatSig(Fv, 3);

    const float share = TurningShare(project, g);
    float Fp = 1.0f;
    if ((laneType == 3 || laneType == 4 || laneType == 6) && !project.Settings.PedPhase)
        Fp = PedestrianFactor(tables, g, share, numbers);
    lg.Fp = FormatSig(Fp, 3);

    const float Fb = static_cast<float>(numbers.Fb(g));
    const float Fs = ReadFloat(lg.Fs);

    // Motorcycles stored in the waiting area, vehicles per cycle.
    float w = 0.0f;
    if (ap.HasMotoArea) {
        const float occupancy = static_cast<float>(numbers.MotoAreaOccupancy(a));
        const float depth = static_cast<float>(numbers.MotoAreaDepth(a));
        const int lanes = numbers.Lanes(g);
        w = 0.62f * (occupancy / 100.0f) * depth * width * static_cast<float>(lanes);
    }

    float c;
    if (laneType == 4)
        c = DivideF((N + w) * 3600.0f * Fg * Fb * Fs * Fp, C);
    else
        c = DivideF(3600.0f * N * Fv * Fg * Fb * Fs * Fz * Fp, C);
    lg.Capacity = FormatSig(std::ceil(c), 4);

    const int lanes = numbers.Lanes(g);
    const float volume = static_cast<float>(project.VolumeTable[g][VolTotal]);
    const float perLane =
        DivideF(volume * 100.0f, static_cast<float>(lanes * project.PhfTable[g]));
    const float vc = DivideF(perLane, c);  // the unrounded capacity
    project.PhfPercent[g] = project.PhfTable[g];
    lg.VC = FormatSig(vc, 3);
}

// One lane group's share of ComputeAllLaneGroups.
void ComputeOrSkip(AnalysisProject& project, const ParameterTables& tables, int g, ProjectNumbers& numbers) {
    if (numbers.LanesValue(g) > 0 && numbers.LaneTypeValue(g) > 0)
        ComputeLaneGroup(project, tables, g, numbers);
    else
        ClearCapacityResults(project, tables, g);
}

}  // namespace

void ComputeAllLaneGroups(AnalysisProject& project, const ParameterTables& tables, ProjectNumbers& numbers) {
    for (int g = 0; g < kLaneGroups; ++g) ComputeOrSkip(project, tables, g, numbers);
}

const ArrivalTypeParams& ArrivalTypeOf(int index) { return kArrivalTypes[index]; }

double ProgressionFactor(int q, int k, double P, double fPA, float g, float C) {
    if (q == 0) return k == 0 ? 1.0 : 0.85;
    if (q == 1 && k != 0) return 1.0;
    if (C == 0) return 0.0;
    return DivideD((1.0 - P) * fPA, 1.0 - DivideD(g, C));
}

void RunComputeCommand(AnalysisProject& project, const ParameterTables& tables) {
    compute_detail::RunComputeCommand(project, tables, false);
}

void compute_detail::RunComputeCommand(AnalysisProject& project, const ParameterTables& tables,
                                       bool asWorded) {
    // Each input text is converted once while it stays as it is (the method
    // converts some of them in every lane group).
    ProjectNumbers numbers(project);

    for (ApproachSum& s : project.ApproachSums) s = ApproachSum{};
    project.IntersectionDelay = 0;

    // Lane types and effective greens of every lane group from the plan as it
    // stands: a lane group whose movements run in no phase is classified too,
    // so nothing of an earlier plan survives a computation.
    for (int g = 0; g < kLaneGroups; ++g) ClassifyLaneGroup(project, g, numbers);

    const float C = static_cast<float>(numbers.Cycle());
    const int q = project.Settings.Coordinated;
    const int k = project.Settings.SignalKind;

    // The Fs texts that the first pass computed the capacities with.
    std::array<QString, kLaneGroups> firstPassFs;
    // The lane groups that got a delay in this run.
    std::array<bool, kLaneGroups> delayed{};

    for (int g = 0; g < kLaneGroups; ++g) {
        LaneGroup& lg = project.Groups[g];
        DelayWork& w = lg.Work;
        const int a = ApproachOf(g);

        // Curb parking factor over the lanes of positions 0..5 of the approach.
        int approachLanes = 0;
        if (lg.HasCurbParking)
            for (int pos = 0; pos <= 5; ++pos) approachLanes += numbers.Lanes(LaneGroupIndex(a, pos));
        WriteParkingFactor(project, tables, g, approachLanes);

        const float green = static_cast<float>(numbers.EffectiveGreen(g));

        if (lg.ArrivalType >= 0 && lg.ArrivalType <= 5) {
            const ArrivalTypeParams& at = kArrivalTypes[lg.ArrivalType];
            w.fPA = at.fPA;
            w.Rp = at.Rp;
            w.m = at.m;
        }
        w.P = C == 0 ? 0.0 : DivideD(w.Rp * green, C);
        w.PF = ProgressionFactor(q, k, w.P, w.fPA, green, C);
        lg.PlatoonRatio = FormatSig(w.Rp, 4);
        lg.DelayFactor = FormatSig(w.PF, 4);

        // Capacities and ratios of all lane groups. Each pass of the method
        // recomputes all 28, but a lane group's capacity depends on nothing that
        // this loop changes except its own Fs, written just above in its own
        // pass. So the first pass computes all of them (with the other Fs texts
        // as they stand, failing where the method would fail) and every later
        // pass only the lane group whose Fs text has just changed from the one
        // the first pass used: the texts, and the point where a failure stops
        // the command, stay the method's own.
        if (asWorded) {
            ComputeAllLaneGroups(project, tables, numbers);
        } else if (g == 0) {
            for (int h = 0; h < kLaneGroups; ++h) firstPassFs[h] = project.Groups[h].Fs;
            ComputeAllLaneGroups(project, tables, numbers);
        } else if (lg.Fs != firstPassFs[g]) {
            ComputeOrSkip(project, tables, g, numbers);
        }

        if (C != 0) {
            const double cap = StrToFloat(lg.Capacity);
            if (cap != 0) {
                double X = StrToFloat(lg.VC);
                X = StrToFloat(FormatSig(X, 4));
                w.X = X;
                const double gC = DivideD(green, C);
                w.d1 = DivideD(0.38 * C * (1.0 - gC) * (1.0 - gC), 1.0 - std::min(X, 1.0) * gC);
                double r = DivideD(X * w.m, cap) + (X - 1.0) * (X - 1.0);
                r = StrToFloat(FormatSig(r, 4));
                w.d2 = CheckedDouble(173.0 * X * X * ((X - 1.0) + std::sqrt(r)));
                w.d = CheckedDouble(w.PF * w.d1 + w.d2);
                lg.LaneGroupLos = LevelOfService(static_cast<float>(w.d));
                lg.LaneGroupDelay = FormatShortest(RoundTo(w.d, 1));
                delayed[g] = true;
                continue;
            }
        }
        // No delay for this lane group: none, as in a new project, so the
        // averages below count it as a new project does.
        w.X = w.d1 = w.d2 = w.d = 0;
        lg.LaneGroupDelay = QStringLiteral("0");
        lg.LaneGroupLos.clear();
    }

    // Volume-weighted delays of the approaches, over all seven lane groups.
    // An approach none of whose lane groups got a delay was not analysed: it
    // gets no level of service (not the A of an average of nothing but
    // zeros), as an approach without volume does; its volume still counts in
    // the intersection's average.
    bool anyDelayed = false;
    for (int a = 0; a < kApproaches; ++a) {
        ApproachSum& s = project.ApproachSums[a];
        bool approachDelayed = false;
        for (int pos = 0; pos < kPositions; ++pos) {
            const int g = LaneGroupIndex(a, pos);
            const float V = static_cast<float>(project.VolumeTable[g][VolTotal]);
            s.VolumeTotal += V;
            s.DelaySum += V * project.Groups[g].Work.d;
            approachDelayed = approachDelayed || delayed[g];
        }
        anyDelayed = anyDelayed || approachDelayed;
        if (s.VolumeTotal != 0 && approachDelayed) {
            const float avg = DivideF(s.DelaySum, s.VolumeTotal);
            project.ApproachDelay[a] = FormatShortest(RoundTo(avg, 1));
            project.ApproachLos[a] = LevelOfService(avg);
        } else {
            project.ApproachDelay[a] = QStringLiteral("0");
            project.ApproachLos[a].clear();
        }
    }

    float volumeTotal = 0, delaySum = 0;
    for (const ApproachSum& s : project.ApproachSums) {
        volumeTotal += s.VolumeTotal;
        delaySum += s.DelaySum;
    }
    // Likewise the intersection, when no lane group got a delay.
    if (volumeTotal != 0 && anyDelayed) {
        project.IntersectionDelay = DivideF(delaySum, volumeTotal);
        project.ApproachDelay[4] = FormatShortest(RoundTo(project.IntersectionDelay, 1));
        project.ApproachLos[4] = LevelOfService(project.IntersectionDelay);
    } else {
        project.ApproachDelay[4] = QStringLiteral("0");
        project.ApproachLos[4].clear();
    }
}
