// The report files on disk: each program's own folder, names created
// exclusively, and pages written whole or not at all.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTime>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "../common/ReportSample.h"
#include "analysis/AnalysisReport.h"
#include "analysis/ReportFiles.h"
#include "platform/Big5.h"
#include "platform/Edition.h"
#include "platform/FileWrites.h"
#include "platform/ReportFolderSweep.h"
#include "platform/UserFolders.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

struct EditionScope {
    ~EditionScope() { SetEdition(Edition::Chinese); }
};

}  // namespace

// The two programs started one after the other, each with a page open: the
// second one's start empties only its own folder.
TEST(ReportFolder, EachProgramKeepsItsOwnFolderBesideTheOther) {
    EditionScope restore;
    const QTime sameSecond(10, 20, 30);
    const AnalysisProject project = SmallComputedProject();

    SetEdition(Edition::Chinese);
    ASSERT_TRUE(PrepareReportFolder());
    const QString signalPage = ReportFilePath(sameSecond);
    ASSERT_TRUE(WriteAnalysisReport(project, signalPage, {}));
    const QByteArray signalBytes = ReadAll(signalPage);

    SetEdition(Edition::English);
    ASSERT_TRUE(PrepareReportFolder());
    const QString tavrikPage = ReportFilePath(sameSecond);
    ASSERT_TRUE(WriteAnalysisReport(project, tavrikPage, {}));

    EXPECT_EQ(ReadAll(signalPage), signalBytes);
    EXPECT_NE(ReadAll(tavrikPage), signalBytes);  // the English page
    EXPECT_EQ(QFileInfo(signalPage).fileName(), QFileInfo(tavrikPage).fileName());
    const QDir signalFolder = QFileInfo(signalPage).dir();
    const QDir tavrikFolder = QFileInfo(tavrikPage).dir();
    EXPECT_NE(signalFolder.absolutePath(), tavrikFolder.absolutePath());
    for (const QDir& d : {signalFolder, tavrikFolder}) {
        EXPECT_TRUE(d.absolutePath().endsWith(QStringLiteral("/PELIX Temp/F_temp"))) << d.absolutePath().toStdString();
        EXPECT_EQ(QFileInfo(d.absolutePath()).permissions() & 0x0077, 0) << "private to the user";
    }
    // Side by side: they part only at the program's level.
    EXPECT_EQ(QDir::cleanPath(signalFolder.absolutePath() + QStringLiteral("/../../..")),
              QDir::cleanPath(tavrikFolder.absolutePath() + QStringLiteral("/../../..")));

    // A program started again empties its own folder only.
    SetEdition(Edition::Chinese);
    ASSERT_TRUE(PrepareReportFolder());
    EXPECT_FALSE(QFile::exists(signalPage));
    EXPECT_TRUE(QFile::exists(tavrikPage));
}

// A name already on disk, whoever put it there, is skipped like one in use,
// and what lies there is left alone.
TEST(ReportFolder, NamesOnDiskAreSkippedAndTheNewFileIsCreatedEmpty) {
    ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));
    const QString folder = ReportFolder();
    const struct {
        const char* name;
        QTime time;
        QString onDisk;  // relative to the folder
        bool link;
    } cases[] = {
        {"a page", QTime(11, 1, 1), QStringLiteral("1111.htm"), false},
        {"a phase diagram", QTime(11, 2, 1), QStringLiteral("1211_zulp3.bmp"), false},
        {"the last phase diagram", QTime(11, 3, 1), QStringLiteral("1311_zulp8.bmp"), false},
        {"a link to nowhere", QTime(11, 4, 1), QStringLiteral("1411.htm"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString taken = folder + c.onDisk;
        if (c.link) ASSERT_TRUE(QFile::link(folder + QStringLiteral("gone.htm"), taken));
        else WriteFile(taken, "someone else's");
        const QString digits = ReportFileDigits(c.time);

        const QString path = ReportFilePath(c.time);
        EXPECT_EQ(path, folder + digits + QStringLiteral("_2.htm"));
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_EQ(QFileInfo(path).size(), 0);
        if (c.link) EXPECT_TRUE(QFileInfo(taken).isSymLink());
        else EXPECT_EQ(ReadAll(taken), QByteArray("someone else's"));
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("gone.htm")));
        // The next window in that second passes over both.
        EXPECT_EQ(ReportFilePath(c.time), folder + digits + QStringLiteral("_3.htm"));
    }
}

// A rewrite that cannot be finished (here: the file may not grow past a
// limit, as on a full disk) leaves the previous page whole and says why.
TEST(ReportFolder, PageThatCannotBeWrittenLeavesThePreviousOneWhole) {
    ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));
    const QString path = ReportFilePath(QTime(12, 0, 1));
    AnalysisProject project = SmallComputedProject();
    ASSERT_TRUE(WriteAnalysisReport(project, path, {}));
    const QByteArray before = ReadAll(path);
    ASSERT_GT(before.size(), 4096);

    project.Header.Analyst = QStringLiteral("李大華");
    QString error;
    bool written = true;
    {
        struct rlimit saved;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto* previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        written = WriteAnalysisReport(project, path, {}, Edition::Chinese, &error);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("File too large"))) << error.toStdString();
    EXPECT_TRUE(error.startsWith(QStringLiteral("無法寫入檔案 "))) << error.toStdString();
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(ReportFolder()).entryList({QFileInfo(path).fileName() + QStringLiteral("*")}, QDir::Files),
              QStringList{QFileInfo(path).fileName()});

    // With room again the page is replaced.
    ASSERT_TRUE(WriteAnalysisReport(project, path, {}, Edition::Chinese, &error));
    EXPECT_TRUE(FromBig5(ReadAll(path)).contains(QStringLiteral("李大華")));
}

// A page or picture replaced in the report folder: the new bytes whole, the
// file's permissions kept, nothing left beside it; a new file gets the
// permissions every new file gets. A file elsewhere is written the same way.
TEST(ReportFolder, AReplacedFileKeepsItsPermissionsAndLeavesNothingBeside) {
    ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));
    const QString page = ReportFolder() + QStringLiteral("kept.htm");
    WriteFile(page, "old");
    ASSERT_TRUE(QFile::setPermissions(page, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QString error;
    ASSERT_TRUE(WriteFileWhole(page, "new page", &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(page), QByteArray("new page"));
    const auto ownerGroupOther = QFileDevice::Permissions(0x7077);
    EXPECT_EQ(QFile::permissions(page) & ownerGroupOther,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    const QString fresh = ReportFolder() + QStringLiteral("fresh.bmp");
    const QString plain = ReportFolder() + QStringLiteral("plain.bmp");
    ASSERT_TRUE(WriteFileWhole(fresh, "BM"));
    WriteFile(plain, "BM");
    EXPECT_EQ(QFile::permissions(fresh), QFile::permissions(plain));
    EXPECT_EQ(QDir(ReportFolder()).entryList({QStringLiteral("kept.htm*"), QStringLiteral("fresh.bmp*")}, QDir::Files),
              (QStringList{QStringLiteral("fresh.bmp"), QStringLiteral("kept.htm")}));

    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("project.ZUL"));
    WriteFile(other, "old");
    ASSERT_TRUE(WriteFileWhole(other, "new project", &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(other), QByteArray("new project"));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{QStringLiteral("project.ZUL")});

    // A folder that is gone: the path and the reason, nothing made.
    const QString gone = ReportFolder() + QStringLiteral("gone/page.htm");
    EXPECT_FALSE(WriteFileWhole(gone, "x", &error));
    EXPECT_TRUE(error.contains(gone)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("No such file or directory"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ReportFolder() + QStringLiteral("gone")));
}
