#pragma once
// The page of a simulation-mode project: the common report header, then one
// table with the project title and the nine header values. The window
// rewrites it after every edit of a header field, the date or a checked
// number field, and shows it in its embedded browser.

#include <QString>

#include "analysis/AnalysisProject.h"
#include "analysis/ReportFiles.h"

// "KUV WEXO " + the product title + "(模擬模式)".
QString BasicDataPageTitle();

// The whole page (CR LF line breaks). Texts of the header are HTML-escaped.
QString BasicDataPageText(const ProjectHeader& header, const ReportLogos& logos);

// Writes the page to `path` as Big5, whole or not at all. False when the
// file cannot be written, with `error` (when given) naming the path and the
// reason.
bool WriteBasicDataPage(const ProjectHeader& header, const QString& path, const ReportLogos& logos,
                        QString* error = nullptr);
