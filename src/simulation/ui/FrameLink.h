#pragma once
// Everything the simulation window asks of the frame, in one place and all
// through the frame's interface: the flags and settings it reads at creation
// and for its page, the About box, plain message boxes and escaped errors,
// and opening a project file from the file panel.

#include <QString>

#include "analysis/ReportFiles.h"

namespace SimulationFrame {

// The frame's OpenedFromFile and AnalysisMode (false without a frame).
bool OpenedFromFile();
bool AnalysisMode();
// The report pictures the frame found at start-up.
ReportLogos Logos();
// Shows the About box modally.
void ShowAbout();
// A plain message box: the text, the application's caption, an OK button.
void ShowPlainMessage(const QString& text);
// Shows the exception being handled (inside a catch block) as the program
// shows every error that escapes a command, and goes on.
void ShowEscapedError();
// Hands a project file picked in the file panel to the frame's project
// reader (1 when a window was made; 0 without a frame).
int OpenFromFilePanel(const QString& path);

}  // namespace SimulationFrame
