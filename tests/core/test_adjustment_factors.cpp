/*
 * Tests the lane-group adjustment factors Fv, Fg, Fb, Fs and Fz, the left-turn rule, Fp and the
 * turning share against the small fixture tables. Each fixture test edits its own AnalysisProject
 * p and calls a factor with the loaded tables t and with numbers, built over p. Table lookups are
 * checked to 1e-6 or with float equality. The Write functions are checked by the exact text they
 * store in the lane group.
 */
#include <gtest/gtest.h>

#include "TableFixtures.h"
#include "analysis/AdjustmentFactors.h"
#include "analysis/AnalysisProject.h"
#include "analysis/ProjectNumbers.h"
#include "platform/Numbers.h"

class Factors : public ::testing::Test {
protected:
    AnalysisProject p;
    ParameterTables t = FixtureTables();
    // This is declared after p so that p exists when numbers is built over it. The tests change p
    // after this point and expect the next factor call to see the change.
    ProjectNumbers numbers{p};

    // The whole row is cleared first, so cells from an earlier case never leak into the next one.
    // An empty list leaves every count at zero.
    void Counts(int g, std::initializer_list<std::pair<int, int>> cells) {
        p.VolumeTable[g] = VolumeRow{};
        for (auto [col, n] : cells) p.VolumeTable[g][col] = n;
    }
};

// ---- Fv ---------------------------------------------------------------------

TEST_F(Factors, FvByLaneTypeAndPosition) {
    struct Case {
        int type, position;
        std::initializer_list<std::pair<int, int>> counts;
        double expected;
    };
    // Each case sets a lane type and position on approach 1. The expected value is one over a
    // figure from the fixture Fv tables for the counts that type chooses, or 1.0 where nothing is
    // chosen or no model exists. Counts a type does not choose, such as the 500 motorcycles under
    // type 1, must not change the result.
    const Case cases[] = {
        // type 1: car and heavy through, value 4
        {1, 2, {{VolCarThrough, 90}, {VolHeavyThrough, 10}, {VolMotoThrough, 500}}, 1 / 1.1},
        // type 2: car/heavy left and through
        {2, 1, {{VolCarLeft, 50}, {VolCarThrough, 50}}, 1 / 1.125},
        // type 3: car/heavy through and right, value 4
        {3, 3, {{VolCarThrough, 50}, {VolCarRight, 50}}, 1 / 1.25},
        // type 4: no categories
        {4, 4, {{VolCarThrough, 50}}, 1.0},
        // type 5: all left turns, value 3
        {5, 0, {{VolMotoLeft, 40}, {VolCarLeft, 60}, {VolCarThrough, 100}}, 1 / 0.8},
        // type 6 by position
        {6, 0, {}, 1.0},  // no categories, no division
        {6, 1, {{VolMotoLeft, 100}, {VolCarThrough, 100}, {VolCarRight, 300}}, 1 / 0.8125},
        {6, 2, {{VolMotoThrough, 50}, {VolCarThrough, 50}, {VolCarRight, 100}}, 1 / 0.75},
        {6, 4, {{VolMotoThrough, 50}, {VolCarThrough, 50}}, 1 / 0.75},
        {6, 3, {{VolHeavyRight, 100}}, 1 / 3.0},
        {6, 5, {{VolMotoRight, 100}, {VolCarThrough, 100}}, 1 / 1.5},  // value 5
        {6, 6, {{VolMotoRight, 100}}, 1 / 1.5},
        // type 7: left turns only when there are any
        {7, 0, {{VolCarLeft, 100}}, 1.0},
        {7, 0, {{VolHeavyLeft, 100}}, 0.5},
        {7, 0, {{VolCarThrough, 100}}, 1.0},
        {7, 0, {}, 1.0},
        // codes without a model
        {8, 2, {{VolCarThrough, 100}}, 1.0},
    };
    for (const auto& c : cases) {
        const int g = LaneGroupIndex(1, c.position);
        p.Groups[g].LaneType = QString::number(c.type);
        Counts(g, c.counts);
        EXPECT_NEAR(ComputeFv(p, t, g, numbers), c.expected, 1e-6) << "type " << c.type << " pos " << c.position;
    }
}

// Counts all in one category k give 1 / FvTable[k][value].
TEST_F(Factors, FvOfASingleCategory) {
    const int g = LaneGroupIndex(0, 3);
    p.Groups[g].LaneType = "6";
    // With every count in category k, the weighted figure is that single table entry whatever the
    // count, so the result is its reciprocal. Column 4 is the one this type 6 group at position 3
    // reads.
    for (int k = 0; k < 9; ++k) {
        Counts(g, {{k, 123}});
        EXPECT_FLOAT_EQ(ComputeFv(p, t, g, numbers), 1.0f / t.FvTable[k][4]) << k;
    }
}

TEST_F(Factors, FvWithNoChosenCountsIsDivisionByZero) {
    const int g = LaneGroupIndex(0, 2);
    // Types 4, 7 and 8 are not listed, because the cases in the first test show them returning 1.0
    // rather than dividing.
    for (const char* type : {"1", "2", "3", "5", "6"}) {
        p.Groups[g].LaneType = type;
        Counts(g, {});
        EXPECT_THROW(ComputeFv(p, t, g, numbers), FloatingPointError) << type;
    }
}

TEST(VehicleMixFactor, SumNotAboveZeroGivesOne) {
    const float zero[3] = {0, 0, 0};
    const float shares[3] = {0.5f, 0.5f, 0};
    const float negative[3] = {-1, 0, 0};
    // The products sum to 0 in this call and to -0.5 in the next, neither above zero, so both give
    // 1. The last call sums 0.5·1 + 0.5·3 = 2, and one over 2 is 0.5.
    EXPECT_EQ(VehicleMixFactor(zero, shares, 3), 1.0f);
    EXPECT_EQ(VehicleMixFactor(shares, negative, 3), 1.0f);
    const float eq[3] = {1, 3, 7};
    EXPECT_FLOAT_EQ(VehicleMixFactor(shares, eq, 3), 0.5f);
}

// ---- Fg ---------------------------------------------------------------------

TEST_F(Factors, GradeFactorTexts) {
    // Grade 0 writes "1", not the "1.0" that an untouched group keeps, so the two texts must
    // differ.
    const std::pair<const char*, const char*> cases[] = {
        {"6", "0.91"}, {"-6", "1.09"}, {"0", "1"}, {"-2.5", "1.04"},
        // single precision: 0.9625 is held as 0.96249998, shown with 3 digits
        {"2.5", "0.962"},
    };
    for (auto [grade, text] : cases) {
        p.Approaches[2].Grade = grade;
        WriteGradeFactor(p, 2);
        // Every position of approach 2 gets the same text, while approach 3 must keep its
        // untouched value.
        for (int pos = 0; pos < kPositions; ++pos) EXPECT_EQ(p.Groups[LaneGroupIndex(2, pos)].Fg, text) << grade;
        EXPECT_EQ(p.Groups[LaneGroupIndex(3, 0)].Fg, "1.0");
    }
}

// ---- Fb ---------------------------------------------------------------------

TEST_F(Factors, BusStopFactorLookups) {
    struct Case { int lanes, frequency, distance; double expected; };
    // The expected values multiply the base for the lane count by the frequency and distance
    // factors whenever each of those lies on its axis. The 1e-6 tolerance absorbs single-precision
    // table values.
    const Case cases[] = {
        // outside the axis: the base alone
        {0, 90, 90, 0.88}, {1, 90, 90, 0.88}, {2, 90, 90, 0.96}, {3, 90, 90, 0.97}, {7, 90, 90, 0.97},
        // inside, between axis values
        {1, 15, 25, 0.88 * 0.97 * 0.945},
        // both ends of the axis belong to it
        {2, 80, 0, 0.96 * 0.84 * 0.92},
        {3, 0, 80, 0.97 * 1.0 * 1.0},
        // only one of the two outside
        {1, 90, 40, 0.88 * 0.96},
        {2, 40, 81, 0.96 * 0.92},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BusStopFactor(t, c.lanes, c.frequency, c.distance), c.expected, 1e-6)
            << c.lanes << " " << c.frequency << " " << c.distance;
}

TEST_F(Factors, BusStopFactorText) {
    // Group 9 starts without a bus stop, so the stale "x" is replaced by "1.0". Turning HasBusStop
    // on then writes the lookup rounded to three digits.
    LaneGroup& lg = p.Groups[9];
    lg.Lanes = "1";
    lg.BusFrequency = "15";
    lg.BusStopDistance = "25";
    lg.Fb = "x";
    WriteBusStopFactor(p, t, 9);
    EXPECT_EQ(lg.Fb, "1.0");
    lg.HasBusStop = true;
    WriteBusStopFactor(p, t, 9);
    EXPECT_EQ(lg.Fb, "0.807");  // 0.88 * 0.97 * 0.945 = 0.806652
}

// ---- Fs ---------------------------------------------------------------------

TEST_F(Factors, ParkingFactorLookups) {
    struct Case { int lanes, maneuvers; double expected; };
    const Case cases[] = {
        {2, 15, 0.845},         // halfway between 0.87 and 0.82 of row 2
        {1, 0, 0.91},
        {3, 0, 0.93},           // rows 2 and 3 both match: the later one, row 3
        {7, 20, 0.86},          // the last axis value reads row 6
        {2, 65, 0.595},         // last bracket
        {2, 70, 1.0},           // the last maneuver value is outside (strict bound)
        {8, 20, 1.0},           // above the lane axis
        {0, 20, 1.0},           // below the lane axis
        {2, -1, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ParkingFactor(t, c.lanes, c.maneuvers), c.expected, 1e-6) << c.lanes << " " << c.maneuvers;
    EXPECT_EQ(ParkingFactor(ParameterTables{}, 2, 10), 1.0f);  // missing table: neutral
}

TEST_F(Factors, ParkingFactorText) {
    LaneGroup& lg = p.Groups[4];
    lg.ParkingRate = "15";
    lg.Fs = "x";
    // The lane count is given by the last argument, so 2 lanes and 15 maneuvers give the 0.845 of
    // the lookup test. Without curb parking the text is "1.0".
    WriteParkingFactor(p, t, 4, 2);
    EXPECT_EQ(lg.Fs, "1.0");
    lg.HasCurbParking = true;
    WriteParkingFactor(p, t, 4, 2);
    EXPECT_EQ(lg.Fs, "0.845");
}

// ---- Fz ---------------------------------------------------------------------

TEST_F(Factors, CityFactorRules) {
    // CityIndex takes these values in this order, 0 to 7.
    enum { Taipei, Taoyuan, Zhongli, Hsinchu, Taichung, Tainan, Chiayi, Other };
    struct Case { bool median, separated, bus; int city; double expected; };
    const Case cases[] = {
        {true, true, false, Chiayi, 1.0},    {true, true, true, Taichung, 1.0},
        {true, false, true, Taichung, 1.0},  {true, false, false, Taichung, 1.04},
        {true, false, false, Tainan, 0.95},  {true, false, false, Chiayi, 0.95},
        {true, false, false, Taipei, 1.0},   {true, false, false, Other, 1.0},
        {false, true, false, Chiayi, 0.9},   {false, true, true, Chiayi, 0.9},
        {false, true, false, Taichung, 1.0}, {false, true, false, Taipei, 1.0},
        {false, false, false, Taipei, 1.0},  {false, false, true, Taichung, 1.0},
        {false, false, false, Tainan, 1.14}, {false, false, false, Chiayi, 0.97},
    };
    // Every case runs on approach 3, position 2. The expected values are turned into floats, and
    // the comparison is made in single precision.
    const int g = LaneGroupIndex(3, 2);
    for (const auto& c : cases) {
        p.Approaches[3].HasMedian = c.median;
        p.Approaches[3].Separated = c.separated;
        p.Groups[g].AdjBusLane = c.bus;
        p.Settings.CityIndex = c.city;
        EXPECT_FLOAT_EQ(CityFactor(p, g, numbers), float(c.expected))
            << c.median << c.separated << c.bus << " city " << c.city;
    }
}

// The other cities, without median and separation, go by the green sum of the
// phases in use: below 30 s 1.1, otherwise 1.15.
TEST_F(Factors, CityFactorByGreenSum) {
    const int g = LaneGroupIndex(0, 2);
    p.Approaches[0].HasMedian = false;
    p.Approaches[0].Separated = false;
    p.Settings.PhaseCountText = "2";
    p.Phases[0].Green = "14";
    p.Phases[1].Green = "15";
    p.Phases[2].Green = "50";  // phase 3 is not in use
    // With two phases in use, 14 + 15 = 29 s gives 1.1 and 14 + 16 = 30 s gives 1.15. The 50 s of
    // phase 3 must never count.
    for (int city : {1, 2, 3, 7}) {
        p.Settings.CityIndex = city;
        p.Phases[1].Green = "15";
        EXPECT_FLOAT_EQ(CityFactor(p, g, numbers), 1.1f) << city;
        p.Phases[1].Green = "16";
        EXPECT_FLOAT_EQ(CityFactor(p, g, numbers), 1.15f) << city;
    }
}

TEST_F(Factors, LeftTurnRule) {
    enum { Taipei, Taoyuan, Zhongli, Hsinchu, Taichung, Tainan, Chiayi, Other };
    // g is the green passed in, and without a median the Taipei case switches between 29.9 and 30
    // s. Texts are compared exactly, so "1" and "1.0" are different results: three or four lanes
    // give "1.0".
    struct Case { const char* lanes; bool median; int city; float g; const char* text; };
    const Case cases[] = {
        {"1", true, Taipei, 40, "0.87"},   {"1", true, Taoyuan, 40, "0.97"},
        {"1", true, Zhongli, 40, "0.98"},  {"1", true, Hsinchu, 40, "1.09"},
        {"1", true, Taichung, 40, "1.24"}, {"1", true, Tainan, 40, "1"},
        {"0", true, Other, 40, "1"},       {"1", true, Chiayi, 40, "1"},
        {"1", false, Taipei, 29.9f, "1"},  {"1", false, Taipei, 30, "1.24"},
        {"0", false, Taichung, 10, "1.15"}, {"1", false, Taoyuan, 40, "1"},
        {"2", true, Taoyuan, 40, "0.89"},  {"2", false, Taoyuan, 40, "0.89"},
        {"2", true, Taichung, 40, "1"},
        {"3", true, Taoyuan, 40, "1.0"},   {"4", false, Taipei, 40, "1.0"},
    };
    const int g = LaneGroupIndex(2, 0);
    for (const auto& c : cases) {
        p.Groups[g].Lanes = c.lanes;
        p.Approaches[2].HasMedian = c.median;
        p.Settings.CityIndex = c.city;
        EXPECT_EQ(LeftTurnFactorText(p, g, c.g, numbers), c.text) << c.lanes << c.median << " city " << c.city << " g " << c.g;
    }
}

// ---- Fp ---------------------------------------------------------------------

TEST_F(Factors, PedestrianFactorLookups) {
    struct Case { const char* peds; const char* cycle; const char* storage; float share; double expected; };
    // n is peds × cycle / 3600 rounded up, so 150 × 96 / 3600 is exactly 4 and 760 × 90 / 3600 is
    // 19. Storage 0 and 1 leave the term whole, 2 scales it by 0.8, and 3 or more by 0.6.
    const Case cases[] = {
        // 150 p/h in a 90 s cycle: n = ceil(3.75) = 4
        {"150", "90", "0", 0.5f, 1 - 0.5 * 4 / 40},
        {"150", "90", "1", 0.5f, 1 - 0.5 * 4 / 40},
        {"150", "90", "2", 0.5f, 1 - 0.8 * 0.5 * 4 / 40},
        {"150", "90", "3", 0.5f, 1 - 0.6 * 0.5 * 4 / 40},
        {"150", "90", "9", 0.3f, 1 - 0.6 * 0.3 * 4 / 40},
        {"150", "96", "0", 0.5f, 1 - 0.5 * 4 / 40},  // exactly 4
        {"150", "90", "0", 1.0f, 0.9},               // the last share value is inside
        {"150", "90", "0", 0.0f, 1.0},
        {"150", "90", "0", 1.2f, 1.0},               // share outside the axis
        {"0", "90", "0", 0.7f, 1.0},                 // first row
        {"760", "90", "0", 0.5f, 1 - 0.5 * 19 / 40.0},
        {"800", "90", "0", 0.5f, 1.0},               // n = 20, the last axis value: outside
    };
    const int g = LaneGroupIndex(1, 5);
    for (const auto& c : cases) {
        p.Groups[g].ConflictPeds = c.peds;
        p.Settings.CycleText = c.cycle;
        p.Groups[g].CornerStorage = c.storage;
        EXPECT_NEAR(PedestrianFactor(t, g, c.share, numbers), c.expected, 1e-6)
            << c.peds << " " << c.cycle << " " << c.storage << " " << c.share;
    }
}

TEST_F(Factors, TurningShare) {
    // The turning counts are 30 left and 10 right out of 100 in all, so the share is 0.4. With no
    // counts, the division by zero throws.
    Counts(3, {{VolCarLeft, 30}, {VolCarThrough, 50}, {VolMotoThrough, 10}, {VolCarRight, 10}});
    EXPECT_FLOAT_EQ(TurningShare(p, 3), 0.4f);
    Counts(3, {});
    EXPECT_THROW(TurningShare(p, 3), FloatingPointError);
}
