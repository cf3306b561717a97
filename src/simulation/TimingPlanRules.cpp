/*
 * Holds the fixed geometry of the phase-diagram arrows in function-local static tables, and the
 * checks behind the timing dialog's interval and phase-count fields, none of which needs a screen.
 * Each lookup indexes its table directly, so a direction must be 0 to 7 and an IntervalKind one of
 * its three values. CycleLength and TimingDialogPhaseCount read their texts through StrToInt,
 * while CheckInterval screens its text itself before converting it.
 */
#include "simulation/TimingPlanRules.h"

#include "platform/Numbers.h"

namespace {

constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kGreen = 0x008000;

}  // namespace

const std::array<MovementArrow, 40>& MovementArrows() {
    // In each entry the second Head point equals End, and From and Turn repeat the two digits of
    // its name; sp02 leaves direction 0 and ends towards direction 2.
    static const std::array<MovementArrow, 40> arrows = {{
        {"sp02", 0, 2, kNavy, {28, 64}, {{{30, 62}, {28, 64}, {30, 66}}}},
        {"sp03", 0, 3, kGreen, {30, 56}, {{{30, 58}, {30, 56}, {32, 56}}}},
        {"sp04", 0, 4, kNavy, {38, 54}, {{{36, 56}, {38, 54}, {40, 56}}}},
        {"sp05", 0, 5, kGreen, {46, 56}, {{{46, 58}, {46, 56}, {44, 56}}}},
        {"sp06", 0, 6, kNavy, {48, 64}, {{{46, 62}, {48, 64}, {46, 66}}}},
        {"sp12", 1, 2, kGreen, {4, 56}, {{{4, 58}, {4, 56}, {6, 56}}}},
        {"sp13", 1, 3, kGreen, {12, 54}, {{{10, 56}, {12, 54}, {14, 56}}}},
        {"sp14", 1, 4, kGreen, {20, 56}, {{{20, 58}, {20, 56}, {18, 56}}}},
        {"sp15", 1, 5, kGreen, {22, 64}, {{{20, 62}, {22, 64}, {20, 66}}}},
        {"sp16", 1, 6, kGreen, {20, 72}, {{{20, 70}, {20, 72}, {18, 72}}}},
        {"sp22", 2, 2, kNavy, {12, 28}, {{{10, 30}, {12, 28}, {14, 30}}}},
        {"sp23", 2, 3, kNavy, {20, 30}, {{{18, 30}, {20, 30}, {20, 32}}}},
        {"sp24", 2, 4, kNavy, {22, 38}, {{{20, 36}, {22, 38}, {20, 40}}}},
        {"sp25", 2, 5, kNavy, {20, 46}, {{{18, 46}, {20, 46}, {20, 44}}}},
        {"sp26", 2, 6, kNavy, {12, 48}, {{{10, 46}, {12, 48}, {14, 46}}}},
        {"sp32", 3, 2, kNavy, {20, 4}, {{{20, 6}, {20, 4}, {18, 4}}}},
        {"sp33", 3, 3, kNavy, {22, 12}, {{{20, 10}, {22, 12}, {20, 14}}}},
        {"sp34", 3, 4, kNavy, {20, 20}, {{{20, 18}, {20, 20}, {18, 20}}}},
        {"sp35", 3, 5, kNavy, {12, 22}, {{{10, 20}, {12, 22}, {14, 20}}}},
        {"sp36", 3, 6, kNavy, {4, 20}, {{{4, 18}, {4, 20}, {6, 20}}}},
        {"sp42", 4, 2, kNavy, {48, 12}, {{{46, 10}, {48, 12}, {46, 14}}}},
        {"sp43", 4, 3, kNavy, {46, 20}, {{{46, 18}, {46, 20}, {44, 20}}}},
        {"sp44", 4, 4, kNavy, {38, 22}, {{{36, 20}, {38, 22}, {40, 20}}}},
        {"sp45", 4, 5, kNavy, {30, 20}, {{{30, 18}, {30, 20}, {32, 20}}}},
        {"sp46", 4, 6, kNavy, {28, 12}, {{{30, 10}, {28, 12}, {30, 14}}}},
        {"sp52", 5, 2, kNavy, {72, 20}, {{{72, 18}, {72, 20}, {70, 20}}}},
        {"sp53", 5, 3, kNavy, {64, 22}, {{{62, 20}, {64, 22}, {66, 20}}}},
        {"sp54", 5, 4, kNavy, {56, 20}, {{{56, 18}, {56, 20}, {58, 20}}}},
        {"sp55", 5, 5, kNavy, {54, 12}, {{{56, 10}, {54, 12}, {56, 14}}}},
        {"sp56", 5, 6, kNavy, {56, 4}, {{{56, 6}, {56, 4}, {58, 4}}}},
        {"sp62", 6, 2, kNavy, {64, 48}, {{{62, 46}, {64, 48}, {66, 46}}}},
        {"sp63", 6, 3, kNavy, {56, 46}, {{{56, 44}, {56, 46}, {58, 46}}}},
        {"sp64", 6, 4, kNavy, {54, 38}, {{{56, 36}, {54, 38}, {56, 40}}}},
        {"sp65", 6, 5, kNavy, {56, 30}, {{{56, 32}, {56, 30}, {58, 30}}}},
        {"sp66", 6, 6, kNavy, {64, 28}, {{{62, 30}, {64, 28}, {66, 30}}}},
        {"sp72", 7, 2, kGreen, {56, 72}, {{{56, 70}, {56, 72}, {58, 72}}}},
        {"sp73", 7, 3, kGreen, {54, 64}, {{{56, 62}, {54, 64}, {56, 66}}}},
        {"sp74", 7, 4, kGreen, {56, 56}, {{{56, 58}, {56, 56}, {58, 56}}}},
        {"sp75", 7, 5, kGreen, {64, 54}, {{{62, 56}, {64, 54}, {66, 56}}}},
        {"sp76", 7, 6, kGreen, {72, 56}, {{{70, 56}, {72, 56}, {72, 58}}}},
    }};
    return arrows;
}

QPoint ArrowStart(int direction) {
    // Indexed by direction with no range check; direction 0 starts at (38, 74), the middle of the
    // bottom edge of the 76-pixel picture.
    static const QPoint points[kDirections] = {{38, 74}, {4, 72},  {2, 38},  {4, 4},
                                               {38, 2},  {72, 4}, {74, 38}, {72, 72}};
    return points[direction];
}

QPoint ArrowMiddle(int direction) {
    static const QPoint points[kDirections] = {{38, 64}, {12, 64}, {12, 38}, {12, 12},
                                               {38, 12}, {64, 12}, {64, 38}, {64, 64}};
    return points[direction];
}

QPoint MovementButtonPlace(int targetDirection) {
    static const QPoint places[kDirections] = {{35, 68}, {5, 68},  {5, 39},  {5, 10},
                                               {35, 10}, {65, 10}, {66, 39}, {66, 68}};
    return places[targetDirection];
}

QString PhaseDiagramFileName(int phaseNumber) {
    return QStringLiteral("zulp") + QString::number(phaseNumber) + QStringLiteral(".bmp");
}

const IntervalRule& IntervalRuleOf(IntervalKind kind) {
    // Rows are in IntervalKind order, Green, Amber, Red, because the enum's value is used as the
    // index.
    static const IntervalRule rules[] = {
        {120, u"10", u"綠燈長度範圍0 ～ 120"},
        {10, u"3", u"黃燈長度範圍0 ～ 10"},
        {10, u"3", u"紅燈長度範圍0 ～ 10"},
    };
    return rules[static_cast<int>(kind)];
}

IntervalCheck CheckInterval(IntervalKind kind, const QString& text) {
    // The digit test also refuses signs and blanks, so "+5", " 5" and "-1" beep rather than warn.
    if (text.isEmpty()) return IntervalCheck::Beep;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return IntervalCheck::Beep;
    // A run of digits too long for a whole number is above every maximum.
    bool ok = false;
    // Example: a green of "150" is above 120 and warns; "99999999999" fails toInt and warns as
    // well; "120" is accepted.
    const int value = text.toInt(&ok);
    if (!ok || value > IntervalRuleOf(kind).Max) return IntervalCheck::Warn;
    return IntervalCheck::Accept;
}

int CycleLength(const QString& phaseCount, bool scramble, const QString& scrambleLength,
                const std::array<PhaseIntervalTexts, kTimingPhases>& phases) {
    int n = StrToInt(phaseCount);
    int total = 0;
    if (scramble) {
        // The exclusive pedestrian phase replaces the last phase: with "4" phases, the scramble
        // on, a scramble length of 20 and three phases of 30 + 3 + 2, the cycle is 20 + 3 * 35 =
        // 125.
        n -= 1;
        total = StrToInt(scrambleLength);
    }
    // The i < kTimingPhases bound keeps a count above 8 from reading past the array; a count of
    // zero or below adds no phase.
    for (int i = 0; i < n && i < kTimingPhases; ++i)
        total += StrToInt(phases[i].Green) + StrToInt(phases[i].Amber) + StrToInt(phases[i].Red);
    return total;
}

int TimingDialogPhaseCount(const QString& phaseCountText, int confirmedCount) {
    const int typed = StrToInt(phaseCountText);
    if (typed >= 2 && typed <= kTimingPhases) return typed;
    // Examples: typed "5" gives 5; typed "9" with 3 confirmed gives 3; typed "1" with a confirmed
    // count of 0 gives 2.
    return qBound(2, confirmedCount, kTimingPhases);
}
