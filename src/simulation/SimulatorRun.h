#pragma once
// One run of the external traffic simulator "morv.exe".
//
// The simulator is the program "morv.exe" in the current folder (the folder
// the user last chose in the window's file panel). It is started by its
// absolute path, with no command interpreter and no search path in between,
// no arguments, and a private per-user run folder as its working folder,
// where it finds its input "MORV.txt" and writes its output "MVOUT.txt".
// Its console output is passed through to ours; the caller's thread waits
// until it ends, as the window's user waits for the simulation.
//
// Usage (the simulation window's run command):
//   if (RunSimulator(SimulatorInputBytes(runs, warmUp, periods, lengths)).Finished()) {
//       show the end message, enable the two view commands ...
//   }
//   // the view commands open SimulatorInputPath() / SimulatorOutputPath()

#include <QByteArray>
#include <QString>

// The private run folder (mode 0700, under the writable program folder),
// with the final slash. Nothing of a project or of the user enters it.
QString SimulatorRunFolder();
// The run folder joined to "MORV.txt" and to "MVOUT.txt".
QString SimulatorInputPath();
QString SimulatorOutputPath();
// The absolute path of "morv.exe" in the current folder.
QString SimulatorProgramPath();

enum class SimulatorRunOutcome {
    Finished,         // the simulator ran and ended by itself (its exit code is not examined)
    ProgramMissing,   // no "morv.exe" in the current folder
    NotExecutable,    // it is there but may not be run
    InputNotWritten,  // the run folder or the input file could not be written
    FailedToStart,    // the system refused to start it
    Crashed,          // it was ended by a signal
};

struct SimulatorRunResult {
    SimulatorRunOutcome Outcome = SimulatorRunOutcome::Finished;
    QString Message;  // what went wrong, naming the path; empty when finished
    bool Finished() const { return Outcome == SimulatorRunOutcome::Finished; }
};

// Runs the simulator on `input` and waits for it to end.
// 1. The program must exist and be executable; otherwise nothing is written.
// 2. The input file is written whole (replacing an earlier one) or not at all.
// 3. The program runs in the run folder and is waited for.
// Any failure is shown with ShowError (its message names the path and what
// happened) and returned; the caller then changes nothing.
SimulatorRunResult RunSimulator(const QByteArray& input);
