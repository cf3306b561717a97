/*
 * Checks the movement arrow table and TimingDialogPhaseCount. Each arrow's name must be "sp"
 * followed by its From and Turn, its head's second point must equal its end, and its colour must
 * follow the green rule; there must be 40 distinct names. The phase count cases pair a typed text
 * and a confirmed count with the count the dialog opens with, and empty or non-numeric text must
 * throw ConversionError.
 */
#include <gtest/gtest.h>

#include "platform/Numbers.h"
#include "simulation/TimingPlanRules.h"

TEST(TimingPlanRules, EveryMovementHasItsOwnButtonAndEndsAtItsHead) {
    QStringList names;
    for (const MovementArrow& m : MovementArrows()) {
        names.append(QString::fromLatin1(m.Name));
        EXPECT_EQ(QString::fromLatin1(m.Name), QStringLiteral("sp%1%2").arg(m.From).arg(m.Turn));
        EXPECT_EQ(m.Head[1], m.End) << m.Name;
        // Green belongs to the oblique movements from the south and to every
        // movement from the south-west and the south-east.
        const bool green = m.From == 1 || m.From == 7 || (m.From == 0 && (m.Turn == 3 || m.Turn == 5));
        EXPECT_EQ(m.Colour, green ? 0x008000u : 0x000080u) << m.Name;
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 40);
}

TEST(TimingPlanRules, PhaseCountOfTheDialog) {
    const struct {
        const char* typed;
        int confirmed;
        int opens;
    } cases[] = {{"2", 5, 2}, {"8", 3, 8}, {"1", 5, 5}, {"9", 4, 4}, {"0", 3, 3}, {"12", 6, 6}};
    for (const auto& c : cases) EXPECT_EQ(TimingDialogPhaseCount(c.typed, c.confirmed), c.opens) << c.typed;
    EXPECT_THROW(TimingDialogPhaseCount("", 3), ConversionError);
    EXPECT_THROW(TimingDialogPhaseCount("x", 3), ConversionError);
}
