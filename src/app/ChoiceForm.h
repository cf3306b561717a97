#pragma once
// The mode choice: simulation or analysis. Created at start-up and kept until
// exit; no command of the program shows it.

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

class TChoForm : public QDialog {
    Q_OBJECT
public:
    explicit TChoForm(QWidget* parent = nullptr);

    // Index of the chosen item of radgro_anatype: 0 simulation, 1 analysis.
    int ItemIndex() const;
    void SetItemIndex(int index);

    void FormCreate();
    void FormShow();
    void radgro_anatypeClick();
    void btn_okClick();
    void btn_cancelClick();

    QGroupBox* radgro_anatype;
    QRadioButton* radio_simulation;
    QRadioButton* radio_analysis;
    QPushButton* btn_ok;
    QPushButton* btn_cancel;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TChoForm* ChoForm;
