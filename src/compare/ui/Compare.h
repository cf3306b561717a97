#pragma once
// The case comparison dialog: up to three saved analysis-mode projects are
// picked into case slots (案例一, 案例二, 案例三), the quantities to compare
// are ticked, and "進行比較" writes one comparison report into the report
// folder and shows it in the dialog's own browser; "列印" prints it.
//
// One instance lives from start-up to exit; the frame shows it modally. It
// keeps its cases, paths, ticks and page from one showing to the next.

#include <QDialog>
#include <QString>
#include <array>

#include "compare/CompareCase.h"
#include "compare/CompareReport.h"

class Browser;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TCompareForm : public QDialog {
    Q_OBJECT
public:
    explicit TCompareForm(QWidget* parent = nullptr);
    ~TCompareForm() override;

    // Step 1: the case slots.
    QGroupBox* gbox_select_file;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* edt_File1;
    QLineEdit* edt_File2;
    QLineEdit* edt_File3;
    QPushButton* btn_browser1;
    QPushButton* btn_browser2;
    QPushButton* btn_browser3;

    // Step 2: the quantities, in report order (chk_pos ... chk_ticlevel).
    QGroupBox* gbox_select_parameter;
    std::array<QCheckBox*, kCompareSections> SectionBoxes;
    QPushButton* btn_selectall;
    QPushButton* btn_selectnone;
    QPushButton* btn_compare;
    QPushButton* btn_Print;

    // Step 3: the report.
    QGroupBox* gbox_result;
    Browser* WebBrowser1;

    // The data of case slots 1, 2, 3.
    std::array<CompareCase, kCompareSlots> Cases;
    // The report file of the last press of "進行比較"; empty before the first.
    QString ReportPath;
    // The last analysis-type gate: 1 the report may be written, 0 not.
    int CompareAllowed = 0;

    // Reads `path` into case slot `slot` (1..3): 1 when read, 0 when the
    // file was refused (the slot keeps its data; the user has been told).
    int ReadCaseFile(int slot, const QString& path);

public slots:
    void btn_browser1Click();
    void btn_browser2Click();
    void btn_browser3Click();
    void btn_selectallClick();
    void btn_selectnoneClick();
    void btn_compareClick();
    void btn_PrintClick();

protected:
    // The dialog has no OK or Cancel: Escape does not close it and Enter
    // presses no button; it is left with the close box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BrowseCase(int slot);
    ChosenSlots Chosen() const;
    std::array<QLineEdit*, kCompareSlots> edits() const { return {edt_File1, edt_File2, edt_File3}; }
};

extern TCompareForm* CompareForm;
