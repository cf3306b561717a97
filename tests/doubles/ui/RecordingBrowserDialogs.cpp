/*
 * Implements the browser dialogs without showing any. The save dialog answers saveFileName. The
 * printer dialog notes the printer's settings, switches it to PDF output into printerOutputFile
 * when accepted and that is set, and returns acceptPrinter. The preview notes the same settings
 * and paints once when paintPreview is set.
 */
#include "doubles/ui/RecordingBrowserDialogs.h"

#include <QPrinter>

namespace {

// Called before the printer is changed, so printerFileShown holds the file the caller proposed,
// not printerOutputFile.
void Remember(RecordingBrowserDialogs& r, const QPrinter* printer) {
    r.printerResolution = printer->resolution();
    r.printerDocName = printer->docName();
    r.printerFileShown = printer->outputFileName();
    r.printerLayout = printer->pageLayout();
}

}  // namespace

QString RecordingBrowserDialogs::askSaveFileName(QWidget*, const QString& suggested) {
    ++saveAsked;
    suggestedName = suggested;
    return saveFileName;
}

bool RecordingBrowserDialogs::askPrinter(QWidget*, QPrinter* printer) {
    ++printerAsked;
    Remember(*this, printer);
    if (acceptPrinter && !printerOutputFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printerOutputFile);
    }
    return acceptPrinter;
}

void RecordingBrowserDialogs::showPrintPreview(QWidget*, QPrinter* printer,
                                               const std::function<void(QPrinter*)>& paint) {
    ++previewsShown;
    Remember(*this, printer);
    // Without paintPreview the paint callback is never called.
    if (!paintPreview) return;
    if (!printerOutputFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printerOutputFile);
    }
    paint(printer);
}
