#pragma once
#include <QDialog>

class TCompareForm : public QDialog {
    Q_OBJECT
public:
    explicit TCompareForm(QWidget* parent = nullptr);
};

extern TCompareForm* CompareForm;
