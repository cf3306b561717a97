#include <QFile>
#include <gtest/gtest.h>

#include "simulation/SimulatorInput.h"

namespace {

QByteArray Golden(const char* name) {
    QFile f(QStringLiteral(TEST_DATA_DIR "/simulation/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

PeriodLengthTable AllLengths(int seconds) {
    PeriodLengthTable t;
    t.fill(seconds);
    return t;
}

}  // namespace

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
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(bytes, Golden(c.golden));
    }
}

TEST(SimulatorInput, RunsAndWarmUpAreWrittenAsTheFieldsHoldThem) {
    // A text that was typed but never confirmed still goes in as it stands.
    const QByteArray bytes = SimulatorInputBytes("07", "0", 1, AllLengths(300));
    EXPECT_TRUE(bytes.startsWith("1   2    1    07       1\r\n\r\n2   0    3   0"));
}

TEST(SimulatorInput, TheLastPeriodsLengthNeverReachesTheFile) {
    for (int periods = 1; periods <= kMaxSimulationPeriods; ++periods) {
        PeriodLengthTable lengths = AllLengths(300);
        lengths[periods - 1] = 4242;
        EXPECT_FALSE(SimulatorInputBytes("1", "200", periods, lengths).contains("4242")) << periods;
        if (periods > 1) {
            lengths[periods - 2] = 4141;
            EXPECT_TRUE(SimulatorInputBytes("1", "200", periods, lengths).contains("4141 3   0"))
                << periods;
        }
    }
}
