#pragma once
#include <QPageLayout>
#include <QString>
#include <functional>

#include "doubles/ScopedServiceRecorder.h"
#include "platform/ui/BrowserDialogs.h"

// Test stand-in: answers with `saveFileName` (empty = cancelled) and
// `acceptPrinter` (printing to `printerOutputFile` when set, as the printer
// dialog's print-to-file does); the preview paints once onto its printer when
// `paintPreview` is set (into `printerOutputFile` when set). Counts each call
// and keeps what the last printer shown started from.
class RecordingBrowserDialogs : public BrowserDialogs {
public:
    QString saveFileName;
    bool acceptPrinter = false;
    bool paintPreview = false;
    int saveAsked = 0;
    QString suggestedName;      // the name the last save dialog proposed
    int printerAsked = 0;
    int previewsShown = 0;
    int printerResolution = 0;  // resolution of the last printer seen
    QString printerDocName;     // its document name
    QString printerFileShown;   // the file it would print to as the dialog opened (the proposal)
    QPageLayout printerLayout;  // its paper and orientation
    QString printerOutputFile;  // when set, an accepted printer prints to this file (PDF)

    QString askSaveFileName(QWidget* parent, const QString& suggestedName) override;
    bool askPrinter(QWidget* parent, QPrinter* printer) override;
    void showPrintPreview(QWidget* parent, QPrinter* printer,
                          const std::function<void(QPrinter*)>& paint) override;
};

// Installs a RecordingBrowserDialogs for its lifetime.
using ScopedBrowserDialogs = ScopedServiceRecorder<RecordingBrowserDialogs, InstallBrowserDialogs>;
