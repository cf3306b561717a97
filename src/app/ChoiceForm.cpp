/*
 * A two-choice dialog picks analysis or simulation mode and copies the pick into the frame's
 * AnalysisMode as soon as the selection changes. The analysis button is selected when the dialog
 * is created and again every time it is shown. OK either opens a new analysis window in this
 * program, or starts the simulation starter and ends this program. Cancel only closes the dialog.
 */
#include "app/ChoiceForm.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Frame.h"

TChoForm* ChoForm = nullptr;

TChoForm::TChoForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoForm"));
    setWindowTitle(QStringLiteral("模式選擇"));
    setFixedSize(323, 196);

    radgro_anatype = new QGroupBox(QStringLiteral("請選擇執行模式"), this);
    radgro_anatype->setObjectName(QStringLiteral("radgro_anatype"));
    radgro_anatype->setGeometry(32, 16, 265, 121);
    auto* layout = new QVBoxLayout(radgro_anatype);
    radio_simulation = new QRadioButton(QStringLiteral("模擬模式"), radgro_anatype);
    radio_analysis = new QRadioButton(QStringLiteral("分析模式"), radgro_anatype);
    layout->addWidget(radio_simulation);
    layout->addWidget(radio_analysis);

    btn_ok = new QPushButton(QStringLiteral("確定"), this);
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    btn_ok->move(64, 152);
    btn_cancel = new QPushButton(QStringLiteral("放棄"), this);
    btn_cancel->setObjectName(QStringLiteral("btn_cancel"));
    btn_cancel->move(184, 152);

    // FormCreate runs before the toggled signals are connected, so the initial selection does not
    // touch the frame's AnalysisMode.
    FormCreate();
    // Only a choice that changes the selection runs the click handling.
    connect(radio_simulation, &QRadioButton::toggled, this, [this](bool on) { if (on) radgro_anatypeClick(); });
    connect(radio_analysis, &QRadioButton::toggled, this, [this](bool on) { if (on) radgro_anatypeClick(); });
    connect(btn_ok, &QPushButton::clicked, this, &TChoForm::btn_okClick);
    connect(btn_cancel, &QPushButton::clicked, this, &TChoForm::btn_cancelClick);
}

int TChoForm::ItemIndex() const {
    if (radio_analysis->isChecked()) return 1;
    if (radio_simulation->isChecked()) return 0;
    // When neither button is checked the result is -1, and the handlers treat that as no choice.
    return -1;
}

void TChoForm::SetItemIndex(int index) {
    if (index == 1) radio_analysis->setChecked(true);
    else if (index == 0) radio_simulation->setChecked(true);
}

void TChoForm::FormCreate() { SetItemIndex(1); }

void TChoForm::FormShow() { SetItemIndex(1); }

void TChoForm::showEvent(QShowEvent* event) {
    // Resetting the choice before the base class shows the dialog means it always opens on
    // analysis. If simulation was left selected, this toggle also sets AnalysisMode back to true.
    FormShow();
    QDialog::showEvent(event);
}

void TChoForm::radgro_anatypeClick() {
    const int index = ItemIndex();
    if (Frame* frame = MainFrame(); frame && (index == 0 || index == 1)) frame->AnalysisMode = index == 1;
}

void TChoForm::btn_okClick() {
    if (ItemIndex() == 1) {
        if (Frame* frame = MainFrame()) frame->NewAnalysisWindow();
        close();
    } else if (ItemIndex() == 0) {
        // The simulation program's starter in the working folder takes over;
        // it is started by its path, with no command interpreter in between.
        QProcess::startDetached(QDir::current().absoluteFilePath(QStringLiteral("runSimm.bat")),
                                {QString()});
        // Ending the event loop returns from exec in RunApplication, which then destroys the
        // forms.
        QApplication::exit(0);
    }
}

void TChoForm::btn_cancelClick() { close(); }
