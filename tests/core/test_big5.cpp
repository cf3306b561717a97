/*
 * Tests of the platform layer: Big5 text conversion in both directions, the replacement of
 * characters Big5 cannot hold, the message recorder that stands in for warning and error boxes,
 * and the user report folder's place and permissions. The folder tests depend on the
 * JUNCTA_USER_HOME environment variable being set.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Big5.h"
#include "platform/Messages.h"
#include "platform/UserFolders.h"

#include <sys/stat.h>
#include "doubles/RecordingMessages.h"

TEST(Big5, RoundTripAndKnownBytes) {
    const QString text = QStringLiteral("臺北 分析模式\u3000INTERSECTION1");
    const QByteArray bytes = ToBig5(text);
    EXPECT_EQ(FromBig5(bytes), text);
    EXPECT_EQ(ToBig5(QStringLiteral("\u3000")), QByteArray("\xA1\x40"));
    EXPECT_EQ(ToBig5(QStringLiteral("臺")), QByteArray("\xBB\x4F"));
}

TEST(Big5, UnmappableBecomesQuestionMark) {
    // Both directions put a single '?' in place of what cannot be mapped.
    EXPECT_EQ(ToBig5(QStringLiteral("a\u0416b")), QByteArray("a?b"));   // Cyrillic Zhe
    // A character outside the Basic Multilingual Plane is one QString surrogate pair, yet it
    // yields one '?' and not two.
    EXPECT_EQ(ToBig5(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));
    EXPECT_EQ(FromBig5(QByteArray("a\xFF" "b")), QStringLiteral("a?b"));
}

TEST(Messages, RecorderKeepsBoxesAndBeeps) {
    ScopedMessageRecorder rec;
    ShowWarning("w");
    ShowError("e");
    ShowErrorNoBeep("n");
    // ShowErrorNoBeep adds a box but no beep, so three boxes come with only two beeps.
    ASSERT_EQ(rec->boxes.size(), 3);
    EXPECT_EQ(rec->boxes[0].caption, QStringLiteral("警告訊息視窗"));
    EXPECT_EQ(rec->boxes[1].caption, QStringLiteral("錯誤訊息視窗"));
    EXPECT_EQ(rec->beeps, (QList<BeepKind>{BeepKind::Exclamation, BeepKind::Stop}));
}

TEST(UserFolders, ReportFolderIsPrivateAndUnderOverride) {
    const QString folder = ReportFolder();
    EXPECT_TRUE(folder.startsWith(qEnvironmentVariable("JUNCTA_USER_HOME")));
    EXPECT_TRUE(folder.endsWith("PELIX Temp/F_temp/"));
    ASSERT_TRUE(EnsurePrivateFolder(folder));
    struct stat st;
    ASSERT_EQ(::stat(folder.toLocal8Bit().constData(), &st), 0);
    // Only the permission bits are compared; the folder must be readable, writable and searchable
    // by its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(UserFolders, RefusesSymbolicLink) {
    QTemporaryDir dir;
    const QString link = dir.path() + "/link";
    ASSERT_TRUE(QFile::link(dir.path(), link));
    // The link points at an existing folder, so the refusal comes from the link itself and not
    // from a missing target.
    EXPECT_FALSE(EnsurePrivateFolder(link));
}
