/*
 * Builds the bus dialog's fixed layout in its constructor: two group boxes of labels, lists and
 * edits placed by pixel, with the schedule box nested inside the route box. Two local helpers make
 * the list boxes and the up-down arrows that sit beside an edit and drive it. Only three controls
 * are wired to slots; the rest keep the values set here, and no code in this file reads them back.
 */
#include "simulation/ui/Bus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/ui/InputBox.h"
#include "platform/ui/UpDown.h"
#include "simulation/ui/DialogControls.h"

TBusForm* BusForm = nullptr;

namespace {

// Every list box gets the same 73 x 105 size; only its place changes.
QListWidget* MakeListBox(const char* name, const QStringList& items, QWidget* parent, int left, int top) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->addItems(items);
    l->setGeometry(left, top, 73, 105);
    return l;
}

// The arrows sit one pixel right of the edit and level with its top, so the edit must already have
// its geometry; setAssociate then links the two.
UpDown* MakeUpDown(const char* name, QLineEdit* edit, int lo, int hi, int position, QWidget* parent) {
    auto* ud = new UpDown(parent);
    ud->setObjectName(QString::fromLatin1(name));
    ud->setGeometry(edit->geometry().right() + 1, edit->y(), 16, 21);
    ud->setRange(lo, hi);
    ud->setPosition(position);
    ud->setAssociate(edit);
    return ud;
}

}  // namespace

TBusForm::TBusForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BusForm"));
    setWindowTitle(QStringLiteral("BusForm"));
    // With a fixed size and no maximize button, the dialog keeps the 683 x 459 area that all the
    // absolute positions assume.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(683, 459);

    // Bus stops of a link.
    gbox_bus = new QGroupBox(QStringLiteral("公車站設定"), this);
    gbox_bus->setObjectName(QStringLiteral("gbox_bus"));
    gbox_bus->setGeometry(16, 8, 481, 193);
    PlaceLabel(QStringLiteral("節線編號"), gbox_bus, 16, 32);
    cbo_link = PlaceList("cbo_link", {"1", "2", "3"}, 0, gbox_bus, QRect(88, 24, 49, 21));
    PlaceLabel(QStringLiteral("公車站數目"), gbox_bus, 16, 64);
    edt_stops = PlaceEdit("edt_stops", QStringLiteral("1"), gbox_bus, 88, 56, 57);
    edt_stops->setStatusTip(QStringLiteral("公車站數目範圍：1~4"));
    // A range of 1 to 4 starting at 1 agrees with the edit's text and its status tip.
    UD_stops = MakeUpDown("UD_stops", edt_stops, 1, 4, 1, gbox_bus);
    PlaceLabel(QStringLiteral("公車專用道設置"), gbox_bus, 176, 32);
    chk_buslane = new QCheckBox(gbox_bus);
    chk_buslane->setObjectName(QStringLiteral("chk_buslane"));
    chk_buslane->move(280, 32);
    chk_buslane->adjustSize();
    // Checked at start, so the lane label and lane list start enabled, the state chk_buslaneClick
    // gives a checked box.
    chk_buslane->setChecked(true);
    connect(chk_buslane, &QCheckBox::clicked, this, &TBusForm::chk_buslaneClick);
    lab_buslane = PlaceLabel(QStringLiteral("所在車道編號"), gbox_bus, 320, 32);
    lab_buslane->setObjectName(QStringLiteral("lab_buslane"));
    cbo_buslane = PlaceList("cbo_buslane", {"1", "2", "3"}, 0, gbox_bus, QRect(416, 24, 49, 21));

    // A bus route and its schedule.
    gbox_line = new QGroupBox(QStringLiteral("公車路線設定"), this);
    gbox_line->setObjectName(QStringLiteral("gbox_line"));
    gbox_line->setGeometry(16, 208, 609, 201);
    PlaceLabel(QStringLiteral("路線編號"), gbox_line, 32, 24);
    ListBox1 = MakeListBox("ListBox1", {"4", "16", "20"}, gbox_line, 24, 48);
    ListBox1->setStatusTip(QStringLiteral("路線代號：<=20"));
    btn_insertRout = new QPushButton(QStringLiteral("新增路線"), gbox_line);
    btn_insertRout->setObjectName(QStringLiteral("btn_insertRout"));
    btn_insertRout->setGeometry(24, 160, 73, 25);
    // setAutoDefault(false) keeps this button from becoming the dialog's default button that Enter
    // presses.
    btn_insertRout->setAutoDefault(false);
    connect(btn_insertRout, &QPushButton::clicked, this, &TBusForm::btn_insertRoutClick);
    const QStringList nodes = {"50", "51", "52", "53"};
    PlaceLabel(QStringLiteral("起點節點"), gbox_line, 152, 29);
    cbo_origin = PlaceList("cbo_origin", nodes, 2, gbox_line, QRect(224, 24, 73, 21));
    PlaceLabel(QStringLiteral("公車行經節線"), gbox_line, 128, 60);
    ComboBox2 = PlaceList("ComboBox2", nodes, 2, gbox_line, QRect(224, 56, 73, 21));
    // Editable, unlike the other lists, so a link number can be typed as well as picked.
    ComboBox2->setEditable(true);
    // One list of values fills both ListBox2 and ListBox3 and ends with an empty item.
    const QStringList path = {"52", "1", "2", "5", ""};
    ListBox2 = MakeListBox("ListBox2", path, gbox_line, 224, 80);
    ListBox2->setStatusTip(QStringLiteral("請選擇站位"));
    PlaceLabel(QStringLiteral("公車行經站位"), gbox_line, 312, 60);
    ListBox3 = MakeListBox("ListBox3", path, gbox_line, 312, 80);
    ListBox3->setStatusTip(QStringLiteral("請選擇站位"));
    // ListBox3 alone gets a grey base.
    SetColour(ListBox3, QPalette::Base, QColor(0xC0, 0xC0, 0xC0));

    // Nested in gbox_line, so its place and its children's places are relative to the route box.
    gbox_operation = new QGroupBox(QStringLiteral("排班資料"), gbox_line);
    gbox_operation->setObjectName(QStringLiteral("gbox_operation"));
    gbox_operation->setGeometry(424, 24, 177, 161);
    PlaceLabel(QStringLiteral("排班時段數"), gbox_operation, 16, 28);
    edt_period = PlaceEdit("edt_period", QStringLiteral("3"), gbox_operation, 96, 24, 41);
    // A range of 1 to 10 starting at 3 matches the edit's text and the three entries of
    // cbo_period.
    UD_period = MakeUpDown("UD_period", edt_period, 1, 10, 3, gbox_operation);
    PlaceLabel(QStringLiteral("排班時段"), gbox_operation, 16, 60);
    cbo_period = PlaceList("cbo_period", {"1", "2", "3"}, 0, gbox_operation, QRect(96, 56, 57, 21));
    PlaceLabel(QStringLiteral("時段長度"), gbox_operation, 16, 92);
    Edit1 = PlaceEdit("Edit1", QStringLiteral("900"), gbox_operation, 96, 88, 57);
    PlaceLabel(QStringLiteral("發車間距"), gbox_operation, 16, 124);
    edt_headway = PlaceEdit("edt_headway", QStringLiteral("120"), gbox_operation, 96, 120, 41);
    PlaceLabel(QStringLiteral("sec"), gbox_operation, 144, 124);

    btn_save = new QPushButton(QStringLiteral("儲存後關閉"), this);
    btn_save->setObjectName(QStringLiteral("btn_save"));
    btn_save->setGeometry(432, 424, 89, 25);
    btn_save->setAutoDefault(false);
    connect(btn_save, &QPushButton::clicked, this, &TBusForm::btn_saveClick);
}

void TBusForm::chk_buslaneClick() {
    // Connected to clicked, so this runs on the user's clicks and not on setChecked; the label and
    // the list follow the box together.
    lab_buslane->setEnabled(chk_buslane->isChecked());
    cbo_buslane->setEnabled(chk_buslane->isChecked());
}

void TBusForm::btn_insertRoutClick() {
    // The name goes nowhere: the route list stays as it is.
    InputBox(QStringLiteral("新增公車路線"), QStringLiteral("輸入路線名稱(<=20)"), QStringLiteral("1"));
}

// close hides the dialog; nothing is stored anywhere and the fields keep their values.
void TBusForm::btn_saveClick() { close(); }
