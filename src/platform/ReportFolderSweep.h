#pragma once
#include <QString>

// Prepares the report folder at start-up: creates it (private, 0700) when
// missing, otherwise deletes the regular files in it. Sub-folders, symbolic
// links and other entries stay, and no link is followed on the way: the
// folder levels the program owns are opened without following links, and a
// level that is a link leaves the folder untouched. Failures are silent; the
// result tells whether the folder is usable.
bool PrepareReportFolder(const QString& folder);
// The same on ReportFolder().
bool PrepareReportFolder();
