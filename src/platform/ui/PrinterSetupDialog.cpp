/*
 * Builds the printer setup dialog and keeps its paper list in step with the printer chosen.
 * papers_ holds the QPageSize behind each entry of the paper box, index for index, so Setting()
 * reads the choice back by position. The printer box carries each printer's name as item data,
 * with an empty name on its last entry, the PDF file. Changing the printer refills the papers
 * through FillPapers, which carries the chosen paper over when the new list offers it.
 */
#include "platform/ui/PrinterSetupDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Edition.h"

namespace {

// The papers offered for a PDF file, and for a printer that names none.
QList<QPageSize> CommonPapers() {
    return {QPageSize(QPageSize::A4),     QPageSize(QPageSize::A3),     QPageSize(QPageSize::A5),
            QPageSize(QPageSize::JisB4),  QPageSize(QPageSize::JisB5),  QPageSize(QPageSize::Letter),
            QPageSize(QPageSize::Legal)};
}

// Where `list` holds a paper of the size of `paper`; -1 when none.
int IndexOf(const QList<QPageSize>& list, const QPageSize& paper) {
    // An invalid size matches nothing, so FillPapers falls back to the first paper.
    if (!paper.isValid()) return -1;
    for (int i = 0; i < list.size(); ++i)
        if (list[i] == paper || list[i].isEquivalentTo(paper)) return i;
    return -1;
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(const PrinterSetting& start, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintSetupDialog"));
    setWindowTitle(EditionText(u"列印設定", "Print Setup"));

    auto* printerBox = new QGroupBox(EditionText(u"印表機", "Printer"), this);
    cbo_printer = new QComboBox(printerBox);
    cbo_printer->setObjectName(QStringLiteral("cbo_printer"));
    cbo_printer->setMinimumWidth(280);
    for (const QString& name : QPrinterInfo::availablePrinterNames()) cbo_printer->addItem(name, name);
    cbo_printer->addItem(EditionText(u"列印到檔案 (PDF)", "Print to File (PDF)"), QString());
    // An empty name chooses the PDF entry. A kept printer no longer on the system gives findData
    // -1, which also falls back to the PDF entry.
    const int printer = start.printerName.isEmpty() ? cbo_printer->count() - 1 : cbo_printer->findData(start.printerName);
    cbo_printer->setCurrentIndex(printer < 0 ? cbo_printer->count() - 1 : printer);
    auto* printerForm = new QFormLayout(printerBox);
    printerForm->addRow(EditionText(u"名稱(&N):", "&Name:"), cbo_printer);

    auto* paperBox = new QGroupBox(EditionText(u"紙張", "Paper"), this);
    cbo_paper = new QComboBox(paperBox);
    cbo_paper->setObjectName(QStringLiteral("cbo_paper"));
    auto* paperForm = new QFormLayout(paperBox);
    paperForm->addRow(EditionText(u"大小(&Z):", "Si&ze:"), cbo_paper);

    auto* orientationBox = new QGroupBox(EditionText(u"方向", "Orientation"), this);
    Radio_portrait = new QRadioButton(EditionText(u"直向(&O)", "P&ortrait"), orientationBox);
    Radio_portrait->setObjectName(QStringLiteral("Radio_portrait"));
    Radio_landscape = new QRadioButton(EditionText(u"橫向(&A)", "L&andscape"), orientationBox);
    Radio_landscape->setObjectName(QStringLiteral("Radio_landscape"));
    (start.orientation == QPageLayout::Landscape ? Radio_landscape : Radio_portrait)->setChecked(true);
    auto* orientationColumn = new QVBoxLayout(orientationBox);
    orientationColumn->addWidget(Radio_portrait);
    orientationColumn->addWidget(Radio_landscape);

    btn_OK = new QPushButton(EditionText(u"確定", "OK"), this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setDefault(true);
    btn_Cancel = new QPushButton(EditionText(u"取消", "Cancel"), this);
    btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* middle = new QHBoxLayout;
    middle->addWidget(paperBox, 1);
    middle->addWidget(orientationBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn_OK);
    buttons->addWidget(btn_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerBox);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    // The printer is already chosen at this point, so the list filled is that printer's own.
    FillPapers(start.pageSize);
    if (start.pageSize.isValid() && IndexOf(papers_, start.pageSize) < 0) {
        // The paper printing starts from is offered even where the list
        // does not name it.
        papers_.append(start.pageSize);
        cbo_paper->addItem(start.pageSize.name());
        cbo_paper->setCurrentIndex(cbo_paper->count() - 1);
    }
    // Connected only after the starting printer and papers are set, so setting them does not
    // refill the list, and the handler never runs before cbo_paper exists.
    connect(cbo_printer, &QComboBox::currentIndexChanged, this, [this] {
        const int i = cbo_paper->currentIndex();
        // The paper shown is read before FillPapers replaces papers_, so the same paper can be
        // chosen again in the new printer's list.
        FillPapers(i >= 0 && i < papers_.size() ? papers_[i] : QPageSize());
    });
}

void PrinterSetupDialog::FillPapers(const QPageSize& keep) {
    const QString name = cbo_printer->currentData().toString();
    // The PDF entry, or a printer that reports no papers, gets CommonPapers.
    papers_ = name.isEmpty() ? QList<QPageSize>() : QPrinterInfo::printerInfo(name).supportedPageSizes();
    if (papers_.isEmpty()) papers_ = CommonPapers();
    cbo_paper->clear();
    for (const QPageSize& size : papers_) cbo_paper->addItem(size.name());
    // A paper missing from the new list leaves the first paper chosen.
    cbo_paper->setCurrentIndex(qMax(0, IndexOf(papers_, keep)));
}

PrinterSetting PrinterSetupDialog::Setting() const {
    PrinterSetting setting;
    setting.printerName = cbo_printer->currentData().toString();
    const int paper = cbo_paper->currentIndex();
    // With no valid paper chosen, the setting keeps a default, invalid QPageSize.
    if (paper >= 0 && paper < papers_.size()) setting.pageSize = papers_[paper];
    setting.orientation = Radio_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return setting;
}
