#pragma once
#include <QDialog>

class TQentry_new : public QDialog {
    Q_OBJECT
public:
    explicit TQentry_new(QWidget* parent = nullptr);
};

extern TQentry_new* Qentry_new;
