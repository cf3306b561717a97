#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "doubles/RecordingMessages.h"
#include "platform/UserFolders.h"
#include "simulation/SimulatorInput.h"
#include "simulation/SimulatorRun.h"

namespace {

// The stand-in simulator: a small program that records how it was started
// (its arguments, its working folder and the input it found there) into a
// folder of the test's own, and writes an output file as the real one does.
enum class StandIn { Records, Crashes, NotAProgram };

QByteArray StandInProgram(StandIn kind, const QString& recordFolder) {
    // A plain text file with no interpreter line; the failure test expects starting it to give
    // FailedToStart.
    if (kind == StandIn::NotAProgram) return "this is no program\n";
    QByteArray s = "#!/bin/sh\nR='" + QFile::encodeName(recordFolder) + "'\n";
    s += "printf '%s\\n' \"$#\" > \"$R/argc\"\n";
    s += "pwd -P > \"$R/cwd\"\n";
    // Errors are discarded, so a run that finds no input simply leaves no "seen" file.
    s += "cp MORV.txt \"$R/seen\" 2>/dev/null\n";
    if (kind == StandIn::Crashes) s += "kill -SEGV $$\n";
    s += "printf 'result\\r\\n' > MVOUT.txt\n";
    s += "exit 3\n";  // the exit code is not examined
    return s;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // A missing or unreadable file reads as empty, so Recorded on a file never written compares as
    // empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SimulatorRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = QDir(tmp.path());
        root.mkpath("home");
        root.mkpath("record");
        // The old home and current folder are saved before being replaced, so TearDown can restore
        // them for the next test.
        oldHome_ = qgetenv("JUNCTA_USER_HOME");
        oldCwd_ = QDir::currentPath();
        qputenv("JUNCTA_USER_HOME", root.filePath("home").toLocal8Bit());
        UseCurrentFolder("work");
    }
    void TearDown() override {
        QDir::setCurrent(oldCwd_);
        qputenv("JUNCTA_USER_HOME", oldHome_);
    }

    void UseCurrentFolder(const QString& name) {
        ASSERT_TRUE(root.mkpath(name));
        ASSERT_TRUE(QDir::setCurrent(root.filePath(name)));
    }
    // Puts the stand-in as "morv.exe" into the current folder.
    void InstallStandIn(StandIn kind, QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner |
                                                                 QFile::ExeOwner) {
        QFile f(QDir::current().filePath("morv.exe"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(StandInProgram(kind, root.filePath("record")));
        f.close();
        ASSERT_TRUE(f.setPermissions(perms));
    }
    QString Recorded(const char* name) { return QString::fromLocal8Bit(ReadAll(root.filePath("record/") + name)); }
    bool Ran() { return QFileInfo::exists(root.filePath("record/argc")); }

    QTemporaryDir tmp;
    QDir root;
    ScopedMessageRecorder recorder;
    const QByteArray input = SimulatorInputBytes("1", "200", 2, [] {
        PeriodLengthTable t;
        t.fill(300);
        return t;
    }());

private:
    QByteArray oldHome_;
    QString oldCwd_;
};

}  // namespace

TEST_F(SimulatorRunTest, ANormalRunStartsTheProgramWithoutArgumentsInThePrivateRunFolder) {
    InstallStandIn(StandIn::Records);
    // An earlier, longer input file is replaced whole.
    ASSERT_TRUE(EnsurePrivateFolder(SimulatorRunFolder()));
    {
        // 500 bytes is longer than the new input, so a write that did not truncate would leave
        // trailing x bytes and "seen" would differ from input.
        QFile old(SimulatorInputPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(500, 'x'));
    }

    const SimulatorRunResult r = RunSimulator(input);

    EXPECT_TRUE(r.Finished());
    EXPECT_TRUE(r.Message.isEmpty());
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_EQ(Recorded("argc"), "0\n");
    // pwd -P prints the physical path, hence the canonical path for comparison; trimmed drops the
    // newline.
    EXPECT_EQ(Recorded("cwd").trimmed(), QFileInfo(SimulatorRunFolder()).canonicalFilePath());
    EXPECT_EQ(ReadAll(root.filePath("record/seen")), input);
    EXPECT_EQ(ReadAll(SimulatorOutputPath()), "result\r\n");

    // The run folder is the writable program folder's own, private to the user.
    EXPECT_TRUE(SimulatorRunFolder().startsWith(WritableProgramFolder()));
    EXPECT_EQ(QFileInfo(SimulatorInputPath()).fileName(), "MORV.txt");
    EXPECT_EQ(QFileInfo(SimulatorOutputPath()).fileName(), "MVOUT.txt");
    struct stat st;
    // stat reads the raw mode bits; 0700 means only the owner has any access to the run folder.
    ASSERT_EQ(::stat(QFile::encodeName(SimulatorRunFolder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(SimulatorRunTest, AFailedRunIsReportedWithThePathAndWhatHappened) {
    const struct {
        const char* name;
        bool install;
        StandIn kind;
        QFile::Permissions perms;
        SimulatorRunOutcome outcome;
        const char* says;
        bool inputWritten;
    } cases[] = {
        {"no program", false, StandIn::Records, {}, SimulatorRunOutcome::ProgramMissing, "找不到模擬程式", false},
        {"no execute bit", true, StandIn::Records, QFile::ReadOwner | QFile::WriteOwner,
         SimulatorRunOutcome::NotExecutable, "無法執行", false},
        {"not a program", true, StandIn::NotAProgram, QFile::ReadOwner | QFile::ExeOwner,
         SimulatorRunOutcome::FailedToStart, "無法啟動", true},
        {"crash", true, StandIn::Crashes, QFile::ReadOwner | QFile::ExeOwner,
         SimulatorRunOutcome::Crashed, "異常終止", true},
    };
    // Each case starts with no input file, no program and empty box and beep lists, so its checks
    // see this run alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(SimulatorInputPath());
        QFile::remove(QDir::current().filePath("morv.exe"));
        recorder->boxes.clear();
        recorder->beeps.clear();
        if (c.install) InstallStandIn(c.kind, c.perms);

        const SimulatorRunResult r = RunSimulator(input);

        EXPECT_EQ(r.Outcome, c.outcome);
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].caption, "錯誤訊息視窗");
        EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
        EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Stop});
        EXPECT_TRUE(recorder->boxes[0].text.contains(SimulatorProgramPath())) << recorder->boxes[0].text.toStdString();
        EXPECT_TRUE(recorder->boxes[0].text.contains(QString::fromUtf8(c.says)));
        EXPECT_EQ(r.Message, recorder->boxes[0].text);
        // In the first two cases the program is found unusable before the input is written, so no
        // MORV.txt exists.
        EXPECT_EQ(QFileInfo::exists(SimulatorInputPath()), c.inputWritten);
        EXPECT_FALSE(QFileInfo::exists(SimulatorOutputPath()));
    }
}

TEST_F(SimulatorRunTest, AFolderNameIsNeverReadAsACommand) {
    // A name with a space and a semicolon: if the path went through a shell, "touch PWNED" would
    // create a file, which the walk over the whole root below looks for.
    UseCurrentFolder("a b;touch PWNED");
    InstallStandIn(StandIn::Records);

    EXPECT_TRUE(RunSimulator(input).Finished());

    EXPECT_EQ(Recorded("argc"), "0\n");
    QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) EXPECT_NE(QFileInfo(it.next()).fileName(), "PWNED");
}

TEST_F(SimulatorRunTest, AnInputThatCannotBeWrittenStopsTheRun) {
    InstallStandIn(StandIn::Records);
    // A plain file where the run folder belongs: no permission bits are
    // involved, so this holds for root too.
    const QString folder = QDir::cleanPath(SimulatorRunFolder());
    // Only the parent is made; a plain empty file then takes the run folder's own path, so that
    // folder cannot be created.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).path()));
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    const SimulatorRunResult r = RunSimulator(input);

    EXPECT_EQ(r.Outcome, SimulatorRunOutcome::InputNotWritten);
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_TRUE(recorder->boxes[0].text.contains(QDir::toNativeSeparators(SimulatorRunFolder())));
    EXPECT_FALSE(Ran());
    // Size 0 shows the blocking file was neither replaced nor written to.
    EXPECT_EQ(QFileInfo(folder).size(), 0);
}
