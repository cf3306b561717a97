#pragma once
#include <QString>

// The extension of a file name: from the last "." after the last "/", "\"
// or ":", empty when there is none.
QString FileNameExtension(const QString& path);
// True when the extension is ".ZUL" in any letter case: the one test of
// every opener of project files.
bool HasProjectExtension(const QString& path);
