#pragma once
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The dialogs of the embedded browser's print and save commands, behind a
// service that tests replace so no test waits on a modal dialog.
class BrowserDialogs {
public:
    virtual ~BrowserDialogs() = default;
    // Asks for the file to save a page in (PDF); empty when cancelled.
    virtual QString askSaveFileName(QWidget* parent, const QString& suggestedName) = 0;
    // Shows the printer dialog on `printer`; false when cancelled.
    virtual bool askPrinter(QWidget* parent, QPrinter* printer) = 0;
    // Shows a print preview of `printer`; `paint` renders the page onto the
    // printer it is given, each time the preview needs it.
    virtual void showPrintPreview(QWidget* parent, QPrinter* printer,
                                  const std::function<void(QPrinter*)>& paint) = 0;
};

// The service in use (the Qt dialogs unless replaced).
BrowserDialogs& CurrentBrowserDialogs();
// Installs a service and returns the previous one; null puts the Qt dialogs back.
std::unique_ptr<BrowserDialogs> InstallBrowserDialogs(std::unique_ptr<BrowserDialogs> service);

// The dialogs of a running program: QFileDialog, QPrintDialog, QPrintPreviewDialog
// (the last two run through the modal runner, so a test can work the real ones).
class QtBrowserDialogs : public BrowserDialogs {
public:
    QString askSaveFileName(QWidget* parent, const QString& suggestedName) override;
    bool askPrinter(QWidget* parent, QPrinter* printer) override;
    void showPrintPreview(QWidget* parent, QPrinter* printer,
                          const std::function<void(QPrinter*)>& paint) override;
};
