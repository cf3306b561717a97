#pragma once
// The timing-plan dialog of the simulation mode: a pad of movement buttons
// around the central node, up to eight phase diagrams (76 x 76 pictures the
// user draws movements into) and, per phase, the green, amber and red
// intervals and two pedestrian intervals; it adds up the cycle.
//
// One instance serves every simulation window. The opener writes the node
// numbers, the active directions (ShowMovementButtons), the timing-plan
// number, the pedestrian-phase setting and length, the cycle text; on the
// first opening it calls CreateIntervalEdits() and CreatePhaseImages(); then
// LayoutPhasePanel() with its phase count, and shows the dialog modally.
// Nothing is read back: what the user enters stays in the dialog, and the
// diagrams are also saved as bitmaps ("zulp" + phase + ".bmp").

#include <QDialog>
#include <QImage>
#include <array>

#include "simulation/TimingPlanRules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class UpDown;

// A phase diagram: a 76 x 76 picture that reports a click.
class PhaseDiagram : public QWidget {
    Q_OBJECT
public:
    explicit PhaseDiagram(QWidget* parent = nullptr);
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    // White all over.
    void Clear();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage picture_;
};

class TTimingForm : public QDialog {
    Q_OBJECT
public:
    explicit TTimingForm(QWidget* parent = nullptr);

    // Controls of the form.
    QGroupBox* gbox_main;
    QLabel* Label13;
    QComboBox* cbo_timing;
    QGroupBox* gbox_parameter;
    QLabel* Label12;
    QLineEdit* edt_phaseN;
    UpDown* UD_phaseN;
    QCheckBox* chk_scramble;
    QLabel* Label21;
    QLineEdit* edt_scramble;
    QLabel* Label15;
    QLabel* Label14;
    QLineEdit* edt_cycle;
    QLabel* Label17;
    QGroupBox* gbox_move;
    std::array<QGroupBox*, kDirections> gbox_dir{};
    QGroupBox* gbox_node;
    std::array<QLabel*, kDirections> lab_dir{};
    QLabel* lab_node;
    QGroupBox* gbox_phase;
    std::array<QWidget*, kTimingPhases> Shape{};         // Shape1 to Shape8
    std::array<QLabel*, kTimingPhases> PhaseCaption{};   // Label2, Label5 to Label11: "Φ1" to "Φ8"
    QPushButton* btn_reset;
    // sp02 to sp76, in the order of MovementArrows().
    std::array<QToolButton*, 40> MovementButtons{};
    QToolButton* MovementButton(const QString& name) const;

    // Controls made at the first opening, one per phase.
    std::array<PhaseDiagram*, kTimingPhases> Img_phase{};
    std::array<QLabel*, kTimingPhases> lab_G{}, lab_Y{}, lab_R{}, lab_Pw{}, lab_Pf{};
    std::array<QLineEdit*, kTimingPhases> edt_green{}, edt_amber{}, edt_red{}, edt_pedw{}, edt_pedf{};

    bool ControlsCreated = false;
    std::array<bool, kTimingPhases> PhaseSelected{};

    // Shows the node number in the centre, the label of each active
    // direction and the buttons of the movements between active directions.
    void ShowMovementButtons(const std::array<bool, kDirections>& active, const QString& nodeText);
    void CreateIntervalEdits();
    void CreatePhaseImages();
    // Lays out `phases` (2 to 8) phases; with `scramble` the last one is the
    // exclusive pedestrian phase.
    void LayoutPhasePanel(int phases, bool scramble);
    void RecalculateCycle();

    // Handlers.
    void PhaseImageClick(int phase);
    void btn_resetClick();
    void MovementClick(int movement);  // index into MovementArrows()
    // Enter in an interval edit (or leaving it) while it holds a typed change.
    void IntervalEditKeyDown(IntervalKind kind, int phase);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    QLineEdit* IntervalEdit(IntervalKind kind, int phase) const;
    bool checking_ = false;
};

extern TTimingForm* TimingForm;
