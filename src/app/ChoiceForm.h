#pragma once
#include <QDialog>

class TChoForm : public QDialog {
    Q_OBJECT
public:
    explicit TChoForm(QWidget* parent = nullptr);
};

extern TChoForm* ChoForm;
