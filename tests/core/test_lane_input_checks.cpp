// Effects of accepted lane-group inputs on the plain project: the lanes an
// approach counts for curb parking, and the pedestrian factor of a lane
// group that has no counts yet.
#include <gtest/gtest.h>

#include "analysis/LaneGeometry.h"
#include "analysis/LaneInputChecks.h"
#include "TableFixtures.h"

TEST(LaneInputChecks, AParkingRateCountsTheSeventhLaneGroupOfASeparatedApproach) {
    const ParameterTables tables = FixtureTables();
    // Lanes at positions 0, 2 and 6: three lanes without the seventh lane
    // group, four with it (rows 3 and 4 of the parking table).
    struct Case {
        bool separated;
        int total;
        const char* fs;
    };
    const Case cases[] = {{true, 4, "0.84"}, {false, 3, "0.83"}};
    for (const Case& c : cases) {
        AnalysisProject p;
        p.Approaches[1].Separated = c.separated;
        const int g = LaneGroupIndex(1, 2);
        p.Groups[LaneGroupIndex(1, 0)].Lanes = QStringLiteral("1");
        p.Groups[g].Lanes = QStringLiteral("2");
        p.Groups[LaneGroupIndex(1, 6)].Lanes = QStringLiteral("1");
        p.Groups[g].ParkingRate = QStringLiteral("20");
        EXPECT_EQ(ApproachLaneTotal(p, 1), c.total);
        // Whether or not curb parking is ticked.
        ApplyAcceptedInput(p, tables, LaneCell::ParkingRate, g);
        EXPECT_EQ(p.Groups[g].Fs, QString::fromLatin1(c.fs)) << c.separated;
        // A lane count applies it only where curb parking is ticked.
        ApplyAcceptedInput(p, tables, LaneCell::Lanes, g);
        EXPECT_EQ(p.Groups[g].Fs, QStringLiteral("1.0"));
        p.Groups[g].HasCurbParking = true;
        ApplyAcceptedInput(p, tables, LaneCell::Lanes, g);
        EXPECT_EQ(p.Groups[g].Fs, QString::fromLatin1(c.fs)) << c.separated;
    }
}

TEST(LaneInputChecks, PedestriansBeforeAnyCountGiveTheFactorWithoutPedestrians) {
    const ParameterTables tables = FixtureTables();
    AnalysisProject p;
    p.Settings.CycleText = QStringLiteral("100");
    const int g = LaneGroupIndex(2, 3);
    p.Groups[g].ConflictPeds = QStringLiteral("300");
    p.Groups[g].Fp = QStringLiteral("0.5");
    for (LaneCell family : {LaneCell::ConflictPeds, LaneCell::CornerStorage}) {
        ApplyAcceptedInput(p, tables, family, g);
        EXPECT_EQ(p.Groups[g].Fp, QStringLiteral("1.0"));
    }
    // With counts the share of turning vehicles decides.
    p.VolumeTable[g] = {0, 0, 100, 0, 0, 300, 0, 0, 0, 0, 400, 0, 0, 0};
    ApplyAcceptedInput(p, tables, LaneCell::ConflictPeds, g);
    EXPECT_NE(p.Groups[g].Fp, QStringLiteral("1.0"));
    EXPECT_FALSE(p.Groups[g].Fp.contains(QStringLiteral("nan")));
}
