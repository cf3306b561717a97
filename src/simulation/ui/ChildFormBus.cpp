// The simulation window's bus tab: building it, the stop rows shown, the route and dwell lists and the schedule.
#include "simulation/ui/ChildForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/UpDown.h"
#include "simulation/ui/ChildFormParts.h"
#include "simulation/ui/FrameLink.h"

// ---------------------------------------------------------------------------
// Layout

void TChiForm::BuildBusTab() {
    // The tab holds the stop group on the left and the route group on the right, with the schedule
    // group nested inside the route group. Every control has a fixed pixel position and size.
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
    // The arrows run from 0 to 4 and start at 4, matching edt_stops' starting text and the
    // four-entry stop-row arrays.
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
    // The list starts as a copy of Bus.Routes, and the add, delete and edit handlers keep the two
    // matched row for row by index.
    lbox_line->addItems(Bus.Routes);
    lbox_line->setGeometry(8, 38, 66, 104);
    lbox_line->setToolTip(QStringLiteral("雙擊滑鼠以編輯路線編號"));
    // The event filter goes on the viewport because that is the widget that receives a list's
    // mouse events; no double-click signal is connected here.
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
    // The route-path list starts with three numbers and two empty rows, independent of Bus.
    lbox_bpath->addItems({QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53"), QString(), QString()});
    lbox_bpath->setGeometry(6, 46, 88, 88);
    lbox_bpath->setToolTip(QStringLiteral("公車行經路線"));
    Caption(gbox_line, QStringLiteral("停靠站位"), 192, 18, 70);
    chklist_stop = Make<QListWidget>(gbox_line, "chklist_stop");
    // There is one checkable, unchecked row per stop row, labelled from 1. Row k-1 pairs with row
    // k-1 of list_dwell through the two click handlers.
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
    // btn_bnext here and chk_allsetup below start disabled, and no handler is connected to either.
    btn_bnext->setEnabled(false);

    gbox_operation = Make<QGroupBox>(gbox_line, "gbox_operation");
    gbox_operation->setTitle(QStringLiteral("排班資料"));
    gbox_operation->setGeometry(4, 212, 370, 134);
    Caption(gbox_operation, QStringLiteral("排班時段數"), 8, 22, 90);
    edt_schper = MarkedEdit(gbox_operation, "edt_schper", QStringLiteral("3"), 100, 20, 40);
    edt_schper->setToolTip(QStringLiteral("排班時段數範圍:1~10"));
    // The arrows run from 1 to 10 and start at 3, matching edt_schper's text; cbo_bper starts with
    // Bus.SchedulePeriods' count items.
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

    // activated fires only on a user's choice, not on setCurrentIndex. So the reset in
    // StopLinkComboChange does not re-run cbo_blinkoutinChange.
    connect(cbo_blinkoutin, &QComboBox::activated, this, &TChiForm::cbo_blinkoutinChange);
    // Both count fields go through eventFilter, which sees their key presses before the fields do.
    for (QWidget* w : {static_cast<QWidget*>(edt_stops), static_cast<QWidget*>(edt_schper)})
        w->installEventFilter(this);
    connect(UD_stops, &UpDown::clicked, this, &TChiForm::UD_stopsClick);
    connect(UD_schper, &UpDown::clicked, this, &TChiForm::UD_schperClick);
    connect(btn_addline, &QPushButton::clicked, this, &TChiForm::btn_addlineClick);
    connect(btn_delline, &QPushButton::clicked, this, &TChiForm::btn_dellineClick);
    connect(chklist_stop, &QListWidget::clicked, this, &TChiForm::chklist_stopClick);
    connect(list_dwell, &QListWidget::clicked, this, &TChiForm::list_dwellClick);
}

// ---------------------------------------------------------------------------
// Bus tab

void TChiForm::StopLinkComboChange() {
    // Does nothing unless cbo_stoplink holds exactly two entries, because the code below reads its
    // index 0 as the outbound side and any other index as the inbound side.
    if (cbo_stoplink->count() != 2) return;
    const int d = Network.CurrentDirection;
    const LinkSide side = cbo_stoplink->currentIndex() == 0 ? kOutbound : kInbound;
    // The lane choice can be used only when the chosen side's link type is 2. Either way it goes
    // back to entry 0, which cbo_blinkoutinChange reads as edt_in's number.
    cbo_blinkoutin->setEnabled(Network.LinkTypes[d][side] == 2);
    cbo_blinkoutin->setCurrentIndex(0);
}

void TChiForm::cbo_blinkoutinChange() {
    // Only the inbound link's numbers are shown; the outbound entry leaves the number as it is.
    if (cbo_stoplink->currentIndex() != 1) return;
    // Entry 0 shows the number in edt_in and entry 1 the number in edt_in1.
    lab_linkno->setText(cbo_blinkoutin->currentIndex() == 0 ? edt_in->text() : edt_in1->text());
}

void TChiForm::ShowStopRows(int n) {
    // The count is clamped before it is stored, so Bus.StopRowsShown never goes outside
    // 0..kStopRows. For example, n = -1 stores 0 and hides every row, and a number above kStopRows
    // shows all rows.
    Bus.StopRowsShown = qBound(0, n, BusRoutes::kStopRows);
    for (int k = 0; k < BusRoutes::kStopRows; ++k) {
        // A row is visible only when its index is below the count: with a count of 2, rows 0 and 1
        // show and the rest hide.
        const bool on = k < Bus.StopRowsShown;
        lab_stopno[k]->setVisible(on);
        edt_stopdist[k]->setVisible(on);
        edt_baycap[k]->setVisible(on);
        chk_stoplane[k]->setVisible(on);
    }
}

void TChiForm::UD_stopsClick() {
    // The arrows' position is the starting value, and the field's text, when TryStrToInt accepts
    // it, takes over. ShowStopRows then clamps the result, so a typed 9 cannot reach past the
    // stop-row arrays.
    int n = UD_stops->position();
    TryStrToInt(edt_stops->text(), &n);
    ShowStopRows(n);
}

void TChiForm::btn_addlineClick() {
    // When Bus refuses a new route, nothing is added and the list is untouched. Otherwise the new
    // last route is appended, so the list rows keep the same indices as Bus.Routes.
    if (!Bus.AddRoute()) {
        SimulationFrame::ShowPlainMessage(RouteListFullMessage());
        return;
    }
    lbox_line->addItem(Bus.Routes.last());
}

void TChiForm::lbox_lineDblClick() {
    // The window is marked modified before the dialog, so a cancelled or rejected edit still
    // counts as a change.
    MarkModified();
    const int index = lbox_line->currentRow();
    try {
        const QString answer = InputBox(QStringLiteral("Edit Route Name"), QStringLiteral("輸入路線編號(1~20)"),
                                        Bus.RouteAt(index));
        // Only the Stored outcome updates the list row. The row is refreshed from Bus.Routes, so
        // it shows the form Bus kept, not the raw answer.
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
    // A route is deleted only on Ok and only for a row inside Bus.Routes, so selecting nothing
    // (row -1) deletes nothing. takeItem detaches the row and the delete frees it. MarkModified
    // still runs after Cancel.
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
    // chklist_stop and list_dwell are kept row-aligned. Clicking a row in one list selects the
    // same row in the other and copies the scroll offset, so the stop and its dwell time stay side
    // by side.
    list_dwell->setCurrentRow(chklist_stop->currentRow());
    list_dwell->verticalScrollBar()->setValue(chklist_stop->verticalScrollBar()->value());
}

void TChiForm::list_dwellClick() {
    // This is the mirror of chklist_stopClick, run when the dwell list is clicked.
    chklist_stop->setCurrentRow(list_dwell->currentRow());
    chklist_stop->verticalScrollBar()->setValue(list_dwell->verticalScrollBar()->value());
}

void TChiForm::list_dwellDblClick() {
    // As with route names, the window is marked modified whatever the dialog's outcome.
    MarkModified();
    const int index = list_dwell->currentRow();
    try {
        const QString answer =
            InputBox(QStringLiteral("編輯停靠時間"), QStringLiteral("輸入停靠時間(1~20)秒"), Bus.DwellAt(index));
        // A bad character only beeps and an out-of-range value warns; neither changes the row. A
        // stored value is shown from Bus.DwellTimes.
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
    // The count is read from the arrows' position, not from edt_schper's text as UD_stopsClick
    // does. For example, position 5 stores 5, cbo_bper is refilled for five periods, and the
    // basic-data page is rewritten.
    Bus.SchedulePeriods = UD_schper->position();
    FillCountList(cbo_bper, Bus.SchedulePeriods);
    WriteBasicDataReport();
}
