/*
 * Keeps the browser dialogs in a file-local ServiceSlot, made as QtBrowserDialogs on first use.
 * The printer dialog and the preview run through RunModal, so a test can work them.
 */
#include "platform/ui/BrowserDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/ReplaceableService.h"
#include "platform/ui/ModalRunner.h"

static ServiceSlot<BrowserDialogs, QtBrowserDialogs> slot;

BrowserDialogs& CurrentBrowserDialogs() { return slot.current(); }

std::unique_ptr<BrowserDialogs> InstallBrowserDialogs(std::unique_ptr<BrowserDialogs> service) {
    return slot.install(std::move(service));
}

QString QtBrowserDialogs::askSaveFileName(QWidget* parent, const QString& suggestedName) {
    QString name = QFileDialog::getSaveFileName(parent, QString(), suggestedName,
                                                QStringLiteral("PDF (*.pdf)"));
    // A name with no suffix gets ".pdf"; one with another suffix, such as "report.txt", is kept as
    // typed.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
    return name;
}

bool QtBrowserDialogs::askPrinter(QWidget* parent, QPrinter* printer) {
    QPrintDialog dialog(printer, parent);
    return RunModal(dialog) == QDialog::Accepted;
}

void QtBrowserDialogs::showPrintPreview(QWidget* parent, QPrinter* printer,
                                        const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(printer, parent);
    // `paint` is captured by reference; the dialog and its connection both end within this call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(p); });
    RunModal(dialog);
}
