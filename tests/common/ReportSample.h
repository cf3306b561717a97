/*
 * Builds a project from its defaults, then writes a header, pretimed two-phase settings, the
 * inputs of four lane groups on three approaches, and the result strings beside them. The numbers
 * are picked to agree with one another, so a report test can trace each printed value back to the
 * inputs.
 */
#pragma once
// A small analysis project with results filled in by hand, as a computation
// would have left them; shared by the report tests of both test programs.

#include <QDate>

#include "analysis/AnalysisProject.h"

inline AnalysisProject SmallComputedProject() {
    AnalysisProject p;
    // Resetting first gives every field not written below its default value. That is what leaves
    // the southbound approach and the unused lane groups as a new window has them.
    p.ResetToDefaults(QDate(2024, 3, 5));
    ProjectHeader& h = p.Header;
    h.Title = QStringLiteral("中山民生路口");
    h.Analyst = QStringLiteral("王小明");
    h.Agency = QStringLiteral("交通局");
    h.Owner = QStringLiteral("市政府");
    h.AnalysisPeriod = QStringLiteral("晨峰");
    h.AnalysisYear = QStringLiteral("2025");
    h.Description = QStringLiteral("路口改善");
    h.StreetEW = QStringLiteral("中山路");
    h.StreetSN = QStringLiteral("民生路");

    IntersectionSettings& s = p.Settings;
    s.CityIndex = 4;   // 臺中
    s.SignalKind = 0;  // pretimed
    s.Coordinated = 0; // isolated
    s.PhasePlan = 1;   // simple two phases (EW)
    s.PhaseCountText = QStringLiteral("2");
    s.CycleText = QStringLiteral("70");
    // The three intervals of each phase add up to 35 (30 + 3 + 2 and 28 + 4 + 3), so the two
    // phases together fill the cycle text of 70.
    p.Phases[0] = {QStringLiteral("30"), QStringLiteral("3"), QStringLiteral("2")};
    p.Phases[1] = {QStringLiteral("28"), QStringLiteral("4"), QStringLiteral("3")};
    for (int m = 0; m < 6; ++m) p.PhaseMovements[0][m] = 1;   // E and W
    for (int m = 6; m < 12; ++m) p.PhaseMovements[1][m] = 1;  // N and S

    // Eastbound, separated: one exclusive left lane, two through lanes, a
    // bus stop on the through lanes.
    p.Approaches[0].Grade = QStringLiteral("2.5");
    p.Approaches[0].MotoBanThrough = {true, true};
    LaneGroup& eLeft = p.Groups[LaneGroupIndex(0, 0)];
    eLeft.Lanes = QStringLiteral("1");
    eLeft.LaneWidth = QStringLiteral("3.0");
    eLeft.LaneType = QStringLiteral("5");
    eLeft.HasPedConflict = true;
    eLeft.ConflictPeds = QStringLiteral("120");
    eLeft.CornerStorage = QStringLiteral("2");
    LaneGroup& eThrough = p.Groups[LaneGroupIndex(0, 2)];
    eThrough.Lanes = QStringLiteral("2");
    eThrough.LaneWidth = QStringLiteral("3.5");
    eThrough.LaneType = QStringLiteral("1");
    eThrough.HasBusStop = true;
    eThrough.BusStopDistance = QStringLiteral("35");
    eThrough.BusFrequency = QStringLiteral("12");
    eThrough.ArrivalType = 3;
    // Only the total column of the volume table is set. These totals are the volumes the VC
    // results below are divided by, and the weights of the approach delay.
    p.VolumeTable[LaneGroupIndex(0, 0)][VolTotal] = 150;
    p.VolumeTable[LaneGroupIndex(0, 2)][VolTotal] = 1200;

    eLeft.BaseDischarge = QStringLiteral("1.2e+03");
    eLeft.Fv = QStringLiteral("0.95");
    eLeft.Fp = QStringLiteral("0.92");
    eLeft.EffectiveGreen = QStringLiteral("31");
    eLeft.Capacity = QStringLiteral("472");
    // VC is total volume over capacity, rounded to three digits: 150 / 472 ≈ 0.318. The other
    // groups follow the same rule: 1200 / 1554 ≈ 0.772, 480 / 650 ≈ 0.738 and 600 / 760 ≈ 0.789.
    eLeft.VC = QStringLiteral("0.318");
    eLeft.PlatoonRatio = QStringLiteral("0.333");
    eLeft.DelayFactor = QStringLiteral("1");
    eLeft.LaneGroupDelay = QStringLiteral("12.4");
    eLeft.LaneGroupLos = QStringLiteral("A");
    eThrough.BaseDischarge = QStringLiteral("3.6e+03");
    eThrough.Fg = QStringLiteral("0.988");
    eThrough.Fb = QStringLiteral("0.961");
    eThrough.EffectiveGreen = QStringLiteral("31");
    eThrough.Capacity = QStringLiteral("1554");
    eThrough.VC = QStringLiteral("0.772");
    eThrough.PlatoonRatio = QStringLiteral("1.333");
    eThrough.DelayFactor = QStringLiteral("0.8");
    eThrough.LaneGroupDelay = QStringLiteral("18");
    eThrough.LaneGroupLos = QStringLiteral("B");

    // Westbound, not separated, with a median: one shared left, through and
    // right lane with curb parking.
    p.Approaches[1].Separated = false;
    p.Approaches[1].HasMedian = true;
    LaneGroup& wAll = p.Groups[LaneGroupIndex(1, 3)];
    wAll.Lanes = QStringLiteral("1");
    wAll.LaneWidth = QStringLiteral("3.25");
    wAll.LaneType = QStringLiteral("7");
    wAll.HasCurbParking = true;
    wAll.ParkingRate = QStringLiteral("20");
    wAll.ArrivalType = 2;
    // The westbound group is the approach's only group, so its delay of 22.7 and level B reappear
    // unchanged as the approach's entries below.
    p.VolumeTable[LaneGroupIndex(1, 3)][VolTotal] = 480;
    wAll.BaseDischarge = QStringLiteral("1.7e+03");
    wAll.Fs = QStringLiteral("0.9");
    wAll.Fz = QStringLiteral("0.9712");
    wAll.EffectiveGreen = QStringLiteral("31");
    wAll.Capacity = QStringLiteral("650");
    wAll.VC = QStringLiteral("0.738");
    wAll.PlatoonRatio = QStringLiteral("1");
    wAll.DelayFactor = QStringLiteral("1");
    wAll.LaneGroupDelay = QStringLiteral("22.7");
    wAll.LaneGroupLos = QStringLiteral("B");

    // Northbound, separated, with a motorcycle waiting area; southbound keeps
    // its new-window state.
    p.Approaches[2].HasMotoArea = true;
    p.Approaches[2].MotoAreaWidth = QStringLiteral("6.5");
    p.Approaches[2].MotoAreaDepth = QStringLiteral("5.0");
    p.Approaches[2].MotoAreaOccupancy = QStringLiteral("30");
    LaneGroup& nSlow = p.Groups[LaneGroupIndex(2, 4)];
    nSlow.Lanes = QStringLiteral("1");
    nSlow.LaneWidth = QStringLiteral("4.0");
    nSlow.LaneType = QStringLiteral("4");
    p.VolumeTable[LaneGroupIndex(2, 4)][VolTotal] = 600;
    nSlow.BaseDischarge = QStringLiteral("1.9e+03");
    nSlow.EffectiveGreen = QStringLiteral("28");
    nSlow.Capacity = QStringLiteral("760");
    nSlow.VC = QStringLiteral("0.789");
    nSlow.PlatoonRatio = QStringLiteral("1");
    nSlow.DelayFactor = QStringLiteral("1");
    nSlow.LaneGroupDelay = QStringLiteral("31.5");
    nSlow.LaneGroupLos = QStringLiteral("C");

    // The eastbound entry is the volume-weighted mean of its two groups: (150 × 12.4 + 1200 × 18)
    // / 1350 = 23460 / 1350 ≈ 17.4. The westbound and northbound entries repeat the delay of their
    // single group.
    p.ApproachDelay = {QStringLiteral("17.4"), QStringLiteral("22.7"), QStringLiteral("31.5"), QStringLiteral("0"),
                       QStringLiteral("22.1")};
    // The fourth entries, "0" and an empty level, sit where the approach left at its defaults
    // would go. That approach has no lane group filled in, so it has no delay or level of its own.
    p.ApproachLos = {QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("C"), QString(), QStringLiteral("B")};
    return p;
}
