#pragma once
#include <QDialog>

class TQentry : public QDialog {
    Q_OBJECT
public:
    explicit TQentry(QWidget* parent = nullptr);
};

extern TQentry* Qentry;
