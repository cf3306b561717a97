#pragma once
#include <QDialog>
#include <QList>
#include <QPageSize>

#include "platform/ui/PrintSetup.h"

class QComboBox;
class QPushButton;
class QRadioButton;

// The printer setup dialog: the printer (a printer of the system, or a PDF
// file), the paper and the orientation that printing starts from. It only
// chooses; the caller keeps the choice when the dialog is confirmed with OK.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    // Opens showing `start`.
    explicit PrinterSetupDialog(const PrinterSetting& start, QWidget* parent = nullptr);

    // What the dialog shows now.
    PrinterSetting Setting() const;

    QComboBox* cbo_printer;  // the system's printers, then the PDF file
    QComboBox* cbo_paper;
    QRadioButton* Radio_portrait;
    QRadioButton* Radio_landscape;
    QPushButton* btn_OK;
    QPushButton* btn_Cancel;

private:
    // The papers of the printer chosen, keeping `keep` chosen when it is one
    // of them (added to the list when it is not).
    void FillPapers(const QPageSize& keep);

    QList<QPageSize> papers_;
};
