/*
 * Computes the base discharge N of one lane group per cycle. DischargePerCycle picks the model by
 * lane type and writes the lane group's Fz text before computing N. Types 1, 2, 3, 5 and 6 use
 * closed-form regressions of the effective green, type 4 a small logistic network over the traffic
 * mix, and type 7 gap acceptance against the opposing approach. Inputs are read through
 * ProjectNumbers and the ParameterTables (AijTable, DepTable); nothing else in the project is
 * changed.
 */
#include "analysis/Discharge.h"

#include <cmath>

#include "analysis/AdjustmentFactors.h"
#include "analysis/ProjectNumbers.h"
#include "platform/Numbers.h"

namespace {

// Output unit of the mixed-traffic model: weights of hidden units 1..4, bias
// and scale (vehicles per cycle).
constexpr double kOutputWeights[4] = {-2.4821, -1.7453, -8.0, 10.848};
constexpr double kOutputBias = -8.0618;
constexpr double kOutputScale = 140.0;

// Sums columns 0..8 of a volume row, the denominator of every mix share below; a row whose nine
// counts sum to zero makes DivideF divide by zero.
float NineCounts(const VolumeRow& row) {
    float sum = 0.0f;
    for (int c = 0; c < 9; ++c) sum += static_cast<float>(row[size_t(c)]);
    return sum;
}

// Evaluated in double and narrowed to float; a very negative u sends exp to infinity and the
// result to 0, not to an error.
float Logistic(float u) { return static_cast<float>(1.0 / (1.0 + std::exp(-static_cast<double>(u)))); }

}  // namespace

bool HasDischargeModel(int laneType) { return laneType >= 1 && laneType <= 7; }

// Each branch is computed in double, then narrowed to float. Example A at g = 55, the quadratic
// side: 0.475·55 − 0.77 + 0.001273·3025 ≈ 29.21. The quadratic side can go negative for short
// greens: D at g = 2 gives about −0.43.
float ThroughLaneDischarge(ThroughRegression regression, float g) {
    float n = 0.0f;
    switch (regression) {
        case ThroughRegression::A:
            n = g > 55 ? 0.598 * g - 3.69 : 0.475 * g - 0.77 + 0.001273 * g * g;
            break;
        case ThroughRegression::B:
            n = g > 50 ? 0.566 * g - 4.36 : 0.428 * g - 0.59 + 0.00125 * g * g;
            break;
        case ThroughRegression::C:
            n = g > 50 ? 0.582 * g - 3.7 : 0.437 * g - 0.88 + 0.001783 * g * g;
            break;
        case ThroughRegression::D:
            n = g > 50 ? 0.522 * g - 3.24 : 0.425 * g - 1.28 + 0.00115 * g * g;
            break;
    }
    return n;
}

// A separated approach uses B with a median and C without; otherwise A when motorcycles are
// prohibited from going through, else D.
ThroughRegression ThroughRegressionFor(const AnalysisProject& project, int g) {
    const ApproachData& approach = project.Approaches[size_t(ApproachOf(g))];
    if (approach.Separated) return approach.HasMedian ? ThroughRegression::B : ThroughRegression::C;
    return approach.MotoBanThrough.Prohibited ? ThroughRegression::A : ThroughRegression::D;
}

// Four cases: one lane or fewer with a median, one lane or fewer without, two lanes, three or
// more. Example, one lane with median at g = 30: 0.002394·900 + 0.374·30 − 0.22 ≈ 13.15.
float LeftTurnDischarge(int lanes, bool hasMedian, float g) {
    float n;
    if (lanes <= 1 && hasMedian)
        n = g > 35 ? 0.492 * g - 1.41 : 0.002394 * g * g + 0.374 * g - 0.22;
    else if (lanes <= 1)
        n = g > 60 ? 0.535 * g - 2.32 : 0.0007085 * g * g + 0.478 * g - 1.46;
    else if (lanes == 2)
        n = g > 65 ? 0.571 * g - 4.61 : 0.001122 * g * g + 0.442 * g - 0.94;
    else
        n = g > 40 ? 0.452 * g - 1.5 : 0.0006219 * g * g + 0.397 * g - 0.25;
    return n;
}

float MixedLaneDischarge(const AnalysisProject& project, const ParameterTables& tables, int g,
                         ProjectNumbers& numbers) {
    const int a = ApproachOf(g);
    const ApproachData& approach = project.Approaches[size_t(a)];
    const VolumeRow& row = project.VolumeTable[size_t(g)];

    const float total = NineCounts(row);

    // Lost time of the motorcycle waiting area.
    float lost = 0.0f;
    if (approach.HasMotoArea) {
        const float occ = static_cast<float>(numbers.MotoAreaOccupancy(a) / 100);
        const float depth = static_cast<float>(numbers.MotoAreaDepth(a));
        lost = 1.07 * occ * depth + 2.14;
    }

    const float green = static_cast<float>(numbers.EffectiveGreen(g));
    const float width = static_cast<float>(numbers.LaneWidth(g));
    const int lanes = numbers.Lanes(g);

    // Indexed 1..8 so that x[i] meets column i of AijTable, whose column 9 is the bias.
    float x[9];  // x[1]..x[8]
    x[0] = 0.0f;
    x[1] = (green - lost) * 0.005;
    x[2] = DivideF(static_cast<float>(row[VolCarThrough]), total);
    x[3] = DivideF(static_cast<float>(row[VolCarRight]), total);
    // Motorcycle shares are scaled by (100 − the Beside percentage)/100 of the same movement.
    x[4] = DivideF(static_cast<float>(row[VolMotoThrough]), total) *
           static_cast<float>(100 - row[VolMotoThroughBeside]) * 0.01;
    x[5] = DivideF(static_cast<float>(row[VolMotoRight]), total) *
           static_cast<float>(100 - row[VolMotoRightBeside]) * 0.01;
    x[6] = DivideF(static_cast<float>(row[VolHeavyThrough]), total);
    x[7] = DivideF(static_cast<float>(row[VolHeavyRight]), total);
    x[8] = 0.1 * width * static_cast<float>(lanes);

    const ParameterMatrix& aij = tables.AijTable;
    float h[5] = {0, 0, 0, 0, 0};
    // Four hidden units, each the logistic of row k of AijTable applied to x plus its bias; the
    // output unit then scales a logistic by 140, so N lies between 0 and 140.
    for (int k = 1; k <= 4; ++k) {
        float u = 0.0f;
        for (int i = 1; i <= 8; ++i) u += aij[k][i] * x[i];
        u += aij[k][9];
        h[k] = Logistic(CheckedFloat(u));
    }
    float out = static_cast<float>(kOutputBias);
    for (int k = 1; k <= 4; ++k) out += static_cast<float>(kOutputWeights[k - 1] * h[k]);
    return CheckedFloat(static_cast<float>(kOutputScale / (1.0 + std::exp(-static_cast<double>(out)))));
}

float PermittedLeftDischarge(const AnalysisProject& project, const ParameterTables& tables, int g,
                             ProjectNumbers& numbers) {
    const int a = ApproachOf(g);
    const int o = OpposingApproach(a);
    const float cycle = static_cast<float>(numbers.Cycle());
    const float green = static_cast<float>(numbers.EffectiveGreen(g));

    const int city = project.Settings.CityIndex;
    // City index 0 or 4 gives 0.26, any other 1.12; a U-turn count other than 0 adds 0.6.
    const float cityTerm = (city == 0 || city == 4) ? 0.26f : 1.12f;
    const float uTurnTerm = project.VolumeTable[size_t(g)][VolUTurn] != 0 ? 0.6f : 0.0f;

    // Opposing through traffic of positions 1..5 (0 and 6 never count).
    int opposingLanes = 0;
    float flowSum = 0.0f;
    float maxFlow = 0.0f;
    // Per-lane through-equivalent flow: motorcycles weigh 0.42 and heavy vehicles 1.8. Example:
    // 100, 200 and 10 through gives 260; with VolTotal 800 and nine counts 400, 260·800/400 = 520
    // over 2 lanes, ceiled, is 260. Lane groups without lanes or volume add nothing.
    for (int pos = 1; pos <= 5; ++pos) {
        const int q = LaneGroupIndex(o, pos);
        const VolumeRow& row = project.VolumeTable[size_t(q)];
        float f = 0.0f;
        if (numbers.LanesValue(q) > 0 && row[VolTotal] > 0) {
            const int lanes = numbers.Lanes(q);
            opposingLanes += lanes;
            const float total = NineCounts(row);
            const float through = 0.42 * row[VolMotoThrough] + row[VolCarThrough] + 1.8 * row[VolHeavyThrough];
            f = DivideF(through * static_cast<float>(row[VolTotal]), total);
            f = std::ceil(DivideF(f, static_cast<float>(lanes)));
            flowSum += f;
        }
        if (f > maxFlow) maxFlow = f;
    }

    // Applied only when the gap term below is positive.
    const float laneTerm = opposingLanes > 2 ? 0.2f : 0.0f;

    // Gap term.
    float gap = 0.0f;
    // No gap term when the busiest opposing lane exceeds 2296 per hour. q is that flow per second;
    // when the first clearance formula gives under 70 the second one replaces it. A non-positive
    // available time, or −1 from the table, leaves the gap term at 0.
    if (!(maxFlow > 2296)) {
        const float q = maxFlow / 3600;
        const float queue = (cycle - green + 3.5f) * q;
        float clearance = CheckedFloat(static_cast<float>(
            333.3 * std::sqrt((q - 0.422) * (q - 0.422) + 0.006 * (queue + 0.71)) + 0.093 * maxFlow - 140.7));
        if (clearance < 70) clearance = DivideF(static_cast<float>(queue + 8.68), static_cast<float>(0.638 - q));
        const float available = green - clearance - 3.5f;
        if (available > 0) {
            const float d = InterpolateDep(tables, flowSum, available, opposingLanes);
            gap = d < 0 ? 0.0f : d + laneTerm;
        }
    }

    // End-of-green term by the total width of the own approach.
    float width = 0.0f;
    // Width times lanes over all positions of the own approach; above 20 the end term is 3.1,
    // otherwise 2.45.
    for (int pos = 0; pos < kPositions; ++pos) {
        const int q = LaneGroupIndex(a, pos);
        width += static_cast<float>(numbers.LaneWidth(q)) * static_cast<float>(numbers.Lanes(q));
    }
    const float endTerm = width > 20 ? 3.1f : 2.45f;

    return cityTerm + 0.02f + uTurnTerm + gap + endTerm;
}

// The block starts at column 1 for fewer than two opposing lanes and at 11 otherwise, spanning
// nine columns after it, rows 1..21.
float InterpolateDep(const ParameterTables& tables, float flow, float time, int opposingLanes) {
    const ParameterMatrix& dep = tables.DepTable;
    const int c0 = opposingLanes < 2 ? 1 : 11;
    return InterpolateTable(dep, flow, 1, 21, time, c0, c0 + 8, -1.0f);
}

// Each case writes Fz before computing N, so a later throw still leaves Fz written; the caller
// reads Fz back right after. Example type 2 at w = 3.5, ge = 30: −0.46 + 0.4415·30 +
// 0.277·0.01·900 ≈ 15.28.
float DischargePerCycle(AnalysisProject& project, const ParameterTables& tables, int g, int laneType,
                        float effectiveGreen, float laneWidth, ProjectNumbers& numbers) {
    LaneGroup& group = project.Groups[size_t(g)];
    const float ge = effectiveGreen;
    const float w = laneWidth;
    float n = 0.0f;
    switch (laneType) {
        case 1:
            group.Fz = FormatSig(CityFactor(project, g, numbers), 4);
            n = ThroughLaneDischarge(ThroughRegressionFor(project, g), ge);
            break;
        case 2:
            group.Fz = QStringLiteral("1.0");
            if (ge > 40)
                n = 1.517 * w - 6.75 + (0.062 * w + 0.341) * ge;
            else
                n = (0.24 - 0.2 * w) + (0.093 * w + 0.116) * ge - (0.08 - 0.102 * w) * 0.01 * ge * ge;
            break;
        case 3:
            group.Fz = QStringLiteral("1.0");
            n = ge > 100 ? 0.634 * ge - 7.43 : 0.525 * ge - 2.09 + 0.000556 * ge * ge;
            break;
        case 4:
            group.Fz = QStringLiteral("1.0");
            n = MixedLaneDischarge(project, tables, g, numbers);
            break;
        case 5:
            group.Fz = LeftTurnFactorText(project, g, ge, numbers);
            n = LeftTurnDischarge(numbers.Lanes(g), project.Approaches[size_t(ApproachOf(g))].HasMedian, ge);
            break;
        case 6:
            group.Fz = QStringLiteral("1.0");
            // Type 6 always uses regression D, whatever the approach layout.
            n = ThroughLaneDischarge(ThroughRegression::D, ge);
            break;
        case 7:
            group.Fz = QStringLiteral("1.0");
            n = PermittedLeftDischarge(project, tables, g, numbers);
            break;
        default:
            // No discharge model (the motorcycle-only lane and larger codes).
            group.Fz = QStringLiteral("1.0");
            n = 0.0f;
            break;
    }
    return CheckedFloat(n);
}
