#pragma once
#include <QDialog>

class TVolForm : public QDialog {
    Q_OBJECT
public:
    explicit TVolForm(QWidget* parent = nullptr);
};

extern TVolForm* VolForm;
