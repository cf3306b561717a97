#pragma once
// What every HTML report of the program shares: the file names in the
// per-user report folder, the common page header with the two logos, HTML
// escaping of texts that come from the user or from a file, and writing the
// page as Big5 with CR LF line breaks.

#include <QString>
#include <QTime>
#include <QUrl>

// Texts that reach a report from the user or from a file are escaped so that
// they cannot break the page: & < > " become &amp; &lt; &gt; &quot;.
QString HtmlEscape(const QString& text);

// The digits of a report name: seconds, minutes and hour of `time`, in that
// order, in decimal without separators or leading zeros (12:05:07 -> "7512").
QString ReportFileDigits(const QTime& time);

// A new report file in ReportFolder(): the digits of `time` and ".htm". The
// file is created empty, exclusively, so that no two windows, comparisons or
// programs write the same page: a name handed out before in this run, or
// one already on disk as a report or as one of its phase diagrams, is
// skipped, and the next name tried has the same digits with "_2" appended,
// then "_3", ... Thread-safe. The folder is not created; when the file
// cannot be created the path is handed out all the same, and writing the
// page then fails and says so.
QString ReportFilePath(const QTime& time = QTime::currentTime());

// The bitmap of phase `phase` (1..8) of the window whose report is at
// `reportPath`: it lives beside the report, named after it
// ("7512.htm" -> "7512_zulp3.bmp"), so each window has its own diagrams;
// as the report's name was free of them on disk when it was created, they
// belong to that window alone.
QString PhaseDiagramPath(const QString& reportPath, int phase);
// The same file as the report refers to it: the bare file name, which the
// browser resolves against the report's own address.
QString PhaseDiagramFileName(const QString& reportPath, int phase);

// The address the embedded browser navigates to for a report file.
QUrl ReportAddress(const QString& reportPath);

// The two logo pictures the frame found at start-up; empty when missing.
struct ReportLogos {
    QString LogoPath;       // large logo, drawn faintly behind the page
    QString SmallLogoPath;  // small logo at the right of the title row
};

// A report page under construction: fragments, each followed by CR LF.
class ReportText {
public:
    // Appends `fragment` and `breaks` line breaks.
    void Fragment(const QString& fragment, int breaks = 1);
    const QString& Text() const { return text_; }

private:
    QString text_;
};

// The common beginning of every report: the large logo as a watermark, the
// title row with the small logo, without a border. `title` is written as
// given (callers pass their own fixed titles). The logo paths are written
// percent-encoded apart from their slashes.
void ReportHeader(ReportText& out, const QString& title, const ReportLogos& logos);

// The opening of a bordered, centred report table with one pixel between
// its cells: <table align="center" border="2" cellspacing=1 cellpadding=4>
QString ReportTableStart();

// Writes `text` to `path` as Big5, whole or not at all: a page that cannot
// be written leaves the previous one as it was. Returns false then, with
// `error` (when given) naming the path and the reason.
bool WriteReportFile(const QString& path, const QString& text, QString* error = nullptr);
