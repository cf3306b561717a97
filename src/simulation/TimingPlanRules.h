#pragma once
// What the timing-plan dialog decides without a screen: the forty movement
// arrows of its phase diagrams, the check of an interval field and the cycle.
//
// Directions are numbered 0 to 7 clockwise from the south (0 south, 2 west,
// 4 north, 6 east, the odd ones at the corners). The movement from direction
// d with turn k (2 left, 3 oblique left, 4 through, 5 oblique right, 6 right)
// leaves towards direction (d + k) mod 8; its button is "sp" + d + k.
// Diagram coordinates are pixels of a 76 x 76 picture, north at the top.

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>

#include "simulation/Network.h"  // kDirections
constexpr int kTimingPhases = 8;
constexpr int kPhaseDiagramSize = 76;

struct MovementArrow {
    const char* Name;  // "sp04"
    int From;          // source direction d
    int Turn;          // k, 2 to 6
    std::uint32_t Colour;  // 0xRRGGBB: navy 0x000080 or green 0x008000
    QPoint End;
    std::array<QPoint, 3> Head;  // the arrowhead triangle; its second point is End
    int Target() const { return (From + Turn) % kDirections; }
};

// The forty movements, sp02 to sp76 in name order.
const std::array<MovementArrow, 40>& MovementArrows();
// Where every arrow from direction d begins, and where it bends.
QPoint ArrowStart(int direction);
QPoint ArrowMiddle(int direction);
// Place (left, top) of a movement button in its direction's box: the cell of
// the box's 3 x 3 grid that lies towards the target direction.
QPoint MovementButtonPlace(int targetDirection);

// The file a phase diagram is saved to, beside the program's writable files:
// "zulp" + phase number (1 to 8) + ".bmp".
QString PhaseDiagramFileName(int phaseNumber);

// ---- interval fields ------------------------------------------------------

enum class IntervalKind { Green, Amber, Red };

struct IntervalRule {
    int Max;
    const char16_t* Reset;    // the text a refused value is replaced with
    const char16_t* Message;  // the warning for a value above Max
};
const IntervalRule& IntervalRuleOf(IntervalKind kind);

enum class IntervalCheck {
    Beep,    // empty, or a character that is not a digit: beep and reset
    Warn,    // above the maximum: the warning, then reset
    Accept,  // the cycle is recomputed
};
IntervalCheck CheckInterval(IntervalKind kind, const QString& text);

// ---- cycle ------------------------------------------------------------------

struct PhaseIntervalTexts {
    QString Green, Amber, Red;
};

// The cycle from the dialog's texts: the sum of green, amber and red of the
// first `phaseCount` phases; with the exclusive pedestrian phase the last
// phase is that one and counts with `scrambleLength` instead. Texts are read
// with the strict whole-number conversion (ConversionError for a text that
// is not a number); no phase beyond the eighth is read.
int CycleLength(const QString& phaseCount, bool scramble, const QString& scrambleLength,
                const std::array<PhaseIntervalTexts, kTimingPhases>& phases);

// The phase count the simulation window opens the dialog with, from the text
// of its phase-count field (which may hold a digit typed and not confirmed):
// that number when it is 2 to 8, otherwise `confirmedCount`, the count last
// confirmed. A text that is not a number raises ConversionError.
int TimingDialogPhaseCount(const QString& phaseCountText, int confirmedCount);
