#pragma once
#include <QDialog>

class TCheckForm : public QDialog {
    Q_OBJECT
public:
    explicit TCheckForm(QWidget* parent = nullptr);
};

extern TCheckForm* CheckForm;
