// The simulation window's frame: its layout, flow tab and menus, the controls made at run time, and its event filter.
#include "simulation/ui/ChildForm.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/Edition.h"
#include "platform/UserFolders.h"
#include "platform/ui/Browser.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/FilePanel.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/ReportSplit.h"
#include "platform/ui/UpDown.h"
#include "simulation/NumberFields.h"
#include "simulation/ui/ChildFormParts.h"
#include "simulation/ui/FrameLink.h"
#include "simulation/ui/NetworkMap.h"
#include "simulation/ui/NetworkPictures.h"

namespace {

// Sets both roles so the colour shows on labels (WindowText) and on edits (Text) alike.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

}  // namespace

// Order matters: BuildLayout makes every control, BuildMenus makes the actions, and only then does
// FormCreate fill and extend what both have made.
TChiForm::TChiForm(QWidget* parent) : ProjectWindow(ProjectKind::Simulation, parent) {
    setObjectName(QStringLiteral("ChiForm"));
    resize(1032, 746);
    BuildLayout();
    BuildMenus();
    FormCreate();
}

TChiForm::~TChiForm() {
    // Controls going down may still send events (a focused field loses its
    // focus); none of them is handled once the window is going.
    destroying_ = true;
    // Removing the filter from the header fields keeps the focus-out they send while going down
    // from reaching HeaderKeyDown.
    for (MarkedLineEdit* field : HeaderFields()) field->removeEventFilter(this);
    // Deleting the splitter here takes the upper part and the browser down while this object's
    // members still exist and destroying_ is set, not later in the base destructor.
    delete split_main;
}

// ---------------------------------------------------------------------------
// Layout

void TChiForm::BuildLayout() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    split_main = Make<QSplitter>(this, "split_main");
    split_main->setOrientation(Qt::Vertical);
    split_main->setHandleWidth(8);
    // Neither the data part nor the browser can be dragged shut.
    split_main->setChildrenCollapsible(false);
    outer->addWidget(split_main, 1);

    // Made without a parent; the splitter takes it over when it is added.
    sbox_main = Make<QWidget>(nullptr, "sbox_main");
    sbox_main->setMinimumHeight(200);
    sbox_main->installEventFilter(this);  // keeps sbox_data at its right edge
    split_main->addWidget(sbox_main);

    // The file panel lists *.ZUL files, and a double-click on one goes to FileListBox1DblClick.
    btn_lane1 = new FilePanel(QStringLiteral("Devazi Zozazuredodu Files (*.ZUL)"), sbox_main);
    btn_lane1->setObjectName(QStringLiteral("btn_lane1"));
    btn_lane1->setGeometry(8, 8, 265, 337);
    connect(btn_lane1, &FilePanel::fileDoubleClicked, this, &TChiForm::FileListBox1DblClick);

    // The scroll area has no layout place: the Resize filter on sbox_main sets its geometry.
    sbox_data = Make<QScrollArea>(sbox_main, "sbox_data");
    sbox_data->setFrameShape(QFrame::NoFrame);
    sbox_data->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbox_data->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Click focus lets the data area take the focus, which the wheel filter requires before it
    // scrolls.
    sbox_data->setFocusPolicy(Qt::ClickFocus);
    // The viewport's filter handles mouse presses, which give the area the focus, and the wheel.
    sbox_data->viewport()->installEventFilter(this);
    data_area = Make<QWidget>(nullptr, "data_area");
    sbox_data->setWidget(data_area);

    panel_title = Make<QLabel>(data_area, "panel_title");
    panel_title->setGeometry(0, 0, 700, 33);
    panel_title->setAlignment(Qt::AlignCenter);
    panel_title->setFrameShape(QFrame::Panel);
    panel_title->setFrameShadow(QFrame::Raised);
    QFont titleFont = panel_title->font();
    titleFont.setPointSize(titleFont.pointSize() + 4);
    titleFont.setBold(true);
    panel_title->setFont(titleFont);

    BuildHeaderPanel();

    // BuildHeaderPanel has to run first, since the groups are placed 5 pixels below panel_basdata.
    const int groupsTop = panel_basdata->y() + panel_basdata->height() + 5;
    BuildNetworkGroup();
    // Moved only after BuildNetworkGroup, which gives gbox_map the height that gbox_set and the
    // tabs use below.
    gbox_map->move(0, groupsTop);

    gbox_set = Make<QGroupBox>(data_area, "gbox_set");
    gbox_set->setTitle(QStringLiteral("模擬作業設定"));
    // gbox_set sits beside gbox_map, from x 350, with the same height.
    gbox_set->setGeometry(350, groupsTop, 350, gbox_map->height());
    gbox_set->installEventFilter(this);  // a click gives sbox_data the focus
    BuildRunSettings();

    page_character = Make<QTabWidget>(data_area, "page_character");
    // The tabs start 5 pixels under the two groups and take the area's full 700 width.
    page_character->setGeometry(0, groupsTop + gbox_map->height() + 5, 700, 390);
    tab_link = Make<QWidget>(nullptr, "tab_link");
    tab_busroute = Make<QWidget>(nullptr, "tab_busroute");
    tab_signal = Make<QWidget>(nullptr, "tab_signal");
    tab_flow = Make<QWidget>(nullptr, "tab_flow");
    tab_MOE = Make<QWidget>(nullptr, "tab_MOE");
    page_character->addTab(tab_link, QStringLiteral("節線資料"));
    page_character->addTab(tab_busroute, QStringLiteral("公車路線資料"));
    page_character->addTab(tab_signal, QStringLiteral("號誌資料"));
    page_character->addTab(tab_flow, QStringLiteral("車流資料"));
    page_character->addTab(tab_MOE, QStringLiteral("路徑MOE設定"));
    // Each of these fills a tab page made above, so the calls must follow the pages' creation.
    BuildLinkTab();
    BuildBusTab();
    BuildFlowTab();

    BuildSignalTab();

    // Sized after the tabs are placed, so the scroll range covers everything down to 8 pixels
    // below the tabs.
    data_area->resize(700, page_character->y() + page_character->height() + 8);

    // The browser that shows the page fills the rest of the window.
    Browser* web = CreateBrowser(split_main);
    web->setObjectName(QStringLiteral("CWebbrow"));
    split_main->addWidget(web);
    SetBrowser(web);
    KeepReportShare(split_main, this);

    child_SBar = Make<QStatusBar>(this, "child_SBar");
    child_SBar->setSizeGripEnabled(false);
    // Two status panels: the first fixed at 600 pixels, the second right-aligned.
    statusPanels_[0] = new QLabel(QStringLiteral("適用最佳解析度：1024*768"));
    statusPanels_[0]->setFixedWidth(600);
    statusPanels_[1] = new QLabel(QStringLiteral("[手動模式]"));
    statusPanels_[1]->setMinimumWidth(200);
    statusPanels_[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    child_SBar->addWidget(statusPanels_[0]);
    child_SBar->addWidget(statusPanels_[1]);
    outer->addWidget(child_SBar);
}

void TChiForm::BuildFlowTab() {
    Caption(tab_flow, QStringLiteral("節線編號"), 8, 10, 90);
    ComboBox12 = List(tab_flow, "ComboBox12", {QStringLiteral("1")}, 0, 100, 8, 70);
    Caption(tab_flow, QStringLiteral("邊界節點編號"), 8, 38, 90);
    cbo_bnode = List(tab_flow, "cbo_bnode", {QStringLiteral("50")}, 0, 100, 36, 70);
    const struct {
        const char* label;
        const char* edit;
        const char* arrows;
        const char* text;
        const char* unit;
        int hi;
    } rows[] = {{"產生流率", "edt_flow", "UD_flow", "300", "vph", 9999},
                {"機車比例", "edt_motopercent", "UD_motopercent", "0", "%", 100},
                {"汽車比例", "edt_carpercent", "UD_carpercent", "0", "%", 100},
                {"快車道比例", "edt_fastflow", "UD_fastflow", "0", "%", 100}};
    QLineEdit** edits[] = {&edt_flow, &edt_motopercent, &edt_carpercent, &edt_fastflow};
    UpDown** ups[] = {&UD_flow, &UD_motopercent, &UD_carpercent, &UD_fastflow};
    for (int k = 0; k < 4; ++k) {
        // Rows are 28 pixels apart from 66: flow at 66, motorcycle share at 94, car share at 122,
        // fast-lane share at 150.
        const int y = 66 + 28 * k;
        Caption(tab_flow, QString::fromUtf8(rows[k].label), 8, y + 2, 90);
        *edits[k] = Edit(tab_flow, rows[k].edit, QString::fromUtf8(rows[k].text), 100, y, 49, 4);
        *ups[k] = Arrows(tab_flow, rows[k].arrows, 0, rows[k].hi, QString::fromUtf8(rows[k].text).toInt(), 149, y,
                         *edits[k]);
        Caption(tab_flow, QString::fromUtf8(rows[k].unit), 170, y + 2, 30);
    }
    Img_turn = Make<QLabel>(tab_flow, "Img_turn");
    Img_turn->setGeometry(210, 8, 150, 150);
    Img_turn->setFrameShape(QFrame::Box);
    // A 148 x 148 picture fills the 150-pixel box inside its one-pixel frame.
    Img_turn->setPixmap(QPixmap::fromImage(TurnPicture(148, 148)));

    gbox_turnpercent = Make<QGroupBox>(tab_flow, "gbox_turnpercent");
    gbox_turnpercent->setTitle(QStringLiteral("轉向百分比"));
    gbox_turnpercent->setGeometry(380, 2, 250, 270);
    QLabel* share = Caption(gbox_turnpercent, QStringLiteral("佔該節線車流比例"), 72, 22, 80, 36);
    share->setWordWrap(true);
    share->setAlignment(Qt::AlignCenter);
    QLabel* slow = Caption(gbox_turnpercent, QStringLiteral("進入慢車道節線比例"), 160, 22, 80, 36);
    slow->setWordWrap(true);
    slow->setAlignment(Qt::AlignCenter);
    // Eight captions 24 pixels apart from 68; row 0 is the U-turn and rows 1 to 7 are directions.
    // CreateTurnPercentEdits later puts its fields in this box on the same rows.
    for (int i = 0; i < 8; ++i) {
        const QString text = i == 0 ? QStringLiteral(" 迴  轉") : QStringLiteral("方向%1").arg(i);
        Caption(gbox_turnpercent, text, 8, 68 + 24 * i, 60);
    }
}

void TChiForm::BuildMenus() {
    SMenu = new QMenu(QStringLiteral("執行模擬(&S)"), this);
    SMenu->setObjectName(QStringLiteral("SMenu"));
    Check = SMenu->addAction(QStringLiteral("資料檢查"));
    Check->setObjectName(QStringLiteral("Check"));
    Check->setShortcut(QKeySequence(Qt::Key_F10));
    SMenu->addSeparator();
    SExe = SMenu->addAction(QStringLiteral("執行MORV模式"));
    SExe->setObjectName(QStringLiteral("SExe"));
    SMenu->addSeparator();
    SInput = SMenu->addAction(QStringLiteral("檢視輸入檔"));
    SInput->setObjectName(QStringLiteral("SInput"));
    SInput->setEnabled(false);  // until the first run
    SOutput = SMenu->addAction(QStringLiteral("檢視輸出檔"));
    SOutput->setObjectName(QStringLiteral("SOutput"));
    SOutput->setEnabled(false);

    // Check has no action.
    connect(SExe, &QAction::triggered, this, &TChiForm::SExeClick);
    connect(SInput, &QAction::triggered, this, &TChiForm::SInputClick);
    connect(SOutput, &QAction::triggered, this, &TChiForm::SOutputClick);

    HMenu = new QMenu(QStringLiteral("說明(&H)"), this);
    HMenu->setObjectName(QStringLiteral("HMenu"));
    HContent = HMenu->addAction(QStringLiteral("內容說明(&H)..."));
    HContent->setObjectName(QStringLiteral("HContent"));
    HContent->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    HIndex = HMenu->addAction(QStringLiteral("&內容索引..."));
    HIndex->setObjectName(QStringLiteral("HIndex"));
    HMenu->addSeparator();
    HAbout = HMenu->addAction(QStringLiteral("關於(&A)..."));
    HAbout->setObjectName(QStringLiteral("HAbout"));
    connect(HContent, &QAction::triggered, this, &TChiForm::HContentClick);
    connect(HIndex, &QAction::triggered, this, &TChiForm::HIndexClick);
    connect(HAbout, &QAction::triggered, this, &TChiForm::HAboutClick);
}

// The window's own menus, run then help, in that order.
QList<QMenu*> TChiForm::OwnMenus() const { return {SMenu, HMenu}; }

// ---------------------------------------------------------------------------
// Creation

void TChiForm::FormCreate() {
    // 1. Help.
    HelpFile = HelpFilePath();
    // 2. The frame's project commands were switched on by the project window base.
    // 3. Today's date.
    settingDate_ = true;
    // settingDate_ is true only while this setDate runs.
    DateTimePicker->setDate(QDate::currentDate());
    settingDate_ = false;
    // 4. Every period 300 seconds long.
    PeriodLengths.fill(300);
    // 5. The node circles start white (the network model's own state).
    // 6. A new project gets the default network and the mode title; one
    //    about to be filled from a file keeps an empty network.
    if (!SimulationFrame::OpenedFromFile()) {
        // AfterNetworkDrawn runs right after SetDefaultNetwork, and only on this branch.
        Network.SetDefaultNetwork();
        AfterNetworkDrawn();
        if (!SimulationFrame::AnalysisMode())
            panel_title->setText(ProductTitle() + QStringLiteral("(模擬模式)"));
    } else {
        // On the file branch the duration field shows the first period's 300 and period 1 is
        // selected.
        edt_duration->setText(QString::number(PeriodLengths[0]));
        cbo_period->setCurrentIndex(0);
    }
    // 7. Every node a boundary node.
    Network.NodeKind.fill(0);
    // 8. The controls made at run time.
    CreateBusStopRows();
    CreateTimingPlanRows();
    CreateTurnPercentEdits();
    // 9. The page of this window, in a report file of its own, created empty.
    EnsurePrivateFolder(ReportFolder());
    ReportPath = ReportFilePath();
    WriteBasicDataReport();
}

void TChiForm::CreateBusStopRows() {
    QWidget* area = sbox_stops->widget();
    // Each row holds a number label, a distance edit, a bay-capacity edit and a lane box, and rows
    // are 24 pixels apart: row 1 at top 4, row 3 at 52.
    for (int i = 1; i <= BusRoutes::kStopRows; ++i) {
        const int k = i - 1;
        QLabel* no = new QLabel(QString::number(i), area);
        no->setObjectName(QStringLiteral("lab_stopno%1").arg(i));
        no->setGeometry(8, 24 * k + 4, 33, 18);
        no->setAlignment(Qt::AlignCenter);
        Tint(no, WindowsColor(13816575));
        SetTextColour(no, WindowsColor(8404992));
        QFont bold = no->font();
        bold.setBold(true);
        no->setFont(bold);
        lab_stopno[k] = no;
        // Edit gets no name here; the name with the row number is set right after.
        edt_stopdist[k] = Edit(area, "", QStringLiteral("0"), 56, 24 * k + 3, 57, 3);
        edt_stopdist[k]->setObjectName(QStringLiteral("edt_stopdist%1").arg(i));
        edt_stopdist[k]->setToolTip(QStringLiteral("站位與上游起點距離:0~節線長度"));
        edt_baycap[k] = Edit(area, "", QStringLiteral("0"), 128, 24 * k + 3, 41, 1);
        edt_baycap[k]->setObjectName(QStringLiteral("edt_baycap%1").arg(i));
        edt_baycap[k]->setToolTip(QStringLiteral("停車彎容納車位數:0~9"));
        chk_stoplane[k] = Tick(area, "", QString(), false, 184, 24 * k + 5, 17);
        chk_stoplane[k]->setObjectName(QStringLiteral("chk_stoplane%1").arg(i));
        chk_stoplane[k]->setToolTip(QStringLiteral("是否位於專用道上"));
    }
    // The links of the picked direction, outbound first; nothing chosen yet.
    cbo_stoplink = Make<QComboBox>(gbox_busstop, "cbo_stoplink");
    cbo_stoplink->setGeometry(112, 24, 65, 21);
    // A link is offered only while its box is unchecked: with both unchecked the list reads
    // outbound (orig, des) then inbound (orig1, des1); with both checked it is empty.
    if (!chk_stopout->isChecked())
        cbo_stoplink->addItem(QStringLiteral("(%1,%2)").arg(lab_orig->text(), lab_des->text()));
    if (!chk_stopin->isChecked())
        cbo_stoplink->addItem(QStringLiteral("(%1,%2)").arg(lab_orig1->text(), lab_des1->text()));
    // No item is current at start.
    cbo_stoplink->setCurrentIndex(-1);
    // activated fires only on a user's choice, not on setCurrentIndex, so the -1 above runs no
    // handler.
    connect(cbo_stoplink, &QComboBox::activated, this, &TChiForm::StopLinkComboChange);
}

void TChiForm::CreateTimingPlanRows() {
    QWidget* area = sbox_timperiod->widget();
    // Always five rows, 24 pixels apart, each with a length edit starting at 1000.
    for (int i = 1; i <= 5; ++i) {
        const int top = 24 * (i - 1) + 4;
        QLabel* no = new QLabel(QString::number(i), area);
        no->setObjectName(QStringLiteral("lab_timplan%1").arg(i));
        no->setGeometry(8, top, 40, 20);
        no->setAlignment(Qt::AlignCenter);
        Tint(no, WindowsColor(10223565));
        SetTextColour(no, WindowsColor(32768));
        QFont bold = no->font();
        bold.setBold(true);
        no->setFont(bold);
        lab_timplan[i - 1] = no;
        QLineEdit* length = Edit(area, "", QStringLiteral("1000"), 76, top, 57, 4);
        length->setObjectName(QStringLiteral("edt_timplan%1").arg(i));
        length->setToolTip(QStringLiteral("時制計畫長度範圍:0~(sec)"));
        edt_timplan[i - 1] = length;
    }
    // Called only once all five rows exist.
    ShowTimingPlanRows(3);
}

void TChiForm::CreateTurnPercentEdits() {
    // Eight rows at 64 + 24 i, four pixels above the captions BuildFlowTab put at 68 + 24 i; names
    // run from 0 (edt_turnpct0 to edt_turnpct7), unlike the bus-stop rows, which start at 1.
    for (int i = 0; i < 8; ++i) {
        const int top = 64 + 24 * i;
        const QString shareHint = QStringLiteral("轉向車流百分比:0~100(%)");
        edt_turnpct[i] = Edit(gbox_turnpercent, "", QStringLiteral("0"), 80, top, 49, 3);
        edt_turnpct[i]->setObjectName(QStringLiteral("edt_turnpct%1").arg(i));
        edt_turnpct[i]->setToolTip(shareHint);
        SetTextColour(edt_turnpct[i], WindowsColor(8421376));
        // Each arrow pair sits just right of its 49-wide edit and runs from 0 to 100.
        UD_turnpct[i] = Arrows(gbox_turnpercent, "", 0, 100, 0, 129, top, edt_turnpct[i]);
        UD_turnpct[i]->setObjectName(QStringLiteral("UD_turnpct%1").arg(i));
        UD_turnpct[i]->setToolTip(shareHint);
        edt_slowpct[i] = Edit(gbox_turnpercent, "", QStringLiteral("0"), 168, top, 49, 3);
        edt_slowpct[i]->setObjectName(QStringLiteral("edt_slowpct%1").arg(i));
        edt_slowpct[i]->setToolTip(QStringLiteral("進入慢車道車流比例:0~100(%)"));
        SetTextColour(edt_slowpct[i], WindowsColor(8388736));
        UD_slowpct[i] = Arrows(gbox_turnpercent, "", 0, 100, 0, 217, top, edt_slowpct[i]);
        UD_slowpct[i]->setObjectName(QStringLiteral("UD_slowpct%1").arg(i));
        UD_slowpct[i]->setToolTip(shareHint);
    }
}

// ---------------------------------------------------------------------------
// Events

MarkedLineEdit* TChiForm::NumberFieldOf(QObject* watched) const {
    // These fields are their own number field, so their rules are found by their own object names.
    if (watched == edt_lengout || watched == edt_lengin || watched == edt_stops || watched == edt_schper ||
        watched == edt_times || watched == edt_period || watched == edt_warm || watched == edt_duration ||
        watched == edt_timing || watched == edt_phaseN)
        return static_cast<MarkedLineEdit*>(watched);
    // These fields run the outbound length's handlers.
    if (watched == edt_SLout || watched == edt_SLin || watched == edt_mwidout || watched == edt_mwidin ||
        watched == edt_swidout || watched == edt_swidin)
        return edt_lengout;
    // Any other object is not a number field, and the filter goes on to the window's other cases.
    return nullptr;
}

bool TChiForm::eventFilter(QObject* watched, QEvent* event) {
    // Once the destructor has begun, every event passes through untouched.
    if (destroying_) return false;
    const QEvent::Type type = event->type();
    // Leaving excludes losing the focus to another window or to a popup, so opening a combo list
    // or switching windows does not count as finishing a field.
    const bool leaving = type == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() !=
                                                         Qt::ActiveWindowFocusReason &&
                         static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (auto* field = qobject_cast<MarkedLineEdit*>(watched)) {
        const auto fields = HeaderFields();
        // Header fields are tried first, so a field that is also a number field gets only the
        // header handling.
        if (std::find(fields.begin(), fields.end(), field) != fields.end()) {
            if (type == QEvent::KeyPress) HeaderKeyDown(field, static_cast<QKeyEvent*>(event)->key());
            else if (leaving) HeaderKeyDown(field, Qt::Key_Return);
            // Returning false means the field still gets its key or focus event after the handler.
            return false;
        }
    }
    if (MarkedLineEdit* number = NumberFieldOf(watched)) {
        if (type == QEvent::KeyPress) {
            NumberFieldKeyDown(number, static_cast<QKeyEvent*>(event)->key());
        } else if (leaving) {
            // For the six fields mapped to edt_lengout the rule looked up is edt_lengout's; only
            // rules with LeaveIsEnter treat leaving as Return.
            const NumberFieldRule* rule = FindNumberFieldRule(number->objectName());
            if (rule && rule->LeaveIsEnter) NumberFieldKeyDown(number, Qt::Key_Return);
        } else if (type == QEvent::MouseButtonRelease && number == edt_lengout && watched != edt_lengout) {
            edt_lengoutClick();
        }
        return false;
    }
    // The filter on sbox_main is installed before sbox_data exists, so a Resize can arrive here
    // while sbox_data is still null.
    if (!sbox_data) return ProjectWindow::eventFilter(watched, event);  // still being built
    if (watched == sbox_main && type == QEvent::Resize) {
        // The data area is right-aligned, 725 wide, as high as the upper part.
        const int width = qMin(725, sbox_main->width());
        sbox_data->setGeometry(sbox_main->width() - width, 0, width, sbox_main->height());
        return false;
    }
    if (watched == sbox_data->viewport() && type == QEvent::MouseButtonPress) {
        sbox_data->setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (watched == gbox_set && type == QEvent::MouseButtonPress) {
        sbox_data->setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (watched == sbox_data->viewport() && type == QEvent::Wheel) {
        // The data area scrolls by the wheel only while it holds the focus.
        if (sbox_data->hasFocus()) {
            QScrollBar* bar = sbox_data->verticalScrollBar();
            // One wheel notch of 120 upward moves the bar up by 120; setValue keeps the value
            // within the bar's range.
            bar->setValue(bar->value() - static_cast<QWheelEvent*>(event)->angleDelta().y());
        }
        // The wheel event is always consumed, so without the focus the area does not scroll at
        // all.
        return true;
    }
    // Both lists must exist before either double-click is handled, and the double-click is then
    // consumed.
    if (type == QEvent::MouseButtonDblClick && lbox_line && list_dwell) {
        if (watched == lbox_line->viewport()) {
            lbox_lineDblClick();
            return true;
        }
        if (watched == list_dwell->viewport()) {
            list_dwellDblClick();
            return true;
        }
    }
    // Every other event goes to the project window base.
    return ProjectWindow::eventFilter(watched, event);
}
