#pragma once
// The analysis report: the HTML page an analysis window writes about its
// project into its own report file. It is rebuilt whole from the project on
// every call and computes nothing; results appear as the computation stored
// their texts.

#include <QString>
#include <QStringList>

#include "analysis/AnalysisProject.h"
#include "analysis/ReportFiles.h"
#include "platform/Edition.h"

// The title of the analysis report in the given edition.
QString AnalysisReportTitle(Edition edition);

// The whole page as text (CR LF line breaks). `reportPath` names the
// window's report file; the page refers to the window's phase diagrams
// beside it. Throws ConversionError when the phase count is not a number.
QString AnalysisReportText(const AnalysisProject& project, const QString& reportPath,
                           const ReportLogos& logos, Edition edition = CurrentEdition());

// Writes the page to `reportPath` in Big5, replacing the file whole or not at
// all. Returns false when it cannot be written, `error` (when given) then
// naming the path and the reason; no message is shown here, and the file
// keeps the page it held. A phase count that is not a number throws
// ConversionError before the file is touched.
bool WriteAnalysisReport(const AnalysisProject& project, const QString& reportPath,
                         const ReportLogos& logos, Edition edition = CurrentEdition(),
                         QString* error = nullptr);
