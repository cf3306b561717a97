#include "analysis/ui/ChildForm1.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "analysis/AnalysisReport.h"
#include "analysis/Compute.h"
#include "analysis/ReportFiles.h"
#include "analysis/SettingLists.h"
#include "analysis/ui/LaneGroupTable.h"
#include "analysis/ui/PhasePlanEditor.h"
#include "app/AboutForm.h"
#include "app/Frame.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/UserFolders.h"
#include "platform/ui/Browser.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/HelpKey.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/ReportSplit.h"
#include "platform/ui/FilePanel.h"
#include "platform/ui/ShellOpen.h"
#include "platform/ui/WheelFocus.h"
#include "project/ProjectFileName.h"

namespace {

constexpr int kHeaderHelpTopic = 10009;
const QColor kHighlight(192, 220, 192);
const QColor kLightYellow(255, 255, 128);

// The window's own prompt after a change, and the frame's after a change of a
// setting that asks for a new computation.
QString RecomputePromptText() {
    return EditionText(u"請按計算鍵重新分析", "Please Click \"Calculate\" Button to analyze!");
}
QString ComputePromptText() {
    return EditionText(u"請按計算鈕進行計算!", "Please Click \"Calculate\" Button to analyze!");
}

}  // namespace

TChiForm1::TChiForm1(QWidget* parent) : ProjectWindow(ProjectKind::Analysis, parent) {
    setObjectName(QStringLiteral("ChiForm1"));
    resize(1032, 746);
    BuildLayout();
    FormCreate();
}

TChiForm1::~TChiForm1() {
    // The controls go first, while the project they are bound to still exists.
    for (MarkedLineEdit* field : HeaderFields()) field->removeEventFilter(this);
    // The controls still send events while they are deleted; the filter must
    // not look at controls that are already gone.
    destroying_ = true;
    delete split_main;
}

// ---------------------------------------------------------------------------
// Layout

void TChiForm1::BuildLayout() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    split_main = new QSplitter(Qt::Vertical, this);
    split_main->setObjectName(QStringLiteral("split_main"));
    split_main->setHandleWidth(8);
    split_main->setChildrenCollapsible(false);
    outer->addWidget(split_main, 1);

    sbox_main = new QWidget;
    sbox_main->setObjectName(QStringLiteral("sbox_main"));
    sbox_main->setMinimumHeight(200);
    sbox_main->installEventFilter(this);  // keeps sbox_data at its right edge
    split_main->addWidget(sbox_main);

    lab_fast = new QLabel(EditionText(u"快速選單", "Shortcut"), sbox_main);
    lab_fast->setObjectName(QStringLiteral("lab_fast"));
    lab_fast->setGeometry(7, 8, 81, 18);
    lab_fast->setAlignment(Qt::AlignCenter);
    Tint(lab_fast, QColor(255, 255, 128));

    BuildFilePanel();

    sbox_data = new QScrollArea(sbox_main);
    sbox_data->setObjectName(QStringLiteral("sbox_data"));
    sbox_data->setFrameShape(QFrame::NoFrame);
    sbox_data->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbox_data->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sbox_data->setFocusPolicy(Qt::ClickFocus);
    sbox_data->viewport()->installEventFilter(this);
    data_area = new QWidget;
    data_area->setObjectName(QStringLiteral("data_area"));
    sbox_data->setWidget(data_area);

    panel_title = new QLabel(Project.Header.Title, data_area);
    panel_title->setObjectName(QStringLiteral("panel_title"));
    panel_title->setGeometry(0, 0, 700, 33);
    panel_title->setAlignment(Qt::AlignCenter);
    panel_title->setFrameShape(QFrame::Panel);
    panel_title->setFrameShadow(QFrame::Raised);
    QFont titleFont = panel_title->font();
    titleFont.setPointSize(titleFont.pointSize() + 4);
    titleFont.setBold(true);
    panel_title->setFont(titleFont);

    BuildHeaderPanel();

    btn_openfile = new QPushButton(EditionText(u"顯示基本資料", "Show"), data_area);
    btn_openfile->setObjectName(QStringLiteral("btn_openfile"));
    btn_openfile->setGeometry(8, panel_title->y() + panel_title->height() + 5, 97, 25);
    btn_openfile->hide();
    connect(btn_openfile, &QPushButton::clicked, this, &TChiForm1::btn_openfileClick);

    gbox_pos = new QGroupBox(EditionText(u"地區型態", "Area Type"), data_area);
    gbox_pos->setObjectName(QStringLiteral("gbox_pos"));
    gbox_pos->resize(700, 60);
    BuildCityList();

    gbox_signal = new QGroupBox(EditionText(u"時相設定", "Phase movement Setup"), data_area);
    gbox_signal->setObjectName(QStringLiteral("gbox_signal"));
    gbox_signal->resize(700, 350);
    BuildSignalLists();
    PhaseEditor = new PhasePlanEditor(*this, gbox_signal);
    edt_phaseN = PhaseEditor->edt_phaseN;
    edt_cycle = PhaseEditor->edt_cycle;

    LaneTable = new LaneGroupTable(Project, data_area);
    gbox_geoflow = LaneTable->gbox_geoflow;
    gbox_result = LaneTable->gbox_result;

    btn_OK = new QPushButton(EditionText(u"計算結果", "Calculate"), data_area);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->resize(120, 30);
    connect(btn_OK, &QPushButton::clicked, this, &TChiForm1::btn_OKClick);

    for (QWidget* group : {static_cast<QWidget*>(gbox_pos), static_cast<QWidget*>(gbox_signal),
                           static_cast<QWidget*>(gbox_geoflow), static_cast<QWidget*>(gbox_result)})
        group->installEventFilter(this);  // a click in a group gives sbox_data the focus

    StackGroups(panel_basdata->y() + panel_basdata->height() + 5);

    // The browser that shows the report fills the rest of the window.
    Browser* web = CreateBrowser(split_main);
    web->setObjectName(QStringLiteral("WebBrowser1"));
    split_main->addWidget(web);
    SetBrowser(web);
    KeepReportShare(split_main, this);

    child_SBar = new QStatusBar(this);
    child_SBar->setObjectName(QStringLiteral("child_SBar"));
    child_SBar->setSizeGripEnabled(false);
    statusPanels_[0] = new QLabel(EditionText(u"適用最佳解析度：1024*768", "Best viewed with 1024*768 resolution"));
    // At least the laid-out width, and wide enough for every text the panel
    // shows (the resolution hint and the prompt to compute again) in the fonts here.
    int panelWidth = IsEnglishEdition() ? 220 : 600;
    for (const QString& text : {statusPanels_[0]->text(), RecomputePromptText()})
        panelWidth = std::max(panelWidth, statusPanels_[0]->fontMetrics().horizontalAdvance(text) + 8);
    statusPanels_[0]->setFixedWidth(panelWidth);
    statusPanels_[1] = new QLabel(EditionText(u"[手動模式]", "[Manual Mode]"));
    statusPanels_[1]->setFixedWidth(200);
    statusPanels_[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    child_SBar->addWidget(statusPanels_[0]);
    child_SBar->addWidget(statusPanels_[1]);
    outer->addWidget(child_SBar);

    // The Help menu, shown in the frame's menu bar while the window is active.
    HMenu = new QMenu(EditionText(u"說明(&H)", "Help(&H)"), this);
    HMenu->setObjectName(QStringLiteral("HMenu"));
    HContent = HMenu->addAction(EditionText(u"內容說明(&H)...", "Contents(&H)..."));
    HContent->setObjectName(QStringLiteral("HContent"));
    HContent->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    HIndex = HMenu->addAction(EditionText(u"&內容索引...", "&Index..."));
    HIndex->setObjectName(QStringLiteral("HIndex"));
    HMenu->addSeparator();
    HAbout = HMenu->addAction(EditionText(u"關於(&A)...", "About(&A)..."));
    HAbout->setObjectName(QStringLiteral("HAbout"));
    connect(HContent, &QAction::triggered, this, &TChiForm1::HContentClick);
    connect(HIndex, &QAction::triggered, this, &TChiForm1::HIndexClick);
    connect(HAbout, &QAction::triggered, this, &TChiForm1::HAboutClick);

    ViewQuickEntry = new QAction(EditionText(u"路口車道與流量輸入(&Q)...", "Quick Lane and Volume Entry(&Q)..."), this);
    ViewQuickEntry->setObjectName(QStringLiteral("ViewQuickEntry"));
    connect(ViewQuickEntry, &QAction::triggered, this, &TChiForm1::OpenQuickEntry);
}

void TChiForm1::BuildHeaderPanel() {
    panel_basdata = new QWidget(data_area);
    panel_basdata->setObjectName(QStringLiteral("panel_basdata"));
    panel_basdata->setGeometry(0, panel_title->height() + 5, 700, 190);

    DateTimePicker = new QDateEdit(panel_basdata);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(QStringLiteral("yyyy/M/d"));  // no locale in the date either

    // Label, field, column, row; the description takes the whole width.
    struct Row { const char16_t* zh; const char* en; QWidget* field; int col; int row; };
    const Row rows[] = {
        {u"分析人員", "Analyst", edt_anaman, 0, 0},
        {u"機關/公司", "Agency/Company", edt_compan, 1, 0},
        {u"分析時間", "Date Performed", DateTimePicker, 0, 1},
        {u"分析時段", "Analysis Time Period", edt_anatime, 1, 1},
        {u"業主", "Client", edt_jurisdict, 0, 2},
        {u"分析年期", "Analysis Year", edt_anayear, 1, 2},
        {u"計畫概述", "Project Abstract", edt_prodescript, 0, 3},
        {u"東西向街道名", "Street Name (E/W)", edt_EW, 0, 4},
        {u"南北向街道名", "Street Name (N/S)", edt_SN, 1, 4},
    };
    for (const Row& r : rows) {
        const int x = 8 + r.col * 340;
        const int y = 6 + r.row * 30;
        auto* label = new QLabel(EditionText(r.zh, r.en), panel_basdata);
        label->setGeometry(x, y + 2, 130, 21);
        r.field->setParent(panel_basdata);
        const int width = r.field == edt_prodescript ? 550 : 190;
        r.field->setGeometry(x + 134, y, width, 23);
    }
    btn_hide = new QPushButton(EditionText(u"隱藏", "Hide"), panel_basdata);
    btn_hide->setObjectName(QStringLiteral("btn_hide"));
    btn_hide->setToolTip(QStringLiteral("隱藏基本資料視窗"));
    btn_hide->setGeometry(620, 160, 72, 25);
    connect(btn_hide, &QPushButton::clicked, this, &TChiForm1::btn_hideClick);

    ProjectHeader& h = Project.Header;
    QString* targets[] = {&h.Analyst, &h.Agency, &h.AnalysisPeriod, &h.Owner,
                          &h.AnalysisYear, &h.Description, &h.StreetEW, &h.StreetSN};
    const auto fields = HeaderFields();
    for (int i = 0; i < 8; ++i) {
        QString* target = targets[i];
        connect(fields[i], &QLineEdit::textChanged, this, [target](const QString& t) { *target = t; });
        fields[i]->installEventFilter(this);
        fields[i]->setAttribute(Qt::WA_InputMethodEnabled, true);
    }
    connect(DateTimePicker, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        Project.Header.AnalysisDate = d;
        if (!settingDate_) DateTimePickerChange();
    });
    DateTimePicker->installEventFilter(this);
}

void TChiForm1::BuildSignalLists() {
    // The signal control and the coordination, right of the city list.
    auto* label = new QLabel(EditionText(u"號誌控制方式", "Signal Control Type"), gbox_pos);
    cbo_signal1 = new QComboBox(gbox_pos);
    cbo_signal1->setObjectName(QStringLiteral("cbo_signal1"));
    cbo_signal1->addItems(SignalKindNames());
    cbo_signal = new QComboBox(gbox_pos);
    cbo_signal->setObjectName(QStringLiteral("cbo_signal"));
    cbo_signal->addItems(CoordinationNames());
    // Drop-down lists: a typed text would give no item, and a project saved
    // with none could not be read back.
    cbo_signal1->setEditable(false);
    cbo_signal->setEditable(false);
    WheelOnlyWithFocus(cbo_signal1);
    WheelOnlyWithFocus(cbo_signal);
    cbo_signal->adjustSize();
    cbo_signal1->adjustSize();
    label->adjustSize();
    const int top = 24;
    cbo_signal->move(gbox_pos->width() - 10 - cbo_signal->width(), top);
    cbo_signal1->move(cbo_signal->x() - 6 - cbo_signal1->width(), top);
    label->move(cbo_signal1->x() - 6 - label->width(), top + (cbo_signal1->height() - label->height()) / 2);
    IntersectionSettings& settings = Project.Settings;
    cbo_signal1->setCurrentIndex(settings.SignalKind);
    cbo_signal->setCurrentIndex(settings.Coordinated);
    connect(cbo_signal1, &QComboBox::currentIndexChanged, this, [&settings](int i) { settings.SignalKind = i; });
    connect(cbo_signal, &QComboBox::currentIndexChanged, this, [&settings](int i) { settings.Coordinated = i; });
    // The user's choice asks for a new computation; a choice made by code does not.
    connect(cbo_signal1, &QComboBox::activated, this, &TChiForm1::cbo_signal1Change);
    connect(cbo_signal, &QComboBox::activated, this, &TChiForm1::cbo_signal1Change);
    AnswerHelpKey(cbo_signal1, kHeaderHelpTopic);
    AnswerHelpKey(cbo_signal, kHeaderHelpTopic);
}

void TChiForm1::BuildFilePanel() {
    // "Devazi Zozazuredodu Files (*.ZUL)|*.ZUL|All files (*.*)|*.*"
    auto* panel = new FilePanel(QStringLiteral("Devazi Zozazuredodu Files (*.ZUL)"), sbox_main);
    panel->setObjectName(QStringLiteral("pan_filelist"));
    panel->setGeometry(8, 32, 265, 337);
    pan_filelist = filePanel_ = panel;
    DriveComboBox1 = panel->DriveComboBox1;
    DirectoryListBox1 = panel->DirectoryListBox1;
    FileListBox1 = panel->FileListBox1;
    FilterComboBox1 = panel->FilterComboBox1;
    connect(panel, &FilePanel::fileDoubleClicked, this, &TChiForm1::FileListBox1DblClick);
}

void TChiForm1::RestackGroups() { StackGroups(gbox_pos->y()); }

void TChiForm1::StackGroups(int firstTop) {
    gbox_pos->move(0, firstTop);
    gbox_signal->move(0, gbox_pos->y() + gbox_pos->height() + 5);
    gbox_geoflow->move(0, gbox_signal->y() + gbox_signal->height() + 10);
    btn_OK->move((700 - btn_OK->width()) / 2, gbox_geoflow->y() + gbox_geoflow->height() + 5);
    gbox_result->move(0, btn_OK->y() + btn_OK->height() + 5);
    data_area->resize(700, gbox_result->y() + gbox_result->height() + 8);
}

// ---------------------------------------------------------------------------
// Creation

void TChiForm1::FormCreate() {
    // 1. Help.
    HelpFile = HelpFilePath();
    // 2. The frame's project commands were switched on by the project window base.
    // 3. Today's date.
    settingDate_ = true;
    DateTimePicker->setDate(QDate::currentDate());
    settingDate_ = false;
    // 4. Change flags and the phase editor's state.
    GeometryDirty = SignalDirty = VolumeDirty = false;
    PhaseUsed.fill(false);
    PhaseSelected.fill(false);
    for (auto& row : Project.PhaseMovements) row.fill(0);
    // 5. A new project starts with no volumes and a PHF row of 90.
    Frame* frame = MainFrame();
    if (!frame || !frame->OpenedFromFile) {
        for (auto& row : Project.VolumeTable) row.fill(0);
        Project.PhfPercent.fill(90);
    }
    // 6. The title.
    Project.Header.Title = EditionText(ProductTitle() + QStringLiteral("(分析模式)"), ProductTitle());
    panel_title->setText(Project.Header.Title);
    // 7. The window's own parameter tables.
    ParamFilePaths paths{};
    if (frame)
        for (int k = 0; k < kParameterTableCount; ++k) paths[k] = frame->ParamFilePaths[k];
    Tables = LoadParameterTables(paths);
    // 8. The phase plan editor's run-time controls, then the lane-group table.
    PhaseEditor->BuildPhaseControls();
    LaneTable->BuildLaneGroupControls();
    ConnectLaneGroupTable();
    // 9. The report file of this window, created empty.
    EnsurePrivateFolder(ReportFolder());
    ReportPath = ReportFilePath();
    // 10. The first report. A picture of it that cannot be written is shown
    // and the window is made all the same.
    try {
        WriteAnalysisReport();
    } catch (...) {
        ShowEscapedException();
    }
    // 11. The quick navigation list.
    BuildQuickMenu();
}

void TChiForm1::BuildQuickMenu() {
    QuickMenu = new QComboBox(sbox_main);
    QuickMenu->setObjectName(QStringLiteral("QuickMenu"));
    QuickMenu->setGeometry(lab_fast->x() + 84, lab_fast->y() - 4, 180, 25);
    QPalette pal = QuickMenu->palette();
    pal.setColor(QPalette::Button, kLightYellow);
    pal.setColor(QPalette::Base, kLightYellow);
    pal.setColor(QPalette::ButtonText, QColor(128, 0, 0));
    pal.setColor(QPalette::Text, QColor(128, 0, 0));
    QuickMenu->setPalette(pal);
    QuickMenu->addItem(EditionText(u"基本資料設定", "Basic Data"));
    for (QGroupBox* g : {gbox_pos, gbox_signal, gbox_geoflow, gbox_result}) QuickMenu->addItem(g->title());
    QuickMenu->addItem(EditionText(u"返回主頁", "Top"));
    QuickMenu->setCurrentIndex(QuickMenu->count() - 1);
    QuickMenu->show();
    connect(QuickMenu, &QComboBox::activated, this, &TChiForm1::QuickMenuChange);
}

// ---------------------------------------------------------------------------
// Modified state

void TChiForm1::MarkModified() {
    ProjectWindow::MarkModified();
    statusPanels_[0]->setText(RecomputePromptText());
}

bool TChiForm1::HasUnsavedMarks() const {
    if (AnyHeaderFieldMarked()) return true;
    if (edt_phaseN && edt_phaseN->Modified()) return true;
    if (edt_cycle && edt_cycle->Modified()) return true;
    if (SignalDirty || GeometryDirty || VolumeDirty) return true;
    // Changes that set no mark and no flag (the compute button, the lists,
    // the boxes) would otherwise be lost without a question.
    return ProjectModified;
}

QString TChiForm1::StatusPanelText(int panel) const {
    return (panel == 0 || panel == 1) ? statusPanels_[panel]->text() : QString();
}

// ---------------------------------------------------------------------------
// Header fields and date

void TChiForm1::HeaderKeyDown(MarkedLineEdit* field, int key) {
    if (field->Modified()) {
        MarkModified();
        if (IsEnterKey(key)) WriteAnalysisReport();
    }
    if (key == Qt::Key_F1) ShowHelpTopic(kHeaderHelpTopic);
}

void TChiForm1::DateTimePickerChange() {
    MarkModified();
    WriteAnalysisReport();
}

bool TChiForm1::eventFilter(QObject* watched, QEvent* event) {
    if (destroying_) return false;
    if (auto* field = qobject_cast<MarkedLineEdit*>(watched)) {
        const auto fields = HeaderFields();
        if (std::find(fields.begin(), fields.end(), field) != fields.end()) {
            if (event->type() == QEvent::KeyPress) {
                HeaderKeyDown(field, static_cast<QKeyEvent*>(event)->key());
            } else if (event->type() == QEvent::FocusOut) {
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                    HeaderKeyDown(field, Qt::Key_Return);
            }
        }
        return false;
    }
    if (watched == sbox_main && sbox_data && event->type() == QEvent::Resize) {
        // The data area is right-aligned, 725 wide, as high as the upper part.
        const int width = qMin(725, sbox_main->width());
        sbox_data->setGeometry(sbox_main->width() - width, 0, width, sbox_main->height());
        return false;
    }
    if (DateTimePicker && watched == DateTimePicker && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) ShowHelpTopic(kHeaderHelpTopic);
        return false;
    }
    if (sbox_data && watched == sbox_data->viewport() && event->type() == QEvent::MouseButtonPress) {
        sbox_data->setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (sbox_data && watched == sbox_data->viewport() && event->type() == QEvent::Wheel) {
        // The data area scrolls by the wheel only while it holds the focus.
        if (sbox_data->hasFocus()) {
            QScrollBar* bar = sbox_data->verticalScrollBar();
            bar->setValue(bar->value() - static_cast<QWheelEvent*>(event)->angleDelta().y());
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == gbox_pos || watched == gbox_signal || watched == gbox_geoflow || watched == gbox_result)) {
        sbox_data->setFocus(Qt::MouseFocusReason);
        return false;
    }
    return ProjectWindow::eventFilter(watched, event);
}

void TChiForm1::ArrivalTypeChange() {
    MarkModified();
    if (Frame* frame = MainFrame())
        frame->SetStatusText(ComputePromptText());
}

void TChiForm1::cbo_signal1Change() { ArrivalTypeChange(); }

void TChiForm1::closeEvent(QCloseEvent* event) {
    // Closing leaves the field being edited: a value typed into a cell of the
    // table or a field of the phase plan counts before the save question is asked.
    LaneTable->LeaveEditedCell();
    PhaseEditor->LeaveEditedField();
    ProjectWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------
// Report and compute

void TChiForm1::WriteAnalysisReport() {
    if (deferReport_) {
        // Each step is shown as before; the page and its pictures are written
        // once, when the filling ends, and the browser loads only the last page.
        deferredReport_ = Project;
    } else {
        if (!WriteReportOf(Project)) return;  // the browser goes on showing the page it showed
        // Every phase picture the page names is beside it before it is shown.
        // A picture that cannot be written stops here, as a movement button
        // does: the error reaches whoever shows escaped errors, and the
        // browser goes on showing the page it showed.
        PhaseEditor->WriteReportDiagrams(Project.PhaseCount());
    }
    if (browser()) browser()->Navigate(ReportAddress(ReportPath).toString());
}

bool TChiForm1::WriteReportOf(const AnalysisProject& project) {
    QString error;
    if (::WriteAnalysisReport(project, ReportPath, FrameReportLogos(), CurrentEdition(), &error)) return true;
    ShowError(error);  // the file keeps the page it held
    return false;
}

void TChiForm1::btn_OKClick() {
    MarkModified();
    try {
        RunComputeCommand(Project, Tables);
    } catch (...) {
        // The command stops where the error arose: what it wrote so far
        // stays and is shown, the report is not rewritten, and the error is
        // shown as the application shows every escaped error.
        LaneTable->ShowResults();
        ShowEscapedException();
        return;
    }
    LaneTable->ShowResults();
    WriteAnalysisReport();
}

void TChiForm1::ShowProject() {
    const ProjectHeader h = Project.Header;  // a copy: the fields write back as they change
    panel_title->setText(h.Title);
    ShowHeaderFields(h);
    settingDate_ = true;
    DateTimePicker->setDate(h.AnalysisDate);
    settingDate_ = false;
    cbo_pos->setCurrentIndex(Project.Settings.CityIndex);
    cbo_signal1->setCurrentIndex(Project.Settings.SignalKind);
    cbo_signal->setCurrentIndex(Project.Settings.Coordinated);
    PhaseEditor->ShowModel();
    LaneTable->ShowModel();
    ShowLaneGeometry();
}

// ---------------------------------------------------------------------------
// Header panel, quick list, help, file panel

void TChiForm1::btn_hideClick() {
    btn_openfile->show();
    panel_basdata->hide();
    StackGroups(btn_openfile->y() + btn_openfile->height() + 5);
}

void TChiForm1::btn_openfileClick() {
    btn_openfile->hide();
    panel_basdata->show();
    StackGroups(panel_basdata->y() + panel_basdata->height() + 5);
}

void TChiForm1::QuickMenuChange(int item) {
    QWidget* targets[] = {panel_basdata, gbox_pos, gbox_signal, gbox_geoflow, gbox_result};
    const QColor face = palette().color(QPalette::Button);
    for (QWidget* t : targets) Tint(t, face);
    if (item >= 0 && item < 5) {
        sbox_data->verticalScrollBar()->setValue(targets[item]->y());
        Tint(targets[item], kHighlight);
    } else {
        sbox_data->verticalScrollBar()->setValue(0);
    }
}

void TChiForm1::HContentClick() { HtmlHelp(HelpFile, HelpCommand::DisplayToc, 0); }

void TChiForm1::HIndexClick() { HtmlHelp(HelpFile, HelpCommand::DisplayIndex, 0); }

void TChiForm1::HAboutClick() {
    if (AboutBox) AboutBox->exec();
}

QList<QMenu*> TChiForm1::OwnMenus() const { return {HMenu}; }

QList<QAction*> TChiForm1::OwnViewItems() const { return {ViewQuickEntry}; }

void TChiForm1::FileListBox1DblClick() {
    const QString path = filePanel_->SelectedFilePath();
    if (path.isEmpty()) return;
    // A project file is opened by the frame's project reader; any other file
    // goes to the program the desktop associates with it.
    if (!HasProjectExtension(path)) ShellOpen(path);
    else if (Frame* frame = MainFrame()) frame->OpenProjectFile(path, ProjectOpener::FilePanel);
}
