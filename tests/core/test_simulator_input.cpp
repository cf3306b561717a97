/*
 * Tests for the simulator input file. The bytes SimulatorInputBytes builds from the runs and
 * warm-up texts, a period count and a table of period lengths are compared whole against golden
 * files under TEST_DATA_DIR, or row by row for the layout. The tests check that cells are padded
 * to five places by PadRight5, that runs and warm-up go in exactly as typed, that each typed
 * character takes one place in its column, and that the last period's length never appears in the
 * output.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "simulation/SimulatorInput.h"

namespace {

// A failed open is recorded as a test failure, and readAll then yields empty bytes, so the
// comparison that follows also fails rather than passing silently.
QByteArray Golden(const char* name) {
    QFile f(QStringLiteral(TEST_DATA_DIR "/simulation/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Every entry of the table gets the same length; the tests overwrite single entries where they
// need different values.
PeriodLengthTable AllLengths(int seconds) {
    PeriodLengthTable t;
    t.fill(seconds);
    return t;
}

}  // namespace

// Short texts are padded with spaces to five places; texts of five or more are kept whole, so
// "123456" stays six bytes wide.
TEST(PadRight5, PadsShortTextsAndKeepsLongOnes) {
    EXPECT_EQ(PadRight5(""), "     ");
    EXPECT_EQ(PadRight5("1"), "1    ");
    EXPECT_EQ(PadRight5("200"), "200  ");
    EXPECT_EQ(PadRight5("99999"), "99999");
    EXPECT_EQ(PadRight5("123456"), "123456");
}

TEST(SimulatorInput, BytesMatchTheGoldenFiles) {
    PeriodLengthTable three = AllLengths(300);
    three[1] = 450;
    three[2] = 600;  // the last period's length is never written
    PeriodLengthTable nine = AllLengths(300);
    // 15 checks padding of a short value, and 99999 fills the five-place column exactly.
    const int nineLengths[] = {15, 99999, 301, 302, 303, 304, 305, 306, 307};
    for (int i = 0; i < 9; ++i) nine[i] = nineLengths[i];
    PeriodLengthTable twenty;
    for (int i = 0; i < kMaxSimulationPeriods; ++i) twenty[i] = 1001 + i;

    const struct {
        const char* golden;
        const char* runs;
        const char* warm;
        int periods;
        PeriodLengthTable lengths;
        int size;
    } cases[] = {
        {"defaults.txt", "1", "200", 2, AllLengths(300), 81},
        {"one_period.txt", "1", "200", 1, AllLengths(300), 76},
        {"three_periods.txt", "1", "200", 3, three, 86},
        {"nine_periods.txt", "1", "200", 9, nine, 132},
        {"twenty_periods.txt", "1", "200", 20, twenty, 209},
        {"runs12_warm50.txt", "12", "50", 2, AllLengths(300), 81},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const QByteArray bytes = SimulatorInputBytes(c.runs, c.warm, c.periods, c.lengths);
        // The size is checked before the bytes, so a row of the wrong width shows up as its own
        // failure.
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(bytes, Golden(c.golden));
    }
}

TEST(SimulatorInput, RunsAndWarmUpAreWrittenAsTheFieldsHoldThem) {
    // A text that was typed but never confirmed still goes in as it stands.
    const QByteArray bytes = SimulatorInputBytes("07", "0", 1, AllLengths(300));
    EXPECT_TRUE(bytes.startsWith("1   2    1    07       1\r\n\r\n2   0    3   0"));
}

// Runs and warm-up are padded by characters: a character outside the Basic
// Multilingual Plane takes one place of the five and becomes one "?" in
// Big5, so its row keeps its width and every later column its place. A
// Chinese character also takes one place (and two bytes).
TEST(SimulatorInput, EachTypedCharacterTakesOnePlaceOfItsColumn) {
    const struct {
        const char* name;
        QString runs, warm;
        QByteArray runsRow, warmRow;
    } cases[] = {
        {"digits", QStringLiteral("1"), QStringLiteral("200"), "1   2    1    1        1", "2   200  "},
        {"emoji runs", QStringLiteral("\U0001F600"), QStringLiteral("200"),
         "1   2    1    ?        1", "2   200  "},
        {"emoji and a digit", QStringLiteral("\U0001F6001"), QStringLiteral("200"),
         "1   2    1    ?1       1", "2   200  "},
        {"emoji in the warm-up", QStringLiteral("1"), QStringLiteral("2\U0001F6000"),
         "1   2    1    1        1", "2   2?0  "},
        {"five emoji fill the column", QStringLiteral("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"),
         QStringLiteral("200"), "1   2    1    ?????    1", "2   200  "},
        {"a Chinese character", QStringLiteral("\u4E00"), QStringLiteral("200"),
         "1   2    1    \xA4\x40        1", "2   200  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With two periods, splitting on '\n' leaves five parts, and each row still ends in the
        // '\r' of its CRLF.
        const QList<QByteArray> rows = SimulatorInputBytes(c.runs, c.warm, 2, AllLengths(300)).split('\n');
        ASSERT_EQ(rows.size(), 5);
        EXPECT_EQ(rows[0], c.runsRow + "\r");
        EXPECT_EQ(rows[1], c.warmRow + "\r");
        // This row depends on neither the runs nor the warm-up, so it proves that no later column
        // moved.
        EXPECT_EQ(rows[2], "300  3   0    2681 5734\r");
    }
}

TEST(SimulatorInput, TheLastPeriodsLengthNeverReachesTheFile) {
    for (int periods = 1; periods <= kMaxSimulationPeriods; ++periods) {
        PeriodLengthTable lengths = AllLengths(300);
        // A marker value in the last used period; for periods = 1 that is entry 0.
        lengths[periods - 1] = 4242;
        EXPECT_FALSE(SimulatorInputBytes("1", "200", periods, lengths).contains("4242")) << periods;
        if (periods > 1) {
            // The period before the last is written, padded to five places and followed by the
            // next column.
            lengths[periods - 2] = 4141;
            EXPECT_TRUE(SimulatorInputBytes("1", "200", periods, lengths).contains("4141 3   0"))
                << periods;
        }
    }
}
