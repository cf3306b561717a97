#pragma once
// The bus dialog of the simulation mode: the bus stops of a link, a bus
// route with the links and stops it serves, and its schedule. It is made at
// start-up with the other dialogs; nothing in the program shows it, and
// whoever shows it writes nothing into it and reads nothing back. Its few
// behaviours: the bus-lane box enables the lane choice, the add-route button
// asks for a route name, and the save button closes it.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class UpDown;

class TBusForm : public QDialog {
    Q_OBJECT
public:
    explicit TBusForm(QWidget* parent = nullptr);

    QGroupBox* gbox_bus;
    QComboBox* cbo_link;
    QLineEdit* edt_stops;
    UpDown* UD_stops;
    QCheckBox* chk_buslane;
    QLabel* lab_buslane;
    QComboBox* cbo_buslane;
    QGroupBox* gbox_line;
    QListWidget* ListBox1;
    QPushButton* btn_insertRout;
    QComboBox* cbo_origin;
    QComboBox* ComboBox2;
    QListWidget* ListBox2;
    QListWidget* ListBox3;
    QGroupBox* gbox_operation;
    QLineEdit* edt_period;
    UpDown* UD_period;
    QComboBox* cbo_period;
    QLineEdit* Edit1;
    QLineEdit* edt_headway;
    QPushButton* btn_save;

    void chk_buslaneClick();
    void btn_insertRoutClick();
    void btn_saveClick();
};

extern TBusForm* BusForm;
