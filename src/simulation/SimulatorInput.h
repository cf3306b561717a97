#pragma once
// The input file of the external traffic simulator, as bytes. It is made from
// the run settings alone: the number of runs and the warm-up time as their
// fields hold them, the number of simulation periods and the period lengths.
// The layout is fixed by the simulator, which reads it by position:
//
//   "1   2    1    " + pad(runs) + "    1"                       CR LF
//   for k = 1 .. P: [CR LF when P > 8 or k == P], then
//       k == 1: "2   " + pad(warm-up)
//       k >= 2: pad(length of period k - 1)
//   "3   0    2681 5734"                                          CR LF
//   "4   1    1    300"                                           CR LF
//
// where pad is PadRight5. The line break stands ahead of its value, so the
// constant row 3 follows the last value on the same line, and the length of
// the last period P is never written (the simulator runs it to the end).

#include <QByteArray>
#include <QString>
#include <array>

constexpr int kMaxSimulationPeriods = 20;
// Length of each simulation period in seconds; entry 0 is period 1.
using PeriodLengthTable = std::array<int, kMaxSimulationPeriods>;

// `text` followed by blanks up to five characters (a character outside the
// Basic Multilingual Plane counts as one); a text of five or more characters
// comes back unchanged.
QString PadRight5(const QString& text);

// The bytes of the input file (Big5, CR LF). `runs` and `warmUp` are written
// as given; `periods` is the number of periods, 1 to 20 (a count outside is
// taken as the nearest bound).
QByteArray SimulatorInputBytes(const QString& runs, const QString& warmUp, int periods,
                               const PeriodLengthTable& periodLengths);
