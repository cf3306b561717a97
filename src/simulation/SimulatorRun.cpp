/*
 * Locates the simulator program, writes its input into the private run folder and runs it there,
 * waiting for it to end. The paths are rebuilt on each call from the writable program folder and
 * the current folder, so a change of current folder between calls changes which program runs.
 * Every failure goes through Fail, which shows the message and returns it with its outcome.
 */
#include "simulation/SimulatorRun.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "platform/FileWrites.h"
#include "platform/Messages.h"
#include "platform/UserFolders.h"

QString SimulatorRunFolder() { return WritableProgramFolder() + QStringLiteral("simulation/"); }

QString SimulatorInputPath() { return SimulatorRunFolder() + QStringLiteral("MORV.txt"); }

QString SimulatorOutputPath() { return SimulatorRunFolder() + QStringLiteral("MVOUT.txt"); }

QString SimulatorProgramPath() { return QDir::current().absoluteFilePath(QStringLiteral("morv.exe")); }

namespace {

SimulatorRunResult Fail(SimulatorRunOutcome outcome, const QString& message) {
    ShowError(message);
    return {outcome, message};
}

// Writes the input file whole or not at all; `why` says what failed.
bool WriteInputFile(const QByteArray& input, QString* why) {
    const QString folder = SimulatorRunFolder();
    if (!EnsurePrivateFolder(folder)) {
        *why = QStringLiteral("無法建立模擬作業資料夾：") + QDir::toNativeSeparators(folder);
        return false;
    }
    return WriteFileWhole(SimulatorInputPath(), input, why);
}

}  // namespace

SimulatorRunResult RunSimulator(const QByteArray& input) {
    const QString program = SimulatorProgramPath();
    const QFileInfo info(program);
    // Both checks come before the input is written, so a missing or unrunnable program leaves any
    // earlier MORV.txt in place.
    if (!info.exists())
        return Fail(SimulatorRunOutcome::ProgramMissing, QStringLiteral("找不到模擬程式：") + program);
    if (!info.isFile() || !info.isExecutable())
        return Fail(SimulatorRunOutcome::NotExecutable,
                    QStringLiteral("模擬程式無法執行（不是可執行檔）：") + program);

    QString why;
    if (!WriteInputFile(input, &why)) return Fail(SimulatorRunOutcome::InputNotWritten, why);

    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setWorkingDirectory(SimulatorRunFolder());
    // Forwarded channels pass the console straight through, so nothing is read here and no output
    // backs up in a pipe while the wait below blocks.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(QIODevice::ReadOnly);
    // A timeout of -1 waits with no limit; if the start failed the wait returns at once and
    // error() tells why.
    process.waitForFinished(-1);
    if (process.error() == QProcess::FailedToStart)
        return Fail(SimulatorRunOutcome::FailedToStart,
                    QStringLiteral("模擬程式無法啟動：") + program + QStringLiteral("\n") +
                        process.errorString());
    if (process.exitStatus() == QProcess::CrashExit)
        return Fail(SimulatorRunOutcome::Crashed,
                    QStringLiteral("模擬程式異常終止：") + program + QStringLiteral("\n") +
                        process.errorString());
    return {};
}
