#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "TableFixtures.h"
#include "analysis/AnalysisProject.h"
#include "analysis/Discharge.h"
#include "analysis/ProjectNumbers.h"
#include "platform/Numbers.h"

namespace {

struct RegressionCase {
    ThroughRegression regression;
    float g;
    double expected;
};

// Each regression at its break point (quadratic side) and just above it
// (linear side).
const RegressionCase kThroughCases[] = {
    {ThroughRegression::A, 55.0f, 29.205825}, {ThroughRegression::A, 55.1f, 29.2598},
    {ThroughRegression::B, 50.0f, 23.935},    {ThroughRegression::B, 50.1f, 23.9966},
    {ThroughRegression::C, 50.0f, 25.4275},   {ThroughRegression::C, 50.1f, 25.4582},
    {ThroughRegression::D, 50.0f, 22.845},    {ThroughRegression::D, 50.1f, 22.9122},
    {ThroughRegression::D, 3.5f, 0.2215875},
};

}  // namespace

TEST(Discharge, ThroughRegressionsAtBreakPoints) {
    for (const auto& c : kThroughCases)
        EXPECT_NEAR(ThroughLaneDischarge(c.regression, c.g), c.expected, 2e-4)
            << int(c.regression) << " g=" << c.g;
}

TEST(Discharge, LeftTurnRegressions) {
    struct Case { int lanes; bool median; float g; double expected; };
    const Case cases[] = {
        {1, true, 35.0f, 15.80265},  {1, true, 35.1f, 15.8592},
        {0, false, 60.0f, 29.7706},  {1, false, 60.1f, 29.8335},
        {2, false, 65.0f, 32.53045}, {2, true, 65.1f, 32.5621},  // two lanes ignore the median
        {3, true, 40.0f, 16.62504},  {5, false, 40.1f, 16.6252},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LeftTurnDischarge(c.lanes, c.median, c.g), c.expected, 2e-4)
            << c.lanes << " " << c.median << " g=" << c.g;
    // With one lane the median picks the row: both at g = 50.
    EXPECT_NEAR(LeftTurnDischarge(1, true, 50), 0.492 * 50 - 1.41, 1e-4);
    EXPECT_NEAR(LeftTurnDischarge(1, false, 50), 0.0007085 * 2500 + 0.478 * 50 - 1.46, 1e-4);
}

class DischargeOnProject : public ::testing::Test {
protected:
    AnalysisProject p;
    ParameterTables t = FixtureTables();
    ProjectNumbers numbers{p};
};

TEST_F(DischargeOnProject, TypeSixAtBreakPointAndNegativeTypeThree) {
    EXPECT_NEAR(DischargePerCycle(p, t, 2, 6, 50.0f, 3.5f, numbers), 22.845, 1e-4);
    EXPECT_EQ(p.Groups[2].Fz, "1.0");
    EXPECT_NEAR(DischargePerCycle(p, t, 2, 6, 50.01f, 3.5f, numbers), 0.522 * 50.01 - 3.24, 1e-4);
    // A lane group in no phase has g = 3.5; type 3 stays negative, unclamped.
    EXPECT_NEAR(DischargePerCycle(p, t, 2, 6, 3.5f, 3.5f, numbers), 0.2216, 1e-4);
    const float n3 = DischargePerCycle(p, t, 2, 3, 3.5f, 3.5f, numbers);
    EXPECT_NEAR(n3, -0.245689, 1e-5);
    EXPECT_EQ(FormatSig(n3, 3), "-0.246");
}

TEST_F(DischargeOnProject, TypesTwoAndThreeAroundTheirBreakPoints) {
    EXPECT_NEAR(DischargePerCycle(p, t, 1, 2, 40.0f, 3.0f, numbers), 19.056, 1e-4);
    EXPECT_NEAR(DischargePerCycle(p, t, 1, 2, 40.5f, 3.0f, numbers), 19.1445, 1e-4);
    EXPECT_NEAR(DischargePerCycle(p, t, 3, 3, 100.0f, 3.0f, numbers), 55.97, 1e-4);
    EXPECT_NEAR(DischargePerCycle(p, t, 3, 3, 100.5f, 3.0f, numbers), 56.287, 1e-4);
    EXPECT_EQ(p.Groups[1].Fz, "1.0");
    EXPECT_EQ(p.Groups[3].Fz, "1.0");
}

// Type 1: without separation the ban on motorcycles picks A or D; with
// separation the median picks B or C; an adjacent bus lane changes nothing in N.
TEST_F(DischargeOnProject, TypeOneRegressionChoice) {
    const int g = LaneGroupIndex(2, 2);
    ApproachData& a = p.Approaches[2];
    struct Case { bool separated, median, banned, bus; double expected; };
    const Case cases[] = {
        {false, false, true, false, 0.598 * 60 - 3.69},  // A
        {false, true, true, true, 0.598 * 60 - 3.69},    // A: median and bus lane do not matter
        {false, true, false, true, 0.522 * 60 - 3.24},   // D
        {false, false, false, false, 0.522 * 60 - 3.24}, // D
        {true, true, true, false, 0.566 * 60 - 4.36},    // B: the ban does not matter
        {true, true, false, true, 0.566 * 60 - 4.36},    // B
        {true, false, true, true, 0.582 * 60 - 3.7},     // C
    };
    for (const auto& c : cases) {
        a.Separated = c.separated;
        a.HasMedian = c.median;
        a.MotoBanThrough.Prohibited = c.banned;
        p.Groups[g].AdjBusLane = c.bus;
        EXPECT_NEAR(DischargePerCycle(p, t, g, 1, 60.0f, 3.5f, numbers), c.expected, 1e-4)
            << c.separated << c.median << c.banned << c.bus;
    }
}

// A through fast lane writes its city factor with 4 digits ("1"), the other
// types "1.0"; a left-turn lane its own rule.
TEST_F(DischargeOnProject, FzTexts) {
    p.Groups[2].Fz = "x";
    DischargePerCycle(p, t, 2, 1, 30.0f, 3.5f, numbers);
    EXPECT_EQ(p.Groups[2].Fz, "1");
    p.Approaches[0].Separated = true;
    p.Settings.CityIndex = 6;  // 嘉義
    DischargePerCycle(p, t, 2, 1, 30.0f, 3.5f, numbers);
    EXPECT_EQ(p.Groups[2].Fz, "0.9");

    p.Settings.CityIndex = 0;
    p.Groups[0].Lanes = "1";
    DischargePerCycle(p, t, 0, 5, 30.0f, 3.5f, numbers);
    EXPECT_EQ(p.Groups[0].Fz, "1.24");
    p.Groups[0].Lanes = "3";
    DischargePerCycle(p, t, 0, 5, 30.0f, 3.5f, numbers);
    EXPECT_EQ(p.Groups[0].Fz, "1.0");
}

TEST_F(DischargeOnProject, TypesWithoutModelGiveNothingAndRaiseNothing) {
    for (int type : {8, 9, 0}) {
        p.Groups[5].Fz = "x";
        EXPECT_EQ(DischargePerCycle(p, t, 5, type, 40.0f, 3.5f, numbers), 0.0f);
        EXPECT_EQ(p.Groups[5].Fz, "1.0");
    }
    EXPECT_FALSE(HasDischargeModel(0));
    EXPECT_TRUE(HasDischargeModel(1));
    EXPECT_TRUE(HasDischargeModel(7));
    EXPECT_FALSE(HasDischargeModel(8));
}

// ---- mixed-traffic shared lane --------------------------------------------

class MixedLane : public DischargeOnProject {
protected:
    const int g = LaneGroupIndex(0, 4);
    void SetUp() override {
        LaneGroup& lg = p.Groups[g];
        lg.Lanes = "1";
        lg.LaneWidth = "3.5";
        lg.EffectiveGreen = "43.5";
        VolumeRow& v = p.VolumeTable[g];
        v[VolMotoThrough] = 200;
        v[VolMotoRight] = 50;
        v[VolCarLeft] = 200;  // counts in the total, is no input
        v[VolCarThrough] = 400;
        v[VolCarRight] = 100;
        v[VolHeavyThrough] = 40;
        v[VolHeavyRight] = 10;
        v[VolMotoThroughBeside] = 20;
        v[VolMotoRightBeside] = 40;
    }
};

TEST_F(MixedLane, HandCheckedNetwork) {
    // x = (0.2175, 0.4, 0.1, 0.16, 0.03, 0.04, 0.01, 0.35) through the fixture weights.
    EXPECT_NEAR(MixedLaneDischarge(p, t, g, numbers), 59.49434, 2e-3);
    // Waiting area 6 m deep, 50 % occupied: lost time 1.07 * 0.5 * 6 + 2.14 = 5.35 s.
    p.Approaches[0].HasMotoArea = true;
    p.Approaches[0].MotoAreaDepth = "6";
    p.Approaches[0].MotoAreaOccupancy = "50";
    EXPECT_NEAR(MixedLaneDischarge(p, t, g, numbers), 55.74711, 2e-3);
    // DischargePerCycle reads the same, and writes Fz "1.0".
    EXPECT_NEAR(DischargePerCycle(p, t, g, 4, 43.5f, 3.5f, numbers), 55.74711, 2e-3);
    EXPECT_EQ(p.Groups[g].Fz, "1.0");
}

TEST_F(MixedLane, NoCountsIsDivisionByZero) {
    p.VolumeTable[g] = VolumeRow{};
    EXPECT_THROW(MixedLaneDischarge(p, t, g, numbers), FloatingPointError);
    EXPECT_THROW(DischargePerCycle(p, t, g, 4, 43.5f, 3.5f, numbers), FloatingPointError);
}

// Whatever the weights and inputs, N stays between 0 and 140 and is finite.
TEST_F(MixedLane, StaysBetweenZeroAndOneHundredForty) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> weight(-60.0f, 60.0f);
    std::uniform_int_distribution<int> count(0, 3000);
    std::uniform_int_distribution<int> pct(0, 100);
    ParameterTables extreme;
    for (int trial = 0; trial < 500; ++trial) {
        for (int k = 1; k <= 4; ++k)
            for (int i = 1; i <= 9; ++i) extreme.AijTable[k][i] = weight(rng) * (trial % 3 == 0 ? 50 : 1);
        VolumeRow& v = p.VolumeTable[g];
        for (int c = 0; c < 9; ++c) v[c] = count(rng);
        v[0] += 1;
        v[VolMotoThroughBeside] = pct(rng);
        v[VolMotoRightBeside] = pct(rng);
        p.Groups[g].EffectiveGreen = FormatSig(3.5 + trial % 250, 4);
        p.Groups[g].Lanes = QString::number(1 + trial % 3);
        const float n = MixedLaneDischarge(p, extreme, g, numbers);
        ASSERT_TRUE(std::isfinite(n));
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 140.0f);
    }
}

// ---- conflicting left-turn lane -------------------------------------------

class PermittedLeft : public DischargeOnProject {
protected:
    const int g = LaneGroupIndex(0, 0);  // east exclusive left
    void SetUp() override {
        p.Settings.CycleText = "80";
        p.Groups[g].Lanes = "1";
        p.Groups[g].LaneWidth = "3.0";
        p.Groups[g].EffectiveGreen = "43.5";
    }
    // Opposing (westbound) lane group at `position` with its through counts.
    void Oppose(int position, int lanes, int moto, int car, int heavy, int total = -1) {
        const int q = LaneGroupIndex(1, position);
        p.Groups[q].Lanes = QString::number(lanes);
        VolumeRow& v = p.VolumeTable[q];
        v[VolMotoThrough] = moto;
        v[VolCarThrough] = car;
        v[VolHeavyThrough] = heavy;
        v[VolTotal] = total >= 0 ? total : moto + car + heavy;
    }
};

// No opposing traffic: t_c = 8.68 / 0.638 = 13.605 s, t_a = g - 17.105 s.
TEST_F(PermittedLeft, NoOpposingTraffic) {
    const double ta = 43.5 - 8.68 / 0.638 - 3.5;
    EXPECT_NEAR(PermittedLeftDischarge(p, t, g, numbers), 0.26 + 0.02 + 0.4 * ta + 2.45, 2e-3);
    EXPECT_NEAR(DischargePerCycle(p, t, g, 7, 43.5f, 3.0f, numbers), 13.288, 2e-3);
    EXPECT_EQ(p.Groups[g].Fz, "1.0");
    // A green too short for any filtering turn gives the fixed terms only.
    p.Groups[g].EffectiveGreen = "15";
    EXPECT_NEAR(PermittedLeftDischarge(p, t, g, numbers), 0.26 + 0.02 + 2.45, 1e-5);
}

TEST_F(PermittedLeft, OpposingFlowPerLaneAndLaneTerm) {
    // (0.42 * 100 + 500 + 1.8 * 50) * 650 / 650 / 2 lanes = 316 per lane.
    Oppose(2, 2, 100, 500, 50);
    EXPECT_NEAR(PermittedLeftDischarge(p, t, g, numbers), 11.0878, 2e-3);
    // A third opposing lane: F = 616 and the lane term 0.2 joins the gap term.
    Oppose(4, 1, 0, 300, 0);
    EXPECT_NEAR(PermittedLeftDischarge(p, t, g, numbers), 10.7525, 2e-3);
}

TEST_F(PermittedLeft, PositionsZeroAndSixNeverCount) {
    const float alone = PermittedLeftDischarge(p, t, g, numbers);
    Oppose(0, 2, 0, 800, 0);
    Oppose(6, 2, 0, 800, 0);
    EXPECT_EQ(PermittedLeftDischarge(p, t, g, numbers), alone);
    p.Approaches[1].Separated = false;
    EXPECT_EQ(PermittedLeftDischarge(p, t, g, numbers), alone);
}

// The per-lane flow is rounded up; the lane-group volume scales the through share.
TEST_F(PermittedLeft, PerLaneFlowRoundsUp) {
    Oppose(2, 2, 0, 633, 0);  // 316.5 -> 317
    const float n317 = PermittedLeftDischarge(p, t, g, numbers);
    Oppose(2, 2, 0, 634, 0);  // 317 exactly
    EXPECT_EQ(PermittedLeftDischarge(p, t, g, numbers), n317);
    Oppose(2, 2, 0, 632, 0);  // 316
    EXPECT_NE(PermittedLeftDischarge(p, t, g, numbers), n317);
    // Through share 600/1000 of V = 2000 in one lane: 1200 veh/h.
    Oppose(2, 1, 0, 600, 0, 2000);
    p.VolumeTable[LaneGroupIndex(1, 2)][VolCarLeft] = 400;
    const float scaled = PermittedLeftDischarge(p, t, g, numbers);
    Oppose(2, 1, 0, 1200, 0);
    EXPECT_EQ(PermittedLeftDischarge(p, t, g, numbers), scaled);
}

TEST_F(PermittedLeft, OpposingVolumeWithoutCountsIsDivisionByZero) {
    Oppose(3, 1, 0, 0, 0, 500);
    EXPECT_THROW(PermittedLeftDischarge(p, t, g, numbers), FloatingPointError);
    // No lanes or no volume: the lane group is skipped, no division.
    Oppose(3, 0, 0, 0, 0, 500);
    EXPECT_NO_THROW(PermittedLeftDischarge(p, t, g, numbers));
}

// At 2296 veh/h per lane the gap term is still computed; above it is 0.
TEST_F(PermittedLeft, GapTermAtTheFlowLimit) {
    p.Settings.CycleText = "250";
    p.Groups[g].EffectiveGreen = "243.5";
    Oppose(2, 1, 0, 2296, 0);
    EXPECT_NEAR(PermittedLeftDischarge(p, t, g, numbers), 17.3728, 5e-3);
    Oppose(2, 1, 0, 2297, 0);
    EXPECT_NEAR(PermittedLeftDischarge(p, t, g, numbers), 2.73, 1e-5);
}

// Above the limit N is the fixed terms: 2.73 at the least, 4.84 at the most.
TEST_F(PermittedLeft, FixedTermsRange) {
    Oppose(2, 1, 0, 3000, 0);
    EXPECT_NEAR(PermittedLeftDischarge(p, t, g, numbers), 0.26 + 0.02 + 2.45, 1e-5);
    p.Settings.CityIndex = 4;  // 臺中 keeps 0.26
    EXPECT_NEAR(PermittedLeftDischarge(p, t, g, numbers), 2.73, 1e-5);
    p.Settings.CityIndex = 1;
    p.VolumeTable[g][VolUTurn] = 1;
    p.Groups[LaneGroupIndex(0, 2)].Lanes = "6";
    p.Groups[LaneGroupIndex(0, 2)].LaneWidth = "3.5";  // 3 + 21 m > 20 m
    EXPECT_NEAR(PermittedLeftDischarge(p, t, g, numbers), 1.12 + 0.02 + 0.6 + 3.1, 1e-5);
}

// ---- DepTable interpolation -----------------------------------------------

TEST(InterpolateDep, InsideAndOutsideTheTable) {
    const ParameterTables t = FixtureTables();
    struct Case { float flow, time; int lanes; double expected; };
    const Case cases[] = {
        {300, 25, 1, 0.4 * 25 * (1 - 300.0 / 5000)},   // between rows and values, block 1
        {300, 25, 0, 0.4 * 25 * (1 - 300.0 / 5000)},
        {300, 25, 2, 0.5 * 25 * (1 - 300.0 / 5000)},   // block 2 from 2 lanes on
        {300, 25, 5, 0.5 * 25 * (1 - 300.0 / 5000)},
        {0, 0, 1, 0.0},                                // first row, first time value
        {0, 90, 1, 36.0},                              // last time value is inside
        {4199, 10, 1, 0.4 * 10 * (1 - 4199.0 / 5000)}, // just below the last flow value
        {4200, 10, 1, -1},                             // last flow value is outside
        {-1, 10, 1, -1},                               // below the flow axis
        {300, 90.5f, 1, -1},                           // beyond the time axis
        {300, -0.5f, 2, -1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(InterpolateDep(t, c.flow, c.time, c.lanes), c.expected, 2e-4)
            << c.flow << " " << c.time << " " << c.lanes;
}

TEST(InterpolateDep, EmptyTableIsOutside) {
    const ParameterTables zeros;
    EXPECT_EQ(InterpolateDep(zeros, 0, 0, 1), -1.0f);
}
