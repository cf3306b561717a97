#pragma once
// The data-check dialog of the simulation mode. It is made at start-up with
// the other dialogs and holds its controls as designed (check rules, a
// message list, a progress bar); none of them has an action, and nothing in
// the program shows it.

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class TCheckForm : public QDialog {
    Q_OBJECT
public:
    explicit TCheckForm(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    std::array<QCheckBox*, 6> CheckBoxes{};
    QPushButton* btn_selectall;
    QPushButton* btn_selectnone;
    QPushButton* btn_start;
    QGroupBox* GroupBox2;
    QPlainTextEdit* memo_message;
    QProgressBar* Gauge1;
};

extern TCheckForm* CheckForm;
