// The compute command on whole projects: capacities, ratios, progression,
// delays, levels of service and the averages, with the small tables of
// tests/data/compute. Expected values are worked out by hand beside them.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "ComputeScenarios.h"
#include "analysis/Compute.h"
#include "analysis/ProjectNumbers.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "project/ProjectFile.h"
#include "doubles/RecordingMessages.h"

using namespace scenario;

namespace {

const ParameterTables& Tables() {
    static const ParameterTables tables = [] {
        ScopedMessageRecorder quiet;  // a missing fixture would show a box
        ParameterTables t = FixtureTables();
        EXPECT_TRUE(quiet->boxes.empty());
        return t;
    }();
    return tables;
}

const LaneGroup& Group(const AnalysisProject& p, int a, int pos) {
    return p.Groups[LaneGroupIndex(a, pos)];
}

// Every text the computation writes, for comparing two runs and for looking
// for infinities.
QStringList ResultTexts(const AnalysisProject& p) {
    QStringList out;
    for (const LaneGroup& g : p.Groups)
        out << g.LaneType << g.EffectiveGreen << g.BaseDischarge << g.Fv << g.Fs << g.Fz << g.Fp
            << g.Capacity << g.VC << g.PlatoonRatio << g.DelayFactor << g.LaneGroupDelay
            << g.LaneGroupLos;
    for (int i = 0; i < 5; ++i) out << p.ApproachDelay[i] << p.ApproachLos[i];
    return out;
}

// Everything a run of the command may leave behind: the file's bytes, the
// hints and working values that the file does not hold, bit for bit.
QStringList ComputedState(const AnalysisProject& p) {
    const auto bits = [](double v) {
        quint64 b;
        std::memcpy(&b, &v, sizeof b);
        return QString::number(b, 16);
    };
    QStringList out{QString::fromLatin1(AnalysisProjectBytes(p, Edition::Chinese).toHex())};
    for (const LaneGroup& g : p.Groups) {
        out << g.LaneTypeHint << QString::number(g.AdjBusLaneEnabled);
        for (double v : {g.Work.fPA, g.Work.Rp, g.Work.m, g.Work.P, g.Work.PF, g.Work.X, g.Work.d1, g.Work.d2, g.Work.d})
            out << bits(v);
    }
    for (const ApproachSum& s : p.ApproachSums) out << bits(s.VolumeTotal) << bits(s.DelaySum);
    out << bits(p.IntersectionDelay);
    return out;
}

// How a run of the command ended: normally, or with which error and message.
QString RunOutcome(AnalysisProject& p, bool asWorded) {
    try {
        compute_detail::RunComputeCommand(p, Tables(), asWorded);
    } catch (const ConversionError& e) {
        return QStringLiteral("conversion: ") + e.message();
    } catch (const FloatingPointError& e) {
        return QStringLiteral("floating point: ") + e.message();
    }
    return QStringLiteral("done");
}

// The project with the results of a new project; the factors that follow
// their inputs are kept.
AnalysisProject WithNewProjectResults(const AnalysisProject& p) {
    const AnalysisProject fresh = NewProject();
    AnalysisProject once = p;
    for (int g = 0; g < kLaneGroups; ++g) {
        LaneGroup& lg = once.Groups[g];
        const LaneGroup& n = fresh.Groups[g];
        lg.LaneType = n.LaneType;
        lg.LaneTypeHint = n.LaneTypeHint;
        for (QString LaneGroup::*field : {&LaneGroup::EffectiveGreen, &LaneGroup::BaseDischarge, &LaneGroup::Fv,
                                          &LaneGroup::Fz, &LaneGroup::Capacity, &LaneGroup::VC,
                                          &LaneGroup::PlatoonRatio, &LaneGroup::DelayFactor,
                                          &LaneGroup::LaneGroupDelay, &LaneGroup::LaneGroupLos})
            lg.*field = n.*field;
        lg.Work = n.Work;
    }
    once.ApproachDelay = fresh.ApproachDelay;
    once.ApproachLos = fresh.ApproachLos;
    return once;
}

// The same inputs computed once from a new project's results.
AnalysisProject ComputedOnce(const AnalysisProject& p) {
    AnalysisProject once = WithNewProjectResults(p);
    RunOutcome(once, false);
    return once;
}

void ExpectNoInfinity(const AnalysisProject& p) {
    for (const QString& t : ResultTexts(p)) {
        EXPECT_FALSE(t.contains(u"inf", Qt::CaseInsensitive)) << t.toStdString();
        EXPECT_FALSE(t.contains(u"nan", Qt::CaseInsensitive)) << t.toStdString();
    }
}

}  // namespace

TEST(LevelOfService, BoundsOnTheSinglePrecisionDelay) {
    struct Case { float d; const char* los; } cases[] = {
        {0.0f, "A"}, {15.0f, "A"}, {15.04f, "B"}, {30.0f, "B"}, {30.01f, "C"}, {45.0f, "C"},
        {45.5f, "D"}, {60.0f, "D"}, {60.2f, "E"}, {80.0f, "E"}, {80.01f, "F"}, {500.0f, "F"},
        {-0.01f, ""}, {std::numeric_limits<float>::quiet_NaN(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelOfService(c.d), c.los) << c.d;
    // A double just above 15 becomes 15 in single precision: still "A".
    EXPECT_EQ(LevelOfService(15.0000001), "A");
    // The letter comes from the unrounded delay, the text from RoundTo.
    EXPECT_EQ(FormatShortest(RoundTo(15.04, 1)), "15");
    EXPECT_EQ(FormatShortest(RoundTo(0.05, 1)), "0.1");
    EXPECT_EQ(FormatShortest(RoundTo(14.95, 1)), "15");  // 149.5 + 0.5 floors to 150
}

TEST(ProgressionFactor, ByCoordinationAndControl) {
    // P = 1.333 * 33.5 / 80 = 0.5582; (1 - P) * 1.15 / (1 - 0.41875) = 0.8741.
    const double P = 1.333 * 33.5 / 80;
    struct Case { int q, k; double pf; } cases[] = {
        {0, 0, 1.0}, {0, 1, 0.85}, {0, 2, 0.85}, {0, -1, 0.85},
        {1, 1, 1.0}, {1, 2, 1.0}, {1, -1, 1.0},
        {1, 0, 0.8741}, {-1, 1, 0.8741}, {-1, 0, 0.8741},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSig(ProgressionFactor(c.q, c.k, P, 1.15, 33.5f, 80.0f), 4),
                  FormatSig(c.pf, 4))
            << c.q << "," << c.k;
    EXPECT_EQ(ProgressionFactor(1, 0, 0.0, 1.15, 33.5f, 0.0f), 0.0);  // C = 0
    EXPECT_THROW(ProgressionFactor(1, 0, 0.5, 1.0, 40.0f, 40.0f), FloatingPointError);
}

TEST(ComputeCommand, IsolatedPretimedThroughLane) {
    AnalysisProject p = IsolatedPretimedThrough();
    RunComputeCommand(p, Tables());
    const LaneGroup& lg = Group(p, E, 2);
    EXPECT_EQ(lg.LaneType, "1");
    EXPECT_EQ(lg.EffectiveGreen, "33.5");  // 30 + 3.5
    // Separated, no median: regression C, 0.437 g - 0.88 + 0.001783 g^2 = 15.760
    EXPECT_EQ(lg.BaseDischarge, "15.8");
    EXPECT_EQ(lg.Fz, "1");                 // city factor, taipei, separated, no median
    EXPECT_EQ(lg.Fv, "0.909");             // 1 / (0.9 * 1.0 + 0.1 * 2.0)
    EXPECT_EQ(lg.Fp, "1");                 // type 1
    EXPECT_EQ(lg.Fs, "1.0");               // no curb parking
    EXPECT_EQ(lg.Capacity, "860");         // 3600 * 15.760 * 0.90909 / 60 = 859.66, up
    EXPECT_EQ(lg.VC, "0.582");             // 1000 * 100 / (2 * 100) / 859.66 = 0.5816
    EXPECT_EQ(lg.PlatoonRatio, "0.333");   // arrival type 1
    EXPECT_EQ(lg.DelayFactor, "1");        // isolated pretimed
    // d1 = 0.38*60*(1-33.5/60)^2 / (1-0.582*33.5/60) = 4.4476/0.67505 = 6.5885;
    // r = 0.582*8/860 + 0.418^2 = 0.1801; d2 = 173*0.582^2*(-0.418+0.42438) = 0.3740;
    // d = 6.9625.
    EXPECT_NEAR(lg.Work.d, 6.9625, 1e-3);
    EXPECT_EQ(lg.LaneGroupDelay, "7");
    EXPECT_EQ(lg.LaneGroupLos, "A");
    EXPECT_EQ(p.PhfPercent[LaneGroupIndex(E, 2)], 100);
    EXPECT_EQ(p.ApproachDelay[E], "7");    // the only lane group with volume
    EXPECT_EQ(p.ApproachLos[E], "A");
    EXPECT_EQ(p.ApproachDelay[4], "7");
    EXPECT_EQ(p.ApproachLos[4], "A");
    EXPECT_EQ(p.ApproachDelay[W], "0");    // no volume: kept
    EXPECT_EQ(p.ApproachLos[W], "");
    // A classified lane group without lanes: "0" discharge and ratio.
    EXPECT_EQ(Group(p, E, 4).LaneType, "6");
    EXPECT_EQ(Group(p, E, 4).BaseDischarge, "0");
    EXPECT_EQ(Group(p, E, 4).VC, "0");
    EXPECT_EQ(Group(p, E, 4).PlatoonRatio, "0.333");
}

TEST(ComputeCommand, OversaturatedLaneCapsOnlyTheUniformDelay) {
    AnalysisProject p = IsolatedPretimedThrough();
    SetCounts(p, LaneGroupIndex(E, 2), {0, 0, 0, 0, 1800, 0, 0, 200, 0});
    RunComputeCommand(p, Tables());
    const LaneGroup& lg = Group(p, E, 2);
    EXPECT_EQ(lg.VC, "1.16");              // 2000 * 100 / 200 / 859.66 = 1.1632
    // d1 with min(X, 1) = 1: 4.4476 / (1 - 0.55833) = 10.070;
    // r = 1.16*8/860 + 0.16^2 = 0.03639; d2 = 173*1.16^2*(0.16+0.19076) = 81.65.
    EXPECT_NEAR(lg.Work.d1, 10.070, 1e-3);
    EXPECT_NEAR(lg.Work.d2, 81.65, 1e-2);
    EXPECT_EQ(lg.LaneGroupDelay, "91.7");
    EXPECT_EQ(lg.LaneGroupLos, "F");
}

TEST(ComputeCommand, PermittedLeftTurnAgainstOpposingThrough) {
    AnalysisProject p = PermittedLeftAgainstThrough();
    RunComputeCommand(p, Tables());
    const LaneGroup& left = Group(p, E, 0);
    EXPECT_EQ(left.LaneType, "7");          // the west through runs with it
    EXPECT_EQ(left.EffectiveGreen, "43.5");
    // Opposing: 600 cars / 2 lanes = 300 veh/h/lane, 2 lanes; q = 300/3600.
    // Q0 = (70 - 43.5 + 3.5) * q = 2.5; first clearance 9.19 < 70, so
    // tc = (2.5 + 8.68) / (0.638 - q) = 20.156; ta = 43.5 - 20.156 - 3.5 = 19.844;
    // gap table (2+ lanes) 0.25 ta + 1 - 300/500 = 5.361; lane term 0.
    // N = 0.26 (taipei) + 0.02 + 0 + 5.361 + 2.45 (3 m of width) = 8.091.
    EXPECT_EQ(left.BaseDischarge, "8.09");
    EXPECT_EQ(left.Fz, "1.0");
    EXPECT_EQ(left.Fv, "0.8");              // cars left only: 1 / 1.25
    EXPECT_EQ(left.Fp, "1");
    EXPECT_EQ(left.Capacity, "333");        // 3600 * 8.091 * 0.8 / 70 = 332.88, up
    EXPECT_EQ(left.VC, "0.3");              // 100 / 332.88 = 0.3004
    EXPECT_EQ(left.PlatoonRatio, "1");      // arrival type 3
    EXPECT_EQ(left.DelayFactor, "0.85");    // isolated, actuated
    // d1 = 26.6*(1-0.62143)^2/(1-0.3*0.62143) = 4.6858; r = 0.3*16/333 + 0.49 = 0.5044;
    // d2 = 173*0.09*(-0.7+0.71021) = 0.1590; d = 0.85*4.6858 + 0.1590 = 4.1419.
    EXPECT_EQ(left.LaneGroupDelay, "4.1");
    EXPECT_EQ(left.LaneGroupLos, "A");

    const LaneGroup& through = Group(p, W, 2);
    EXPECT_EQ(through.LaneType, "1");
    EXPECT_EQ(through.BaseDischarge, "21.5");  // regression C at 43.5: 21.503
    EXPECT_EQ(through.Fv, "1");
    EXPECT_EQ(through.Capacity, "1106");       // 3600 * 21.503 / 70 = 1105.89, up
    EXPECT_EQ(through.VC, "0.271");            // 300 / 1105.89 = 0.27128
    // d1 = 3.8122/(1-0.271*0.62143) = 4.5842; r = 0.271*16/1106 + 0.729^2 = 0.5354;
    // d2 = 173*0.073441*(-0.729+0.73171) = 0.0344; d = 0.85*4.5842 + 0.0344 = 3.9310.
    EXPECT_EQ(through.LaneGroupDelay, "3.9");
    EXPECT_EQ(through.LaneGroupLos, "A");

    EXPECT_EQ(p.ApproachDelay[E], "4.1");
    EXPECT_EQ(p.ApproachDelay[W], "3.9");
    // (100 * 4.1419 + 600 * 3.9310) / 700 = 3.9612
    EXPECT_EQ(p.ApproachDelay[4], "4");
    EXPECT_EQ(p.ApproachLos[4], "A");
    EXPECT_NEAR(p.IntersectionDelay, 3.9612f, 1e-3f);
}

TEST(ComputeCommand, MixedLaneWithWaitingAreaUnderCoordinatedSignal) {
    AnalysisProject p = MixedLaneCoordinated();
    RunComputeCommand(p, Tables());
    const LaneGroup& lg = Group(p, E, 4);
    EXPECT_EQ(lg.LaneType, "4");  // no separation, through protected, no ban
    EXPECT_EQ(lg.EffectiveGreen, "33.5");
    // Lost time s = 1.07*0.5*6 + 2.14 = 5.35; x1 = (33.5-5.35)*0.005 = 0.14075,
    // x2 = 0.4, x8 = 0.35; unit 4: U = 2 x1 + x2 + 0.5 x8 - 0.6 = 0.2565,
    // h4 = 0.56378 (units 1-3 are off); H = -8.0618 + 10.848 h4 = -1.9460;
    // N = 140 / (1 + e^1.9460) = 17.499.
    EXPECT_EQ(lg.BaseDischarge, "17.5");
    EXPECT_EQ(lg.Fv, "1");        // type 4 has no categories
    EXPECT_EQ(lg.Fz, "1.0");
    // 100 peds/h * 80 s / 3600 = 2.2, up: 3 per cycle; turning share 250/1000;
    // Fp = 1 - 0.02 * 3 * 0.25 = 0.985 (corner storage 0).
    EXPECT_EQ(lg.Fp, "0.985");
    // w = 0.62 * 0.5 * 6.0 * 3.5 * 1 = 6.51; c = (17.499 + 6.51) * 3600 * 0.985 / 80
    // = 1064.21, shown rounded up.
    EXPECT_EQ(lg.Capacity, "1065");
    EXPECT_EQ(lg.VC, "0.94");     // 1000 / 1064.21 = 0.9397
    // Arrival type 4: P = 1.333*33.5/80 = 0.55819; PF = (1-P)*1.15/(1-0.41875).
    EXPECT_EQ(lg.PlatoonRatio, "1.333");
    EXPECT_EQ(lg.DelayFactor, "0.8741");
    EXPECT_NEAR(lg.Work.P, 0.55819, 1e-5);
    // d1 = 0.38*80*0.58125^2/(1-0.94*0.41875) = 16.938; r = 0.94*12/1065 + 0.06^2
    // = 0.01419; d2 = 173*0.8836*(-0.06+0.11912) = 9.0375; d = 0.8741*16.938 + 9.0375
    // = 23.843.
    EXPECT_EQ(lg.LaneGroupDelay, "23.8");
    EXPECT_EQ(lg.LaneGroupLos, "B");
    EXPECT_EQ(p.ApproachDelay[E], "23.8");
    EXPECT_EQ(p.ApproachLos[4], "B");
}

TEST(ComputeCommand, CapacityAndRatioEdges) {
    struct Case {
        const char* what;
        AnalysisProject (*build)();
        void (*change)(AnalysisProject&);
        int group;
        const char *fp, *capacity, *vc;
        int phfPercent;
    } cases[] = {
        // The peak-hour factor enters the ratio only: 1000 * 100 / (2 * 90) / 859.66.
        {"PHF 90", IsolatedPretimedThrough,
         [](AnalysisProject& p) { p.PhfTable[LaneGroupIndex(E, 2)] = 90; }, LaneGroupIndex(E, 2),
         "1", "860", "0.646", 90},
        // 3600 * 15.760 * 0.90909 / 5 = 10315.6: shown rounded up in exponent form;
        // the ratio 500 / 10315.6 uses the unrounded capacity.
        {"capacity over 10000", IsolatedPretimedThrough,
         [](AnalysisProject& p) { p.Settings.CycleText = QStringLiteral("5"); },
         LaneGroupIndex(E, 2), "1", "1.032e+04", "0.0485", 100},
        // The exclusive pedestrian phase gives the mixed lane Fp 1:
        // (17.499 + 6.51) * 3600 / 80 = 1080.4; 1000 / 1080.4 = 0.9256.
        {"pedestrian phase", MixedLaneCoordinated,
         [](AnalysisProject& p) { p.Settings.PedPhase = true; }, LaneGroupIndex(E, 4),
         "1", "1081", "0.926", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnalysisProject p = c.build();
        c.change(p);
        RunComputeCommand(p, Tables());
        const LaneGroup& lg = p.Groups[c.group];
        EXPECT_EQ(lg.Fp, c.fp);
        EXPECT_EQ(lg.Capacity, c.capacity);
        EXPECT_EQ(lg.VC, c.vc);
        EXPECT_EQ(p.PhfPercent[c.group], c.phfPercent);
    }
}

TEST(ComputeCommand, OnePassGivesTheResultsOfRecomputingEveryPass) {
    AnalysisProject a = FullProject();
    // Stale factor texts that the loop refreshes one lane group at a time.
    for (LaneGroup& g : a.Groups) g.Fs = QStringLiteral("0.5");
    AnalysisProject b = a;
    RunComputeCommand(a, Tables());
    compute_detail::RunComputeCommand(b, Tables(), true);
    EXPECT_EQ(ResultTexts(a), ResultTexts(b));
    for (int g = 0; g < kLaneGroups; ++g) {
        EXPECT_EQ(a.Groups[g].Work.d, b.Groups[g].Work.d) << g;
        EXPECT_EQ(a.PhfPercent[g], b.PhfPercent[g]);
    }
    // The full project reaches every lane group with lanes.
    for (int g = 0; g < kLaneGroups; ++g) {
        const LaneGroup& lg = a.Groups[g];
        if (lg.Lanes == "0") continue;
        EXPECT_NE(lg.LaneType, "0") << g;
        EXPECT_NE(lg.Capacity, "0") << g;
        EXPECT_FALSE(lg.LaneGroupLos.isEmpty()) << g;
    }
    // East position 5: 6 lanes at positions 0-5, 10 maneuvers: entry [6][2]
    // = 1 - 0.02*6 - 0.004*10.
    EXPECT_EQ(a.Groups[LaneGroupIndex(E, 5)].Fs, "0.84");
    ExpectNoInfinity(a);
}

// Where a failure stops the command, the one-pass loop and the loop that
// recomputes all 28 capacities in every pass stop at the same point and leave
// the same texts and working values behind.
TEST(ComputeCommand, OnePassStopsWhereRecomputingEveryPassStops) {
    enum Kind { None, Conversion, FloatingPoint };
    const auto run = [](AnalysisProject& p, const ParameterTables& t, bool everyPass) {
        try {
            compute_detail::RunComputeCommand(p, t, everyPass);
        } catch (const ConversionError&) {
            return Conversion;
        } catch (const FloatingPointError&) {
            return FloatingPoint;
        }
        return None;
    };
    const auto state = [](const AnalysisProject& p) {
        QStringList out = ResultTexts(p);
        for (const LaneGroup& g : p.Groups)
            for (double v : {g.Work.fPA, g.Work.Rp, g.Work.m, g.Work.P, g.Work.PF, g.Work.X,
                             g.Work.d1, g.Work.d2, g.Work.d})
                out << QString::number(v, 'g', 17);
        for (int v : p.PhfPercent) out << QString::number(v);
        return out;
    };
    // Parking factors of 0 everywhere in the table (the axes kept).
    ParameterTables zeroFs = Tables();
    for (int i = 1; i < zeroFs.FsTable.rows(); ++i)
        for (int j = 1; j < zeroFs.FsTable.cols(); ++j) zeroFs.FsTable[i][j] = 0.0f;

    struct Case {
        const char* what;
        void (*change)(AnalysisProject&);
        const ParameterTables* tables;
        Kind kind;
        int passesWritten;  // lane groups whose platoon ratio the run wrote
    } cases[] = {
        // The first pass's capacities stop at lane group 10.
        {"no counts", [](AnalysisProject& p) { SetCounts(p, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0}); },
         &Tables(), FloatingPoint, 1},
        // Lane group 5 gets Fs 0 in its own pass: its ratio divides by 0 there.
        {"refreshed Fs of 0", [](AnalysisProject&) {}, &zeroFs, FloatingPoint, 6},
        // A stale Fs of 0 stops the first pass, before lane group 20's own pass
        // would have refreshed it.
        {"stale Fs of 0", [](AnalysisProject& p) { p.Groups[20].Fs = QStringLiteral("0"); },
         &Tables(), FloatingPoint, 1},
        // Lane group 12's parking rate stops its pass before its capacity.
        {"parking rate", [](AnalysisProject& p) { p.Groups[12].ParkingRate = QStringLiteral("x"); },
         &Tables(), Conversion, 12},
        // The green of lane group 1 (27.5) equals the cycle: its progression
        // factor divides by 0 after the first pass computed every capacity.
        {"g = C", [](AnalysisProject& p) { p.Settings.CycleText = QStringLiteral("27.5"); },
         &Tables(), FloatingPoint, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnalysisProject a = FullProject();
        c.change(a);
        AnalysisProject b = a;
        EXPECT_EQ(run(a, *c.tables, false), c.kind);
        EXPECT_EQ(run(b, *c.tables, true), c.kind);
        EXPECT_EQ(state(a), state(b));
        int written = 0;
        for (const LaneGroup& g : a.Groups) written += g.PlatoonRatio != "0";
        EXPECT_EQ(written, c.passesWritten);
        ExpectNoInfinity(a);
    }
}

// The command as it runs (one full pass, each lane group classified once)
// against the command as worded (every pass in full, every lane group
// classified for each movement that serves it), on random projects: the same
// failures at the same point and the same texts and working values, also when
// run again on its own results.
TEST(ComputeCommand, OnePassEqualsTheMethodAsWordedOnRandomProjects) {
    std::mt19937_64 rng(27);
    QMap<QString, int> outcomes;
    for (int k = 0; k < 800; ++k) {
        SCOPED_TRACE(k);
        AnalysisProject a = RandomProject(rng);
        AnalysisProject b = a;
        for (int run = 0; run < 2; ++run) {
            const QString outcome = RunOutcome(a, false);
            ASSERT_EQ(outcome, RunOutcome(b, true)) << run;
            ASSERT_EQ(ComputedState(a), ComputedState(b)) << run;
            ++outcomes[outcome.section(u':', 0, 0)];
        }
    }
    // The set reaches the end and both kinds of failure often enough.
    EXPECT_GT(outcomes.value(QStringLiteral("done")), 400);
    EXPECT_GT(outcomes.value(QStringLiteral("conversion")), 150);
    EXPECT_GT(outcomes.value(QStringLiteral("floating point")), 400);
}

// What the command does not reach is what a new project holds: a capacity,
// a delay or an average never outlives the inputs it came from.
TEST(ComputeCommand, ResultsNotReachedAreThoseOfANewProject) {
    // Lanes set to 0 after a run: no capacity, no delay; the lane group's
    // volume enters its approach with no delay.
    AnalysisProject p = IsolatedPretimedThrough();
    RunComputeCommand(p, Tables());
    ASSERT_EQ(Group(p, E, 2).Capacity, "860");
    ASSERT_EQ(Group(p, E, 2).LaneGroupDelay, "7");
    p.Groups[LaneGroupIndex(E, 2)].Lanes = QStringLiteral("0");
    RunComputeCommand(p, Tables());
    {
        const LaneGroup& lg = Group(p, E, 2);
        const QStringList results{lg.BaseDischarge, lg.VC, lg.Capacity, lg.Fv, lg.Fz, lg.LaneGroupDelay, lg.LaneGroupLos};
        EXPECT_EQ(results, QStringList({"0", "0", "0", "1.0", "1.0", "0", ""}));
        EXPECT_EQ(lg.Work.d, 0.0);
        // No lane group of the approach got a delay: no level of service.
        EXPECT_EQ(p.ApproachDelay[E], "0");
        EXPECT_EQ(p.ApproachLos[E], "");
    }
    // Its volume gone too: neither the approach nor the intersection has one.
    SetCounts(p, LaneGroupIndex(E, 2), {0, 0, 0, 0, 0, 0, 0, 0, 0});
    RunComputeCommand(p, Tables());
    EXPECT_EQ(p.ApproachDelay[E], "0");
    EXPECT_EQ(p.ApproachLos[E], "");
    EXPECT_EQ(p.ApproachDelay[4], "0");
    EXPECT_EQ(p.ApproachLos[4], "");
    EXPECT_EQ(ComputedState(p), ComputedState(ComputedOnce(p)));

    // A cycle of 0: the factors, platoon ratios and progression factors are
    // still written; no capacity and no delay.
    p = IsolatedPretimedThrough();
    p.Settings.Coordinated = 1;
    RunComputeCommand(p, Tables());
    // PF = (1 - 0.333*33.5/60) / (1 - 33.5/60) = 1.8432; d = 1.8432*6.5885 + 0.3740.
    ASSERT_EQ(Group(p, E, 2).LaneGroupDelay, "12.5");
    p.Settings.CycleText = QStringLiteral("0");
    p.Groups[LaneGroupIndex(E, 2)].ArrivalType = 4;
    p.Groups[LaneGroupIndex(E, 2)].HasCurbParking = true;
    p.Groups[LaneGroupIndex(E, 2)].ParkingRate = QStringLiteral("15");
    RunComputeCommand(p, Tables());
    const LaneGroup& lg = Group(p, E, 2);
    EXPECT_EQ(lg.PlatoonRatio, "1.667");
    EXPECT_EQ(lg.DelayFactor, "0");  // coordinated pretimed, C = 0
    EXPECT_EQ(lg.Fs, "0.9");         // 2 lanes, 15/h: (0.92 + 0.88) / 2
    const QStringList results{lg.BaseDischarge, lg.VC, lg.Capacity, lg.Fv, lg.Fz, lg.LaneGroupDelay, lg.LaneGroupLos};
    EXPECT_EQ(results, QStringList({"0", "0", "0", "1.0", "1.0", "0", ""}));
    EXPECT_EQ(p.ApproachDelay[E], "0");
    EXPECT_EQ(p.ApproachLos[E], "");
    EXPECT_EQ(ComputedState(p), ComputedState(ComputedOnce(p)));
}

// An approach or intersection whose traffic got no delay in the run was not
// analysed: delay "0" and no level of service, never the A of an average of
// zeros. Where some lane group got a delay, the average runs over every lane
// group's volume, those without a delay counted at 0 s.
TEST(ComputeCommand, TrafficThatGotNoDelayGetsNoLevelOfService) {
    // East and west two through lanes each (phase 1); the north shared
    // through-and-right lane runs in phase 2 beside the south left turn, so
    // its through movement is not protected and it gets lane type 0.
    const auto project = [] {
        AnalysisProject p = NewProject();
        p.Settings.PhaseCountText = QStringLiteral("2");
        SetPhase(p, 0, 30, 3, 2);
        SetPhase(p, 1, 30, 3, 2);
        Allow(p, 0, E, TurnThrough);
        Allow(p, 0, W, TurnThrough);
        Allow(p, 1, N, TurnThrough);
        Allow(p, 1, N, TurnRight);
        Allow(p, 1, S, TurnLeft);
        SetCycle(p);
        for (int a : {E, W}) {
            LaneGroup& lg = p.Groups[LaneGroupIndex(a, 2)];
            lg.Lanes = QStringLiteral("2");
            lg.LaneWidth = QStringLiteral("3.5");
            SetCounts(p, LaneGroupIndex(a, 2), {0, 0, 0, 0, 500, 0, 0, 20, 0});
        }
        p.Approaches[N].Separated = true;
        LaneGroup& north = p.Groups[LaneGroupIndex(N, 3)];
        north.Lanes = QStringLiteral("1");
        north.LaneWidth = QStringLiteral("3.5");
        SetCounts(p, LaneGroupIndex(N, 3), {0, 0, 0, 0, 200, 100, 0, 0, 0});
        p.PhfTable.fill(100);
        p.PhfPercent.fill(100);
        return p;
    };
    // The intersection's average over every volume, the north one at 0 s.
    const auto intersectionAverage = [](const AnalysisProject& p) {
        float volume = 0, delay = 0;
        for (int g = 0; g < kLaneGroups; ++g) {
            const float v = static_cast<float>(p.VolumeTable[g][VolTotal]);
            volume += v;
            delay += v * p.Groups[g].Work.d;
        }
        return FormatShortest(RoundTo(delay / volume, 1));
    };

    {
        SCOPED_TRACE("the north lane group without a lane type");
        AnalysisProject p = project();
        RunComputeCommand(p, Tables());
        const LaneGroup& north = Group(p, N, 3);
        ASSERT_EQ(north.LaneType, "0");
        EXPECT_EQ(QStringList({north.Capacity, north.VC, north.LaneGroupDelay, north.LaneGroupLos}),
                  QStringList({"0", "0", "0", ""}));
        EXPECT_EQ(p.ApproachDelay[N], "0");
        EXPECT_EQ(p.ApproachLos[N], "");
        for (int a : {E, W}) {
            EXPECT_EQ(p.ApproachDelay[a], Group(p, a, 2).LaneGroupDelay);
            EXPECT_EQ(p.ApproachLos[a], Group(p, a, 2).LaneGroupLos);
            EXPECT_FALSE(p.ApproachLos[a].isEmpty());
        }
        // The intersection keeps its average, with the north volume at 0 s.
        EXPECT_EQ(p.ApproachDelay[4], intersectionAverage(p));
        EXPECT_NE(p.ApproachDelay[4], Group(p, E, 2).LaneGroupDelay);
        EXPECT_EQ(p.ApproachLos[4], LevelOfService(p.IntersectionDelay));
        EXPECT_FALSE(p.ApproachLos[4].isEmpty());
        // The south approach has no volume: as before.
        EXPECT_EQ(p.ApproachDelay[S], "0");
        EXPECT_EQ(p.ApproachLos[S], "");
    }
    {
        SCOPED_TRACE("a cycle of 0");
        AnalysisProject p = project();
        for (int ph = 0; ph < 2; ++ph) SetPhase(p, ph, 0, 0, 0);
        SetCycle(p);
        ASSERT_EQ(p.Settings.CycleText, "0");
        RunComputeCommand(p, Tables());
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(p.ApproachDelay[i], "0") << i;
            EXPECT_EQ(p.ApproachLos[i], "") << i;
        }
    }
    {
        SCOPED_TRACE("an approach with one lane group computed and one not");
        // The east left turn has volume but no lane: its volume enters the
        // east average at 0 s, as before.
        AnalysisProject p = project();
        SetCounts(p, LaneGroupIndex(E, 0), {0, 0, 0, 0, 0, 0, 0, 0, 0});
        p.VolumeTable[LaneGroupIndex(E, 0)][3] = 120;
        p.VolumeTable[LaneGroupIndex(E, 0)][VolTotal] = 120;
        RunComputeCommand(p, Tables());
        const LaneGroup& through = Group(p, E, 2);
        const float average = static_cast<float>(520 * through.Work.d) / 640.0f;
        ASSERT_NE(through.LaneGroupLos, "");
        EXPECT_EQ(p.ApproachDelay[E], FormatShortest(RoundTo(average, 1)));
        EXPECT_EQ(p.ApproachLos[E], LevelOfService(average));
        EXPECT_EQ(p.ApproachDelay[4], intersectionAverage(p));
    }
}

// A project computed, its plan changed and computed again holds what the
// same final inputs computed once from a new project's results hold: lane
// types, greens, capacities, delays and averages, in the file and beside it.
TEST(ComputeCommand, AChangedPlanComputesAsTheFinalPlanComputedOnce) {
    struct Case {
        const char* what;
        void (*change)(AnalysisProject&);
        int group;            // a lane group the change leaves without a phase or a type
        const char* laneType; // what it gets
    } cases[] = {
        // Phases 7 and 8 (north and south through and right) dropped.
        {"fewer phases", [](AnalysisProject& p) { p.Settings.PhaseCountText = QStringLiteral("6"); SetCycle(p); },
         LaneGroupIndex(N, 2), "1"},
        // Phase 3 (north left) picked again and left empty.
        {"a picked phase left empty",
         [](AnalysisProject& p) { p.PhaseMovements[2].fill(0); SetPhase(p, 2, 0, 0, 0); SetCycle(p); },
         LaneGroupIndex(N, 0), "5"},
        // The east left turn moves to the phase of the west through movement:
        // the east shared left-and-through lane group has no lane type.
        {"a protected left made permitted",
         [](AnalysisProject& p) { p.PhaseMovements[0].fill(0); Allow(p, 5, E, TurnLeft); },
         LaneGroupIndex(E, 1), "0"},
        {"no movement in any phase",
         [](AnalysisProject& p) { for (auto& row : p.PhaseMovements) row.fill(0); }, LaneGroupIndex(W, 0), "5"},
        // The east approach loses its lanes and volumes.
        {"an approach emptied",
         [](AnalysisProject& p) {
             for (int pos = 0; pos < kPositions; ++pos) {
                 p.Groups[LaneGroupIndex(E, pos)].Lanes = QStringLiteral("0");
                 SetCounts(p, LaneGroupIndex(E, pos), {0, 0, 0, 0, 0, 0, 0, 0, 0});
             }
         },
         LaneGroupIndex(E, 2), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnalysisProject p = FullProject();
        RunComputeCommand(p, Tables());
        const LaneGroup before = p.Groups[c.group];
        c.change(p);
        AnalysisProject once = ComputedOnce(p);
        RunComputeCommand(p, Tables());
        EXPECT_EQ(ComputedState(p), ComputedState(once));
        EXPECT_EQ(p.Groups[c.group].LaneType, c.laneType);
        EXPECT_NE(p.Groups[c.group].Capacity, before.Capacity);
        ExpectNoInfinity(p);
    }
}

// The same on random projects and plans: whatever an earlier run wrote or
// where it stopped, a run that ends normally depends on the inputs alone, and
// one that stops does so at the same point.
TEST(ComputeCommand, AChangedPlanComputesAsTheFinalPlanComputedOnceOnRandomProjects) {
    std::mt19937_64 rng(39);
    int done = 0;
    for (int k = 0; k < 1000; ++k) {
        SCOPED_TRACE(k);
        AnalysisProject p = RandomProject(rng);
        p.PhfPercent = p.PhfTable;  // as the volume dialog leaves them
        RunOutcome(p, false);
        const AnalysisProject plan = RandomProject(rng);
        p.Settings.PhaseCountText = plan.Settings.PhaseCountText;
        p.Settings.CycleText = plan.Settings.CycleText;
        p.Settings.PedPhase = plan.Settings.PedPhase;
        p.Phases = plan.Phases;
        p.PhaseMovements = plan.PhaseMovements;
        for (int g = 0; g < kLaneGroups; ++g) {
            if (rng() % 8 == 0) p.Groups[g].Lanes = QStringLiteral("0");
            if (rng() % 8 == 0) p.VolumeTable[g] = VolumeRow{};
        }
        AnalysisProject once = WithNewProjectResults(p);
        const QString outcome = RunOutcome(p, false);
        ASSERT_EQ(outcome, RunOutcome(once, false));
        if (outcome != QStringLiteral("done")) continue;
        ++done;
        ASSERT_EQ(ComputedState(p), ComputedState(once));
    }
    EXPECT_GT(done, 60);
}

// A lane type typed by the user outside the models (8) is computed by the
// lane-type field's recomputation of all lane groups; Calculate classifies
// the lane group again from the plan.
TEST(ComputeCommand, UnmodelledLaneTypeGetsNoCapacity) {
    AnalysisProject p = IsolatedPretimedThrough();
    RunComputeCommand(p, Tables());
    const int g = LaneGroupIndex(W, 2);
    p.Groups[g].Lanes = QStringLiteral("1");
    p.Groups[g].LaneType = QStringLiteral("8");
    p.Groups[g].Fv = QStringLiteral("0.889");  // left from an earlier lane type
    SetCounts(p, g, {0, 0, 0, 0, 100, 0, 0, 0, 0});
    ProjectNumbers numbers(p);
    ComputeAllLaneGroups(p, Tables(), numbers);
    EXPECT_EQ(p.Groups[g].LaneType, "8");
    EXPECT_EQ(p.Groups[g].BaseDischarge, "0");
    EXPECT_EQ(p.Groups[g].Fv, "1");  // no vehicle-mix categories
    EXPECT_EQ(p.Groups[g].Capacity, "0");
    EXPECT_EQ(p.Groups[g].VC, "0");
    EXPECT_EQ(Group(p, E, 2).Capacity, "860");
    // The west through movement runs in no phase: a through lane, 3.5 s.
    RunComputeCommand(p, Tables());
    EXPECT_EQ(p.Groups[g].LaneType, "1");
    EXPECT_EQ(p.Groups[g].EffectiveGreen, "3.5");
    EXPECT_NE(p.Groups[g].Capacity, "0");
}

TEST(ComputeCommand, UnmodelledLaneTypeWithoutVolumeRaisesNothing) {
    // A motorcycle-only lane group with lanes but no volume entered: it has no
    // model, so nothing divides by its empty counts.
    AnalysisProject p = IsolatedPretimedThrough();
    const int g = LaneGroupIndex(W, 2);
    p.Groups[g].Lanes = QStringLiteral("2");
    p.Groups[g].LaneType = QStringLiteral("8");
    ProjectNumbers numbers(p);
    EXPECT_NO_THROW(ComputeAllLaneGroups(p, Tables(), numbers));
    EXPECT_EQ(p.Groups[g].Fv, "1");
    EXPECT_EQ(p.Groups[g].Capacity, "0");
    EXPECT_EQ(p.Groups[g].VC, "0");
    // Calculate makes it a through lane like any lane group with lanes, which
    // then needs a volume, whether a phase serves it or not.
    EXPECT_THROW(RunComputeCommand(p, Tables()), FloatingPointError);
    EXPECT_EQ(p.Groups[g].LaneType, "1");
}

TEST(ComputeCommand, DivisionByZeroStopsAndKeepsWhatWasWritten) {
    // Lane group 10 (west, position 3) has lanes and a lane type but no
    // counts: the first pass's capacities stop at it.
    AnalysisProject p = FullProject();
    for (LaneGroup& g : p.Groups) {
        g.Capacity = QStringLiteral("777");
        g.LaneGroupDelay = QStringLiteral("99");
    }
    p.ApproachDelay.fill(QStringLiteral("55"));
    SetCounts(p, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THROW(RunComputeCommand(p, Tables()), FloatingPointError);
    EXPECT_NE(p.Groups[9].Capacity, "777");   // computed before the stop
    EXPECT_NE(p.Groups[10].BaseDischarge, "0");  // written before the division
    EXPECT_EQ(p.Groups[10].Capacity, "777");
    EXPECT_EQ(p.Groups[11].Capacity, "777");
    EXPECT_EQ(p.Groups[0].LaneGroupDelay, "99");  // the first delay comes later
    EXPECT_EQ(p.ApproachDelay[4], "55");
    ExpectNoInfinity(p);

    // g = C in the coordinated formula: 1 - g / C = 0. The cycle text (from a
    // file) equals the effective green of the east lane groups 1 to 5. Lane
    // group 0 is not served, so the stop comes in the second pass, after the
    // first pass computed every capacity.
    p = IsolatedPretimedThrough();
    p.Settings.Coordinated = 1;
    p.Settings.CycleText = QStringLiteral("33.5");
    EXPECT_THROW(RunComputeCommand(p, Tables()), FloatingPointError);
    EXPECT_EQ(Group(p, E, 0).PlatoonRatio, "0.333");
    EXPECT_EQ(Group(p, E, 1).PlatoonRatio, "0");
    EXPECT_NE(Group(p, E, 2).Capacity, "0");
    EXPECT_EQ(Group(p, E, 2).LaneGroupDelay, "0");
    EXPECT_EQ(Group(p, E, 2).LaneGroupLos, "");
    EXPECT_EQ(p.ApproachDelay[4], "0");
    ExpectNoInfinity(p);
}

TEST(ComputeCommand, TextThatIsNoNumberStopsAndKeepsWhatWasWritten) {
    AnalysisProject p = FullProject();
    for (LaneGroup& g : p.Groups) g.LaneGroupDelay = QStringLiteral("99");
    p.ApproachDelay.fill(QStringLiteral("55"));
    p.Groups[12].ParkingRate = QStringLiteral("12a");  // west position 5, curb parking
    try {
        RunComputeCommand(p, Tables());
        FAIL() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "'12a' is not a valid integer value");
    }
    for (int g = 0; g < 12; ++g) EXPECT_NE(p.Groups[g].LaneGroupDelay, "99") << g;
    for (int g = 12; g < kLaneGroups; ++g) EXPECT_EQ(p.Groups[g].LaneGroupDelay, "99") << g;
    EXPECT_EQ(p.ApproachDelay[E], "55");

    // A phase count or a green that is no number stops before anything.
    p = IsolatedPretimedThrough();
    p.Phases[0].Green = QStringLiteral("3O");
    EXPECT_THROW(RunComputeCommand(p, Tables()), ConversionError);
    EXPECT_EQ(Group(p, E, 2).LaneType, "0");
    p = IsolatedPretimedThrough();
    p.Settings.CycleText = QStringLiteral("6O");
    EXPECT_THROW(RunComputeCommand(p, Tables()), ConversionError);
    EXPECT_EQ(Group(p, E, 2).LaneType, "1");  // the classification ran first
    EXPECT_EQ(Group(p, E, 2).Capacity, "0");
}

// Load a project file, compute it with the fixture tables, save it, and read
// the saved file back. The files in tests/data/compute hold the projects of
// ComputeScenarios.h (checked below), so the hand calculations above apply.
TEST(ComputeCommand, LoadComputeSaveProjectFiles) {
    struct Case {
        const char* file;
        AnalysisProject (*build)();
        int group;
        const char *capacity, *vc, *delay, *los, *intersectionDelay, *intersectionLos;
    } cases[] = {
        // 860 = ceil(3600*15.760*0.90909/60); 500/859.66; d = 6.9625.
        {"isolated_through.ZUL", IsolatedPretimedThrough, LaneGroupIndex(E, 2),
         "860", "0.582", "7", "A", "7", "A"},
        // 333 = ceil(3600*8.091*0.8/70); 100/332.88; d = 4.1419; with the west
        // through lane group (d = 3.9310): (414.19 + 2358.62)/700 = 3.961.
        {"permitted_left.ZUL", PermittedLeftAgainstThrough, LaneGroupIndex(E, 0),
         "333", "0.3", "4.1", "A", "4", "A"},
        // 1065 = ceil((17.499+6.51)*3600*0.985/80); 1000/1064.21; d = 23.843.
        {"mixed_lane.ZUL", MixedLaneCoordinated, LaneGroupIndex(E, 4),
         "1065", "0.94", "23.8", "B", "23.8", "B"},
        {"full_28_groups.ZUL", FullProject, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ProjectReadResult in = ReadProjectFile(QStringLiteral(TEST_DATA_DIR "/compute/") + c.file);
        ASSERT_TRUE(in.ok()) << in.Detail.toStdString();
        AnalysisProject p = in.Contents.Analysis;
        EXPECT_EQ(AnalysisProjectBytes(p, Edition::Chinese), AnalysisProjectBytes(c.build(), Edition::Chinese));

        RunComputeCommand(p, Tables());
        const QString out = dir.filePath(QString::fromLatin1(c.file));
        QString why;
        ASSERT_TRUE(WriteAnalysisProject(p, out, &why)) << why.toStdString();
        const ProjectReadResult back = ReadProjectFile(out);
        ASSERT_TRUE(back.ok()) << back.Detail.toStdString();
        const AnalysisProject& r = back.Contents.Analysis;

        AnalysisProject inMemory = c.build();
        RunComputeCommand(inMemory, Tables());
        EXPECT_EQ(ResultTexts(r), ResultTexts(inMemory));
        EXPECT_EQ(r.PhfPercent, inMemory.PhfPercent);
        ExpectNoInfinity(r);
        if (c.group < 0) continue;
        const LaneGroup& lg = r.Groups[c.group];
        EXPECT_EQ(lg.Capacity, c.capacity);
        EXPECT_EQ(lg.VC, c.vc);
        EXPECT_EQ(lg.LaneGroupDelay, c.delay);
        EXPECT_EQ(lg.LaneGroupLos, c.los);
        EXPECT_EQ(r.ApproachDelay[4], c.intersectionDelay);
        EXPECT_EQ(r.ApproachLos[4], c.intersectionLos);
    }
}
