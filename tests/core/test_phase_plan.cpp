/*
 * Checks the cycle length summed from the green, amber and red of the phases in use, and its text
 * form. The text keeps three significant digits in exponent form for long cycles. An interval that
 * is not a whole number stops the sum with ConversionError once its phase is in use.
 */
#include <gtest/gtest.h>

#include "analysis/AnalysisProject.h"
#include "analysis/PhasePlan.h"
#include "platform/Numbers.h"

namespace {

void SetPhase(AnalysisProject& p, int phase, int green, int amber, int red) {
    p.Phases[phase] = {QString::number(green), QString::number(amber), QString::number(red)};
}

}  // namespace

TEST(CycleFromPhases, SumsTheIntervalsOfThePhasesInUseOnly) {
    AnalysisProject p;
    SetPhase(p, 0, 30, 3, 2);
    SetPhase(p, 1, 10, 3, 1);
    SetPhase(p, 2, 25, 4, 2);
    SetPhase(p, 3, 20, 3, 2);
    SetPhase(p, 4, 99, 9, 9);  // beyond every count below
    struct Case {
        int n;
        const char* text;
    };
    // 30+3+2 + 10+3+1 = 49; phase 2 adds 31 for 80, and phase 3 adds 25 for 105. Phase 4 never
    // counts.
    for (const Case& c : {Case{2, "49"}, Case{3, "80"}, Case{4, "105"}}) {
        EXPECT_EQ(CycleText(p, c.n), QString::fromLatin1(c.text)) << c.n;
    }
    EXPECT_EQ(CycleFromPhases(p, 4), 105);
}

TEST(CycleFromPhases, LongCyclesTakeThreeSignificantDigits) {
    AnalysisProject p;
    for (int ph = 0; ph < kPhases; ++ph) SetPhase(p, ph, 120, 10, 10);
    // Eight phases of 120 + 10 + 10 make 1120.
    EXPECT_EQ(CycleFromPhases(p, 8), 1120);
    EXPECT_EQ(CycleText(p, 8), QStringLiteral("1.12e+03"));
    // 1125 rounds its tie away from zero.
    SetPhase(p, 7, 120, 10, 15);
    EXPECT_EQ(CycleFromPhases(p, 8), 1125);
    EXPECT_EQ(CycleText(p, 8), QStringLiteral("1.13e+03"));
}

TEST(CycleFromPhases, AnIntervalThatIsNoWholeNumberStopsWithTheConversionError) {
    AnalysisProject p;
    p.Phases[1].Amber = QStringLiteral("2.5");
    EXPECT_EQ(CycleFromPhases(p, 1), 0);  // phase 2 is not in use
    // With two phases in use, the amber of phase 2 is read and its 2.5 throws.
    EXPECT_THROW(CycleFromPhases(p, 2), ConversionError);
}
