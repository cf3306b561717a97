/*
 * Computes the adjustment factors of a lane group's capacity from the project's counts, approach
 * settings and city, and from the parameter tables, then formats them or stores them in the lane
 * group. Fb, Fs and Fp interpolate in ParameterTables matrices whose axes sit in row 0 or column
 * 0. Fv weighs FvTable equivalents by the group's own count shares. Fz follows fixed rules by
 * city, median and separation. The *Text functions format a value with FormatSig, and the Write*
 * functions store these texts in LaneGroup fields, or "1.0" when the group has no bus stop or curb
 * parking.
 */
#include "analysis/AdjustmentFactors.h"

#include <cmath>
#include <vector>

#include "analysis/ProjectNumbers.h"
#include "platform/Numbers.h"

QString FvHint() { return QStringLiteral("車種及行進方向調整因素"); }
QString FgHint() { return QStringLiteral("坡度調整因素"); }
QString FbHint() { return QStringLiteral("公車站調整因素"); }
QString FsHint() { return QStringLiteral("路邊停車調整因素"); }
QString FzHint() { return QStringLiteral("交叉路口所在市區調整因素"); }
QString FpHint() { return QStringLiteral("衝突行人調整因素"); }

namespace {

// City indices as listed in the city box.
enum City { Taipei = 0, Taoyuan = 1, Zhongli = 2, Hsinchu = 3, Taichung = 4, Tainan = 5, Chiayi = 6, Other = 7 };

// Adds up the chosen count columns as floats; each index must be a valid position in VolumeRow.
float CountSum(const VolumeRow& row, std::initializer_list<int> columns) {
    float sum = 0.0f;
    for (int c : columns) sum += static_cast<float>(row[size_t(c)]);
    return sum;
}

// Linear interpolation on one increasing axis row, as the bus-stop table
// reads it: the first bracket axis[k] <= x <= axis[k+1] of k = 0..7 gives the
// value; 1 when x lies outside the axis.
float BusStopLookup(const ParameterMatrix& fb, int valueRow, float x) {
    // The axis is row 0, columns 0..8. Both ends of a bracket are inclusive, so an x on an inner
    // axis point takes the lower bracket. Example: axis 0 and 10 with values 1.0 and 0.9, and x =
    // 5, give 0.5 * 0.9 + 0.5 * 1.0 = 0.95.
    for (int k = 0; k < 8; ++k) {
        const float lo = fb[0][k];
        const float hi = fb[0][k + 1];
        if (lo <= x && x <= hi) {
            const float span = hi - lo;
            const float a = DivideF(x - lo, span) * fb[valueRow][k + 1];
            const float b = DivideF(hi - x, span) * fb[valueRow][k];
            return a + b;
        }
    }
    return 1.0f;
}

}  // namespace

float VehicleMixFactor(const float* shares, const float* equivalents, int n) {
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) sum += shares[i] * equivalents[i];
    // The negated test also sends a NaN sum to 1.
    if (!(sum > 0.0f)) return 1.0f;
    return DivideF(1.0f, sum);
}

float ComputeFv(const AnalysisProject& project, const ParameterTables& tables, int g, ProjectNumbers& numbers) {
    const int laneType = numbers.LaneType(g);
    const int position = PositionOf(g);
    const VolumeRow& row = project.VolumeTable[size_t(g)];

    // column picks the FvTable column of equivalents; categories are the count columns whose
    // shares are weighed. Example, type 1: counts 90 and 10 in columns 4 and 7 give shares 0.9 and
    // 0.1, so Fv = 1 / (0.9 * FvTable[4][4] + 0.1 * FvTable[7][4]).
    int column = -1;
    std::vector<int> categories;
    switch (laneType) {
        case 1: column = 4; categories = {4, 7}; break;
        case 2: column = 4; categories = {3, 4, 6, 7}; break;
        case 3: column = 4; categories = {4, 5, 7, 8}; break;
        case 5: column = 3; categories = {0, 3, 6}; break;
        case 6:
            switch (position) {
                case 1: column = 4; categories = {0, 1, 3, 4, 6, 7}; break;
                case 2:
                case 4: column = 4; categories = {1, 4, 7}; break;
                case 3: column = 4; categories = {0, 1, 2, 3, 4, 5, 6, 7, 8}; break;
                case 5:
                case 6: column = 5; categories = {2, 5, 8}; break;
                default: break;
            }
            break;
        case 7:
            // Only when the lane group carries left turns at all.
            if (CountSum(row, {0, 3, 6}) > 0.0f) {
                column = 3;
                categories = {0, 3, 6};
            }
            break;
        default: break;  // 4 and the codes without a model: no categories
    }

    // Unchosen categories keep share 0 and add nothing to the sum. When no column was chosen,
    // every share is 0, so VehicleMixFactor returns 1.
    float shares[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    float equivalents[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (column >= 0) {
        float sum = 0.0f;
        for (int k : categories) sum += static_cast<float>(row[size_t(k)]);
        for (int k : categories) shares[k] = DivideF(static_cast<float>(row[size_t(k)]), sum);
        for (int k = 0; k < 9; ++k) equivalents[k] = tables.FvTable[k][column];
    }
    return VehicleMixFactor(shares, equivalents, 9);
}

// Grade is in percent, so a grade of 4 gives 0.94. The product is computed in double, then
// narrowed to float.
float GradeFactor(float grade) { return static_cast<float>(1 - 0.015 * grade); }

float BusStopFactor(const ParameterTables& tables, int lanes, int frequency, int distance) {
    float base;
    if (lanes <= 1)
        base = 0.88f;
    else if (lanes == 2)
        base = 0.96f;
    else
        base = 0.97f;
    const float f1 = BusStopLookup(tables.FbTable, 1, static_cast<float>(frequency));
    const float f2 = BusStopLookup(tables.FbTable, 2, static_cast<float>(distance));
    return base * f1 * f2;
}

// Lane rows are matched on column 0, rows 1..7, with both ends inclusive. Maneuvers are matched on
// row 0, columns 1..8, as half-open brackets, so a value equal to the last axis entry finds no
// bracket.
float ParkingFactor(const ParameterTables& tables, int approachLanes, int maneuvers) {
    const ParameterMatrix& fs = tables.FsTable;
    const float lanes = static_cast<float>(approachLanes);
    const float m = static_cast<float>(maneuvers);
    float r = -1.0f;
    // Only the matching row is used, no interpolation between rows; a later
    // matching row replaces an earlier one.
    for (int i = 1; i <= 6; ++i) {
        if (!(fs[i][0] <= lanes && lanes <= fs[i + 1][0])) continue;
        for (int j = 1; j <= 7; ++j) {
            const float lo = fs[0][j];
            const float hi = fs[0][j + 1];
            if (lo <= m && m < hi) {
                const float span = hi - lo;
                r = DivideF(m - lo, span) * fs[i][j + 1] + DivideF(hi - m, span) * fs[i][j];
                break;
            }
        }
    }
    // The -1 sentinel stays only when no row and column matched; that case gives 1.0.
    return r == -1.0f ? 1.0f : r;
}

float CityFactor(const AnalysisProject& project, int g, ProjectNumbers& numbers) {
    const int a = ApproachOf(g);
    const ApproachData& approach = project.Approaches[size_t(a)];
    const int city = project.Settings.CityIndex;
    // With a median, separation or an adjacent bus lane overrides the city rule.
    if (approach.HasMedian) {
        if (approach.Separated) return 1.0f;
        if (project.Groups[size_t(g)].AdjBusLane) return 1.0f;
        if (city == Taichung) return 1.04f;
        if (city == Tainan || city == Chiayi) return 0.95f;
        return 1.0f;
    }
    if (approach.Separated) return city == Chiayi ? 0.9f : 1.0f;
    switch (city) {
        case Taipei:
        case Taichung: return 1.0f;
        case Tainan: return 1.14f;
        case Chiayi: return 0.97f;
        default: break;
    }
    // Taoyuan, Zhongli, Hsinchu and other cities: by the green sum of the
    // phases in use.
    const int n = numbers.PhaseCount();
    int greenSum = 0;
    // The phase count is capped at kPhases so that Green is never asked for a phase beyond the
    // array. Example: greens 12 and 15 sum to 27, below 30, so the factor is 1.1.
    for (int p = 0; p < n && p < kPhases; ++p) greenSum += numbers.Green(p);
    return greenSum < 30 ? 1.1f : 1.15f;
}

QString LeftTurnFactorText(const AnalysisProject& project, int g, float effectiveGreen, ProjectNumbers& numbers) {
    const int lanes = numbers.Lanes(g);
    const bool median = project.Approaches[size_t(ApproachOf(g))].HasMedian;
    const int city = project.Settings.CityIndex;
    float fz = 1.0f;
    // With one lane and no median, only Taipei and Taichung change Fz. Taipei's threshold includes
    // 30: 30.0 gives 1.24 and 29.9 gives 1.0.
    if (lanes <= 1) {
        if (median) {
            switch (city) {
                case Taipei: fz = 0.87f; break;
                case Taoyuan: fz = 0.97f; break;
                case Zhongli: fz = 0.98f; break;
                case Hsinchu: fz = 1.09f; break;
                case Taichung: fz = 1.24f; break;
                default: fz = 1.0f; break;
            }
        } else if (city == Taipei) {
            fz = effectiveGreen >= 30.0f ? 1.24f : 1.0f;
        } else if (city == Taichung) {
            fz = 1.15f;
        }
    } else if (lanes == 2) {
        fz = city == Taoyuan ? 0.89f : 1.0f;
    } else {
        // This literal skips FormatSig, so it keeps this form whatever sig 4 would print.
        return QStringLiteral("1.0");
    }
    return FormatSig(fz, 4);
}

float PedestrianFactor(const ParameterTables& tables, int g, float turningShare, ProjectNumbers& numbers) {
    const ParameterMatrix& ped = tables.PedTable;
    const float cycle = static_cast<float>(numbers.Cycle());
    const float peds = static_cast<float>(numbers.ConflictPeds(g));
    // Pedestrians per cycle are rounded up: 200 per hour in a 90 s cycle give 5.0, so n = 5; 210
    // per hour give 5.25, so n = 6.
    const float perCycle = CheckedFloat(peds * cycle / 3600.0f);
    const float n = std::ceil(perCycle);

    const int storage = numbers.CornerStorage(g);
    // Corner storage selects a block of eight columns: 1..8, 10..17 or 19..26. The call passes c0
    // and c0 + 7 as the block's ends.
    const int c0 = storage <= 1 ? 1 : (storage == 2 ? 10 : 19);
    const float s = turningShare;

    return InterpolateTable(ped, n, 1, 20, s, c0, c0 + 7, 1.0f);
}

// Columns 1, 4 and 7 are the through counts. Example: a total of 100 with 70 through gives 0.3.
float TurningShare(const AnalysisProject& project, int g) {
    const VolumeRow& row = project.VolumeTable[size_t(g)];
    const float t = CountSum(row, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    const float h = CountSum(row, {1, 4, 7});
    return DivideF(t - h, t);
}

void WriteGradeFactor(AnalysisProject& project, int approach) {
    // The Grade text is parsed once, and the same formatted text goes to every position's lane
    // group of the approach.
    const float grade = static_cast<float>(StrToFloat(project.Approaches[size_t(approach)].Grade));
    const QString text = FormatSig(GradeFactor(grade), 3);
    for (int pos = 0; pos < kPositions; ++pos) project.Groups[size_t(LaneGroupIndex(approach, pos))].Fg = text;
}

QString BusStopFactorText(const AnalysisProject& project, const ParameterTables& tables, int g) {
    const LaneGroup& group = project.Groups[size_t(g)];
    const float fb = BusStopFactor(tables, StrToInt(group.Lanes), StrToInt(group.BusFrequency),
                                   StrToInt(group.BusStopDistance));
    return FormatSig(fb, 3);
}

QString ParkingFactorText(const AnalysisProject& project, const ParameterTables& tables, int g,
                          int approachLanes) {
    return FormatSig(ParkingFactor(tables, approachLanes, StrToInt(project.Groups[size_t(g)].ParkingRate)), 3);
}

QString PedestrianFactorText(const AnalysisProject& project, const ParameterTables& tables, int g) {
    // The zero total is checked before TurningShare runs, so that function never divides by a
    // total of 0 from here.
    if (CountSum(project.VolumeTable[size_t(g)], {0, 1, 2, 3, 4, 5, 6, 7, 8}) == 0.0f)
        return QStringLiteral("1.0");
    ProjectNumbers numbers(project);
    return FormatSig(PedestrianFactor(tables, g, TurningShare(project, g), numbers), 3);
}

void WriteBusStopFactor(AnalysisProject& project, const ParameterTables& tables, int g) {
    LaneGroup& group = project.Groups[size_t(g)];
    // Without a bus stop, the inputs are not read at all.
    group.Fb = group.HasBusStop ? BusStopFactorText(project, tables, g) : QStringLiteral("1.0");
}

void WriteParkingFactor(AnalysisProject& project, const ParameterTables& tables, int g,
                        int approachLanes) {
    LaneGroup& group = project.Groups[size_t(g)];
    // Without curb parking, ParkingRate and approachLanes are not read.
    group.Fs = group.HasCurbParking ? ParkingFactorText(project, tables, g, approachLanes) : QStringLiteral("1.0");
}
