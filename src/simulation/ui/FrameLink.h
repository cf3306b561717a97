#pragma once
// Everything the simulation window asks of the frame, in one place: the
// flags and settings it reads at creation and for its page, the About box,
// the caption of plain message boxes, opening a project file, and keeping
// the preview command as it is when the last window closes.

#include <QString>
#include <functional>

#include "analysis/ReportFiles.h"

namespace SimulationFrame {

// The frame's OpenedFromFile and AnalysisMode (false without a frame).
bool OpenedFromFile();
bool AnalysisMode();
// The report pictures the frame found at start-up.
ReportLogos Logos();
// The caption of the program's plain message boxes and error boxes.
QString ApplicationTitle();
// Shows the About box modally.
void ShowAbout();
// A plain message box: the text, the program's caption, an OK button.
void ShowPlainMessage(const QString& text);
// Shows the exception being handled (inside a catch block) as the program
// shows every error that escapes a command, and goes on.
void ShowEscapedError();

// Opens a project file as the frame's project reader does (1 when a window
// was made). Until the reader lives in the frame, the hook set here stands
// in for it; without one nothing is opened.
int OpenProjectFile(const QString& path);
using OpenProjectFileHook = std::function<int(const QString& path)>;
// Sets the hook; returns the previous one.
OpenProjectFileHook SetOpenProjectFileHook(OpenProjectFileHook hook);

// Runs `closing` (the shared close handling of project windows, which
// switches the project commands off when the last child window goes) and
// leaves the frame's preview command as it was before: closing a simulation
// window never switches it.
void KeepPreviewState(const std::function<void()>& closing);

}  // namespace SimulationFrame
