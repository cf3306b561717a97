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
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/UserFolders.h"
#include "platform/ui/Browser.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/FilePanel.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/InputLimit.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/ShellOpen.h"
#include "platform/ui/UpDown.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileName.h"
#include "simulation/BasicDataPage.h"
#include "simulation/NumberFields.h"
#include "simulation/SimulatorInput.h"
#include "simulation/SimulatorRun.h"
#include "simulation/TimingPlanRules.h"
#include "simulation/ui/Lane.h"
#include "simulation/ui/TimingPlan.h"
#include "simulation/ui/FrameLink.h"
#include "simulation/ui/NetworkMap.h"
#include "simulation/ui/NetworkPictures.h"

namespace {

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

template <typename W>
W* Make(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int w = 100, int h = 21) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    return label;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int limit = 0) {
    auto* edit = Make<QLineEdit>(parent, name);
    edit->setText(text);
    edit->setGeometry(x, y, w, 21);
    if (limit > 0) SetInputLimit(edit, limit);
    return edit;
}

MarkedLineEdit* MarkedEdit(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                           int limit = 0) {
    auto* edit = Make<MarkedLineEdit>(parent, name);
    edit->setText(text);
    edit->setGeometry(x, y, w, 21);
    if (limit > 0) SetInputLimit(edit, limit);
    return edit;
}

UpDown* Arrows(QWidget* parent, const char* name, int lo, int hi, int position, int x, int y,
               QLineEdit* buddy = nullptr, int step = 1) {
    auto* ud = Make<UpDown>(parent, name);
    ud->setRange(lo, hi);
    ud->setPosition(position);
    ud->setIncrement(step);
    ud->setGeometry(x, y, 16, 21);
    if (buddy) ud->setAssociate(buddy);
    return ud;
}

QComboBox* List(QWidget* parent, const char* name, const QStringList& items, int selected, int x, int y, int w) {
    auto* box = Make<QComboBox>(parent, name);
    box->addItems(items);
    box->setCurrentIndex(selected);
    box->setGeometry(x, y, w, 21);
    return box;
}

QCheckBox* Tick(QWidget* parent, const char* name, const QString& text, bool on, int x, int y, int w = 100) {
    auto* box = Make<QCheckBox>(parent, name);
    box->setText(text);
    box->setChecked(on);
    box->setGeometry(x, y, w, 21);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 80) {
    auto* b = Make<QPushButton>(parent, name);
    b->setText(text);
    b->setGeometry(x, y, w, 25);
    return b;
}

const QStringList kSeparations{QStringLiteral("實體分隔"), QStringLiteral("無分隔")};

}  // namespace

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
    for (MarkedLineEdit* field : HeaderFields()) field->removeEventFilter(this);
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
    split_main->setChildrenCollapsible(false);
    outer->addWidget(split_main, 1);

    sbox_main = Make<QWidget>(nullptr, "sbox_main");
    sbox_main->setMinimumHeight(200);
    sbox_main->installEventFilter(this);  // keeps sbox_data at its right edge
    split_main->addWidget(sbox_main);

    btn_lane1 = new FilePanel(QStringLiteral("Devazi Zozazuredodu Files (*.ZUL)"), sbox_main);
    btn_lane1->setObjectName(QStringLiteral("btn_lane1"));
    btn_lane1->setGeometry(8, 8, 265, 337);
    connect(btn_lane1, &FilePanel::fileDoubleClicked, this, &TChiForm::FileListBox1DblClick);

    sbox_data = Make<QScrollArea>(sbox_main, "sbox_data");
    sbox_data->setFrameShape(QFrame::NoFrame);
    sbox_data->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbox_data->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sbox_data->setFocusPolicy(Qt::ClickFocus);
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

    const int groupsTop = panel_basdata->y() + panel_basdata->height() + 5;
    BuildNetworkGroup();
    gbox_map->move(0, groupsTop);

    gbox_set = Make<QGroupBox>(data_area, "gbox_set");
    gbox_set->setTitle(QStringLiteral("模擬作業設定"));
    gbox_set->setGeometry(350, groupsTop, 350, gbox_map->height());
    gbox_set->installEventFilter(this);  // a click gives sbox_data the focus
    BuildRunSettings();

    page_character = Make<QTabWidget>(data_area, "page_character");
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
    BuildLinkTab();
    BuildBusTab();
    BuildFlowTab();

    BuildSignalTab();

    data_area->resize(700, page_character->y() + page_character->height() + 8);

    // The browser that shows the page fills the rest of the window.
    Browser* web = CreateBrowser(split_main);
    web->setObjectName(QStringLiteral("CWebbrow"));
    split_main->addWidget(web);
    SetBrowser(web);
    split_main->setStretchFactor(0, 0);
    split_main->setStretchFactor(1, 1);
    split_main->setSizes({560, 160});

    child_SBar = Make<QStatusBar>(this, "child_SBar");
    child_SBar->setSizeGripEnabled(false);
    statusPanels_[0] = new QLabel(QStringLiteral("適用最佳解析度：1024*768"));
    statusPanels_[0]->setFixedWidth(600);
    statusPanels_[1] = new QLabel(QStringLiteral("[手動模式]"));
    statusPanels_[1]->setMinimumWidth(200);
    statusPanels_[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    child_SBar->addWidget(statusPanels_[0]);
    child_SBar->addWidget(statusPanels_[1]);
    outer->addWidget(child_SBar);
}

void TChiForm::BuildHeaderPanel() {
    panel_basdata = Make<QWidget>(data_area, "panel_basdata");
    panel_basdata->setGeometry(0, panel_title->height() + 5, 700, 160);

    DateTimePicker = Make<QDateEdit>(panel_basdata, "DateTimePicker");
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(QStringLiteral("yyyy/M/d"));  // the short date form, whatever the locale
    DateTimePicker->setToolTip(QStringLiteral("分析時間"));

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
        const int x = 8 + r.col * 340;
        const int y = 6 + r.row * 30;
        Caption(panel_basdata, QString::fromUtf8(r.label), x, y + 2, 130);
        r.field->setParent(panel_basdata);
        r.field->setToolTip(QString::fromUtf8(r.hint));
        r.field->setGeometry(x + 134, y, r.field == edt_prodescript ? 530 : 190, 23);
    }
    for (MarkedLineEdit* field : HeaderFields()) field->installEventFilter(this);
    connect(DateTimePicker, &QDateEdit::dateChanged, this, [this] {
        if (settingDate_) return;
        MarkModified();
        WriteBasicDataReport();
    });
}

void TChiForm::BuildNetworkGroup() {
    gbox_map = new NetworkMapBox(Network, data_area);
    gbox_map->setObjectName(QStringLiteral("gbox_map"));
    gbox_map->setTitle(QStringLiteral("路段組成"));
    gbox_map->resize(340, 222);
    connect(gbox_map, &NetworkMapBox::nodePressed, this, &TChiForm::NodeMouseDown);
    connect(gbox_map, &NetworkMapBox::centrePressed, this, &TChiForm::shp_ICMouseDown);
    connect(gbox_map, &NetworkMapBox::mapPressed, this, &TChiForm::shp_mapMouseDown);

    // The node pop-up opens on a right click only after a right press on an
    // active node turned it on.
    ppMenu_nodeper = new QMenu(this);
    ppMenu_nodeper->setObjectName(QStringLiteral("ppMenu_nodeper"));
    Menu_bnode = ppMenu_nodeper->addAction(QStringLiteral("邊界節點"));
    Menu_bnode->setObjectName(QStringLiteral("Menu_bnode"));
    Menu_bnode->setCheckable(true);
    Menu_inode = ppMenu_nodeper->addAction(QStringLiteral("內部節點"));
    Menu_inode->setObjectName(QStringLiteral("Menu_inode"));
    Menu_inode->setCheckable(true);
    connect(Menu_bnode, &QAction::triggered, this, &TChiForm::Menu_bnodeClick);
    connect(Menu_inode, &QAction::triggered, this, &TChiForm::Menu_inodeClick);
    connect(gbox_map, &NetworkMapBox::nodeMenuRequested, this, [this](const QPoint& at) {
        if (!Network.NodePopupOn) return;
        Menu_bnode->setChecked(Network.BoundaryItemChecked);
        Menu_inode->setChecked(Network.InternalItemChecked);
        ppMenu_nodeper->popup(at);
    });

    // The link panel: the current direction as a vertical sketch, the
    // central node at the top, the neighbouring node at the bottom and the
    // link numbers above.
    pan_map = Make<QFrame>(gbox_map, "pan_map");
    pan_map->setGeometry(240, 36, 89, 169);
    pan_map->setFrameShape(QFrame::Panel);
    pan_map->setFrameShadow(QFrame::Raised);
    Tint(pan_map, WindowsColor(15979162));
    const int editX[4] = {4, 25, 46, 67};
    QLineEdit** edits[4] = {&edt_out1, &edt_out, &edt_in, &edt_in1};
    const char* editNames[4] = {"edt_out1", "edt_out", "edt_in", "edt_in1"};
    const QString editTexts[4] = {QStringLiteral("-1"), QStringLiteral("2"), QStringLiteral("1"),
                                  QStringLiteral("-1")};
    for (int k = 0; k < 4; ++k) {
        *edits[k] = Edit(pan_map, editNames[k], editTexts[k], editX[k], 4, 19);
        (*edits[k])->setAlignment(Qt::AlignCenter);
        QFont f = (*edits[k])->font();
        f.setPixelSize(10);
        (*edits[k])->setFont(f);
        (*edits[k])->setTextMargins(0, 0, 0, 0);
    }
    edt_in1->hide();
    edt_out1->hide();
    // A node of the sketch: a rounded box with the node's number in it.
    auto nodeBox = [this](const char* shape, const char* label, const QString& number, int top, QLabel** inner) {
        QLabel* box = Make<QLabel>(pan_map, shape);
        box->setGeometry(28, top, 33, 22);
        box->setStyleSheet(QStringLiteral(
            "QLabel { background: white; border: 2px solid #004080; border-radius: 8px; font-weight: bold; }"));
        *inner = Make<QLabel>(box, label);
        (*inner)->setText(number);
        (*inner)->setGeometry(2, 2, 29, 18);
        (*inner)->setAlignment(Qt::AlignCenter);
        (*inner)->setStyleSheet(QStringLiteral("QLabel { border: none; background: transparent; }"));
        return box;
    };
    Shape11 = nodeBox("Shape11", "lab_ICn", QStringLiteral("1"), 28, &lab_ICn);
    Img_link = Make<QLabel>(pan_map, "Img_link");
    Img_link->setGeometry(28, 52, 33, 73);
    Img_link->setPixmap(QPixmap::fromImage(DrawLinkSketch(1, 1)));
    Shape12 = nodeBox("Shape12", "lab_node", QStringLiteral("50"), 127, &lab_node);

    ppMenu_map = new QMenu(this);
    ppMenu_map->setObjectName(QStringLiteral("ppMenu_map"));
    MDelete = ppMenu_map->addAction(QStringLiteral("刪除所有節點"));
    MDelete->setObjectName(QStringLiteral("MDelete"));
    MExit = ppMenu_map->addAction(QStringLiteral("編輯結束"));
    MExit->setObjectName(QStringLiteral("MExit"));
    connect(MDelete, &QAction::triggered, this, &TChiForm::MDeleteClick);
    pan_map->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pan_map, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ppMenu_map->popup(pan_map->mapToGlobal(at)); });
}

void TChiForm::BuildLinkTab() {
    gbox_approach = Make<QGroupBox>(tab_link, "gbox_approach");
    gbox_approach->setTitle(QStringLiteral("路段資料設定"));
    gbox_approach->setGeometry(4, 2, 686, 354);
    // The outbound link on the left, the inbound link (in Panel1) on the right.
    auto* outCol = Make<QWidget>(gbox_approach, "OutboundColumn");
    outCol->setGeometry(4, 16, 336, 334);
    Panel1 = Make<QWidget>(gbox_approach, "Panel1");
    Panel1->setGeometry(344, 16, 336, 334);

    struct Column {
        QLabel *orig, *des;
        QCheckBox *stop, *median;
        QComboBox *medianType, *sep, *rlrt;
        QLineEdit *mwid, *swid, *sl;
        MarkedLineEdit* leng;
        UpDown *udLeng, *udSl;
        QCheckBox *bus, *bsep, *moto, *msep;
        QPushButton *gra, *lane;
    };
    auto build = [](QWidget* p, bool out) {
        auto n = [out](const char* stem) {
            static thread_local QByteArray name;
            name = QByteArray(stem) + (out ? "out" : "in");
            return name.constData();
        };
        auto row = [](int r) { return 4 + 25 * r; };
        Column c{};
        const int fx = 112;
        Caption(p, QStringLiteral("上游節點編號："), 4, row(0), 108);
        c.orig = Make<QLabel>(p, out ? "lab_orig" : "lab_orig1");
        c.orig->setGeometry(fx, row(0), 60, 21);
        Caption(p, QStringLiteral("下游節點編號："), 4, row(1), 108);
        c.des = Make<QLabel>(p, out ? "lab_des" : "lab_des1");
        c.des->setGeometry(fx, row(1), 60, 21);
        c.stop = Tick(p, n("chk_stop"), QStringLiteral("禁止通行"), false, 4, row(2), 120);
        Caption(p, QStringLiteral("中央分隔型式"), 4, row(3), 108);
        c.medianType = List(p, n("cbo_median"), kSeparations, 0, fx, row(3), 100);
        Caption(p, QStringLiteral("分隔寬度"), 4, row(4), 108);
        c.mwid = Edit(p, n("edt_mwid"), QStringLiteral("60"), fx, row(4), 49);
        Caption(p, QStringLiteral("公尺"), fx + 54, row(4), 40);
        Caption(p, QStringLiteral("快慢分隔型式"), 4, row(5), 108);
        c.sep = List(p, n("cbo_sep"), kSeparations, 1, fx, row(5), 100);
        Caption(p, QStringLiteral("分隔寬度"), 4, row(6), 108);
        c.swid = Edit(p, n("edt_swid"), QStringLiteral("60"), fx, row(6), 49);
        Caption(p, QStringLiteral("公尺"), fx + 54, row(6), 40);
        Caption(p, QStringLiteral("紅燈右轉"), 4, row(7), 108);
        c.rlrt = List(p, n("cbo_RLRT"), {QStringLiteral("允許"), QStringLiteral("禁止")}, 1, fx, row(7), 100);
        Caption(p, QStringLiteral("節線長度"), 4, row(8), 108);
        c.leng = MarkedEdit(p, n("edt_leng"), QStringLiteral("300"), fx, row(8), 49, 5);
        // Tied to no field: its arrows change nothing.
        c.udLeng = Arrows(p, n("UD_leng"), 1, 300, 200, fx + 49, row(8));
        Caption(p, QStringLiteral("公尺"), fx + 70, row(8), 40);
        Caption(p, QStringLiteral("速限"), 4, row(9), 108);
        c.sl = Edit(p, n("edt_SL"), QStringLiteral("60"), fx, row(9), 49);
        c.udSl = Arrows(p, n("UD_SL"), 60, 80, 60, fx + 49, row(9), c.sl, 10);
        c.sl->setToolTip(QStringLiteral("速限範圍:60~80(kph)"));
        c.udSl->setToolTip(QStringLiteral("速限範圍:60~80(kph)"));
        Caption(p, QStringLiteral("kph"), fx + 70, row(9), 40);
        c.bus = Tick(p, n("chk_bus"), QStringLiteral("公車專用道"), true, 4, row(10), 110);
        c.bsep = Tick(p, n("chk_bsep"), QStringLiteral("實體分隔"), false, fx + 20, row(10), 100);
        c.moto = Tick(p, n("chk_moto"), QStringLiteral("機車專用道"), out, 4, row(11), 110);
        c.msep = Tick(p, n("chk_msep"), QStringLiteral("實體分隔"), false, fx + 20, row(11), 100);
        c.gra = Button(p, out ? "btn_graout" : "btn_grain", QStringLiteral("坡度設定"), 4, row(12) + 2, 90);
        c.gra->setEnabled(false);
        c.lane = Button(p, n("btn_lane"), QStringLiteral("車道設定"), fx, row(12) + 2, 90);
        // The separation of the slow link as a box, kept hidden.
        c.median = Tick(p, n("chk_median"), QString(), false, 230, row(2), 20);
        c.median->hide();
        return c;
    };
    const Column o = build(outCol, true);
    const Column i = build(Panel1, false);
    lab_orig = o.orig, lab_des = o.des, lab_orig1 = i.orig, lab_des1 = i.des;
    lab_orig->setText(QStringLiteral("1"));
    lab_des->setText(QStringLiteral("50"));
    lab_orig1->setText(QStringLiteral("50"));
    lab_des1->setText(QStringLiteral("1"));
    chk_stopout = o.stop, chk_stopin = i.stop;
    cbo_medianout = o.medianType, cbo_medianin = i.medianType;
    edt_mwidout = o.mwid, edt_mwidin = i.mwid;
    cbo_sepout = o.sep, cbo_sepin = i.sep;
    edt_swidout = o.swid, edt_swidin = i.swid;
    cbo_RLRTout = o.rlrt, cbo_RLRTin = i.rlrt;
    edt_lengout = o.leng, edt_lengin = i.leng;
    UD_lengout = o.udLeng, UD_lengin = i.udLeng;
    edt_SLout = o.sl, edt_SLin = i.sl;
    UD_SLout = o.udSl, UD_SLin = i.udSl;
    chk_busout = o.bus, chk_busin = i.bus;
    chk_bsepout = o.bsep, chk_bsepin = i.bsep;
    chk_motoout = o.moto, chk_motoin = i.moto;
    chk_msepout = o.msep, chk_msepin = i.msep;
    btn_graout = o.gra, btn_grain = i.gra;
    btn_laneout = o.lane, btn_lanein = i.lane;
    chk_medianout = o.median, chk_medianin = i.median;
    btn_bus = Button(gbox_approach, "btn_bus", QStringLiteral("公車資料設定"), 560, 320, 110);
    btn_bus->hide();

    connect(chk_stopout, &QCheckBox::clicked, this, &TChiForm::chk_stopoutClick);
    connect(chk_stopin, &QCheckBox::clicked, this, &TChiForm::chk_stopinClick);
    // The user's choice only: a pick that shows a direction's separation changes no link.
    connect(cbo_sepout, &QComboBox::activated, this, &TChiForm::cbo_sepoutClick);
    connect(cbo_sepin, &QComboBox::activated, this, &TChiForm::cbo_sepinClick);
    connect(chk_medianout, &QCheckBox::toggled, this, &TChiForm::chk_medianoutClick);
    connect(chk_medianin, &QCheckBox::toggled, this, &TChiForm::chk_medianinClick);

    // The two lengths are checked on Enter and on leaving; the speed-limit
    // and width fields share the outbound length's handlers, which act on
    // the outbound length alone.
    for (QWidget* w : {static_cast<QWidget*>(edt_lengout), static_cast<QWidget*>(edt_lengin),
                       static_cast<QWidget*>(edt_SLout), static_cast<QWidget*>(edt_SLin),
                       static_cast<QWidget*>(edt_mwidout), static_cast<QWidget*>(edt_mwidin),
                       static_cast<QWidget*>(edt_swidout), static_cast<QWidget*>(edt_swidin)})
        w->installEventFilter(this);
    connect(btn_laneout, &QPushButton::clicked, this, &TChiForm::btn_laneoutClick);
    connect(btn_lanein, &QPushButton::clicked, this, &TChiForm::btn_laneoutClick);
    connect(edt_lengout, &MarkedLineEdit::clicked, this, &TChiForm::edt_lengoutClick);
    connect(edt_lengin, &MarkedLineEdit::clicked, this, &TChiForm::edt_lenginClick);
}

void TChiForm::BuildBusTab() {
    gbox_busstop = Make<QGroupBox>(tab_busroute, "gbox_busstop");
    gbox_busstop->setTitle(QStringLiteral("公車站資料設定"));
    gbox_busstop->setGeometry(4, 2, 300, 354);
    Caption(gbox_busstop, QStringLiteral("選擇節線方向"), 8, 26, 100);
    Caption(gbox_busstop, QStringLiteral("選擇節線"), 8, 54, 100);
    cbo_blinkoutin =
        List(gbox_busstop, "cbo_blinkoutin", {QStringLiteral("快車道"), QStringLiteral("慢車道")}, 0, 112, 52, 80);
    Caption(gbox_busstop, QStringLiteral("節線編號"), 8, 82, 100);
    lab_linkno = Make<QLabel>(gbox_busstop, "lab_linkno");
    lab_linkno->setText(QStringLiteral("1"));
    lab_linkno->setGeometry(112, 82, 60, 21);
    Caption(gbox_busstop, QStringLiteral("公車站位數"), 8, 110, 100);
    edt_stops = MarkedEdit(gbox_busstop, "edt_stops", QStringLiteral("4"), 112, 108, 33, 1);
    edt_stops->setToolTip(QStringLiteral("公車站位數範圍:0~4"));
    UD_stops = Arrows(gbox_busstop, "UD_stops", 0, 4, 4, 145, 108, edt_stops);
    UD_stops->setToolTip(QStringLiteral("公車站位數範圍:0~4"));
    const struct {
        const char* text;
        int x, w;
    } captions[] = {{"公車站代號", 8, 46}, {"與上游起點距離(m)", 60, 70}, {"停車彎車位數", 132, 50}, {"專用道", 188, 46}};
    for (const auto& c : captions) {
        QLabel* l = Caption(gbox_busstop, QString::fromUtf8(c.text), c.x, 138, c.w, 34);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
    }
    sbox_stops = Make<QScrollArea>(gbox_busstop, "sbox_stops");
    sbox_stops->setGeometry(8, 176, 284, 104);
    sbox_stops->setWidget(Make<QWidget>(nullptr, "sbox_stops_area"));
    sbox_stops->widget()->resize(264, 100);

    gbox_line = Make<QGroupBox>(tab_busroute, "gbox_line");
    gbox_line->setTitle(QStringLiteral("公車路線設定"));
    gbox_line->setGeometry(310, 2, 380, 354);
    Caption(gbox_line, QStringLiteral("路線編號"), 8, 18, 70);
    lbox_line = Make<QListWidget>(gbox_line, "lbox_line");
    lbox_line->addItems(Bus.Routes);
    lbox_line->setGeometry(8, 38, 66, 104);
    lbox_line->setToolTip(QStringLiteral("雙擊滑鼠以編輯路線編號"));
    lbox_line->viewport()->installEventFilter(this);
    btn_addline = Button(gbox_line, "btn_addline", QStringLiteral("新增路線"), 4, 146, 74);
    btn_delline = Button(gbox_line, "btn_delline", QStringLiteral("刪除路線"), 4, 174, 74);
    Caption(gbox_line, QStringLiteral("起點節點"), 84, 18, 70);
    cbo_origin = List(gbox_line, "cbo_origin", {QStringLiteral("50")}, 0, 84, 38, 60);
    gbox_buspath = Make<QGroupBox>(gbox_line, "gbox_buspath");
    gbox_buspath->setTitle(QStringLiteral("公車行經節線"));
    gbox_buspath->setGeometry(84, 64, 100, 140);
    cbo_selbuslink = List(gbox_buspath, "cbo_selbuslink", {QStringLiteral("1")}, 0, 6, 20, 88);
    lbox_bpath = Make<QListWidget>(gbox_buspath, "lbox_bpath");
    lbox_bpath->addItems({QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53"), QString(), QString()});
    lbox_bpath->setGeometry(6, 46, 88, 88);
    lbox_bpath->setToolTip(QStringLiteral("公車行經路線"));
    Caption(gbox_line, QStringLiteral("停靠站位"), 192, 18, 70);
    chklist_stop = Make<QListWidget>(gbox_line, "chklist_stop");
    for (int k = 1; k <= BusRoutes::kStopRows; ++k) {
        auto* item = new QListWidgetItem(QString::number(k), chklist_stop);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    chklist_stop->setGeometry(192, 38, 80, 104);
    chklist_stop->setToolTip(QStringLiteral("勾選停靠之站位"));
    Caption(gbox_line, QStringLiteral("停靠時間"), 280, 18, 70);
    list_dwell = Make<QListWidget>(gbox_line, "list_dwell");
    list_dwell->addItems(Bus.DwellTimes);
    list_dwell->setGeometry(280, 38, 80, 104);
    list_dwell->viewport()->installEventFilter(this);
    btn_bnext = Button(gbox_line, "btn_bnext", QStringLiteral("選下一節線"), 192, 150, 168);
    btn_bnext->setEnabled(false);

    gbox_operation = Make<QGroupBox>(gbox_line, "gbox_operation");
    gbox_operation->setTitle(QStringLiteral("排班資料"));
    gbox_operation->setGeometry(4, 212, 370, 134);
    Caption(gbox_operation, QStringLiteral("排班時段數"), 8, 22, 90);
    edt_schper = MarkedEdit(gbox_operation, "edt_schper", QStringLiteral("3"), 100, 20, 40);
    edt_schper->setToolTip(QStringLiteral("排班時段數範圍:1~10"));
    UD_schper = Arrows(gbox_operation, "UD_schper", 1, 10, 3, 140, 20, edt_schper);
    UD_schper->setToolTip(QStringLiteral("排班時段數範圍:1~10"));
    Caption(gbox_operation, QStringLiteral("排班時段"), 190, 22, 70);
    cbo_bper = List(gbox_operation, "cbo_bper", BusRoutes::CountItems(Bus.SchedulePeriods), 0, 262, 20, 60);
    Caption(gbox_operation, QStringLiteral("時段長度"), 8, 52, 90);
    edt_schduration = Edit(gbox_operation, "edt_schduration", QStringLiteral("900"), 100, 50, 56);
    Caption(gbox_operation, QStringLiteral("sec"), 160, 52, 30);
    Caption(gbox_operation, QStringLiteral("發車間距"), 8, 80, 90);
    edt_headway = Edit(gbox_operation, "edt_headway", QStringLiteral("120"), 100, 78, 56);
    Caption(gbox_operation, QStringLiteral("sec"), 160, 80, 30);
    chk_allsetup = Tick(gbox_operation, "chk_allsetup", QStringLiteral("套用所有路線"), false, 190, 78, 150);
    chk_allsetup->setEnabled(false);

    connect(cbo_blinkoutin, &QComboBox::activated, this, &TChiForm::cbo_blinkoutinChange);
    for (QWidget* w : {static_cast<QWidget*>(edt_stops), static_cast<QWidget*>(edt_schper)})
        w->installEventFilter(this);
    connect(UD_stops, &UpDown::clicked, this, &TChiForm::UD_stopsClick);
    connect(UD_schper, &UpDown::clicked, this, &TChiForm::UD_schperClick);
    connect(btn_addline, &QPushButton::clicked, this, &TChiForm::btn_addlineClick);
    connect(btn_delline, &QPushButton::clicked, this, &TChiForm::btn_dellineClick);
    connect(chklist_stop, &QListWidget::clicked, this, &TChiForm::chklist_stopClick);
    connect(list_dwell, &QListWidget::clicked, this, &TChiForm::list_dwellClick);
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
    for (int i = 0; i < 8; ++i) {
        const QString text = i == 0 ? QStringLiteral(" 迴  轉") : QStringLiteral("方向%1").arg(i);
        Caption(gbox_turnpercent, text, 8, 68 + 24 * i, 60);
    }
}

void TChiForm::BuildRunSettings() {
    QWidget* g = gbox_set;
    const int fx = 124;
    Caption(g, QStringLiteral("模擬作業次數"), 16, 28, 104);
    edt_times = MarkedEdit(g, "edt_times", QStringLiteral("1"), fx, 26, 49, 2);
    edt_times->setToolTip(QStringLiteral("模擬作業次數: 1~40"));
    UD_times = Arrows(g, "UD_times", 1, 40, 1, fx + 49, 26, edt_times);
    UD_times->setToolTip(QStringLiteral("模擬作業次數範圍:1~40"));
    Caption(g, QStringLiteral("次"), fx + 70, 28, 30);

    Caption(g, QStringLiteral("模擬時段數"), 16, 58, 104);
    edt_period = MarkedEdit(g, "edt_period", QStringLiteral("2"), fx, 56, 49, 2);
    edt_period->setToolTip(QStringLiteral("模擬時段數：1~20"));
    UD_period = Arrows(g, "UD_period", 1, 20, 2, fx + 49, 56, edt_period);

    Caption(g, QStringLiteral("熱機時間"), 16, 88, 104);
    edt_warm = MarkedEdit(g, "edt_warm", QStringLiteral("200"), fx, 86, 49, 3);
    edt_warm->setToolTip(QStringLiteral("熱機時間範圍:1~300(建議範圍100~300)"));
    UD_warm = Arrows(g, "UD_warm", 1, 300, 200, fx + 49, 86, edt_warm, 10);
    UD_warm->setToolTip(edt_warm->toolTip());
    Caption(g, QStringLiteral("秒"), fx + 70, 88, 30);

    Caption(g, QStringLiteral("各時段長度"), 16, 118, 104);
    Caption(g, QStringLiteral("時段"), fx, 118, 32);
    cbo_period = List(g, "cbo_period", {QStringLiteral("1"), QStringLiteral("2")}, 0, fx + 34, 116, 49);
    edt_duration = MarkedEdit(g, "edt_duration", QStringLiteral("300"), fx + 94, 116, 57, 5);
    edt_duration->setToolTip(QStringLiteral("模擬時段長：300~99999"));
    Caption(g, QStringLiteral("秒"), fx + 156, 118, 30);

    Caption(g, QStringLiteral("輸出單位"), 16, 148, 104);
    cbo_unit = List(g, "cbo_unit", {QStringLiteral("英制"), QStringLiteral("公制")}, 1, fx, 146, 83);
    cbo_unit->setEnabled(false);

    for (QWidget* w : {static_cast<QWidget*>(edt_times), static_cast<QWidget*>(edt_period),
                       static_cast<QWidget*>(edt_warm), static_cast<QWidget*>(edt_duration)})
        w->installEventFilter(this);
    connect(edt_warm, &MarkedLineEdit::clicked, this, &TChiForm::edt_warmClick);
    connect(edt_duration, &MarkedLineEdit::clicked, this, &TChiForm::edt_durationClick);
    connect(UD_period, &UpDown::clicked, this, &TChiForm::UD_periodClick);
    connect(cbo_period, &QComboBox::activated, this, &TChiForm::cbo_periodChange);
}

void TChiForm::BuildSignalTab() {
    QWidget* t = tab_signal;
    Caption(t, QStringLiteral("時制計畫套數"), 16, 14, 110);
    edt_timing = MarkedEdit(t, "edt_timing", QStringLiteral("3"), 130, 12, 33, 1);
    edt_timing->setToolTip(QStringLiteral("時制計畫套數範圍:1~5"));
    UD_timing = Arrows(t, "UD_timing", 1, 5, 3, 163, 12, edt_timing);
    UD_timing->setToolTip(edt_timing->toolTip());
    Caption(t, QStringLiteral("時制計畫編號"), 16, 42, 110);
    cbo_seltiming = List(t, "cbo_seltiming", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 0,
                         130, 40, 49);
    gbox_timplan = Make<QGroupBox>(t, "gbox_timplan");
    gbox_timplan->setTitle(QStringLiteral("時制計畫長度"));
    gbox_timplan->setGeometry(8, 72, 200, 164);
    sbox_timperiod = Make<QScrollArea>(gbox_timplan, "sbox_timperiod");
    sbox_timperiod->setGeometry(8, 22, 184, 134);
    sbox_timperiod->setWidget(Make<QWidget>(nullptr, "sbox_timperiod_area"));
    sbox_timperiod->widget()->resize(160, 24 * 5 + 6);

    const int lx = 240, fx = 400;
    Caption(t, QStringLiteral("時相數"), lx, 14, 150);
    edt_phaseN = MarkedEdit(t, "edt_phaseN", QStringLiteral("2"), fx, 12, 33, 1);
    edt_phaseN->setToolTip(QStringLiteral("時相數範圍:2~8"));
    UD_phaseN = Arrows(t, "UD_phaseN", 2, 8, 2, fx + 33, 12, edt_phaseN);
    UD_phaseN->setToolTip(edt_phaseN->toolTip());
    Caption(t, QStringLiteral("同步時相編號"), lx, 42, 150);
    cbo_synphase = List(t, "cbo_synphase", {QStringLiteral("1"), QStringLiteral("2")}, 0, fx, 40, 49);
    chk_scramble = Tick(t, "chk_scramble", QStringLiteral("行人專用時相設置"), false, lx, 68, 156);
    chk_scramble->setEnabled(false);
    edt_scramble = Edit(t, "edt_scramble", QStringLiteral("0"), fx, 68, 49);
    edt_scramble->setEnabled(false);
    Caption(t, QStringLiteral("秒"), fx + 54, 70, 30);
    Caption(t, QStringLiteral("時差"), lx, 98, 150);
    edt_offset = Edit(t, "edt_offset", QStringLiteral("0"), fx, 96, 49);
    Caption(t, QStringLiteral("秒"), fx + 54, 98, 30);
    Caption(t, QStringLiteral("轉換階段最短綠燈長"), lx, 126, 156);
    edt_mingreen = Edit(t, "edt_mingreen", QStringLiteral("22"), fx, 124, 49);
    Caption(t, QStringLiteral("秒"), fx + 54, 126, 30);
    Caption(t, QStringLiteral("路口編號"), lx, 154, 150);
    cbo_IC = List(t, "cbo_IC", {QStringLiteral("1")}, 0, fx, 152, 60);
    cbo_IC->setEnabled(false);
    Caption(t, QStringLiteral("控制方式"), lx, 182, 150);
    cbo_control = List(t, "cbo_control", {QStringLiteral("定時控制")}, 0, fx, 180, 100);
    cbo_control->setEnabled(false);

    // The button opens the timing plan.
    btn_signal = Button(t, "btn_signal", QStringLiteral("時相設定"), 580, 8, 100);

    for (QWidget* w : {static_cast<QWidget*>(edt_timing), static_cast<QWidget*>(edt_phaseN)})
        w->installEventFilter(this);
    connect(UD_timing, &UpDown::clicked, this, &TChiForm::UD_timingClick);
    connect(UD_phaseN, &UpDown::clicked, this, &TChiForm::UD_phaseNClick);
    connect(btn_signal, &QPushButton::clicked, this, &TChiForm::btn_signalClick);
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

QList<QMenu*> TChiForm::OwnMenus() const { return {SMenu, HMenu}; }

// ---------------------------------------------------------------------------
// Creation

void TChiForm::FormCreate() {
    // 1. Help.
    HelpFile = HelpFilePath();
    // 2. The frame's project commands were switched on by the project window base.
    // 3. Today's date.
    settingDate_ = true;
    DateTimePicker->setDate(QDate::currentDate());
    settingDate_ = false;
    // 4. Every period 300 seconds long.
    PeriodLengths.fill(300);
    // 5. The node circles start white (the network model's own state).
    // 6. A new project gets the default network and the mode title; one
    //    about to be filled from a file keeps an empty network.
    if (!SimulationFrame::OpenedFromFile()) {
        Network.SetDefaultNetwork();
        AfterNetworkDrawn();
        if (!SimulationFrame::AnalysisMode())
            panel_title->setText(ProductTitle() + QStringLiteral("(模擬模式)"));
    } else {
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
    if (!chk_stopout->isChecked())
        cbo_stoplink->addItem(QStringLiteral("(%1,%2)").arg(lab_orig->text(), lab_des->text()));
    if (!chk_stopin->isChecked())
        cbo_stoplink->addItem(QStringLiteral("(%1,%2)").arg(lab_orig1->text(), lab_des1->text()));
    cbo_stoplink->setCurrentIndex(-1);
    connect(cbo_stoplink, &QComboBox::activated, this, &TChiForm::StopLinkComboChange);
}

void TChiForm::CreateTimingPlanRows() {
    QWidget* area = sbox_timperiod->widget();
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
    ShowTimingPlanRows(3);
}

void TChiForm::CreateTurnPercentEdits() {
    for (int i = 0; i < 8; ++i) {
        const int top = 64 + 24 * i;
        const QString shareHint = QStringLiteral("轉向車流百分比:0~100(%)");
        edt_turnpct[i] = Edit(gbox_turnpercent, "", QStringLiteral("0"), 80, top, 49, 3);
        edt_turnpct[i]->setObjectName(QStringLiteral("edt_turnpct%1").arg(i));
        edt_turnpct[i]->setToolTip(shareHint);
        SetTextColour(edt_turnpct[i], WindowsColor(8421376));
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
// Header, page, saving

void TChiForm::MarkModified() {
    ProjectWindow::MarkModified();
    statusPanels_[0]->setText(QStringLiteral("請按計算鍵重新分析"));
}

QString TChiForm::StatusPanelText(int panel) const {
    return (panel == 0 || panel == 1) ? statusPanels_[panel]->text() : QString();
}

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
    if (browser()) browser()->Navigate(ReportAddress(ReportPath).toString());
}

bool TChiForm::SaveSimulationProject(const QString& path, QString* error) {
    return WriteSimulationProject(Header(), path, error);
}

void TChiForm::ShowOpenedProject(const ProjectFileContents& contents) {
    ShowHeader(contents.SimulationHeader);
    WriteBasicDataReport();
}

bool TChiForm::SaveProject(const QString& path, QString* error) { return SaveSimulationProject(path, error); }

void TChiForm::HeaderKeyDown(MarkedLineEdit* field, int key) {
    if (!field->Modified()) return;
    MarkModified();
    if (IsEnterKey(key)) WriteBasicDataReport();
}

PreviewOnLastClose TChiForm::PreviewWhenLastClosed() const { return PreviewOnLastClose::Keep; }

// ---------------------------------------------------------------------------
// Events

MarkedLineEdit* TChiForm::NumberFieldOf(QObject* watched) const {
    if (watched == edt_lengout || watched == edt_lengin || watched == edt_stops || watched == edt_schper ||
        watched == edt_times || watched == edt_period || watched == edt_warm || watched == edt_duration ||
        watched == edt_timing || watched == edt_phaseN)
        return static_cast<MarkedLineEdit*>(watched);
    // These fields run the outbound length's handlers.
    if (watched == edt_SLout || watched == edt_SLin || watched == edt_mwidout || watched == edt_mwidin ||
        watched == edt_swidout || watched == edt_swidin)
        return edt_lengout;
    return nullptr;
}

bool TChiForm::eventFilter(QObject* watched, QEvent* event) {
    if (destroying_) return false;
    const QEvent::Type type = event->type();
    const bool leaving = type == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() !=
                                                         Qt::ActiveWindowFocusReason &&
                         static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (auto* field = qobject_cast<MarkedLineEdit*>(watched)) {
        const auto fields = HeaderFields();
        if (std::find(fields.begin(), fields.end(), field) != fields.end()) {
            if (type == QEvent::KeyPress) HeaderKeyDown(field, static_cast<QKeyEvent*>(event)->key());
            else if (leaving) HeaderKeyDown(field, Qt::Key_Return);
            return false;
        }
    }
    if (MarkedLineEdit* number = NumberFieldOf(watched)) {
        if (type == QEvent::KeyPress) {
            NumberFieldKeyDown(number, static_cast<QKeyEvent*>(event)->key());
        } else if (leaving) {
            const NumberFieldRule* rule = FindNumberFieldRule(number->objectName());
            if (rule && rule->LeaveIsEnter) NumberFieldKeyDown(number, Qt::Key_Return);
        } else if (type == QEvent::MouseButtonRelease && number == edt_lengout && watched != edt_lengout) {
            edt_lengoutClick();
        }
        return false;
    }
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
            bar->setValue(bar->value() - static_cast<QWheelEvent*>(event)->angleDelta().y());
        }
        return true;
    }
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
    return ProjectWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Number fields

void TChiForm::NumberFieldKeyDown(MarkedLineEdit* field, int key) {
    if (!field->Modified()) return;
    MarkModified();
    if (!IsEnterKey(key)) return;
    const NumberFieldRule* rule = FindNumberFieldRule(field->objectName());
    if (!rule) return;
    const NumberCheckResult result = CheckNumberField(*rule, field->text());
    if (result.Accepted()) {
        AcceptNumberField(field, result.Value);
    } else {
        ShowWarning(result.Message);
        ResetNumberField(field);
    }
    if (result.RewritesPage()) WriteBasicDataReport();
}

void TChiForm::ResetNumberField(MarkedLineEdit* field) {
    const NumberFieldRule* rule = FindNumberFieldRule(field->objectName());
    if (field == edt_schper) {
        field->setText(QString::number(cbo_bper->count()));
    } else if (field == edt_timing) {
        field->setText(QString::number(cbo_seltiming->count()));
    } else if (field == edt_phaseN) {
        field->setText(QString::number(cbo_synphase->count()));
    } else {
        field->setText(rule->ResetText);
    }
    if (field == edt_stops) ShowStopRows(1);
    if (field == edt_warm) UD_warm->setPosition(200);
}

void TChiForm::AcceptNumberField(MarkedLineEdit* field, int value) {
    if (field == edt_lengout || field == edt_lengin) {
        if (value > 500 &&
            Messages().show(QStringLiteral("超過建議值域(100~500)，是否確定繼續?"), QStringLiteral("Warning"),
                            MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::No) {
            field->setText(QStringLiteral("300"));
            value = 300;
        }
        const int d = Network.CurrentDirection;
        Network.LinkLengths[d][field == edt_lengout ? kOutbound : kInbound] = static_cast<float>(value);
    } else if (field == edt_stops) {
        ShowStopRows(value);
    } else if (field == edt_schper) {
        Bus.SchedulePeriods = value;
        FillCountList(cbo_bper, value);
    } else if (field == edt_period) {
        SetPeriodCount(value);
    } else if (field == edt_warm) {
        if (value < 100) {
            if (Messages().show(QStringLiteral("超過建議值域(100~300)，是否確定繼續?"), QStringLiteral("Warning"),
                                MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::No) {
                field->setText(QStringLiteral("200"));
                value = 200;
            }
            UD_warm->setPosition(value);
        }
    } else if (field == edt_duration) {
        const int period = cbo_period->currentIndex();
        if (period >= 0 && period < int(PeriodLengths.size())) PeriodLengths[period] = value;
    } else if (field == edt_timing) {
        FillCountList(cbo_seltiming, value);
        ShowTimingPlanRows(value);
    } else if (field == edt_phaseN) {
        FillCountList(cbo_synphase, value);
        chk_scramble->setEnabled(value >= 3);
        edt_scramble->setEnabled(value >= 3);
    }
    // edt_times keeps its text for the input file.
}

void TChiForm::NumberFieldClick(MarkedLineEdit* field) {
    if (!field->hasFocus()) return;
    UpdatePasteCommands();
    UpdateCopyCutCommands(!field->selectedText().isEmpty());
}

void TChiForm::edt_lengoutClick() { NumberFieldClick(edt_lengout); }

void TChiForm::edt_lenginClick() { NumberFieldClick(edt_lengin); }

void TChiForm::edt_warmClick() { NumberFieldClick(edt_warm); }

void TChiForm::edt_durationClick() { NumberFieldClick(edt_duration); }

// ---------------------------------------------------------------------------
// Run settings and the simulator run

void TChiForm::SetPeriodCount(int n) {
    // The period count the input file takes is the arrows' position.
    UD_period->setPosition(n);
    FillCountList(cbo_period, n);
    for (int k = 0; k < n && k < int(PeriodLengths.size()); ++k) PeriodLengths[k] = 300;
    edt_duration->setText(QStringLiteral("300"));
}

void TChiForm::UD_periodClick() { SetPeriodCount(UD_period->position()); }

void TChiForm::cbo_periodChange() {
    const int period = cbo_period->currentIndex();
    if (period >= 0 && period < int(PeriodLengths.size()))
        edt_duration->setText(QString::number(PeriodLengths[period]));
}

void TChiForm::ShowTimingPlanRows(int n) {
    for (int i = 0; i < 5; ++i) {
        lab_timplan[i]->setVisible(i < n);
        edt_timplan[i]->setVisible(i < n);
    }
}

void TChiForm::UD_timingClick() {
    MarkModified();
    const int n = UD_timing->position();
    FillCountList(cbo_seltiming, n);
    ShowTimingPlanRows(n);
    WriteBasicDataReport();
}

void TChiForm::UD_phaseNClick() {
    const int n = UD_phaseN->position();
    FillCountList(cbo_synphase, n);
    chk_scramble->setEnabled(n >= 3);
    edt_scramble->setEnabled(n >= 3);
}

void TChiForm::SExeClick() {
    // The runs and the warm-up as their fields hold them, the period count of
    // the arrows (a count typed and not confirmed is not taken).
    const QByteArray input =
        SimulatorInputBytes(edt_times->text(), edt_warm->text(), UD_period->position(), PeriodLengths);
    // A failed run has been reported; the window stays as it was.
    if (!RunSimulator(input).Finished()) return;
    const QString done = QStringLiteral("[執行模擬模式結束]：請按[執行模擬]-->[檢視輸出檔]讀取分析結果");
    SimulationFrame::ShowPlainMessage(done);
    SInput->setEnabled(true);
    SOutput->setEnabled(true);
    statusPanels_[1]->setText(done);
}

void TChiForm::SInputClick() { ShellOpen(SimulatorInputPath()); }

void TChiForm::SOutputClick() { ShellOpen(SimulatorOutputPath()); }

// ---------------------------------------------------------------------------
// The timing-plan and lane dialogs

void TChiForm::btn_signalClick() {
    TTimingForm* dialog = TimingForm;
    if (!dialog) return;
    for (int d = 0; d < kDirections; ++d) dialog->lab_dir[d]->setText(Network.NodeHint[d]);
    dialog->ShowMovementButtons(Network.DirectionActive, QStringLiteral("1"));
    dialog->cbo_timing->setCurrentText(cbo_seltiming->currentText());
    dialog->chk_scramble->setChecked(chk_scramble->isChecked());
    dialog->edt_scramble->setText(edt_scramble->text());
    dialog->edt_cycle->setText(edt_scramble->text());
    if (!dialog->ControlsCreated) {
        dialog->CreateIntervalEdits();
        dialog->CreatePhaseImages();
    }
    // A count typed and not confirmed: a digit outside 2 to 8 opens the last
    // confirmed count; a text that is no number stops here with its error.
    dialog->LayoutPhasePanel(TimingDialogPhaseCount(edt_phaseN->text(), cbo_synphase->count()),
                             chk_scramble->isChecked());
    dialog->exec();
}

void TChiForm::btn_laneoutClick() {
    TLaneForm* dialog = LaneForm;
    if (!dialog) return;
    dialog->lab_orig->setText(lab_orig->text());
    dialog->lab_des->setText(lab_des->text());
    dialog->lab_des1->setText(lab_des->text());
    // Both lane buttons offer the outbound links of the current direction.
    dialog->SetLinkChoices({edt_out->text(), edt_out1->text()},
                           Network.LinkTypes[Network.CurrentDirection][kOutbound]);
    dialog->exec();
}

void TChiForm::FillCountList(QComboBox* box, int n) {
    box->clear();
    box->addItems(BusRoutes::CountItems(n));
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

// ---------------------------------------------------------------------------
// Network editor

void TChiForm::AfterNetworkDrawn() {
    const QStringList nodes = Network.BoundaryNodeItems();
    for (QComboBox* box : {cbo_origin, cbo_bnode}) {
        box->clear();
        box->addItems(nodes);
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    }
    Menu_bnode->setChecked(Network.BoundaryItemChecked);
    Menu_inode->setChecked(Network.InternalItemChecked);
    gbox_map->update();
}

void TChiForm::DrawNetworkMap() {
    Network.DrawNetworkMap();
    AfterNetworkDrawn();
}

void TChiForm::ShowLinkNumbers() {
    const auto& n = Network.LinkNumbers[Network.CurrentDirection];
    edt_in1->setText(QString::number(n[kInSlow]));
    edt_in->setText(QString::number(n[kInMain]));
    edt_out->setText(QString::number(n[kOutMain]));
    edt_out1->setText(QString::number(n[kOutSlow]));
}

void TChiForm::NumberLinks() {
    Network.NumberLinks();
    ShowLinkNumbers();
}

bool TChiForm::ShowLinkConfiguration(const QString& node, int d) {
    const QString centre = QStringLiteral("1");
    lab_orig->setText(centre);
    lab_des->setText(node);
    lab_orig1->setText(node);
    lab_des1->setText(centre);
    cbo_stoplink->clear();
    if (!chk_stopout->isChecked()) cbo_stoplink->addItem(QStringLiteral("(%1,%2)").arg(centre, node));
    if (!chk_stopin->isChecked()) cbo_stoplink->addItem(QStringLiteral("(%1,%2)").arg(node, centre));
    cbo_stoplink->setCurrentIndex(-1);

    const QString sketch = Network.LinkSketchName(d);
    if (sketch.isEmpty()) {
        SimulationFrame::ShowPlainMessage(QStringLiteral("Setup Error!!"));
    } else {
        QImage picture;
        try {
            picture = LoadLinkSketch(sketch);
        } catch (...) {
            // The picture's error ends the command here, before the numbering.
            SimulationFrame::ShowEscapedError();
            return false;
        }
        Img_link->setPixmap(QPixmap::fromImage(picture.scaled(Img_link->size(), Qt::KeepAspectRatio)));
        Network.ApplyPresence(d);
        const auto& present = Network.LinkPresent[d];
        edt_in1->setVisible(present[kInSlow] == 1);
        edt_in->setVisible(present[kInMain] == 1);
        edt_out->setVisible(present[kOutMain] == 1);
        edt_out1->setVisible(present[kOutSlow] == 1);
    }
    NumberLinks();
    return true;
}

void TChiForm::RedrawLinkPanel() {
    const int d = Network.CurrentDirection;
    ShowLinkConfiguration(Network.NodeHint[d], d);
}

void TChiForm::NodeMouseDown(int d, NodeButton button) {
    Network.NodePress(d, button);
    AfterNetworkDrawn();
    ShowLinkNumbers();
}

void TChiForm::Menu_bnodeClick() {
    Network.MakeBoundaryNode();
    AfterNetworkDrawn();
}

void TChiForm::Menu_inodeClick() {
    Network.MakeInternalNode();
    AfterNetworkDrawn();
}

void TChiForm::MDeleteClick() {
    Network.DeactivateAll();
    AfterNetworkDrawn();
    ShowLinkNumbers();
}

void TChiForm::shp_mapMouseDown(int x, int y) {
    btn_signal->setEnabled(false);
    Network.NodePopupOn = false;
    const int d = NetworkModel::PickDirection(x, y);
    if (d < 0 || !Network.DirectionActive[d]) return;
    // The node number is the hint's text as it stands.
    const QString node = Network.NodeHint[d];
    lab_node->setText(node);
    Network.CurrentDirection = d;
    if (!ShowLinkConfiguration(node, d)) return;
    cbo_sepout->setCurrentIndex(Network.LinkPresent[d][kOutSlow] == 1 ? 0 : 1);
    cbo_sepin->setCurrentIndex(Network.LinkPresent[d][kInSlow] == 1 ? 0 : 1);
    edt_lengout->setText(FormatShortest(Network.LinkLengths[d][kOutbound]));
    edt_lengin->setText(FormatShortest(Network.LinkLengths[d][kInbound]));
}

void TChiForm::shp_ICMouseDown() { btn_signal->setEnabled(true); }

// ---------------------------------------------------------------------------
// Link tab

void TChiForm::EnableLinkControls(int side, bool enabled) {
    const bool out = side == 0;
    QWidget* controls[] = {out ? cbo_medianout : cbo_medianin, out ? edt_mwidout : edt_mwidin,
                           out ? cbo_sepout : cbo_sepin,       out ? edt_swidout : edt_swidin,
                           out ? cbo_RLRTout : cbo_RLRTin,     out ? edt_lengout : edt_lengin,
                           out ? UD_lengout : UD_lengin,       out ? edt_SLout : edt_SLin,
                           out ? UD_SLout : UD_SLin,           out ? btn_graout : btn_grain,
                           out ? btn_laneout : btn_lanein,     out ? chk_busout : chk_busin,
                           out ? chk_motoout : chk_motoin,     out ? chk_bsepout : chk_bsepin,
                           out ? chk_msepout : chk_msepin};
    for (QWidget* w : controls) w->setEnabled(enabled);
}

void TChiForm::chk_stopoutClick() {
    const bool closed = chk_stopout->isChecked();
    EnableLinkControls(0, !closed);
    Network.SetLinkClosed(Network.CurrentDirection, kOutbound, closed);
    RedrawLinkPanel();
}

void TChiForm::chk_stopinClick() {
    const bool closed = chk_stopin->isChecked();
    EnableLinkControls(1, !closed);
    Network.SetLinkClosed(Network.CurrentDirection, kInbound, closed);
    RedrawLinkPanel();
}

void TChiForm::cbo_sepoutClick() {
    Network.SetOutboundSeparation(Network.CurrentDirection, cbo_sepout->currentIndex() == 0);
    RedrawLinkPanel();
}

void TChiForm::cbo_sepinClick() {
    Network.SetInboundSeparation(Network.CurrentDirection, cbo_sepin->currentIndex() == 0);
    RedrawLinkPanel();
}

void TChiForm::chk_medianoutClick() {
    Network.SetSlowLink(Network.CurrentDirection, kOutbound, chk_medianout->isChecked());
    RedrawLinkPanel();
}

void TChiForm::chk_medianinClick() {
    Network.SetSlowLink(Network.CurrentDirection, kInbound, chk_medianin->isChecked());
    RedrawLinkPanel();
}

// ---------------------------------------------------------------------------
// Bus tab

void TChiForm::StopLinkComboChange() {
    if (cbo_stoplink->count() != 2) return;
    const int d = Network.CurrentDirection;
    const LinkSide side = cbo_stoplink->currentIndex() == 0 ? kOutbound : kInbound;
    cbo_blinkoutin->setEnabled(Network.LinkTypes[d][side] == 2);
    cbo_blinkoutin->setCurrentIndex(0);
}

void TChiForm::cbo_blinkoutinChange() {
    // Only the inbound link's numbers are shown; the outbound entry leaves the number as it is.
    if (cbo_stoplink->currentIndex() != 1) return;
    lab_linkno->setText(cbo_blinkoutin->currentIndex() == 0 ? edt_in->text() : edt_in1->text());
}

void TChiForm::ShowStopRows(int n) {
    Bus.StopRowsShown = qBound(0, n, BusRoutes::kStopRows);
    for (int k = 0; k < BusRoutes::kStopRows; ++k) {
        const bool on = k < Bus.StopRowsShown;
        lab_stopno[k]->setVisible(on);
        edt_stopdist[k]->setVisible(on);
        edt_baycap[k]->setVisible(on);
        chk_stoplane[k]->setVisible(on);
    }
}

void TChiForm::UD_stopsClick() {
    int n = UD_stops->position();
    TryStrToInt(edt_stops->text(), &n);
    ShowStopRows(n);
}

void TChiForm::btn_addlineClick() {
    if (!Bus.AddRoute()) {
        SimulationFrame::ShowPlainMessage(RouteListFullMessage());
        return;
    }
    lbox_line->addItem(Bus.Routes.last());
}

void TChiForm::lbox_lineDblClick() {
    MarkModified();
    const int index = lbox_line->currentRow();
    try {
        const QString answer = InputBox(QStringLiteral("Edit Route Name"), QStringLiteral("輸入路線編號(1~20)"),
                                        Bus.RouteAt(index));
        switch (Bus.SetRoute(index, answer)) {
        case RouteNumberOutcome::NotDigits: ShowWarning(RouteDigitsMessage()); break;
        case RouteNumberOutcome::AboveRange: ShowWarning(RouteRangeMessage()); break;
        case RouteNumberOutcome::Stored: lbox_line->item(index)->setText(Bus.Routes.at(index)); break;
        }
    } catch (...) {
        // No entry to edit, or an answer that is no number: the entry stays.
        SimulationFrame::ShowEscapedError();
    }
}

void TChiForm::btn_dellineClick() {
    const MessageAnswer answer = Messages().show(QStringLiteral("是否確定刪除此筆資料?"), QStringLiteral("刪除資料"),
                                                 MessageIcon::Question, MessageButtons::OkCancel);
    if (answer == MessageAnswer::Ok) {
        const int index = lbox_line->currentRow();
        if (index >= 0 && index < Bus.Routes.size()) {
            Bus.DeleteRoute(index);
            delete lbox_line->takeItem(index);
        }
    }
    MarkModified();
}

void TChiForm::chklist_stopClick() {
    list_dwell->setCurrentRow(chklist_stop->currentRow());
    list_dwell->verticalScrollBar()->setValue(chklist_stop->verticalScrollBar()->value());
}

void TChiForm::list_dwellClick() {
    chklist_stop->setCurrentRow(list_dwell->currentRow());
    chklist_stop->verticalScrollBar()->setValue(list_dwell->verticalScrollBar()->value());
}

void TChiForm::list_dwellDblClick() {
    MarkModified();
    const int index = list_dwell->currentRow();
    try {
        const QString answer =
            InputBox(QStringLiteral("編輯停靠時間"), QStringLiteral("輸入停靠時間(1~20)秒"), Bus.DwellAt(index));
        switch (Bus.SetDwell(index, answer)) {
        case DwellTimeOutcome::BadCharacter: Messages().beep(BeepKind::Exclamation); break;
        case DwellTimeOutcome::OutOfRange: ShowWarning(DwellRangeMessage()); break;
        case DwellTimeOutcome::Stored: list_dwell->item(index)->setText(Bus.DwellTimes.at(index)); break;
        }
    } catch (...) {
        SimulationFrame::ShowEscapedError();
    }
}

void TChiForm::UD_schperClick() {
    MarkModified();
    Bus.SchedulePeriods = UD_schper->position();
    FillCountList(cbo_bper, Bus.SchedulePeriods);
    WriteBasicDataReport();
}

// ---------------------------------------------------------------------------
// File panel and help

void TChiForm::FileListBox1DblClick() {
    const QString path = btn_lane1->SelectedFilePath();
    if (path.isEmpty()) return;
    // A project file is opened by the frame's project reader; any other file
    // goes to the program the desktop associates with it.
    if (HasProjectExtension(path))
        SimulationFrame::OpenFromFilePanel(path);
    else
        ShellOpen(path);
}

void TChiForm::HContentClick() { HtmlHelp(HelpFile, HelpCommand::DisplayToc, 0); }

void TChiForm::HIndexClick() { HtmlHelp(HelpFile, HelpCommand::DisplayIndex, 0); }

void TChiForm::HAboutClick() { SimulationFrame::ShowAbout(); }
