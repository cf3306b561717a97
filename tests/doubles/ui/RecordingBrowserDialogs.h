#pragma once
#include <QString>
#include <functional>

#include "platform/ReplaceableService.h"
#include "platform/ui/BrowserDialogs.h"

// Test stand-in: answers with `saveFileName` (empty = cancelled) and
// `acceptPrinter` (printing to `printerOutputFile` when set, as the printer
// dialog's print-to-file does); the preview paints once onto its printer when
// `paintPreview` is set (into `printerOutputFile` when set). Counts each call.
class RecordingBrowserDialogs : public BrowserDialogs {
public:
    QString saveFileName;
    bool acceptPrinter = false;
    bool paintPreview = false;
    int saveAsked = 0;
    int printerAsked = 0;
    int previewsShown = 0;
    int printerResolution = 0;  // resolution of the last printer seen
    QString printerOutputFile;  // when set, an accepted printer prints to this file (PDF)

    QString askSaveFileName(QWidget* parent, const QString& suggestedName) override;
    bool askPrinter(QWidget* parent, QPrinter* printer) override;
    void showPrintPreview(QWidget* parent, QPrinter* printer,
                          const std::function<void(QPrinter*)>& paint) override;
};

// Installs a RecordingBrowserDialogs for its lifetime.
using ScopedBrowserDialogs =
    ScopedServiceRecorder<RecordingBrowserDialogs, BrowserDialogs, &InstallBrowserDialogs>;
