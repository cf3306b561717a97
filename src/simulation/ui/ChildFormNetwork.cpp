// The simulation window's network group and link tab: building them, the network editor and the link boxes.
#include "simulation/ui/ChildForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "platform/Numbers.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/UpDown.h"
#include "simulation/ui/ChildFormParts.h"
#include "simulation/ui/FrameLink.h"
#include "simulation/ui/NetworkMap.h"
#include "simulation/ui/NetworkPictures.h"

namespace {

// Index 0 means physical separation and index 1 means none. cbo_sepoutClick and cbo_sepinClick
// read index 0 as "separated".
const QStringList kSeparations{QStringLiteral("實體分隔"), QStringLiteral("無分隔")};

}  // namespace

// ---------------------------------------------------------------------------
// Layout

void TChiForm::BuildNetworkGroup() {
    // The map box draws from the same Network model the form edits, and it reports presses back to
    // the form through the three connections below.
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
    // Both items are checkable, so they can show the model's BoundaryItemChecked and
    // InternalItemChecked flags.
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
        // The checks are copied from the model just before each popup, because the model may have
        // changed since the menu was last shown.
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
    // There are four link-number edits, 19 px wide and 21 px apart: outbound slow, outbound main,
    // inbound main and inbound slow. The main links start as 2 and 1, and the slow links start as
    // -1.
    const int editX[4] = {4, 25, 46, 67};
    QLineEdit** edits[4] = {&edt_out1, &edt_out, &edt_in, &edt_in1};
    const char* editNames[4] = {"edt_out1", "edt_out", "edt_in", "edt_in1"};
    const QString editTexts[4] = {QStringLiteral("-1"), QStringLiteral("2"), QStringLiteral("1"),
                                  QStringLiteral("-1")};
    for (int k = 0; k < 4; ++k) {
        *edits[k] = Edit(pan_map, editNames[k], editTexts[k], editX[k], 4, 19);
        (*edits[k])->setAlignment(Qt::AlignCenter);
        // A 10 px font with no margins lets a link number fit in the 19 px edit.
        QFont f = (*edits[k])->font();
        f.setPixelSize(10);
        (*edits[k])->setFont(f);
        (*edits[k])->setTextMargins(0, 0, 0, 0);
    }
    // The slow-link edits stay hidden until ShowLinkConfiguration finds those links present.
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
    // The central node sits at the top (y 28), the link picture below it (y 52 to 125) and the
    // neighbour at y 127. The numbers 1 and 50 match the link tab's starting node labels.
    Shape11 = nodeBox("Shape11", "lab_ICn", QStringLiteral("1"), 28, &lab_ICn);
    Img_link = Make<QLabel>(pan_map, "Img_link");
    Img_link->setGeometry(28, 52, 33, 73);
    // This drawn sketch is only the starting picture; ShowLinkConfiguration replaces it with the
    // loaded sketch for the chosen direction.
    Img_link->setPixmap(QPixmap::fromImage(DrawLinkSketch(1, 1)));
    Shape12 = nodeBox("Shape12", "lab_node", QStringLiteral("50"), 127, &lab_node);

    ppMenu_map = new QMenu(this);
    ppMenu_map->setObjectName(QStringLiteral("ppMenu_map"));
    MDelete = ppMenu_map->addAction(QStringLiteral("刪除所有節點"));
    MDelete->setObjectName(QStringLiteral("MDelete"));
    MExit = ppMenu_map->addAction(QStringLiteral("編輯結束"));
    MExit->setObjectName(QStringLiteral("MExit"));
    connect(MDelete, &QAction::triggered, this, &TChiForm::MDeleteClick);
    // The request gives the position in pan_map's own coordinates, so it is mapped to global
    // coordinates before the popup.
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

    // Collects the controls one build call creates, so they can be copied into the form's outbound
    // and inbound members afterwards.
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
            // The returned pointer points into this one buffer, which the next call overwrites. It
            // is only good for the Make call it is passed to, which copies it at once.
            static thread_local QByteArray name;
            name = QByteArray(stem) + (out ? "out" : "in");
            return name.constData();
        };
        // Rows are 25 px apart, starting at 4. Row 12 is at 304, so the buttons at 306, 25 px
        // high, end at 331 inside the 334 px column.
        auto row = [](int r) { return 4 + 25 * r; };
        Column c{};
        const int fx = 112;
        Caption(p, QStringLiteral("上游節點編號："), 4, row(0), 108);
        // The node labels and grade buttons use fixed names rather than the out/in suffix.
        c.orig = Make<QLabel>(p, out ? "lab_orig" : "lab_orig1");
        c.orig->setGeometry(fx, row(0), 60, 21);
        Caption(p, QStringLiteral("下游節點編號："), 4, row(1), 108);
        c.des = Make<QLabel>(p, out ? "lab_des" : "lab_des1");
        c.des->setGeometry(fx, row(1), 60, 21);
        // Defaults: the link is open, the median is physical (index 0), the slow-lane separation
        // is none (index 1), red-light right turn is barred (index 1) and the length is 300 with
        // at most 5 characters.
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
        // The speed arrows run from 60 to 80 in steps of 10 and drive c.sl directly.
        c.udSl = Arrows(p, n("UD_SL"), 60, 80, 60, fx + 49, row(9), c.sl, 10);
        c.sl->setToolTip(QStringLiteral("速限範圍:60~80(kph)"));
        c.udSl->setToolTip(QStringLiteral("速限範圍:60~80(kph)"));
        Caption(p, QStringLiteral("kph"), fx + 70, row(9), 40);
        c.bus = Tick(p, n("chk_bus"), QStringLiteral("公車專用道"), true, 4, row(10), 110);
        c.bsep = Tick(p, n("chk_bsep"), QStringLiteral("實體分隔"), false, fx + 20, row(10), 100);
        // Only the outbound column starts with the motorcycle lane ticked.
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
    // The outbound column is built first and the inbound column second. Both use the same defaults
    // except for the motorcycle box.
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

    // clicked fires only on the user's click, not when code calls setChecked.
    connect(chk_stopout, &QCheckBox::clicked, this, &TChiForm::chk_stopoutClick);
    connect(chk_stopin, &QCheckBox::clicked, this, &TChiForm::chk_stopinClick);
    // The user's choice only: a pick that shows a direction's separation changes no link.
    connect(cbo_sepout, &QComboBox::activated, this, &TChiForm::cbo_sepoutClick);
    connect(cbo_sepin, &QComboBox::activated, this, &TChiForm::cbo_sepinClick);
    // Unlike the handlers above, toggled also fires when code changes the box, and each change
    // updates the model's slow link.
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
    // Both lane buttons open the same handler.
    connect(btn_lanein, &QPushButton::clicked, this, &TChiForm::btn_laneoutClick);
    connect(edt_lengout, &MarkedLineEdit::clicked, this, &TChiForm::edt_lengoutClick);
    connect(edt_lengin, &MarkedLineEdit::clicked, this, &TChiForm::edt_lenginClick);
}

// ---------------------------------------------------------------------------
// Network editor

void TChiForm::AfterNetworkDrawn() {
    // Runs after every change to the node model. It refills both node lists with the boundary
    // nodes and selects the first one, or none when the list is empty. It then syncs the menu
    // checks and repaints the map.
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
    // Shows the four numbers of the current direction's links. The numbers stay visible or hidden
    // as ShowLinkConfiguration left them.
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

// Labels the outbound link as centre→node and the inbound link as node→centre. The stop-link list
// gets only the links whose box is unticked: with node 3 and the outbound link closed, it holds
// only "(3,1)". No entry is selected.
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
    // With no sketch name, the picture and the link presence stay as they were. Numbering still
    // runs and the call still returns true.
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
        // The sketch is scaled to the label's size, keeping its proportions.
        Img_link->setPixmap(QPixmap::fromImage(picture.scaled(Img_link->size(), Qt::KeepAspectRatio)));
        // ApplyPresence updates LinkPresent[d] first. Each edit is shown only where its link is
        // marked 1.
        Network.ApplyPresence(d);
        const auto& present = Network.LinkPresent[d];
        edt_in1->setVisible(present[kInSlow] == 1);
        edt_in->setVisible(present[kInMain] == 1);
        edt_out->setVisible(present[kOutMain] == 1);
        edt_out1->setVisible(present[kOutSlow] == 1);
    }
    // Numbering runs after presence is applied, so the numbers cover the links now present.
    NumberLinks();
    return true;
}

// The return value is ignored; a sketch error has already been reported.
void TChiForm::RedrawLinkPanel() {
    const int d = Network.CurrentDirection;
    ShowLinkConfiguration(Network.NodeHint[d], d);
}

void TChiForm::NodeMouseDown(int d, NodeButton button) {
    // The model handles the press. Then the lists, the menu checks and the map are refreshed, and
    // the current direction's link numbers are shown.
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
    // A press anywhere on the map turns the signal button off, and only a press on the centre
    // turns it back on. The press also shuts the node popup gate until another right press on a
    // node opens it.
    btn_signal->setEnabled(false);
    Network.NodePopupOn = false;
    const int d = NetworkModel::PickDirection(x, y);
    // A press outside every direction (-1) or on an inactive direction changes nothing more.
    if (d < 0 || !Network.DirectionActive[d]) return;
    // The node number is the hint's text as it stands.
    const QString node = Network.NodeHint[d];
    lab_node->setText(node);
    Network.CurrentDirection = d;
    // If the sketch failed to load, the separation lists and lengths keep their old values.
    if (!ShowLinkConfiguration(node, d)) return;
    // Index 0 is selected when the slow link is present. setCurrentIndex does not emit activated,
    // so this does not write back to the model.
    cbo_sepout->setCurrentIndex(Network.LinkPresent[d][kOutSlow] == 1 ? 0 : 1);
    cbo_sepin->setCurrentIndex(Network.LinkPresent[d][kInSlow] == 1 ? 0 : 1);
    // Lengths are held as floats in the model and shown in their shortest text form.
    edt_lengout->setText(FormatShortest(Network.LinkLengths[d][kOutbound]));
    edt_lengin->setText(FormatShortest(Network.LinkLengths[d][kInbound]));
}

void TChiForm::shp_ICMouseDown() { btn_signal->setEnabled(true); }

// ---------------------------------------------------------------------------
// Link tab

void TChiForm::EnableLinkControls(int side, bool enabled) {
    // Side 0 is outbound and any other value is inbound. The stop and slow-link boxes are left
    // out, so a closed link can still be reopened.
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
    // The controls are updated, then the model, then the panel is redrawn. The redraw rebuilds the
    // stop list from the box and the sketch from the model's new presence.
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
    // Index 0 (physical separation) is read as separated.
    Network.SetOutboundSeparation(Network.CurrentDirection, cbo_sepout->currentIndex() == 0);
    RedrawLinkPanel();
}

void TChiForm::cbo_sepinClick() {
    Network.SetInboundSeparation(Network.CurrentDirection, cbo_sepin->currentIndex() == 0);
    RedrawLinkPanel();
}

void TChiForm::chk_medianoutClick() {
    // The slow-link box is hidden, so this runs only when code toggles it.
    Network.SetSlowLink(Network.CurrentDirection, kOutbound, chk_medianout->isChecked());
    RedrawLinkPanel();
}

void TChiForm::chk_medianinClick() {
    Network.SetSlowLink(Network.CurrentDirection, kInbound, chk_medianin->isChecked());
    RedrawLinkPanel();
}

