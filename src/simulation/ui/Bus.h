#pragma once
#include <QDialog>

class TBusForm : public QDialog {
    Q_OBJECT
public:
    explicit TBusForm(QWidget* parent = nullptr);
};

extern TBusForm* BusForm;
