#pragma once
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QUrl>
#include <optional>

class QPrinter;

// The one printer setting of the program. There is no system-wide setting
// for the printer setup dialog to change, so the program keeps what was
// chosen there: Print, the print preview and the PDF export start from it
// until the program ends.
struct PrinterSetting {
    QString printerName;  // a printer of the system; empty: print to a PDF file
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool operator==(const PrinterSetting&) const = default;
};

// The setting kept from the printer setup dialog; none before it was first
// confirmed.
std::optional<PrinterSetting> KeptPrinterSetting();
// Keeps `setting` (none forgets it: printing starts from the system's
// defaults again).
void KeepPrinterSetting(const std::optional<PrinterSetting>& setting);
// What printing starts from now: the kept setting, or the system's default
// printer (a PDF file when there is none) with its paper and orientation.
PrinterSetting CurrentPrinterSetting();
// Sets the printer, paper and orientation of `printer` from the kept
// setting; leaves it as it is when none is kept.
void StartFromKeptSetting(QPrinter* printer);
// The page layout of a PDF export: the kept paper and orientation (A4
// portrait when none is kept), margins of 10 mm.
QPageLayout ExportPageLayout();

// The name of a printed page, as a person reads it and a file system holds
// it: the page's own title, or, when the page has none (the engine then
// gives its address as the title), the base name of its file. Characters
// that a file name cannot hold are replaced, and the name is kept short
// enough for ".pdf" to follow. `shown` is the address the engine shows,
// `location` the page's address as the user knows it.
QString PrintDocumentName(const QString& title, const QUrl& shown, const QUrl& location);
// Where printing a document of that name to a PDF file proposes to write
// it: "<name>.pdf" in the working folder when it lies in the home folder and
// can be written, in the home folder otherwise (as the printer dialog itself
// proposes for its file printer).
QString ProposedPdfFile(const QString& documentName);
