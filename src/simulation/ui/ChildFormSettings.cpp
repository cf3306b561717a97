// The simulation window's number fields, run settings and signal tab, the simulator run, the timing and lane dialogs.
#include "simulation/ui/ChildForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "platform/Messages.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/ShellOpen.h"
#include "platform/ui/UpDown.h"
#include "simulation/NumberFields.h"
#include "simulation/SimulatorInput.h"
#include "simulation/SimulatorRun.h"
#include "simulation/TimingPlanRules.h"
#include "simulation/ui/ChildFormParts.h"
#include "simulation/ui/FrameLink.h"
#include "simulation/ui/Lane.h"
#include "simulation/ui/TimingPlan.h"

// ---------------------------------------------------------------------------
// Layout

void TChiForm::BuildRunSettings() {
    // The run settings fill gbox_set, with captions at x 16 and fields at x 124.
    QWidget* g = gbox_set;
    const int fx = 124;
    Caption(g, QStringLiteral("模擬作業次數"), 16, 28, 104);
    // The arrows run from 1 to 40 and the field takes at most 2 characters.
    edt_times = MarkedEdit(g, "edt_times", QStringLiteral("1"), fx, 26, 49, 2);
    edt_times->setToolTip(QStringLiteral("模擬作業次數: 1~40"));
    UD_times = Arrows(g, "UD_times", 1, 40, 1, fx + 49, 26, edt_times);
    UD_times->setToolTip(QStringLiteral("模擬作業次數範圍:1~40"));
    Caption(g, QStringLiteral("次"), fx + 70, 28, 30);

    Caption(g, QStringLiteral("模擬時段數"), 16, 58, 104);
    // The field starts at 2 periods, matching the two entries of cbo_period and the arrows'
    // position 2.
    edt_period = MarkedEdit(g, "edt_period", QStringLiteral("2"), fx, 56, 49, 2);
    edt_period->setToolTip(QStringLiteral("模擬時段數：1~20"));
    UD_period = Arrows(g, "UD_period", 1, 20, 2, fx + 49, 56, edt_period);

    Caption(g, QStringLiteral("熱機時間"), 16, 88, 104);
    edt_warm = MarkedEdit(g, "edt_warm", QStringLiteral("200"), fx, 86, 49, 3);
    edt_warm->setToolTip(QStringLiteral("熱機時間範圍:1~300(建議範圍100~300)"));
    // The warm-up arrows run from 1 to 300 in steps of 10 and start at 200.
    UD_warm = Arrows(g, "UD_warm", 1, 300, 200, fx + 49, 86, edt_warm, 10);
    UD_warm->setToolTip(edt_warm->toolTip());
    Caption(g, QStringLiteral("秒"), fx + 70, 88, 30);

    Caption(g, QStringLiteral("各時段長度"), 16, 118, 104);
    Caption(g, QStringLiteral("時段"), fx, 118, 32);
    cbo_period = List(g, "cbo_period", {QStringLiteral("1"), QStringLiteral("2")}, 0, fx + 34, 116, 49);
    // The 5-character limit caps the typed length at 99999.
    edt_duration = MarkedEdit(g, "edt_duration", QStringLiteral("300"), fx + 94, 116, 57, 5);
    edt_duration->setToolTip(QStringLiteral("模擬時段長：300~99999"));
    Caption(g, QStringLiteral("秒"), fx + 156, 118, 30);

    Caption(g, QStringLiteral("輸出單位"), 16, 148, 104);
    cbo_unit = List(g, "cbo_unit", {QStringLiteral("英制"), QStringLiteral("公制")}, 1, fx, 146, 83);
    // The output unit is fixed at index 1 and cannot be changed.
    cbo_unit->setEnabled(false);

    for (QWidget* w : {static_cast<QWidget*>(edt_times), static_cast<QWidget*>(edt_period),
                       static_cast<QWidget*>(edt_warm), static_cast<QWidget*>(edt_duration)})
        w->installEventFilter(this);
    connect(edt_warm, &MarkedLineEdit::clicked, this, &TChiForm::edt_warmClick);
    connect(edt_duration, &MarkedLineEdit::clicked, this, &TChiForm::edt_durationClick);
    // An arrow click resets the period list and the lengths through SetPeriodCount.
    connect(UD_period, &UpDown::clicked, this, &TChiForm::UD_periodClick);
    connect(cbo_period, &QComboBox::activated, this, &TChiForm::cbo_periodChange);
}

void TChiForm::BuildSignalTab() {
    QWidget* t = tab_signal;
    Caption(t, QStringLiteral("時制計畫套數"), 16, 14, 110);
    // The single-character field starts at 3 plans, matching the three entries of cbo_seltiming
    // and the arrows' position 3.
    edt_timing = MarkedEdit(t, "edt_timing", QStringLiteral("3"), 130, 12, 33, 1);
    edt_timing->setToolTip(QStringLiteral("時制計畫套數範圍:1~5"));
    UD_timing = Arrows(t, "UD_timing", 1, 5, 3, 163, 12, edt_timing);
    UD_timing->setToolTip(edt_timing->toolTip());
    Caption(t, QStringLiteral("時制計畫編號"), 16, 42, 110);
    cbo_seltiming = List(t, "cbo_seltiming", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 0,
                         130, 40, 49);
    gbox_timplan = Make<QGroupBox>(t, "gbox_timplan");
    gbox_timplan->setTitle(QStringLiteral("時制計畫長度"));
    gbox_timplan->setGeometry(8, 72, 200, 164);
    sbox_timperiod = Make<QScrollArea>(gbox_timplan, "sbox_timperiod");
    sbox_timperiod->setGeometry(8, 22, 184, 134);
    // The area is sized for five plan rows 24 px high plus 6 px: 126 px in all.
    sbox_timperiod->setWidget(Make<QWidget>(nullptr, "sbox_timperiod_area"));
    sbox_timperiod->widget()->resize(160, 24 * 5 + 6);

    const int lx = 240, fx = 400;
    Caption(t, QStringLiteral("時相數"), lx, 14, 150);
    // The phase count starts at 2, matching the two entries of cbo_synphase.
    edt_phaseN = MarkedEdit(t, "edt_phaseN", QStringLiteral("2"), fx, 12, 33, 1);
    edt_phaseN->setToolTip(QStringLiteral("時相數範圍:2~8"));
    UD_phaseN = Arrows(t, "UD_phaseN", 2, 8, 2, fx + 33, 12, edt_phaseN);
    UD_phaseN->setToolTip(edt_phaseN->toolTip());
    Caption(t, QStringLiteral("同步時相編號"), lx, 42, 150);
    cbo_synphase = List(t, "cbo_synphase", {QStringLiteral("1"), QStringLiteral("2")}, 0, fx, 40, 49);
    // The scramble box and its seconds field stay disabled until a phase count of 3 or more is
    // confirmed.
    chk_scramble = Tick(t, "chk_scramble", QStringLiteral("行人專用時相設置"), false, lx, 68, 156);
    chk_scramble->setEnabled(false);
    edt_scramble = Edit(t, "edt_scramble", QStringLiteral("0"), fx, 68, 49);
    edt_scramble->setEnabled(false);
    Caption(t, QStringLiteral("秒"), fx + 54, 70, 30);
    Caption(t, QStringLiteral("時差"), lx, 98, 150);
    edt_offset = Edit(t, "edt_offset", QStringLiteral("0"), fx, 96, 49);
    Caption(t, QStringLiteral("秒"), fx + 54, 98, 30);
    Caption(t, QStringLiteral("轉換階段最短綠燈長"), lx, 126, 156);
    edt_mingreen = Edit(t, "edt_mingreen", QStringLiteral("22"), fx, 124, 49);
    Caption(t, QStringLiteral("秒"), fx + 54, 126, 30);
    Caption(t, QStringLiteral("路口編號"), lx, 154, 150);
    cbo_IC = List(t, "cbo_IC", {QStringLiteral("1")}, 0, fx, 152, 60);
    cbo_IC->setEnabled(false);
    Caption(t, QStringLiteral("控制方式"), lx, 182, 150);
    cbo_control = List(t, "cbo_control", {QStringLiteral("定時控制")}, 0, fx, 180, 100);
    cbo_control->setEnabled(false);

    // The button opens the timing plan.
    btn_signal = Button(t, "btn_signal", QStringLiteral("時相設定"), 580, 8, 100);

    for (QWidget* w : {static_cast<QWidget*>(edt_timing), static_cast<QWidget*>(edt_phaseN)})
        w->installEventFilter(this);
    connect(UD_timing, &UpDown::clicked, this, &TChiForm::UD_timingClick);
    connect(UD_phaseN, &UpDown::clicked, this, &TChiForm::UD_phaseNClick);
    connect(btn_signal, &QPushButton::clicked, this, &TChiForm::btn_signalClick);
}

// ---------------------------------------------------------------------------
// Number fields

void TChiForm::NumberFieldKeyDown(MarkedLineEdit* field, int key) {
    // Any key on a changed field marks the window modified, but only Enter checks the value. A
    // field with no rule is not checked at all. An accepted value is applied, and a rejected one
    // is warned about and reset. The page is rewritten whenever the result asks for it, whether or
    // not the value was accepted.
    if (!field->Modified()) return;
    MarkModified();
    if (!IsEnterKey(key)) return;
    const NumberFieldRule* rule = FindNumberFieldRule(field->objectName());
    if (!rule) return;
    const NumberCheckResult result = CheckNumberField(*rule, field->text());
    if (result.Accepted()) {
        AcceptNumberField(field, result.Value);
    } else {
        ShowWarning(result.Message);
        ResetNumberField(field);
    }
    if (result.RewritesPage()) WriteBasicDataReport();
}

void TChiForm::ResetNumberField(MarkedLineEdit* field) {
    const NumberFieldRule* rule = FindNumberFieldRule(field->objectName());
    // The count fields go back to their list's length, which is the last confirmed count. For
    // example, 9 typed into edt_timing while cbo_seltiming holds 3 entries becomes "3". Other
    // fields take their rule's reset text.
    if (field == edt_schper) {
        field->setText(QString::number(cbo_bper->count()));
    } else if (field == edt_timing) {
        field->setText(QString::number(cbo_seltiming->count()));
    } else if (field == edt_phaseN) {
        field->setText(QString::number(cbo_synphase->count()));
    } else {
        field->setText(rule->ResetText);
    }
    // Resetting the stops field also shows one stop row again, and resetting the warm-up moves its
    // arrows back to 200.
    if (field == edt_stops) ShowStopRows(1);
    if (field == edt_warm) UD_warm->setPosition(200);
}

void TChiForm::AcceptNumberField(MarkedLineEdit* field, int value) {
    if (field == edt_lengout || field == edt_lengin) {
        // A length over 500 asks the user to confirm; answering No puts back 300.
        if (value > 500 &&
            Messages().show(QStringLiteral("超過建議值域(100~500)，是否確定繼續?"), QStringLiteral("Warning"),
                            MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::No) {
            field->setText(QStringLiteral("300"));
            value = 300;
        }
        const int d = Network.CurrentDirection;
        // The length is stored for the current direction's outbound or inbound link, as a float.
        Network.LinkLengths[d][field == edt_lengout ? kOutbound : kInbound] = static_cast<float>(value);
    } else if (field == edt_stops) {
        ShowStopRows(value);
    } else if (field == edt_schper) {
        Bus.SchedulePeriods = value;
        FillCountList(cbo_bper, value);
    } else if (field == edt_period) {
        SetPeriodCount(value);
    } else if (field == edt_warm) {
        // Only a warm-up under 100 asks for confirmation and moves the arrows. Answering No puts
        // back 200.
        if (value < 100) {
            if (Messages().show(QStringLiteral("超過建議值域(100~300)，是否確定繼續?"), QStringLiteral("Warning"),
                                MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::No) {
                field->setText(QStringLiteral("200"));
                value = 200;
            }
            UD_warm->setPosition(value);
        }
    } else if (field == edt_duration) {
        const int period = cbo_period->currentIndex();
        // The length goes to the period selected in cbo_period, if that index is within
        // PeriodLengths.
        if (period >= 0 && period < int(PeriodLengths.size())) PeriodLengths[period] = value;
    } else if (field == edt_timing) {
        FillCountList(cbo_seltiming, value);
        ShowTimingPlanRows(value);
    } else if (field == edt_phaseN) {
        FillCountList(cbo_synphase, value);
        // The scramble settings need at least 3 phases.
        chk_scramble->setEnabled(value >= 3);
        edt_scramble->setEnabled(value >= 3);
    }
    // edt_times keeps its text for the input file.
}

void TChiForm::NumberFieldClick(MarkedLineEdit* field) {
    // Edit commands are refreshed only for the focused field. Copy and cut depend on whether text
    // is selected.
    if (!field->hasFocus()) return;
    UpdatePasteCommands();
    UpdateCopyCutCommands(!field->selectedText().isEmpty());
}

void TChiForm::edt_lengoutClick() { NumberFieldClick(edt_lengout); }

void TChiForm::edt_lenginClick() { NumberFieldClick(edt_lengin); }

void TChiForm::edt_warmClick() { NumberFieldClick(edt_warm); }

void TChiForm::edt_durationClick() { NumberFieldClick(edt_duration); }

// ---------------------------------------------------------------------------
// Run settings and the simulator run

void TChiForm::SetPeriodCount(int n) {
    // The period count the input file takes is the arrows' position.
    UD_period->setPosition(n);
    FillCountList(cbo_period, n);
    // Only the first n periods are reset, within PeriodLengths' size. For example, n = 3 sets
    // entries 0 to 2 to 300 and leaves the later ones as they were.
    for (int k = 0; k < n && k < int(PeriodLengths.size()); ++k) PeriodLengths[k] = 300;
    edt_duration->setText(QStringLiteral("300"));
}

void TChiForm::UD_periodClick() { SetPeriodCount(UD_period->position()); }

void TChiForm::cbo_periodChange() {
    // Shows the stored length of the chosen period in the duration field.
    const int period = cbo_period->currentIndex();
    if (period >= 0 && period < int(PeriodLengths.size()))
        edt_duration->setText(QString::number(PeriodLengths[period]));
}

void TChiForm::ShowTimingPlanRows(int n) {
    // There are always five plan rows; the first n are shown and the rest hidden.
    for (int i = 0; i < 5; ++i) {
        lab_timplan[i]->setVisible(i < n);
        edt_timplan[i]->setVisible(i < n);
    }
}

void TChiForm::UD_timingClick() {
    // Unlike the phase arrows below, changing the plan count marks the window modified and
    // rewrites the page.
    MarkModified();
    const int n = UD_timing->position();
    FillCountList(cbo_seltiming, n);
    ShowTimingPlanRows(n);
    WriteBasicDataReport();
}

void TChiForm::UD_phaseNClick() {
    const int n = UD_phaseN->position();
    FillCountList(cbo_synphase, n);
    chk_scramble->setEnabled(n >= 3);
    edt_scramble->setEnabled(n >= 3);
}

void TChiForm::SExeClick() {
    // The runs and the warm-up as their fields hold them, the period count of
    // the arrows (a count typed and not confirmed is not taken).
    const QByteArray input =
        SimulatorInputBytes(edt_times->text(), edt_warm->text(), UD_period->position(), PeriodLengths);
    // A failed run has been reported; the window stays as it was.
    if (!RunSimulator(input).Finished()) return;
    // The same text goes to a message and to status panel 1, and viewing the input and output
    // files is enabled only after a finished run.
    const QString done = QStringLiteral("[執行模擬模式結束]：請按[執行模擬]-->[檢視輸出檔]讀取分析結果");
    SimulationFrame::ShowPlainMessage(done);
    SInput->setEnabled(true);
    SOutput->setEnabled(true);
    statusPanels_[1]->setText(done);
}

void TChiForm::SInputClick() { ShellOpen(SimulatorInputPath()); }

void TChiForm::SOutputClick() { ShellOpen(SimulatorOutputPath()); }

// ---------------------------------------------------------------------------
// The timing-plan and lane dialogs

void TChiForm::btn_signalClick() {
    TTimingForm* dialog = TimingForm;
    // Without a timing dialog, the button does nothing.
    if (!dialog) return;
    // Each direction label takes its node hint, and movement buttons are shown for the active
    // directions.
    for (int d = 0; d < kDirections; ++d) dialog->lab_dir[d]->setText(Network.NodeHint[d]);
    dialog->ShowMovementButtons(Network.DirectionActive, QStringLiteral("1"));
    dialog->cbo_timing->setCurrentText(cbo_seltiming->currentText());
    dialog->chk_scramble->setChecked(chk_scramble->isChecked());
    dialog->edt_scramble->setText(edt_scramble->text());
    dialog->edt_cycle->setText(edt_scramble->text());
    // The interval edits and phase images are created only while ControlsCreated is false.
    if (!dialog->ControlsCreated) {
        dialog->CreateIntervalEdits();
        dialog->CreatePhaseImages();
    }
    // A count typed and not confirmed: a digit outside 2 to 8 opens the last
    // confirmed count; a text that is no number stops here with its error.
    dialog->LayoutPhasePanel(TimingDialogPhaseCount(edt_phaseN->text(), cbo_synphase->count()),
                             chk_scramble->isChecked());
    dialog->exec();
}

void TChiForm::btn_laneoutClick() {
    // Without a lane dialog, the button does nothing.
    TLaneForm* dialog = LaneForm;
    if (!dialog) return;
    dialog->lab_orig->setText(lab_orig->text());
    dialog->lab_des->setText(lab_des->text());
    // Both destination labels of the dialog take the outbound destination.
    dialog->lab_des1->setText(lab_des->text());
    // Both lane buttons offer the outbound links of the current direction.
    dialog->SetLinkChoices({edt_out->text(), edt_out1->text()},
                           Network.LinkTypes[Network.CurrentDirection][kOutbound]);
    dialog->exec();
}

void TChiForm::FillCountList(QComboBox* box, int n) {
    // The list is refilled from BusRoutes::CountItems(n). The first entry is selected, or none if
    // the list comes back empty.
    box->clear();
    box->addItems(BusRoutes::CountItems(n));
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

