#pragma once
#include <QString>

// Per-user folders that stand in for the fixed folders of a single-user
// desktop: the report folder, the application-data folder (logo pictures)
// and a writable folder for what would go into the program's own folder.
// Setting JUNCTA_USER_HOME moves all of them under that folder (tests use
// it so they never touch the real home folder).

// The report folder of the running program: private (0700), ending in
// "<product>/<program>/PELIX Temp/F_temp/" with the final slash; the two
// programs' folders lie side by side.
QString ReportFolder();
// The per-user application-data folder, with the final slash.
QString AppDataFolder();
// Writable per-user folder for files the program writes beside itself (the
// recent-file list, the diagram copies, the quick-entry picture, the
// simulator's run folder), with the final slash: "<product>/<program>/" in
// the data folder, so the two programs' folders lie side by side.
QString WritableProgramFolder();
// The folder the program itself lies in, with the final slash (help file).
QString ProgramFolder();
// A folder's path with the final slash the functions above end in.
QString WithSlash(QString folder);

// Creates the folder (and parents) with mode 0700 if missing; true when it
// exists afterwards as a real folder that is not a symbolic link.
bool EnsurePrivateFolder(const QString& path);
