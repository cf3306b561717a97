/*
 * Checks how the seven parameter tables are named, sized and read from their .ini files. Numbers
 * fill each table row by row across any white space. The first token that is not a number, or the
 * end of the file, stops the reading silently. A missing file gives one stop box and a zero table
 * of full size. Tests write scratch files into a QTemporaryDir and catch boxes and beeps with a
 * ScopedMessageRecorder, which is alive while the loader runs. The last tests check the fixture
 * tables and the shipped defaults.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TableFixtures.h"
#include "analysis/ParameterTables.h"
#include "platform/Messages.h"
#include "doubles/RecordingMessages.h"

namespace {

// The QFile closes when it goes out of scope, so the bytes are on disk before the loader opens the
// returned path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

}  // namespace

TEST(ParameterTables, DimensionsAndNames) {
    // Rows and columns for each table index, in the same order as the file names below.
    const int expected[7][2] = {{8, 9}, {3, 9}, {9, 6}, {8, 15}, {23, 21}, {5, 10}, {22, 28}};
    const char* names[7] = {"ZULfs.ini", "ZULfb.ini", "ZULfv.ini", "ZULfz.ini",
                            "ZULdep.ini", "ZULAij.ini", "ZULPed.ini"};
    ParameterTables tables;
    for (int k = 0; k < kParameterTableCount; ++k) {
        EXPECT_STREQ(TableInfo(k).fileName, names[k]);
        EXPECT_EQ(tables.table(k).rows(), expected[k][0]);
        EXPECT_EQ(tables.table(k).cols(), expected[k][1]);
        // A default set is all zeros before any file is read.
        for (float v : tables.table(k).values()) EXPECT_EQ(v, 0.0f);
    }
}

// Entry [r][c] is the (r * cols + c)-th number, whatever white space separates
// them and however the lines are laid out; numbers past the last row are ignored.
TEST(ParameterTables, ReadsRowMajorAcrossAnyWhiteSpace) {
    QTemporaryDir dir;
    QByteArray text;
    const char* seps[] = {" ", "\t", "\r\n", "  \n\t", "\n"};
    // 57 numbers for the 5 x 10 Aij table: the last 7 check that the surplus is ignored. The
    // separators cycle through five kinds.
    for (int i = 0; i < 5 * 10 + 7; ++i) text += QByteArray::number(i) + seps[i % 5];
    const QString path = WriteFile(dir, "ZULAij.ini", text);
    ScopedMessageRecorder rec;
    const ParameterMatrix m = LoadParameterTable(TableAij, path);
    ASSERT_EQ(m.rows(), 5);
    ASSERT_EQ(m.cols(), 10);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 10; ++c) EXPECT_EQ(m[r][c], float(r * 10 + c)) << r << "," << c;
    // A complete read shows no box.
    EXPECT_TRUE(rec->boxes.isEmpty());
}

TEST(ParameterTables, NumberForms) {
    QTemporaryDir dir;
    // The Fb table is 3 x 9, so these five forms fill the start of row 0: exponent, explicit plus
    // and a leading point.
    const QString path = WriteFile(dir, "ZULfb.ini", "-1.5e2 +3 .5 2.25E-1 0.1\n");
    ScopedMessageRecorder rec;
    const ParameterMatrix m = LoadParameterTable(TableFb, path);
    EXPECT_EQ(m[0][0], -150.0f);
    EXPECT_EQ(m[0][1], 3.0f);
    EXPECT_EQ(m[0][2], 0.5f);
    // The comparison is exact because both sides are the float nearest to 0.225.
    EXPECT_EQ(m[0][3], 0.225f);
    EXPECT_EQ(m[0][4], 0.1f);
}

// A short file, or a token that is not a number, ends the reading without a
// message; everything not read stays zero.
TEST(ParameterTables, ShortFileAndBadTokenLeaveZeros) {
    QTemporaryDir dir;
    ScopedMessageRecorder rec;
    // The Fv table is 9 x 6; [8][5] is its last entry.
    const ParameterMatrix shortFile = LoadParameterTable(TableFv, WriteFile(dir, "a.ini", "1 2 3\n"));
    EXPECT_EQ(shortFile[0][2], 3.0f);
    EXPECT_EQ(shortFile[0][3], 0.0f);
    EXPECT_EQ(shortFile[8][5], 0.0f);

    // The reading stops at "x", so the 4 and 5 after it stay zero as well.
    const ParameterMatrix bad = LoadParameterTable(TableFv, WriteFile(dir, "b.ini", "1 2 x 4 5\n"));
    EXPECT_EQ(bad[0][1], 2.0f);
    EXPECT_EQ(bad[0][2], 0.0f);
    EXPECT_EQ(bad[0][3], 0.0f);

    const ParameterMatrix empty = LoadParameterTable(TableFv, WriteFile(dir, "c.ini", ""));
    for (float v : empty.values()) EXPECT_EQ(v, 0.0f);
    // None of these three cases warns, by box or by beep.
    EXPECT_TRUE(rec->boxes.isEmpty());
    EXPECT_TRUE(rec->beeps.isEmpty());
}

TEST(ParameterTables, MissingFileShowsMessageWithoutBeep) {
    ScopedMessageRecorder rec;
    const ParameterMatrix m = LoadParameterTable(TableDep, QStringLiteral("/nonexistent/ZULdep.ini"));
    ASSERT_EQ(rec->boxes.size(), 1);
    EXPECT_EQ(rec->boxes[0].text, QStringLiteral("找不到ZULdep.ini檔"));
    EXPECT_EQ(rec->boxes[0].caption, QStringLiteral("錯誤訊息視窗"));
    EXPECT_EQ(rec->boxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(rec->boxes[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(rec->beeps.isEmpty());
    // The table keeps its full 23 x 21 size, so callers can still index it.
    EXPECT_EQ(m.rows(), 23);
    EXPECT_EQ(m.cols(), 21);
    for (float v : m.values()) EXPECT_EQ(v, 0.0f);
}

// With no file found at all (empty paths) each table shows its own box, in
// table order, the unread Fz table included.
TEST(ParameterTables, AllMissingGiveSevenBoxesInOrder) {
    ScopedMessageRecorder rec;
    // A default ParamFilePaths holds an empty path for each table.
    const ParameterTables tables = LoadParameterTables(ParamFilePaths{});
    const QStringList expected = {"找不到ZULfs.ini檔", "找不到ZULfb.ini檔", "找不到ZULfv.ini檔",
                                  "找不到ZULfz.ini檔", "找不到ZULdep.ini檔", "找不到ZULAij.ini檔",
                                  "找不到ZULPed.ini檔"};
    ASSERT_EQ(rec->boxes.size(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(rec->boxes[i].text, expected[i]);
    EXPECT_TRUE(rec->beeps.isEmpty());
    // The Ped table keeps its 22 rows even though it was not loaded.
    EXPECT_EQ(tables.PedTable.rows(), 22);
}

TEST(ParameterTables, FixturesLoadWithoutMessage) {
    ParamFilePaths paths;
    for (int k = 0; k < kParameterTableCount; ++k) paths[size_t(k)] = FixtureTablePath(k);
    ScopedMessageRecorder rec;
    const ParameterTables t = LoadParameterTables(paths);
    EXPECT_TRUE(rec->boxes.isEmpty());
    EXPECT_EQ(t.FsTable[3][2], 0.88f);   // 0.9 - 0.05 + 0.03
    EXPECT_EQ(t.DepTable[22][0], 4200.0f);
    EXPECT_EQ(t.PedTable[0][27], 1.0f);
}

// The shipped default tables must hold at least rows x values numbers each,
// so that nothing of them is left at zero.
TEST(ParameterTables, ShippedDefaultsAreComplete) {
    for (int k = 0; k < kParameterTableCount; ++k) {
        const QString path = QStringLiteral(TEST_DATA_DIR "/../../resources/tables/") +
                             QString::fromLatin1(TableInfo(k).fileName);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        int count = 0;
        // simplified() turns every run of white space into one space, so split yields the tokens.
        // Counting stops at the first non-number, as the loader does, and an empty file counts 0.
        for (const QByteArray& tok : f.readAll().simplified().split(' ')) {
            bool ok = false;
            tok.toDouble(&ok);
            if (!ok) break;
            ++count;
        }
        // For ZULdep.ini, for example, this is 23 x 21 = 483 numbers.
        EXPECT_GE(count, TableInfo(k).rows * TableInfo(k).cols) << TableInfo(k).fileName;
    }
}
