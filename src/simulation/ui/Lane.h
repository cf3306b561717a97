#pragma once
#include <QDialog>

class TLaneForm : public QDialog {
    Q_OBJECT
public:
    explicit TLaneForm(QWidget* parent = nullptr);
};

extern TLaneForm* LaneForm;
