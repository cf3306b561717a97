#include "doubles/ui/RecordingBrowserDialogs.h"

#include <QPrinter>

QString RecordingBrowserDialogs::askSaveFileName(QWidget*, const QString&) {
    ++saveAsked;
    return saveFileName;
}

bool RecordingBrowserDialogs::askPrinter(QWidget*, QPrinter* printer) {
    ++printerAsked;
    printerResolution = printer->resolution();
    if (acceptPrinter && !printerOutputFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printerOutputFile);
    }
    return acceptPrinter;
}

void RecordingBrowserDialogs::showPrintPreview(QWidget*, QPrinter* printer,
                                               const std::function<void(QPrinter*)>& paint) {
    ++previewsShown;
    printerResolution = printer->resolution();
    if (!paintPreview) return;
    if (!printerOutputFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printerOutputFile);
    }
    paint(printer);
}
