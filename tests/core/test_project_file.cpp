/*
 * Tests the project file of both editions. It checks the writer's exact bytes against stored
 * files, the token count and place of every field, and write-read-write round trips. It also
 * covers tolerance of any white space, free texts, files the reader refuses whole, disk reads and
 * writes, and a save that refuses bad field texts instead of writing them. DistinctProject fills
 * every stored field with a value unlike its neighbours, and ExpectSameStoredFields compares what
 * the file keeps. StoredForm turns a model into what reading it back yields, which the randomized
 * test at the end relies on.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "analysis/ProjectFields.h"
#include "platform/Big5.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "project/ProjectFile.h"
#include "../common/ProjectTokens.h"
#include "doubles/RecordingMessages.h"

namespace {

// Fixed day handed to ResetToDefaults, so the written default project does not depend on the day
// the tests run.
const QDate kDate(2026, 12, 16);

// A missing file fails this expectation and yields empty bytes, so the comparison that uses it
// fails as well.
QByteArray Fixture(const char* name) {
    QFile f(QStringLiteral(TEST_DATA_DIR "/project/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// A project in which every stored field holds a value that tells it apart
// from its neighbours, so that a token out of place shows.
AnalysisProject DistinctProject(int phases = 5) {
    AnalysisProject p;
    p.ResetToDefaults(kDate);
    // Each call of next yields the following number, starting at 101, so no two text fields built
    // from it share a value.
    int k = 100;
    auto next = [&k] { return QString::number(++k); };
    auto& h = p.Header;
    h.Title = QStringLiteral("路口甲(分析模式)");
    h.Analyst = QStringLiteral("分析員乙");
    h.Agency = QStringLiteral("機關丙");
    h.Owner = QStringLiteral("業主丁");
    h.AnalysisPeriod = QStringLiteral("晨峰07:00-08:00");
    h.AnalysisDate = QDate(2025, 3, 7);
    h.AnalysisYear = QStringLiteral("民國115");
    h.Description = QStringLiteral("概述\u3000全形空白");
    h.StreetEW = QStringLiteral("忠孝東路");
    h.StreetSN = QStringLiteral("復興南路");
    auto& s = p.Settings;
    // Common plan on with user plan off. With both on, reading back would clear the common plan.
    s.UseCommonPlan = true;
    s.UserPlanChosen = false;
    // Tokens 13 to 16 read 7, 2, 1, 6; the malformed-file cases refuse one above each.
    s.CityIndex = 7;
    s.SignalKind = 2;
    s.Coordinated = 1;
    s.PhasePlan = 6;
    s.PedPhase = true;
    for (PhaseData& ph : p.Phases) {
        ph.Green = next();
        ph.Amber = next();
        ph.Red = next();
    }
    // The movement rows filled below stop at this count. For example, phase 0 allows movement 0,
    // since (0 + 0) % 7 = 0 < 3, but not movement 1, since 3 is not below 3.
    s.PhaseCountText = QString::number(phases);
    // Stored as written: token 42 reads back unchanged.
    s.CycleText = QStringLiteral("1.23e+03");
    // Movement pattern that differs from row to row and from column to column.
    for (int ph = 0; ph < phases; ++ph)
        for (int m = 0; m < kMovements; ++m) p.PhaseMovements[ph][m] = ((ph * 5 + m * 3) % 7) < 3;
    // flag repeats with period five: bits 1 to 5 give false, false, true, false, true, so
    // neighbouring flags differ without a plain alternation.
    int bit = 0;
    auto flag = [&bit] { ++bit; return ((bit * 7) % 5) < 2; };
    for (ApproachData& a : p.Approaches) {
        a.HasMedian = flag();
        a.Separated = flag();
        a.HasMotoArea = flag();
        // Grades are negative texts and depths carry ".5", so signs and decimals pass through the
        // file.
        a.Grade = QStringLiteral("-") + next();
        a.MotoAreaWidth = next();
        a.MotoAreaDepth = next() + QStringLiteral(".5");
        a.MotoAreaOccupancy = next();
        a.MotoBanLeftThrough = {flag(), flag()};
        a.MotoBanThrough = {flag(), flag()};
        a.MotoBanThroughRight = {flag(), flag()};
    }
    // Volume 5000 + g × kVolumeColumns + c differs in every cell, so a shifted row or column
    // shows.
    for (int g = 0; g < kLaneGroups; ++g)
        for (int c = 0; c < kVolumeColumns; ++c) p.VolumeTable[g][c] = 5000 + g * kVolumeColumns + c;
    for (int g = 0; g < kLaneGroups; ++g) {
        LaneGroup& lg = p.Groups[g];
        lg.Lanes = next();
        lg.LaneWidth = next() + QStringLiteral(".25");
        lg.LaneType = next();
        lg.AdjBusLane = flag();
        lg.HasBusStop = flag();
        lg.HasCurbParking = flag();
        lg.HasPedConflict = flag();
        lg.BusStopDistance = next();
        lg.BusFrequency = next();
        lg.ParkingRate = next();
        lg.ConflictPeds = next();
        lg.CornerStorage = next();
        // Arrival types stay in 0 to 5, the range the reader accepts; lane group 11 holds 11 % 6 =
        // 5.
        lg.ArrivalType = g % 6;
        lg.BaseDischarge = next();
        lg.Fv = next();
        lg.Fg = next();
        lg.Fb = next();
        lg.Fs = next();
        lg.Fz = next();
        lg.Fp = next();
        lg.EffectiveGreen = next();
        lg.Capacity = next();
        lg.VC = next();
        lg.PlatoonRatio = next();
        lg.DelayFactor = next();
        lg.LaneGroupDelay = next();
        lg.LaneGroupLos = g % 9 == 4 ? QString() : QStringLiteral("L%1").arg(g);
        p.PhfPercent[g] = 30 + g;
        p.PhfTable[g] = 99;  // not stored: the PHF row comes from PhfPercent
    }
    // Entry 2 keeps an empty level of service, and entry 4's "S4" is the last token of the file.
    for (int i = 0; i < 5; ++i) {
        p.ApproachDelay[i] = next();
        p.ApproachLos[i] = i == 2 ? QString() : QStringLiteral("S%1").arg(i);
    }
    return p;
}

// Every field the file stores, compared one by one.
void ExpectSameStoredFields(const AnalysisProject& a, const AnalysisProject& b, bool titleAndDate) {
    // Title and date are compared only on request, because the English edition does not read them
    // back.
    if (titleAndDate) {
        EXPECT_EQ(a.Header.Title, b.Header.Title);
        EXPECT_EQ(a.Header.AnalysisDate, b.Header.AnalysisDate);
    }
    EXPECT_EQ(a.Header.Analyst, b.Header.Analyst);
    EXPECT_EQ(a.Header.Agency, b.Header.Agency);
    EXPECT_EQ(a.Header.Owner, b.Header.Owner);
    EXPECT_EQ(a.Header.AnalysisPeriod, b.Header.AnalysisPeriod);
    EXPECT_EQ(a.Header.AnalysisYear, b.Header.AnalysisYear);
    EXPECT_EQ(a.Header.Description, b.Header.Description);
    EXPECT_EQ(a.Header.StreetEW, b.Header.StreetEW);
    EXPECT_EQ(a.Header.StreetSN, b.Header.StreetSN);
    const auto &s = a.Settings, &t = b.Settings;
    EXPECT_EQ(s.UseCommonPlan, t.UseCommonPlan);
    EXPECT_EQ(s.UserPlanChosen, t.UserPlanChosen);
    EXPECT_EQ(s.CityIndex, t.CityIndex);
    EXPECT_EQ(s.SignalKind, t.SignalKind);
    EXPECT_EQ(s.Coordinated, t.Coordinated);
    EXPECT_EQ(s.PhasePlan, t.PhasePlan);
    EXPECT_EQ(s.PedPhase, t.PedPhase);
    EXPECT_EQ(s.PhaseCountText, t.PhaseCountText);
    EXPECT_EQ(s.CycleText, t.CycleText);
    // The times of all phases are compared, not only those in use, since the file stores green,
    // amber and red for every phase.
    for (int ph = 0; ph < kPhases; ++ph) {
        EXPECT_EQ(a.Phases[ph].Green, b.Phases[ph].Green) << ph;
        EXPECT_EQ(a.Phases[ph].Amber, b.Phases[ph].Amber) << ph;
        EXPECT_EQ(a.Phases[ph].Red, b.Phases[ph].Red) << ph;
    }
    // Rows beyond the phase count must match too. StoredForm clears them, as the reader leaves
    // them zero.
    EXPECT_EQ(a.PhaseMovements, b.PhaseMovements);
    for (int i = 0; i < kApproaches; ++i) {
        const ApproachData &x = a.Approaches[i], &y = b.Approaches[i];
        EXPECT_EQ(x.Grade, y.Grade) << i;
        EXPECT_EQ(x.HasMedian, y.HasMedian) << i;
        EXPECT_EQ(x.Separated, y.Separated) << i;
        EXPECT_EQ(x.HasMotoArea, y.HasMotoArea) << i;
        EXPECT_EQ(x.MotoAreaWidth, y.MotoAreaWidth) << i;
        EXPECT_EQ(x.MotoAreaDepth, y.MotoAreaDepth) << i;
        EXPECT_EQ(x.MotoAreaOccupancy, y.MotoAreaOccupancy) << i;
        for (auto ban : {&ApproachData::MotoBanLeftThrough, &ApproachData::MotoBanThrough,
                         &ApproachData::MotoBanThroughRight}) {
            EXPECT_EQ((x.*ban).Enabled, (y.*ban).Enabled) << i;
            EXPECT_EQ((x.*ban).Prohibited, (y.*ban).Prohibited) << i;
        }
    }
    EXPECT_EQ(a.VolumeTable, b.VolumeTable);
    // PhfTable is not compared: reading fills it from the PHF row, so callers check it against
    // PhfPercent separately.
    EXPECT_EQ(a.PhfPercent, b.PhfPercent);
    for (int g = 0; g < kLaneGroups; ++g) {
        const LaneGroup &x = a.Groups[g], &y = b.Groups[g];
        // Pointers to members walk every text field of a lane group; a failure names the group but
        // not the field.
        for (auto f : {&LaneGroup::Lanes, &LaneGroup::LaneWidth, &LaneGroup::LaneType,
                       &LaneGroup::BusStopDistance, &LaneGroup::BusFrequency, &LaneGroup::ParkingRate,
                       &LaneGroup::ConflictPeds, &LaneGroup::CornerStorage, &LaneGroup::BaseDischarge,
                       &LaneGroup::Fv, &LaneGroup::Fg, &LaneGroup::Fb, &LaneGroup::Fs, &LaneGroup::Fz,
                       &LaneGroup::Fp, &LaneGroup::EffectiveGreen, &LaneGroup::Capacity, &LaneGroup::VC,
                       &LaneGroup::PlatoonRatio, &LaneGroup::DelayFactor, &LaneGroup::LaneGroupDelay,
                       &LaneGroup::LaneGroupLos})
            EXPECT_EQ(x.*f, y.*f) << "lane group " << g;
        EXPECT_EQ(x.AdjBusLane, y.AdjBusLane) << g;
        EXPECT_EQ(x.HasBusStop, y.HasBusStop) << g;
        EXPECT_EQ(x.HasCurbParking, y.HasCurbParking) << g;
        EXPECT_EQ(x.HasPedConflict, y.HasPedConflict) << g;
        EXPECT_EQ(x.ArrivalType, y.ArrivalType) << g;
    }
    EXPECT_EQ(a.ApproachDelay, b.ApproachDelay);
    EXPECT_EQ(a.ApproachLos, b.ApproachLos);
}

// Big5 bytes of a text, for expectations on raw file bytes.
QByteArray B5(const QString& s) { return ToBig5(s); }

}  // namespace

// ---- writer layout ----------------------------------------------------------

TEST(ProjectFile, NewProjectMatchesLayoutByteForByte) {
    AnalysisProject p;
    p.ResetToDefaults(kDate);
    // Each edition has its own stored file, so any change in token order, spacing or line breaks
    // fails here.
    EXPECT_EQ(AnalysisProjectBytes(p, Edition::Chinese), Fixture("new_project_signal.ZUL"));
    EXPECT_EQ(AnalysisProjectBytes(p, Edition::English), Fixture("new_project_tavrik.ZUL"));

    // Read back: every header and level-of-service "???" is empty again.
    const ProjectReadResult r = ParseProjectBytes(Fixture("new_project_signal.ZUL"), Edition::Chinese);
    ASSERT_TRUE(r.ok()) << r.Detail.toStdString();
    ExpectSameStoredFields(r.Contents.Analysis, p, true);
    EXPECT_TRUE(r.Contents.Analysis.Header.Analyst.isEmpty());
    EXPECT_TRUE(r.Contents.Analysis.ApproachLos[4].isEmpty());
    EXPECT_EQ(r.Contents.Analysis.PhfTable, p.PhfPercent);  // 90, from the PHF row
}

TEST(ProjectFile, TokenCountsForEveryPhaseCount) {
    // Each phase in use adds 12 movement tokens. The English file has two tokens fewer than the
    // Chinese one, and AnalysisTokenCount gives the same figures without writing anything.
    for (int n = 2; n <= 8; ++n) {
        AnalysisProject p = DistinctProject(n);
        const QByteArray zh = AnalysisProjectBytes(p, Edition::Chinese);
        const QByteArray en = AnalysisProjectBytes(p, Edition::English);
        EXPECT_EQ(int(Tokens(zh).size()), 1282 + 12 * n) << n;
        EXPECT_EQ(int(Tokens(en).size()), 1280 + 12 * n) << n;
        EXPECT_EQ(AnalysisTokenCount(n, Edition::Chinese), 1282 + 12 * n);
        EXPECT_EQ(AnalysisTokenCount(n, Edition::English), 1280 + 12 * n);
        // CR LF line breaks only, and the last token is followed by two blanks.
        EXPECT_EQ(zh.count("\n"), zh.count("\r\n"));
        EXPECT_EQ(zh.count("\r"), zh.count("\r\n"));
        // The last token is the level of service of entry 4, "S4".
        EXPECT_TRUE(zh.endsWith("  S4  ")) << n;
    }
}

TEST(ProjectFile, TokensStandWhereTheLayoutPutsThem) {
    // With five phases, the first token after the movement rows is a = 44 + 12 × 5 = 104. The file
    // then holds 104 + 1238 = 1342 tokens, which equals 1282 + 12 × 5.
    const int n = 5;
    const AnalysisProject p = DistinctProject(n);
    const std::vector<QByteArray> t = Tokens(AnalysisProjectBytes(p, Edition::Chinese));
    auto tok = [&t](int i) { return FromBig5(t.at(i)); };
    EXPECT_EQ(tok(0), "1");
    EXPECT_EQ(tok(1), p.Header.Title);
    EXPECT_EQ(tok(5), p.Header.AnalysisPeriod);
    // The date is written year/month/day without leading zeros.
    EXPECT_EQ(tok(6), "2025/3/7");
    EXPECT_EQ(tok(10), p.Header.StreetSN);
    EXPECT_EQ(tok(11), "1");  // common plan
    EXPECT_EQ(tok(12), "0");  // user plan
    // City, signal kind, coordination and phase plan indices stand in tokens 13 to 16.
    EXPECT_EQ(tok(13) + tok(14) + tok(15) + tok(16), "7216");
    // Tokens 17 to 40 hold green, amber and red of all eight phases, whatever the count; 41 is the
    // count, 42 the cycle and 43 the pedestrian phase flag.
    EXPECT_EQ(tok(17), p.Phases[0].Green);
    EXPECT_EQ(tok(40), p.Phases[7].Red);
    EXPECT_EQ(tok(41), "5");
    EXPECT_EQ(tok(42), p.Settings.CycleText);
    EXPECT_EQ(tok(43), "1");
    for (int ph = 0; ph < n; ++ph)
        for (int m = 0; m < kMovements; ++m)
            EXPECT_EQ(tok(44 + ph * 12 + m), p.PhaseMovements[ph][m] ? "1" : "0");
    // After a come three tokens per approach, with the separation flag second. The volume table
    // fills a + 12 to a + 403, then come rows of 28 lane-group values: lanes at a + 404 and widths
    // at a + 432.
    const int a = 44 + 12 * n;
    for (int i = 0; i < kApproaches; ++i) {
        EXPECT_EQ(tok(a + i * 3 + 1), p.Approaches[i].Separated ? "1" : "0");
        EXPECT_EQ(tok(a + 792 + i * 4), p.Approaches[i].Grade);  // geometry row
        EXPECT_EQ(tok(a + 792 + i * 4 + 3), p.Approaches[i].MotoAreaOccupancy);
        // Six rows of four motorcycle-ban values start at a + 460. Row 1 holds the left-through
        // Prohibited flags and row 4 the through-right Enabled flags, which puts lane types at a +
        // 484.
        EXPECT_EQ(tok(a + 460 + 4 + i), p.Approaches[i].MotoBanLeftThrough.Prohibited ? "1" : "0");
        EXPECT_EQ(tok(a + 460 + 16 + i), p.Approaches[i].MotoBanThroughRight.Enabled ? "1" : "0");
    }
    EXPECT_EQ(tok(a + 12), "5000");                      // volume row 0, column 0
    EXPECT_EQ(tok(a + 12 + 391), QString::number(5000 + 391));
    EXPECT_EQ(tok(a + 404), p.Groups[0].Lanes);
    EXPECT_EQ(tok(a + 432 + 27), p.Groups[27].LaneWidth);
    EXPECT_EQ(tok(a + 484), p.Groups[0].LaneType);
    // Four flag rows start at a + 512, so row 2, at a + 568, holds curb parking. Five text rows
    // from a + 624 follow, ending with corner storage at a + 736.
    EXPECT_EQ(tok(a + 512 + 56 + 3), p.Groups[3].HasCurbParking ? "1" : "0");
    EXPECT_EQ(tok(a + 624), p.Groups[0].BusStopDistance);
    EXPECT_EQ(tok(a + 624 + 112 + 27), p.Groups[27].CornerStorage);
    // Arrival types sit at a + 764. The geometry row at a + 792 follows, with four tokens per
    // approach: grade first, occupancy fourth.
    EXPECT_EQ(tok(a + 764 + 11), "5");                   // arrival type of lane group 11
    EXPECT_EQ(tok(a + 808), p.Groups[0].BaseDischarge);
    // Rows of 28 from a + 808 put Fz at row 5 and VC at row 9. Row 10, a + 1088, is the PHF row,
    // with PhfPercent[0] = 30.
    EXPECT_EQ(tok(a + 808 + 5 * 28 + 2), p.Groups[2].Fz);
    EXPECT_EQ(tok(a + 808 + 9 * 28 + 27), p.Groups[27].VC);
    EXPECT_EQ(tok(a + 1088), "30");                      // PHF row
    // The delay factor row comes one row after a + 1116. The levels of service start at a + 1200.
    EXPECT_EQ(tok(a + 1116 + 28), p.Groups[0].DelayFactor);
    EXPECT_EQ(tok(a + 1200 + 4), "???");                 // empty LOS of lane group 4
    EXPECT_EQ(tok(a + 1200 + 5), "L5");
    // From a + 1228, each of the five entries writes its delay and then its level of service. So a
    // + 1233 is entry 2's empty one, and a + 1237 closes the file.
    EXPECT_EQ(tok(a + 1228), p.ApproachDelay[0]);
    EXPECT_EQ(tok(a + 1228 + 5), "???");                 // N approach LOS
    EXPECT_EQ(tok(a + 1237), "S4");
    EXPECT_EQ(int(t.size()), a + 1238);
}

TEST(ProjectFile, WriteReadWriteRoundTripBothEditions) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        for (int n : {2, 5, 8}) {
            const AnalysisProject p = DistinctProject(n);
            const QByteArray first = AnalysisProjectBytes(p, e);
            const ProjectReadResult r = ParseProjectBytes(first, e);
            ASSERT_TRUE(r.ok()) << r.Detail.toStdString();
            EXPECT_EQ(r.Contents.Mode, ProjectMode::Analysis);
            EXPECT_EQ(r.Contents.TitleAndDateRead, e == Edition::Chinese);
            ExpectSameStoredFields(r.Contents.Analysis, p, e == Edition::Chinese);
            EXPECT_EQ(r.Contents.Analysis.PhfTable, p.PhfPercent);
            // Writing what was read must reproduce the first bytes exactly, in both editions and
            // for the smallest, middle and largest phase counts.
            EXPECT_EQ(AnalysisProjectBytes(r.Contents.Analysis, e), first);
        }
    }
}

TEST(ProjectFile, WhiteSpaceBetweenTokensCarriesNoMeaning) {
    const AnalysisProject p = DistinctProject(3);
    QByteArray bytes = AnalysisProjectBytes(p, Edition::Chinese);
    // Line breaks become bare LF, each double blank becomes tab, blank, vertical tab and form
    // feed, and the text starts with white space. The reader must still see the same tokens.
    bytes.replace("\r\n", "\n").replace("  ", "\t \v\f").prepend("\r\n ");
    const ProjectReadResult r = ParseProjectBytes(bytes, Edition::Chinese);
    ASSERT_TRUE(r.ok()) << r.Detail.toStdString();
    ExpectSameStoredFields(r.Contents.Analysis, p, true);
}

TEST(ProjectFile, EnglishEditionKeepsTitleAndDateOfTheNewProject) {
    // Reading an English-edition file gives the title of a new project and the current day instead
    // of the written ones, while the other header texts come from the file.
    const QByteArray en = AnalysisProjectBytes(DistinctProject(), Edition::English);
    const ProjectReadResult r = ParseProjectBytes(en, Edition::English);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.Contents.Analysis.Header.Title, AnalysisProject().Header.Title);
    EXPECT_EQ(r.Contents.Analysis.Header.AnalysisDate, QDate::currentDate());
    EXPECT_EQ(r.Contents.Analysis.Header.Analyst, QStringLiteral("分析員乙"));
}

TEST(ProjectFile, PhasesBeyondTheCountAreNotWrittenButTheirTimesAre) {
    AnalysisProject p = DistinctProject(3);
    p.PhaseMovements[5][2] = 1;  // beyond N: not stored
    const ProjectReadResult r = ParseProjectBytes(AnalysisProjectBytes(p, Edition::Chinese), Edition::Chinese);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.Contents.Analysis.PhaseMovements[5][2], 0);
    // Phase 7's times still round-trip although only three phases are in use.
    EXPECT_EQ(r.Contents.Analysis.Phases[7].Green, p.Phases[7].Green);
}

TEST(ProjectFile, TextsStayOneTokenEach) {
    AnalysisProject p;
    p.ResetToDefaults(kDate);
    // A blank and a tab inside a free text must not split it. The bytes check next shows both
    // written as the same two-byte sequence, and they read back as U+3000.
    p.Header.Analyst = QStringLiteral("王 小明\tA");
    p.Header.Description = QStringLiteral("???");
    p.Header.Title.clear();
    p.Groups[3].LaneGroupLos = QStringLiteral("C");
    p.Header.StreetEW = QString(200, QChar(u'路'));  // 400 bytes in Big5
    const QByteArray bytes = AnalysisProjectBytes(p, Edition::Chinese);
    // 1282 + 12 × 2 = 1306 for the default two phases. Neither the blanks, the empty title nor the
    // long street adds or loses a token.
    EXPECT_EQ(int(Tokens(bytes).size()), 1306);
    EXPECT_TRUE(bytes.contains(B5(QStringLiteral("王")) + "\xA1\x40" + B5(QStringLiteral("小明")) + "\xA1\x40" "A"));

    const ProjectReadResult r = ParseProjectBytes(bytes, Edition::Chinese);
    ASSERT_TRUE(r.ok()) << r.Detail.toStdString();
    const ProjectHeader& h = r.Contents.Analysis.Header;
    EXPECT_EQ(h.Analyst, QStringLiteral("王\u3000小明\u3000A"));
    EXPECT_TRUE(h.Description.isEmpty());  // a literal "???" reads as empty
    EXPECT_TRUE(h.Title.isEmpty());        // an empty title is kept as one token
    EXPECT_EQ(h.StreetEW, QString(126, QChar(u'路')));  // cut to 252 bytes, whole characters
    EXPECT_EQ(r.Contents.Analysis.Groups[3].LaneGroupLos, "C");
}

TEST(ProjectFile, PlanChoicesExcludeEachOther) {
    struct Case { const char* common; const char* user; bool useCommon; bool userChosen; };
    // Tokens 11 and 12 are the common and user plan flags, and only "1" sets a raw flag. When both
    // are set the user plan wins, so UseCommonPlan needs "1" for common and anything else for
    // user.
    const Case cases[] = {{"1", "1", false, true}, {"0", "0", false, false},
                          {"1", "0", true, false}, {"0", "1", false, true}, {"2", "7", false, false}};
    AnalysisProject p;
    p.ResetToDefaults(kDate);
    const QByteArray base = AnalysisProjectBytes(p, Edition::Chinese);
    for (const Case& c : cases) {
        const QByteArray bytes = ReplaceToken(ReplaceToken(base, 11, c.common), 12, c.user);
        const ProjectReadResult r = ParseProjectBytes(bytes, Edition::Chinese);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.Contents.CommonPlanFlag, QByteArray(c.common) == "1");
        EXPECT_EQ(r.Contents.UserPlanFlag, QByteArray(c.user) == "1");
        EXPECT_EQ(r.Contents.Analysis.Settings.UseCommonPlan, c.useCommon) << c.common << c.user;
        EXPECT_EQ(r.Contents.Analysis.Settings.UserPlanChosen, c.userChosen) << c.common << c.user;
    }
}

TEST(ProjectFile, AnyModeOtherThanZeroIsAnalysis) {
    AnalysisProject p;
    p.ResetToDefaults(kDate);
    const ProjectReadResult r =
        ParseProjectBytes(ReplaceToken(AnalysisProjectBytes(p, Edition::Chinese), 0, "2"), Edition::Chinese);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.Contents.Mode, ProjectMode::Analysis);
    // ModeToken keeps the number read, here 2, while Mode only tells simulation from analysis.
    EXPECT_EQ(r.Contents.ModeToken, 2);
}

// ---- simulation mode --------------------------------------------------------

TEST(ProjectFile, SimulationHeaderRoundTripInBothEditions) {
    ProjectHeader h;
    h.Title = QStringLiteral("JunctaLOS(模擬模式)");
    h.Analyst = QStringLiteral("甲");
    h.Owner = QStringLiteral("丙 丁");
    h.AnalysisDate = QDate(2012, 12, 18);
    h.StreetSN = QStringLiteral("南北路");
    const QByteArray bytes = SimulationProjectBytes(h);
    EXPECT_EQ(bytes, B5(QStringLiteral("0\r\nJunctaLOS(模擬模式)\r\n甲\r\n???\r\n丙\u3000丁\r\n???\r\n"
                                       "2012/12/18\r\n???\r\n???\r\n???\r\n南北路\r\n")));
    for (Edition e : {Edition::Chinese, Edition::English}) {
        // Whatever follows the header rows is not read.
        const ProjectReadResult r = ParseProjectBytes(bytes + "1 2 x ???", e);
        ASSERT_TRUE(r.ok()) << r.Detail.toStdString();
        EXPECT_EQ(r.Contents.Mode, ProjectMode::Simulation);
        const ProjectHeader& g = r.Contents.SimulationHeader;
        EXPECT_EQ(g.Title, h.Title);
        EXPECT_EQ(g.Analyst, h.Analyst);
        EXPECT_TRUE(g.Agency.isEmpty());
        EXPECT_EQ(g.Owner, QStringLiteral("丙\u3000丁"));
        EXPECT_EQ(g.AnalysisDate, h.AnalysisDate);
        EXPECT_EQ(g.StreetSN, h.StreetSN);
    }
    // Dropping the last ten bytes removes the whole last header row, one token short, and the file
    // is refused.
    EXPECT_FALSE(ParseProjectBytes(bytes.left(bytes.size() - 10), Edition::Chinese).ok());
}

// ---- refused files ----------------------------------------------------------

TEST(ProjectFile, MalformedFilesAreRefusedWhole) {
    AnalysisProject p = DistinctProject(2);
    const QByteArray good = AnalysisProjectBytes(p, Edition::Chinese);
    const int a = 44 + 24;  // first token after the movement rows
    const QByteArray text253(253, 'x');
    // A 253-byte header text is accepted, so the 254-byte cases below fail on length alone.
    ASSERT_TRUE(ParseProjectBytes(ReplaceToken(good, 3, text253), Edition::Chinese).ok());

    struct Case { const char* name; QByteArray bytes; };
    // The index cases are one above the values DistinctProject writes and the reader accepts.
    // Arrival type indices accept 0 to 5 and the phase count 2 to 8. The 254-byte title is 127
    // two-byte characters.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"only blanks", QByteArray(" \r\n\t ")},
        {"mode only", QByteArray("1\r\n")},
        {"last token missing", good.left(good.lastIndexOf("S1"))},
        {"mode is a letter", ReplaceToken(good, 0, "a")},
        {"letter in a volume", ReplaceToken(good, a + 12 + 7, "x")},
        {"letter in the lanes", ReplaceToken(good, a + 404 + 3, "l")},
        {"letter in a green time", ReplaceToken(good, 17, "3O")},
        {"letter in a flag", ReplaceToken(good, 43, "y")},
        {"letter in a grade", ReplaceToken(good, a + 792, "-2,5")},
        {"letter in a result", ReplaceToken(good, a + 808 + 40, "1.#INF")},
        {"phase count 1", ReplaceToken(good, 41, "1")},
        {"phase count 9", ReplaceToken(good, 41, "9")},
        {"phase count not whole", ReplaceToken(good, 41, "2.5")},
        {"arrival type index 6", ReplaceToken(good, a + 764 + 5, "6")},
        {"arrival type index -1", ReplaceToken(good, a + 764, "-1")},
        {"city index 8", ReplaceToken(good, 13, "8")},
        {"signal control index 3", ReplaceToken(good, 14, "3")},
        {"coordination index 2", ReplaceToken(good, 15, "2")},
        {"phase plan index 7", ReplaceToken(good, 16, "7")},
        {"254-byte header text", ReplaceToken(good, 3, QByteArray(254, 'x'))},
        {"254-byte title", ReplaceToken(good, 1, QByteArray("\xA4\x40").repeated(127))},
        {"254-byte LOS text", ReplaceToken(good, a + 1200, QByteArray(254, 'A'))},
        {"date not a date", ReplaceToken(good, 6, "18.12.2012")},
        {"date out of range", ReplaceToken(good, 6, "2012/13/18")},
        {"simulation header short", QByteArray("0\r\nT\r\n???\r\n???\r\n???\r\n???\r\n2012/1/2\r\n???\r\n")},
        {"simulation date bad", QByteArray("0 T a b c d 2012-1-2 e f g h")},
    };
    // Records message boxes, so the loop can check that a refused file shows none.
    ScopedMessageRecorder messages;
    for (const Case& c : cases) {
        const ProjectReadResult r = ParseProjectBytes(c.bytes, Edition::Chinese);
        EXPECT_EQ(r.Status, ProjectReadStatus::Malformed) << c.name;
        EXPECT_EQ(r.Message, QStringLiteral("檔案格式錯誤，無法開啟")) << c.name;
        EXPECT_FALSE(r.Detail.isEmpty()) << c.name;
    }
    EXPECT_TRUE(messages->boxes.empty());  // the reader shows nothing itself
}

// ---- files on disk ----------------------------------------------------------

TEST(ProjectFile, WriteAndReadThroughFilesInTheCurrentEdition) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ZUL"));
    const AnalysisProject p = DistinctProject(4);
    for (Edition e : {Edition::Chinese, Edition::English}) {
        // EditionGuard sets the current edition for its scope. WriteAnalysisProject and
        // ReadProjectFile follow it, so the file equals AnalysisProjectBytes of that edition.
        EditionGuard guard(e);
        QString error;
        ASSERT_TRUE(WriteAnalysisProject(p, path, &error)) << error.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), AnalysisProjectBytes(p, e));
        const ProjectReadResult r = ReadProjectFile(path);
        ASSERT_TRUE(r.ok()) << r.Detail.toStdString();
        ExpectSameStoredFields(r.Contents.Analysis, p, e == Edition::Chinese);
    }
    // A simulation project written to the same path replaces the analysis file.
    ASSERT_TRUE(WriteSimulationProject(p.Header, path));
    EXPECT_EQ(ReadProjectFile(path).Contents.Mode, ProjectMode::Simulation);
}

TEST(ProjectFile, FailuresAreReported) {
    QTemporaryDir dir;
    const AnalysisProject p = DistinctProject();
    QString error;
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder/a.ZUL"));
    // A path inside a folder that does not exist fails with a reason, and no file appears.
    EXPECT_FALSE(WriteAnalysisProject(p, missingFolder, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WriteSimulationProject(p.Header, missingFolder));
    EXPECT_FALSE(QFile::exists(missingFolder));

    // A phase count the movement rows cannot follow is not written at all.
    const QString path = dir.filePath(QStringLiteral("b.ZUL"));
    ASSERT_TRUE(WriteAnalysisProject(p, path));
    AnalysisProject bad = p;
    bad.Settings.PhaseCountText = QStringLiteral("9");
    error.clear();
    // A phase count of 9 is refused before anything is written, so the valid file from just before
    // still reads.
    EXPECT_FALSE(WriteAnalysisProject(bad, path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(ReadProjectFile(path).ok());  // the earlier file is intact

    const ProjectReadResult missing = ReadProjectFile(dir.filePath(QStringLiteral("none.ZUL")));
    EXPECT_EQ(missing.Status, ProjectReadStatus::CannotOpen);
    EXPECT_EQ(missing.Message, QStringLiteral("檔案不存在，無法開啟"));
    // A folder opened as a project also counts as CannotOpen.
    EXPECT_EQ(ReadProjectFile(dir.path()).Status, ProjectReadStatus::CannotOpen);
}

TEST(ProjectFile, DateForm) {
    QDate d;
    // Month and day are written without leading zeros but may be read with them.
    EXPECT_EQ(ProjectDateText(QDate(2026, 12, 16)), "2026/12/16");
    EXPECT_EQ(ProjectDateText(QDate(2026, 1, 5)), "2026/1/5");
    EXPECT_TRUE(ParseProjectDate("2026/01/05", &d));
    EXPECT_EQ(d, QDate(2026, 1, 5));
    // Refused forms: a day the month lacks, too few or too many parts, another separator, a sign,
    // empty text and an empty part.
    for (const char* bad : {"2026/2/30", "2026/1", "2026/1/5/1", "26-1-5", "2026/1/+5", "", "2026//5"})
        EXPECT_FALSE(ParseProjectDate(QString::fromLatin1(bad), &d)) << bad;
}

// ---- the save never writes what the reader refuses --------------------------

TEST(ProjectFileSave, BadFieldTextsAreRefusedNamingTheField) {
    struct Case {
        const char* name;
        std::function<void(AnalysisProject&)> edit;
        Edition edition;
        const char16_t* message;  // the reason, after the file's path
    };
    // Each reason names the field as the user sees it, in the edition's language. For an
    // unseparated approach the lane count belongs to the shared lane group. With two bad fields,
    // the one earlier in the file is named: widths at a + 432 precede corner storage at a + 736,
    // though group 21 follows 20.
    const Case cases[] = {
        {"lane count x", [](AnalysisProject& p) { p.Groups[0].Lanes = "x"; }, Edition::Chinese,
         u"東向 快車道 左轉(專用) 車道數 的「x」不是整數"},
        {"lane count 2.5", [](AnalysisProject& p) { p.Groups[2].Lanes = "2.5"; }, Edition::Chinese,
         u"東向 快車道 直行 車道數 的「2.5」不是整數"},
        {"grade with a leading blank", [](AnalysisProject& p) { p.Approaches[1].Grade = " 2"; }, Edition::Chinese,
         u"西向 坡度(%) 的「 2」不是數字"},
        {"lane width -", [](AnalysisProject& p) { p.Groups[9].LaneWidth = "-"; }, Edition::Chinese,
         u"西向 快車道 直行 車道寬(m) 的「-」不是數字"},
        {"empty lane width", [](AnalysisProject& p) { p.Groups[9].LaneWidth.clear(); }, Edition::Chinese,
         u"西向 快車道 直行 車道寬(m) 沒有填寫"},
        {"lane count of an approach without separation",
         [](AnalysisProject& p) {
             p.Approaches[2].Separated = false;
             p.Groups[LaneGroupIndex(2, 3)].Lanes = "y";
         },
         Edition::Chinese, u"北向 左直右共享 車道數 的「y」不是整數"},
        {"blank inside a distance", [](AnalysisProject& p) { p.Groups[27].BusStopDistance = "4 0"; },
         Edition::Chinese, u"南向 慢車道 右轉(專用) 公車站離路口距離(m) 的「4 0」不是數字"},
        {"a result that is no number", [](AnalysisProject& p) { p.Groups[5].Capacity = "1.#INF"; },
         Edition::Chinese, u"東向 慢車道 直右共享 車道容量 的「1.#INF」不是數字"},
        {"a number too long for a token", [](AnalysisProject& p) { p.Groups[0].Fv = QString(254, u'1'); },
         Edition::Chinese, u"東向 快車道 左轉(專用) Fv 的內容太長"},
        {"green of phase 2", [](AnalysisProject& p) { p.Phases[1].Green = "3O"; }, Edition::Chinese,
         u"第2時相 綠燈時間 的「3O」不是整數"},
        {"phase count 9", [](AnalysisProject& p) { p.Settings.PhaseCountText = "9"; }, Edition::Chinese,
         u"時相數 的「9」超出範圍 2～8"},
        {"empty cycle", [](AnalysisProject& p) { p.Settings.CycleText.clear(); }, Edition::Chinese,
         u"週期 沒有填寫"},
        {"city index -1", [](AnalysisProject& p) { p.Settings.CityIndex = -1; }, Edition::Chinese,
         u"所在都市 的「-1」超出範圍 0～7"},
        {"arrival type index 6", [](AnalysisProject& p) { p.Groups[7].ArrivalType = 6; }, Edition::Chinese,
         u"西向 快車道 左轉(專用) 車隊到達型態 的「6」超出範圍 0～5"},
        {"intersection delay", [](AnalysisProject& p) { p.ApproachDelay[4] = "n/a"; }, Edition::Chinese,
         u"路口 平均延滯 的「n/a」不是數字"},
        {"the first bad field in the file's order",
         [](AnalysisProject& p) {
             p.Groups[20].CornerStorage = "z";
             p.Groups[21].LaneWidth = "w";
         },
         Edition::Chinese, u"南向 快車道 左轉(專用) 車道寬(m) 的「w」不是數字"},
        {"English words in tavrik", [](AnalysisProject& p) { p.Groups[9].LaneWidth = "-"; }, Edition::English,
         u"Lane Wid.(m) (West, fast lane, through): \"-\" is not a number"},
        {"English range", [](AnalysisProject& p) { p.Settings.PhaseCountText = "1"; }, Edition::English,
         u"No. of Phases: \"1\" is outside 2 to 8"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.ZUL"));
    const QString fresh = dir.filePath(QStringLiteral("fresh.ZUL"));
    // Each case starts from a fresh default project saved under its edition, so the earlier file
    // is valid and its bytes can be compared afterwards.
    for (const Case& c : cases) {
        EditionGuard guard(c.edition);
        AnalysisProject p;
        p.ResetToDefaults(kDate);
        ASSERT_TRUE(WriteAnalysisProject(p, path)) << c.name;
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        const QByteArray before = kept.readAll();
        kept.close();

        c.edit(p);
        QString error;
        EXPECT_FALSE(WriteAnalysisProject(p, path, &error)) << c.name;
        // The error must end with the case's reason and contain the path.
        EXPECT_TRUE(error.endsWith(QString::fromUtf16(c.message))) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(path)) << c.name;
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before) << c.name;  // the earlier file is untouched
        kept.close();
        // A save to a path with no file yet must not create one, and the byte form is empty while
        // any field is bad.
        EXPECT_FALSE(WriteAnalysisProject(p, fresh)) << c.name;
        EXPECT_FALSE(QFile::exists(fresh)) << c.name;   // and no new file appears
        EXPECT_TRUE(AnalysisProjectBytes(p, c.edition).isEmpty()) << c.name;
    }
}

namespace {

// What a project reads back as when its file holds it: a blank in a free text
// is the full-width blank, a free text "???" is empty, movements of phases
// beyond the count are not stored, and the user plan wins over the common plan.
AnalysisProject StoredForm(AnalysisProject p) {
    auto freeText = [](QString& s) {
        for (QChar& c : s)
            if (c == u' ' || c == u'\t') c = QChar(0x3000);
        if (s == QStringLiteral("???")) s.clear();
    };
    for (QString* s : {&p.Header.Title, &p.Header.Analyst, &p.Header.Agency, &p.Header.Owner,
                       &p.Header.AnalysisPeriod, &p.Header.AnalysisYear, &p.Header.Description,
                       &p.Header.StreetEW, &p.Header.StreetSN})
        freeText(*s);
    for (LaneGroup& lg : p.Groups) freeText(lg.LaneGroupLos);
    for (QString& s : p.ApproachLos) freeText(s);
    int n = 0;
    // A count that is no whole number leaves every row as it is, and a negative one clears all
    // rows from 0.
    if (TryStrToInt(p.Settings.PhaseCountText, &n))
        for (int ph = std::max(n, 0); ph < kPhases; ++ph) p.PhaseMovements[ph].fill(0);
    // With both plans chosen, the common plan reads back false.
    p.Settings.UseCommonPlan = p.Settings.UseCommonPlan && !p.Settings.UserPlanChosen;
    return p;
}

// One random edit of any stored field, with values that a user or a careless
// caller could leave in the model, the bad kinds among them.
void RandomEdit(AnalysisProject& p, std::mt19937& rng) {
    // The texts mix valid numbers with ones the save must refuse, such as a leading or inner
    // blank, a lone sign, empty text, "1.#INF", and 254 characters.
    static const QString texts[] = {
        "0", "3", "2.5", "-6", "40", "1e3", "+4", ".5", "$1F", "x", " 2", "-", "", "3 ", "4 0", "\t7",
        "1.#INF", "???", "路口", "A B", "全形\u3000空白", QString(254, u'1')};
    // The integers include both int limits and values just past the ranges seen above, such as 6
    // for arrival types and 8 for the city.
    static const int ints[] = {-1, 0, 1, 5, 6, 7, 8, 100, 2147483647, -2147483647 - 1};
    auto pick = [&rng](auto& list) -> const auto& {
        return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(rng)];
    };
    // any(n) is uniform over 0 to n - 1.
    auto any = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // A free text longer than a token is cut on writing; the header fields
    // take no more than a token and a level of service is one letter.
    auto text = [&](TokenKind kind) {
        const QString value = pick(texts);
        return kind == TokenKind::FreeText && value.size() > kMaxTokenBytes ? QStringLiteral("y") : value;
    };
    // Each row of a field table is edited through the first accessor it has, in the order Text,
    // Flag, Int, Date, with a random value of that kind.
    auto edit = [&](auto rows, auto& record) {
        const auto& row = rows[any(int(rows.size()))];
        if (row.Text) {
            row.Text(record) = text(row.Info.Kind);
        } else if (row.Flag) {
            row.Flag(record) = any(2) == 1;
        } else if (row.Int) {
            row.Int(record) = pick(ints);
        } else if (row.Date) {
            // Days stop at 28, so every generated date exists.
            row.Date(record) = QDate(1990 + any(60), 1 + any(12), 1 + any(28));
        }
    };
    // Eight outcomes with two falling to default, so lane groups get a quarter of the edits.
    switch (any(8)) {
    case 0: edit(HeaderFieldRows(), p.Header); break;
    case 1: edit(SettingsFieldRows(), p.Settings); break;
    case 2: edit(PhaseFieldRows(), p.Phases[any(kPhases)]); break;
    case 3: edit(ApproachFieldRows(), p.Approaches[any(kApproaches)]); break;
    case 4: p.VolumeTable[any(kLaneGroups)][any(kVolumeColumns)] = pick(ints); break;
    case 5:
        if (any(2)) p.ApproachDelay[any(5)] = text(ProjectRows::ApproachDelay().Kind);
        else p.ApproachLos[any(5)] = text(ProjectRows::ApproachLos().Kind);
        break;
    default: edit(LaneGroupFieldRows(), p.Groups[any(kLaneGroups)]); break;
    }
}

}  // namespace

// Random edits, save, read: either the save is refused and nothing is
// written, or the file reads back to the same record.
TEST(ProjectFileSave, EverySavedProjectReadsBackAndEveryRefusedOneWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ZUL"));
    // A fixed seed keeps the 400 rounds the same on every run.
    std::mt19937 rng(2312);
    int saved = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        // Rounds alternate editions and, through 2 + round % 7, cover phase counts 2 to 8, with
        // one to three edits each.
        const Edition edition = round % 2 ? Edition::English : Edition::Chinese;
        EditionGuard guard(edition);
        AnalysisProject p = DistinctProject(2 + round % 7);
        ASSERT_TRUE(WriteAnalysisProject(p, path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        const int edits = 1 + round % 3;
        for (int k = 0; k < edits; ++k) RandomEdit(p, rng);
        QString error;
        // A refused save must leave the earlier file's bytes untouched.
        if (!WriteAnalysisProject(p, path, &error)) {
            ++refused;
            EXPECT_FALSE(error.isEmpty());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), before) << "round " << round;
            file.close();
            continue;
        }
        ++saved;
        const ProjectReadResult r = ReadProjectFile(path);
        ASSERT_TRUE(r.ok()) << "round " << round << ": " << r.Detail.toStdString();
        // The record read back must equal the edited one in stored form; title and date are
        // compared only in the Chinese edition.
        ExpectSameStoredFields(r.Contents.Analysis, StoredForm(p), edition == Edition::Chinese);
        // Stops at the first failing round, so its number is reported once.
        if (HasFailure()) FAIL() << "round " << round;
    }
    // Both ways out were taken many times.
    EXPECT_GT(saved, 50);
    // Both outcomes must be common, so neither path goes untested.
    EXPECT_GT(refused, 50);
}
