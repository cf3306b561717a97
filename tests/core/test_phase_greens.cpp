/*
 * Checks how lane groups get a lane type and an effective green from the phases that serve their
 * movements, with a first test on a new project's defaults and the level-of-service bands. Each
 * test marks movements into phases with Allow and sets phase greens. It then runs the whole pass
 * through Compute, or classifies a single lane group, and reads the texts back through Type and
 * Green. The expected greens add 3.5 to the summed greens of the counted phases, for example 30 +
 * 3.5 = 33.5.
 */
#include <gtest/gtest.h>

#include "analysis/AnalysisProject.h"
#include "analysis/PhaseGreens.h"
#include "analysis/ProjectNumbers.h"
#include "platform/Numbers.h"

namespace {

// Approach indices as the tests pass them to MovementIndex, LaneGroupIndex and Approaches.
constexpr int E = 0, W = 1, N = 2;

void Allow(AnalysisProject& p, int phase, int approach, int turn) {
    p.PhaseMovements[phase][MovementIndex(approach, turn)] = 1;
}

// One ProjectNumbers, built before the loop, serves every phase. Only phases below PhaseCount()
// are assigned, so a movement allowed in a later phase has no effect.
void Compute(AnalysisProject& p) {
    ProjectNumbers numbers(p);
    for (int ph = 0; ph < p.PhaseCount(); ++ph) AssignPhaseGreens(p, ph, numbers);
}

QString Type(const AnalysisProject& p, int a, int pos) { return p.Groups[LaneGroupIndex(a, pos)].LaneType; }
QString Green(const AnalysisProject& p, int a, int pos) { return p.Groups[LaneGroupIndex(a, pos)].EffectiveGreen; }

}  // namespace

TEST(AnalysisProject, NewProjectDefaults) {
    AnalysisProject p;
    EXPECT_TRUE(p.Header.Title.endsWith(QStringLiteral("(分析模式)")));
    EXPECT_EQ(p.Settings.PhaseCountText, "2");
    for (const LaneGroup& g : p.Groups) {
        EXPECT_EQ(g.Lanes, "0");
        EXPECT_EQ(g.LaneWidth, "2.0");
        EXPECT_EQ(g.BusStopDistance, "40");
        EXPECT_EQ(g.ArrivalType, 0);
        EXPECT_EQ(g.Fv, "1.0");
        EXPECT_EQ(g.Capacity, "0");
        EXPECT_TRUE(g.LaneGroupLos.isEmpty());
    }
    for (const ApproachData& a : p.Approaches) EXPECT_TRUE(a.Separated);
    EXPECT_EQ(p.PhfPercent[5], 90);
    EXPECT_EQ(p.PhfTable[5], 100);
    EXPECT_EQ(p.VolumeTable[27][10], 0);
    // 15.0 still rates A while 15.04 rates B, so the A band ends at 15 inclusive. A negative delay
    // gets no letter at all.
    EXPECT_EQ(LevelOfService(15.0), "A");
    EXPECT_EQ(LevelOfService(15.04), "B");
    EXPECT_EQ(LevelOfService(80.0), "E");
    EXPECT_EQ(LevelOfService(-1), "");
}

TEST(PhaseGreens, PermittedLeftAgainstOpposingThrough) {
    AnalysisProject p;
    Allow(p, 0, E, TurnLeft);
    Allow(p, 0, W, TurnThrough);
    p.Phases[0].Green = "30";
    Compute(p);
    // The left shares phase 0 with the opposing through and is typed 7, with the hint text checked
    // next. Position 1 has no allowed movement and keeps type 0.
    EXPECT_EQ(Type(p, E, 0), "7");
    EXPECT_EQ(p.Groups[LaneGroupIndex(E, 0)].LaneTypeHint, QStringLiteral("衝突左轉車道"));
    EXPECT_EQ(Type(p, E, 1), "0");
    // Only phase 0 serves it: 30 + 3.5.
    EXPECT_EQ(Green(p, E, 0), "33.5");
}

TEST(PhaseGreens, ProtectedLeftInItsOwnPhase) {
    AnalysisProject p;
    Allow(p, 0, E, TurnLeft);
    Allow(p, 1, W, TurnThrough);
    p.Phases[0].Green = "12";
    p.Phases[1].Green = "40";
    Compute(p);
    // Alone in phase 0, the left is typed 5 and gets 12 + 3.5. The westbound through in phase 1
    // gets 40 + 3.5 and turns its adjacent bus lane on.
    EXPECT_EQ(Type(p, E, 0), "5");
    EXPECT_EQ(Green(p, E, 0), "15.5");
    EXPECT_EQ(Type(p, W, 2), "1");
    EXPECT_TRUE(p.Groups[LaneGroupIndex(W, 2)].AdjBusLaneEnabled);
    EXPECT_EQ(Green(p, W, 2), "43.5");
}

TEST(PhaseGreens, SeveralPhasesAndSharedPhaseCountsOnce) {
    AnalysisProject p;
    p.Settings.PhaseCountText = "3";
    Allow(p, 0, E, TurnLeft);
    Allow(p, 0, E, TurnThrough);
    Allow(p, 1, E, TurnThrough);
    Allow(p, 2, N, TurnThrough);
    p.Phases[0].Green = "10";
    p.Phases[1].Green = "20";
    p.Phases[2].Green = "25";
    Compute(p);
    // shared left-and-through: phase 1 counted once, phase 2 added
    EXPECT_EQ(Type(p, E, 1), "2");
    EXPECT_EQ(Green(p, E, 1), "33.5");
    EXPECT_EQ(Green(p, E, 0), "13.5");
}

TEST(PhaseGreens, DroppedPhasesCountForNothing) {
    AnalysisProject p;
    Allow(p, 0, E, TurnLeft);
    Allow(p, 2, E, TurnLeft);  // phase 3 while only two are in use
    Allow(p, 2, W, TurnThrough);
    p.Phases[0].Green = "10";
    p.Phases[2].Green = "99";
    Compute(p);
    // With the default two phases, phase index 2 is never read. The left counts as served alone,
    // the 99 is not added, and the stored movement flag is left as it was.
    EXPECT_EQ(Type(p, E, 0), "5");
    EXPECT_EQ(Green(p, E, 0), "13.5");
    EXPECT_EQ(p.PhaseMovements[2][MovementIndex(W, TurnThrough)], 1);
}

TEST(PhaseGreens, LaneGroupServedInNoPhaseGets3Point5) {
    AnalysisProject p;
    Allow(p, 0, E, TurnThrough);
    ProjectNumbers numbers(p);
    // Called directly for a lane group that no phase serves: it is still typed 5, and with no
    // green to sum it gets only 3.5.
    ClassifyLaneGroup(p, LaneGroupIndex(N, 0), numbers);
    EXPECT_EQ(Type(p, N, 0), "5");
    EXPECT_EQ(Green(p, N, 0), "3.5");
}

TEST(PhaseGreens, NoMovementClassifiesNothing) {
    AnalysisProject p;
    p.Groups[3].LaneType = "4";
    p.Groups[3].EffectiveGreen = "9";
    // With no allowed movement anywhere the pass writes nothing, so values set beforehand survive.
    Compute(p);
    EXPECT_EQ(p.Groups[3].LaneType, "4");
    EXPECT_EQ(p.Groups[3].EffectiveGreen, "9");
}

TEST(PhaseGreens, UnseparatedApproachAndMotorcycleFlags) {
    AnalysisProject p;
    p.Approaches[E].Separated = false;
    Allow(p, 0, E, TurnLeft);
    Allow(p, 0, E, TurnThrough);
    Allow(p, 0, E, TurnRight);
    p.Phases[0].Green = "20";
    Compute(p);
    // Without separation, all three turns in one phase give type 6 at positions 1, 2, 3 and 5 and
    // type 4 at position 4.
    EXPECT_EQ(Type(p, E, 1), "6");
    EXPECT_EQ(Type(p, E, 2), "6");
    EXPECT_EQ(Type(p, E, 3), "6");
    EXPECT_EQ(Type(p, E, 4), "4");
    EXPECT_EQ(Type(p, E, 5), "6");
    // The three motorcycle bans change positions 1, 2 and 4 on the next pass.
    p.Approaches[E].MotoBanLeftThrough.Prohibited = true;
    p.Approaches[E].MotoBanThrough.Prohibited = true;
    p.Approaches[E].MotoBanThroughRight.Prohibited = true;
    Compute(p);
    EXPECT_EQ(Type(p, E, 1), "2");
    EXPECT_EQ(Type(p, E, 2), "1");
    EXPECT_EQ(Type(p, E, 4), "3");
    // position 6 has no lane group without separation
    p.Groups[LaneGroupIndex(E, 6)].EffectiveGreen = "7";
    ProjectNumbers numbers(p);
    ClassifyLaneGroup(p, LaneGroupIndex(E, 6), numbers);
    EXPECT_EQ(Type(p, E, 6), "0");
    EXPECT_EQ(Green(p, E, 6), "7");
    // separation ignores the motorcycle boxes
    p.Approaches[E].Separated = true;
    Compute(p);
    EXPECT_EQ(Type(p, E, 2), "1");
    EXPECT_EQ(Type(p, E, 4), "6");
    EXPECT_EQ(Type(p, E, 6), "6");
}

TEST(PhaseGreens, BadPhaseCountStopsWithConversionError) {
    AnalysisProject p;
    p.Settings.PhaseCountText = "x";
    // Building ProjectNumbers with an unreadable phase count does not throw; the ConversionError
    // comes only when a lane group is classified.
    ProjectNumbers numbers(p);
    EXPECT_THROW(ClassifyLaneGroup(p, 0, numbers), ConversionError);
}
