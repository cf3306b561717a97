// The simulation window's header and files: the header panel, the page, saving and opening, the file panel and help.
#include "simulation/ui/ChildForm.h"

#include <QDateEdit>
#include <QLabel>

#include "platform/Messages.h"
#include "platform/ui/Browser.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/FilePanel.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/ShellOpen.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileName.h"
#include "simulation/BasicDataPage.h"
#include "simulation/ui/ChildFormParts.h"
#include "simulation/ui/FrameLink.h"

// ---------------------------------------------------------------------------
// Layout

void TChiForm::BuildHeaderPanel() {
    // The panel sits 5 px below the title panel, whatever height that panel has. It takes the
    // fixed 700×160 block the nine field rows below need.
    panel_basdata = Make<QWidget>(data_area, "panel_basdata");
    panel_basdata->setGeometry(0, panel_title->height() + 5, 700, 160);

    DateTimePicker = Make<QDateEdit>(panel_basdata, "DateTimePicker");
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(QStringLiteral("yyyy/M/d"));  // the short date form, whatever the locale
    DateTimePicker->setToolTip(QStringLiteral("分析時間"));

    // One header row: the caption text, an existing field to place beside it, the field's tooltip,
    // and its grid cell. The cell is column 0 or 1 and row 0 to 4.
    struct Row {
        const char* label;
        QWidget* field;
        const char* hint;
        int col, row;
    };
    const Row rows[] = {
        {"分析人員", edt_anaman, "分析人員", 0, 0},
        {"機關/公司", edt_compan, "公司名稱", 1, 0},
        {"分析時間", DateTimePicker, "分析時間", 0, 1},
        {"分析時段", edt_anatime, "分析時段", 1, 1},
        {"業主", edt_jurisdict, "業主名稱", 0, 2},
        {"分析年期", edt_anayear, "分析年期", 1, 2},
        {"計畫概述", edt_prodescript, "計畫概述", 0, 3},
        {"東西向街道名", edt_EW, "東西向街道名", 0, 4},
        {"南北向街道名", edt_SN, "南北向街道名", 1, 4},
    };
    for (const Row& r : rows) {
        // The columns are 340 px apart and the rows 30 px apart. For example, 分析年期 at column 1,
        // row 2 gives x = 348 and y = 66. Its caption goes at y 68 and its field at x 482.
        const int x = 8 + r.col * 340;
        const int y = 6 + r.row * 30;
        Caption(panel_basdata, QString::fromUtf8(r.label), x, y + 2, 130);
        // The fields are only moved into the panel here, so they must already exist when
        // BuildHeaderPanel runs.
        r.field->setParent(panel_basdata);
        r.field->setToolTip(QString::fromUtf8(r.hint));
        // The description starts at x 142 and is 530 px wide, so it reaches x 672. It spans both
        // columns and stays inside the 700 px panel.
        r.field->setGeometry(x + 134, y, r.field == edt_prodescript ? 530 : 190, 23);
    }
    // With the filter installed, the form sees each header field's events before the field does.
    for (MarkedLineEdit* field : HeaderFields()) field->installEventFilter(this);
    connect(DateTimePicker, &QDateEdit::dateChanged, this, [this] {
        // ShowHeader raises settingDate_ while it sets the date. Loading a project therefore
        // neither marks the window modified nor rewrites the page; only a user's change does both.
        if (settingDate_) return;
        MarkModified();
        WriteBasicDataReport();
    });
}

// ---------------------------------------------------------------------------
// Header, page, saving

void TChiForm::MarkModified() {
    // Besides the base class's modified mark, status panel 0 asks the user to run the analysis
    // again.
    ProjectWindow::MarkModified();
    statusPanels_[0]->setText(QStringLiteral("請按計算鍵重新分析"));
}

QString TChiForm::StatusPanelText(int panel) const {
    // Only panels 0 and 1 are read; any other index returns an empty string without touching
    // statusPanels_.
    return (panel == 0 || panel == 1) ? statusPanels_[panel]->text() : QString();
}

// The header is read fresh from the controls each time. The page and the saved file therefore both
// carry what is on screen right now.
ProjectHeader TChiForm::Header() const {
    ProjectHeader h;
    h.Title = panel_title->text();
    h.Analyst = edt_anaman->text();
    h.Agency = edt_compan->text();
    h.Owner = edt_jurisdict->text();
    h.AnalysisPeriod = edt_anatime->text();
    h.AnalysisDate = DateTimePicker->date();
    h.AnalysisYear = edt_anayear->text();
    h.Description = edt_prodescript->text();
    h.StreetEW = edt_EW->text();
    h.StreetSN = edt_SN->text();
    return h;
}

void TChiForm::ShowHeader(const ProjectHeader& h) {
    panel_title->setText(h.Title);
    ShowHeaderFields(h);
    settingDate_ = true;
    DateTimePicker->setDate(h.AnalysisDate);
    settingDate_ = false;
}

void TChiForm::WriteBasicDataReport() {
    QString error;
    if (!WriteBasicDataPage(Header(), ReportPath, SimulationFrame::Logos(), &error)) {
        // The file keeps the page it held, and the browser goes on showing it.
        ShowError(error);
        return;
    }
    // The browser may not exist; the page is then only written to the file.
    if (browser()) browser()->Navigate(ReportAddress(ReportPath).toString());
}

bool TChiForm::SaveSimulationProject(const QString& path, QString* error) {
    // Saving writes the header that Header() collects from the controls.
    return WriteSimulationProject(Header(), path, error);
}

void TChiForm::ShowOpenedProject(const ProjectFileContents& contents) {
    ShowHeader(contents.SimulationHeader);
    // The page is rewritten after the header is shown, so it matches the opened project.
    WriteBasicDataReport();
}

bool TChiForm::SaveProject(const QString& path, QString* error) { return SaveSimulationProject(path, error); }

void TChiForm::HeaderKeyDown(MarkedLineEdit* field, int key) {
    // A key on an unchanged field does nothing. Any key on a changed field marks the window
    // modified, and Enter also rewrites the page.
    if (!field->Modified()) return;
    MarkModified();
    if (IsEnterKey(key)) WriteBasicDataReport();
}

PreviewOnLastClose TChiForm::PreviewWhenLastClosed() const { return PreviewOnLastClose::Keep; }

// ---------------------------------------------------------------------------
// File panel and help

void TChiForm::FileListBox1DblClick() {
    const QString path = btn_lane1->SelectedFilePath();
    // An empty path means no file is selected in the panel.
    if (path.isEmpty()) return;
    // A project file is opened by the frame's project reader; any other file
    // goes to the program the desktop associates with it.
    if (HasProjectExtension(path))
        SimulationFrame::OpenFromFilePanel(path);
    else
        ShellOpen(path);
}

// The contents and the index both open HelpFile; they differ only in the command they pass.
void TChiForm::HContentClick() { HtmlHelp(HelpFile, HelpCommand::DisplayToc, 0); }

void TChiForm::HIndexClick() { HtmlHelp(HelpFile, HelpCommand::DisplayIndex, 0); }

void TChiForm::HAboutClick() { SimulationFrame::ShowAbout(); }
