#pragma once
#include <QDialog>

class TTimingForm : public QDialog {
    Q_OBJECT
public:
    explicit TTimingForm(QWidget* parent = nullptr);
};

extern TTimingForm* TimingForm;
