#pragma once
// The phase plan editor of the analysis window, the group "時相設定": the
// phase count, the phase diagrams that pick the phase the movement buttons
// act on, the twelve movement buttons, the green, amber and red times of
// each phase, the cycle, the exclusive pedestrian phase and the choice
// between user plans and the common plans.
//
// The editor shows fields of the window's project (the phase count, the
// cycle, the pedestrian phase, both plan choices, the common plan, the
// intervals and the movements) and writes every change of a control into
// them at once. Its operations are public because the project reader
// rebuilds a stored plan with them.
//
// Each window draws its phase diagrams into pictures beside its own report,
// so two windows never show each other's plans.

#include <QImage>
#include <QObject>
#include <QString>
#include <array>

#include "analysis/AnalysisProject.h"
#include "analysis/PhasePlan.h"

class CanvasImage;
class MarkedLineEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class RadioChoice;
class TChiForm1;
class UpDown;

class PhasePlanEditor : public QObject {
    Q_OBJECT
public:
    // Makes the designed controls inside `gbox_signal`, in their starting
    // state; the run-time controls of the phases wait for BuildPhaseControls.
    PhasePlanEditor(TChiForm1& window, QGroupBox* gbox_signal);
    ~PhasePlanEditor() override;

    // The kinds of interval field of a phase.
    enum class Interval { Green, Amber, Red };

    // ---- operations ----
    // Creates the run-time controls of the eight phases and brings the
    // editor to its starting state (two phases, blank diagrams).
    void BuildPhaseControls();
    // Lays the editor out for n phases (2..8) and, unless the window is being
    // filled from a file, shows the cycle of those n phases. With the
    // pedestrian phase ticked, the new last phase becomes it.
    void SetPhaseCount(int n);
    // A click on the diagram of phase p (0..7).
    void PhaseImageClick(int p);
    // Puts the project's plan fields into the controls, without running any
    // handler (after the reader or code changed the project).
    void ShowModel();
    // The phase count the editor is laid out for.
    int LaidOutCount() const { return laidOut_; }
    // Leaving the window while the phase count or an interval field holds
    // the focus counts as leaving that field, so what was typed there counts.
    void LeaveEditedField();
    // Writes the diagrams of phases 1 to `count` beside the report, each as
    // its canvas shows it, so that every picture a report names is there when
    // it is shown. A diagram already written as it now looks is not written
    // again. One that cannot be written raises "Cannot create file " + its
    // path, as a movement button does, and the diagrams after it are not
    // written.
    // While the window is being filled from a file, nothing is written: the
    // pictures follow the page that the filling writes once, at its end.
    void WriteReportDiagrams(int count);

    // Handlers of the designed controls, also run by code.
    void edt_phaseNKeyDown(int key);
    void edt_phaseNExit();
    void edt_phaseNClick();
    void UD_phaseNClick();
    void chk_scrambleClick();
    void Radio_UserPhaseClick();
    void Radio_CommonPhaseClick();
    void cbo_phaseChange();
    void btn_resetClick();

    // The interval fields of phase p.
    void IntervalKeyDown(Interval kind, int p, int key);
    void IntervalExit(Interval kind, int p);
    void IntervalClick(Interval kind, int p);

    // The movement operation of button k (1..12): draws the movement on every
    // selected phase, sets it, saves each diagram, classifies the axis,
    // disables the crossing buttons and rewrites the report. A diagram that
    // cannot be saved raises "Cannot create file " + its path, and the
    // operation stops there.
    void MovementClick(int k);
    void btn_p1m1Click() { MovementClick(1); }
    void btn_p1m2Click() { MovementClick(2); }
    void btn_p1m3Click() { MovementClick(3); }
    void btn_p1m4Click() { MovementClick(4); }
    void btn_p1m5Click() { MovementClick(5); }
    void btn_p1m6Click() { MovementClick(6); }
    void btn_p1m7Click() { MovementClick(7); }
    void btn_p1m8Click() { MovementClick(8); }
    void btn_p1m9Click() { MovementClick(9); }
    void btn_p1m10Click() { MovementClick(10); }
    void btn_p1m11Click() { MovementClick(11); }
    void btn_p1m12Click() { MovementClick(12); }

    // ---- designed controls (object names are the member names) ----
    RadioChoice* Radio_UserPhase = nullptr;
    RadioChoice* Radio_CommonPhase = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cbo_phase = nullptr;
    QLabel* Label12 = nullptr;
    MarkedLineEdit* edt_phaseN = nullptr;
    UpDown* UD_phaseN = nullptr;
    QCheckBox* chk_scramble = nullptr;
    QLabel* Label14 = nullptr;
    MarkedLineEdit* edt_cycle = nullptr;
    QLabel* Label17 = nullptr;
    // btn_p1m1 .. btn_p1m12 at index 0 .. 11.
    std::array<QPushButton*, kMovementButtons> btn_p1m{};
    QGroupBox* gbox_phase = nullptr;
    // Shape1 .. Shape8, the frames around the diagrams.
    std::array<QWidget*, kPhases> Shape{};
    // "Φ1" .. "Φ8": Label1, Label5, Label6, Label7, lab_p5 .. lab_p8.
    std::array<QLabel*, kPhases> PhaseLabel{};
    QToolButton* btn_reset = nullptr;
    QPushButton* Button1 = nullptr;

    // ---- run-time controls of the phases ----
    std::array<CanvasImage*, kPhases> Img_phase{};
    std::array<QLabel*, kPhases> lab_G{};
    std::array<MarkedLineEdit*, kPhases> edt_green{};
    std::array<QLabel*, kPhases> lab_Y{};
    std::array<MarkedLineEdit*, kPhases> edt_amber{};
    std::array<QLabel*, kPhases> lab_R{};
    std::array<MarkedLineEdit*, kPhases> edt_red{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildDesignedControls(QGroupBox* gbox_signal);
    void DestroyPhaseControls();
    MarkedLineEdit* IntervalField(Interval kind, int p) const;
    // The interval field `field` is, if it is one.
    bool IntervalOf(const QObject* field, Interval* kind, int* p) const;
    void EnablePhaseFields(int p, bool on, bool colour);
    void SetMovementButtons(bool on);
    void ShowPlanItem0();
    void SetGroupHeights(int n);
    void Blank(int p, int x1, int y1);
    void DrawPedestrianSymbol(int p);
    // Phase p becomes the exclusive pedestrian phase: no movement, not
    // selected, the pedestrian symbol drawn on its diagram.
    void MakePedestrianPhase(int p);
    void SaveDiagram(int p, const QString& path);
    // Phase p's diagram beside the report, as its canvas shows it.
    void SaveReportDiagram(int p);
    int FieldPhaseCount() const;
    void ShowLaneTypes();
    // Runs an operation as a control's handler: an error it raises is shown
    // as the application shows every error that escapes a handler.
    template <typename F>
    void Handle(F&& operation);

    TChiForm1& window_;
    AnalysisProject& project_;
    int laidOut_ = 2;
    bool built_ = false;
    bool showing_ = false;  // ShowModel puts values in: no handler runs
    // What each phase's diagram beside the report last was written as (null
    // before the first write), so an unchanged diagram is not written again.
    std::array<QImage, kPhases> written_{};
};
