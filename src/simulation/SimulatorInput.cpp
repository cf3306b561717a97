/*
 * Lays out the simulator's input as text, one field padded to five characters after another, and
 * returns that text encoded as Big5.
 */
#include "simulation/SimulatorInput.h"

#include <QList>
#include <QtGlobal>

#include "platform/Big5.h"

QString PadRight5(const QString& text) {
    // Characters, not UTF-16 units: a character outside the Basic
    // Multilingual Plane is one character (and one "?" in the file).
    const qsizetype characters = text.toUcs4().size();
    if (characters >= 5) return text;
    return text + QString(5 - characters, u' ');
}

QByteArray SimulatorInputBytes(const QString& runs, const QString& warmUp, int periods,
                               const PeriodLengthTable& periodLengths) {
    // Clamping keeps periodLengths[k - 2] inside the table: k runs to at most 20, so the index
    // reaches at most 18.
    const int p = qBound(1, periods, kMaxSimulationPeriods);
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = QStringLiteral("1   2    1    ") + PadRight5(runs) + QStringLiteral("    1") + lineBreak;
    for (int k = 1; k <= p; ++k) {
        // With P = 3 the values run warm-up, then length 1, then a break and length 2, so row 3
        // follows length 2 on that same line.
        if (p > 8 || k == p) text += lineBreak;
        if (k == 1)
            text += QStringLiteral("2   ") + PadRight5(warmUp);
        else
            text += PadRight5(QString::number(periodLengths[k - 2]));
    }
    text += QStringLiteral("3   0    2681 5734") + lineBreak;
    text += QStringLiteral("4   1    1    300") + lineBreak;
    return ToBig5(text);
}
