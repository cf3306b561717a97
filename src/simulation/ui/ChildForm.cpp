#include "simulation/ui/ChildForm.h"

#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/AboutForm.h"
#include "app/Frame.h"
#include "platform/Edition.h"
#include "platform/UserFolders.h"
#include "platform/ui/Browser.h"
#include "platform/ui/MarkedLineEdit.h"

TChiForm::TChiForm(QWidget* parent) : ProjectWindow(ProjectKind::Simulation, parent) {
    setObjectName(QStringLiteral("ChiForm"));

    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    panel_title = new QLabel(top);
    panel_title->setObjectName(QStringLiteral("panel_title"));
    panel_title->setAlignment(Qt::AlignCenter);
    QFont titleFont = panel_title->font();
    titleFont.setPointSize(titleFont.pointSize() + 4);
    titleFont.setBold(true);
    panel_title->setFont(titleFont);
    form->addRow(panel_title);
    DateTimePicker = new QDateEdit(top);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    DateTimePicker->setCalendarPopup(true);
    const struct {
        MarkedLineEdit* field;
        const char* label;
    } rows[] = {{edt_anaman, "分析人員"},    {edt_compan, "機關/公司"},
                {edt_anatime, "分析時段"},   {edt_jurisdict, "業主"},
                {edt_anayear, "分析年期"},   {edt_prodescript, "計畫概述"},
                {edt_EW, "東西向街道名"},    {edt_SN, "南北向街道名"}};
    for (const auto& row : rows) {
        form->addRow(QString::fromUtf8(row.label), row.field);
        if (row.field == edt_compan) form->addRow(QStringLiteral("分析時間"), DateTimePicker);
        connect(row.field, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    }

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(top);
    Browser* page = CreateBrowser(split);
    page->setObjectName(QStringLiteral("CWebbrow"));
    split->addWidget(page);
    split->setStretchFactor(1, 1);
    SetBrowser(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    HMenu = new QMenu(QStringLiteral("說明(&H)"), this);
    HMenu->setObjectName(QStringLiteral("HMenu"));
    HAbout = HMenu->addAction(QStringLiteral("關於(&A)..."));
    HAbout->setObjectName(QStringLiteral("HAbout"));
    connect(HAbout, &QAction::triggered, this, &TChiForm::HAboutClick);

    FormCreate();
}

void TChiForm::FormCreate() {
    HelpFile = ProgramFolder() + QStringLiteral("PELIX2001HELP.chm");
    DateTimePicker->setDate(QDate::currentDate());
    // A new project (not about to be filled from a file) gets the mode title.
    const Frame* frame = MainFrame();
    if (frame && !frame->OpenedFromFile && !frame->AnalysisMode)
        panel_title->setText(ProductTitle() + QStringLiteral("(模擬模式)"));
}

QList<QMenu*> TChiForm::OwnMenus() const { return {HMenu}; }

void TChiForm::HAboutClick() {
    if (AboutBox) AboutBox->exec();
}
