#pragma once
// Projects and parameter tables for the compute tests and the benchmark.
// The tables in tests/data/compute are small and simple (see make_tables.py
// there) so that the results can be worked out by hand.

#include <QString>
#include <algorithm>
#include <random>

#include "analysis/AnalysisProject.h"
#include "analysis/ParameterTables.h"

namespace scenario {

constexpr int E = 0, W = 1, N = 2, S = 3;

inline ParameterTables FixtureTables() {
    ParamFilePaths paths;
    for (int k = 0; k < kParameterTableCount; ++k)
        paths[k] = QStringLiteral(TEST_DATA_DIR "/compute/") + QString::fromLatin1(TableInfo(k).fileName);
    return LoadParameterTables(paths);
}

inline void Allow(AnalysisProject& p, int phase, int approach, int turn) {
    p.PhaseMovements[phase][MovementIndex(approach, turn)] = 1;
}

inline void SetPhase(AnalysisProject& p, int phase, int green, int amber, int red) {
    p.Phases[phase].Green = QString::number(green);
    p.Phases[phase].Amber = QString::number(amber);
    p.Phases[phase].Red = QString::number(red);
}

// Cycle text from the phases in use, as the phase editor keeps it.
inline void SetCycle(AnalysisProject& p) {
    int sum = 0;
    for (int ph = 0; ph < p.PhaseCount(); ++ph)
        sum += p.Phases[ph].Green.toInt() + p.Phases[ph].Amber.toInt() + p.Phases[ph].Red.toInt();
    p.Settings.CycleText = QString::number(sum);
}

// Sets the nine counts of lane group g and its volume (their sum, mode 0).
inline void SetCounts(AnalysisProject& p, int g, std::initializer_list<int> nine) {
    VolumeRow& row = p.VolumeTable[g];
    int k = 0, sum = 0;
    for (int v : nine) { row[k++] = v; sum += v; }
    row[VolEntryMode] = 0;
    row[VolTotal] = sum;
}

inline AnalysisProject NewProject() {
    AnalysisProject p;
    p.ResetToDefaults(QDate(2024, 5, 17));
    p.Header.Title = QStringLiteral("compute test");
    return p;
}

// 1. An isolated pretimed signal, taipei; one east through fast lane group
//    (position 2, two lanes of 3.5 m) with 900 cars and 100 heavy vehicles,
//    arrival type 1. Phase 1 (30+3+2) runs the east through movement, phase 2
//    (20+3+2) the north through movement; the cycle is 60 s.
inline AnalysisProject IsolatedPretimedThrough() {
    AnalysisProject p = NewProject();
    p.Settings.CityIndex = 0;
    p.Settings.SignalKind = 0;
    p.Settings.Coordinated = 0;
    p.Settings.PhaseCountText = QStringLiteral("2");
    SetPhase(p, 0, 30, 3, 2);
    SetPhase(p, 1, 20, 3, 2);
    Allow(p, 0, E, TurnThrough);
    Allow(p, 1, N, TurnThrough);
    SetCycle(p);
    LaneGroup& lg = p.Groups[LaneGroupIndex(E, 2)];
    lg.Lanes = QStringLiteral("2");
    lg.LaneWidth = QStringLiteral("3.5");
    lg.ArrivalType = 0;
    SetCounts(p, LaneGroupIndex(E, 2), {0, 0, 0, 0, 900, 0, 0, 100, 0});
    p.PhfTable.fill(100);
    p.PhfPercent.fill(100);
    return p;
}

// 2. An isolated actuated signal, taipei. Phase 1 (40+3+2) runs the east and
//    west left turns and through movements, phase 2 (20+3+2) the north and
//    south through movements; the cycle is 70 s. The east left-turn lane group
//    (position 0, one lane of 3.0 m, 100 cars turning left) turns against the
//    west through lane group (position 2, two lanes of 3.5 m, 600 cars).
//    Arrival type 3 on both.
inline AnalysisProject PermittedLeftAgainstThrough() {
    AnalysisProject p = NewProject();
    p.Settings.CityIndex = 0;
    p.Settings.SignalKind = 1;
    p.Settings.Coordinated = 0;
    p.Settings.PhaseCountText = QStringLiteral("2");
    SetPhase(p, 0, 40, 3, 2);
    SetPhase(p, 1, 20, 3, 2);
    for (int a : {E, W}) {
        Allow(p, 0, a, TurnLeft);
        Allow(p, 0, a, TurnThrough);
    }
    Allow(p, 1, N, TurnThrough);
    Allow(p, 1, S, TurnThrough);
    SetCycle(p);
    LaneGroup& left = p.Groups[LaneGroupIndex(E, 0)];
    left.Lanes = QStringLiteral("1");
    left.LaneWidth = QStringLiteral("3.0");
    left.ArrivalType = 2;
    SetCounts(p, LaneGroupIndex(E, 0), {0, 0, 0, 100, 0, 0, 0, 0, 0});
    LaneGroup& through = p.Groups[LaneGroupIndex(W, 2)];
    through.Lanes = QStringLiteral("2");
    through.LaneWidth = QStringLiteral("3.5");
    through.ArrivalType = 2;
    SetCounts(p, LaneGroupIndex(W, 2), {0, 0, 0, 0, 600, 0, 0, 0, 0});
    p.PhfTable.fill(100);
    p.PhfPercent.fill(100);
    return p;
}

// 3. A coordinated pretimed signal, taipei. The east approach has no fast/slow
//    separation and a motorcycle waiting area 6.0 m deep, 50 % occupied. Its
//    shared through-and-right lane group (position 4, one lane of 3.5 m) is a
//    mixed-traffic lane: 300 motorcycles through (20 % beside other
//    vehicles), 100 right, 400 cars through, 100 right, 50 heavy through, 50
//    right; 100 conflicting pedestrians per hour, arrival type 4. Phase 1
//    (30+3+2) runs the east and west through and right movements, phase 2
//    (40+3+2) the north and south through movements; the cycle is 80 s.
inline AnalysisProject MixedLaneCoordinated() {
    AnalysisProject p = NewProject();
    p.Settings.CityIndex = 0;
    p.Settings.SignalKind = 0;
    p.Settings.Coordinated = 1;
    p.Settings.PhaseCountText = QStringLiteral("2");
    SetPhase(p, 0, 30, 3, 2);
    SetPhase(p, 1, 40, 3, 2);
    for (int a : {E, W}) {
        Allow(p, 0, a, TurnThrough);
        Allow(p, 0, a, TurnRight);
    }
    Allow(p, 1, N, TurnThrough);
    Allow(p, 1, S, TurnThrough);
    SetCycle(p);
    ApproachData& east = p.Approaches[E];
    east.Separated = false;
    east.HasMotoArea = true;
    east.MotoAreaDepth = QStringLiteral("6.0");
    east.MotoAreaOccupancy = QStringLiteral("50");
    const int g = LaneGroupIndex(E, 4);
    LaneGroup& lg = p.Groups[g];
    lg.Lanes = QStringLiteral("1");
    lg.LaneWidth = QStringLiteral("3.5");
    lg.ArrivalType = 3;
    lg.ConflictPeds = QStringLiteral("100");
    SetCounts(p, g, {0, 300, 100, 0, 400, 100, 0, 50, 50});
    p.VolumeTable[g][VolMotoThroughBeside] = 20;
    p.PhfTable.fill(100);
    p.PhfPercent.fill(100);
    return p;
}

// A full project: eight phases (each 12+3+1 s, cycle 128 s) that run every
// left turn alone and every through-and-right pair alone, so that no movement
// conflicts; every lane group that can hold lanes has them, with all nine
// counts, and some have curb parking, a bus stop or pedestrians. The south
// approach has no separation and a motorcycle waiting area.
inline AnalysisProject FullProject() {
    AnalysisProject p = NewProject();
    p.Settings.CityIndex = 2;
    p.Settings.SignalKind = 0;
    p.Settings.Coordinated = 1;
    p.Settings.PhaseCountText = QStringLiteral("8");
    int phase = 0;
    for (int a : {E, W, N, S}) {
        Allow(p, phase++, a, TurnLeft);
    }
    for (int a : {E, W, N, S}) {
        Allow(p, phase, a, TurnThrough);
        Allow(p, phase++, a, TurnRight);
    }
    for (int ph = 0; ph < kPhases; ++ph) SetPhase(p, ph, 12, 3, 1);
    SetCycle(p);
    ApproachData& south = p.Approaches[S];
    south.Separated = false;
    south.HasMotoArea = true;
    south.MotoAreaDepth = QStringLiteral("5.0");
    south.MotoAreaOccupancy = QStringLiteral("40");
    p.Approaches[W].HasMedian = true;
    for (int g = 0; g < kLaneGroups; ++g) {
        const int a = ApproachOf(g), pos = PositionOf(g);
        const int most = MaxLanes(pos, p.Approaches[a].Separated);
        LaneGroup& lg = p.Groups[g];
        lg.Lanes = QString::number(most == 0 ? 0 : 1 + g % std::min(most, 2));
        lg.LaneWidth = QStringLiteral("3.2");
        lg.ArrivalType = g % 6;
        lg.HasCurbParking = pos == 5 || pos == 6;
        lg.ParkingRate = QString::number(5 + g);
        lg.ConflictPeds = QString::number(10 * g);
        lg.CornerStorage = QString::number(g % 4);
        SetCounts(p, g, {10 + g, 40 + g, 8, 12, 100 + 3 * g, 15, 2, 6, 3});
        p.VolumeTable[g][VolMotoThroughBeside] = 10;
        p.VolumeTable[g][VolMotoRightBeside] = 5;
        p.PhfTable[g] = 85 + g % 16;
        p.PhfPercent[g] = p.PhfTable[g];
    }
    return p;
}

// A random project for comparing two ways of computing it: any phase plan and
// settings, lane groups with random inputs and stale results, and now and
// then what stops the command (a text that is no number, a lane group with
// lanes but no counts, a cycle of 0 or one that a green reaches).
inline AnalysisProject RandomProject(std::mt19937_64& rng) {
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto chance = [&](int percent) { return pick(1000) < percent * 10; };
    const auto rare = [&](int perThousand) { return pick(1000) < perThousand; };
    const auto decimal = [&](int lo, int hi, int places) {  // lo..hi with `places` decimals
        int scale = 1;
        for (int k = 0; k < places; ++k) scale *= 10;
        return QString::number(lo + pick((hi - lo) * scale + 1) / double(scale), 'f', places);
    };
    const QString notANumber[] = {QStringLiteral("x"), QStringLiteral("1.0"), QStringLiteral("12a"),
                                  QStringLiteral(""), QStringLiteral("3O")};

    AnalysisProject p = NewProject();
    p.Settings.CityIndex = pick(8);
    p.Settings.SignalKind = pick(3) - (rare(50) ? 3 : 0);  // -1 now and then: no item
    p.Settings.Coordinated = pick(2) - (rare(50) ? 2 : 0);
    p.Settings.PedPhase = chance(20);
    const int phases = 2 + pick(7);
    p.Settings.PhaseCountText = QString::number(phases);
    for (int ph = 0; ph < kPhases; ++ph) {
        SetPhase(p, ph, pick(121), pick(6), pick(4));
        for (int m = 0; m < kMovements; ++m) p.PhaseMovements[ph][m] = chance(25) ? 1 : 0;
    }
    SetCycle(p);
    if (rare(30)) p.Settings.CycleText = QStringLiteral("0");
    if (rare(30)) p.Settings.CycleText = decimal(3, 60, 1);
    if (rare(10)) p.Settings.CycleText = notANumber[pick(5)];
    if (rare(10)) p.Phases[size_t(pick(phases))].Green = notANumber[pick(5)];

    for (ApproachData& ap : p.Approaches) {
        ap.Separated = chance(70);
        ap.HasMedian = chance(40);
        ap.HasMotoArea = chance(30);
        ap.MotoAreaDepth = decimal(5, 10, 1);
        ap.MotoAreaOccupancy = QString::number(10 + pick(61));
        if (rare(10)) ap.MotoAreaDepth = notANumber[pick(5)];
        for (MotoBanFlag* f : {&ap.MotoBanLeftThrough, &ap.MotoBanThrough, &ap.MotoBanThroughRight})
            f->Prohibited = chance(30);
    }
    for (int g = 0; g < kLaneGroups; ++g) {
        LaneGroup& lg = p.Groups[size_t(g)];
        const int pos = PositionOf(g);
        const int most = MaxLanes(pos, p.Approaches[size_t(ApproachOf(g))].Separated);
        lg.Lanes = QString::number(chance(80) && most > 0 ? 1 + pick(most) : 0);
        if (rare(5)) lg.Lanes = notANumber[pick(5)];
        lg.LaneWidth = decimal(2, 6, pick(3));
        lg.LaneType = QString::number(chance(90) ? pick(8) : 8);  // what no phase serves keeps it
        lg.ArrivalType = pick(6);
        lg.AdjBusLane = chance(20);
        lg.HasBusStop = chance(20);
        lg.HasCurbParking = chance(30);
        lg.ParkingRate = QString::number(pick(61));
        if (rare(5)) lg.ParkingRate = notANumber[pick(5)];
        lg.ConflictPeds = QString::number(pick(301));
        lg.CornerStorage = QString::number(pick(11));
        lg.Fg = chance(70) ? QStringLiteral("1.0") : decimal(0, 1, 2);
        lg.Fb = chance(70) ? QStringLiteral("1.0") : QStringLiteral("0.88");
        lg.Fs = chance(70) ? QStringLiteral("1.0") : decimal(0, 1, 2);  // stale, or refreshed alike
        if (chance(30)) lg.Capacity = QString::number(pick(3000));
        if (chance(30)) lg.VC = decimal(0, 2, 3);
        VolumeRow& row = p.VolumeTable[size_t(g)];
        int sum = 0;
        for (int c = 0; c < 9; ++c) sum += row[size_t(c)] = chance(70) ? pick(300) : 0;
        if (rare(10)) {
            for (int c = 0; c < 9; ++c) row[size_t(c)] = 0;
            sum = 0;
        }
        row[VolTotal] = sum;
        row[VolUTurn] = pos == 0 && chance(20);
        row[VolMotoThroughBeside] = pick(101);
        row[VolMotoRightBeside] = pick(101);
        p.PhfTable[size_t(g)] = 25 + pick(76);
    }
    return p;
}

}  // namespace scenario
