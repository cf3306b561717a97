#pragma once
// The volume dialog: the traffic of one lane group, counts of motorcycles,
// cars and heavy vehicles turning left, going through and turning right,
// entered as vehicles per hour or as percentages of a typed total; its
// peak-hour factor; whether its vehicles make U-turns (the exclusive left
// lane group); and for shared through-and-right lane groups the shares of
// motorcycles that ride beside other vehicles.
//
// One dialog lives from start-up to exit. It holds no tables of its own: the
// analysis window that opens it hands it its project for the run, and the
// dialog writes that project's volume row and peak-hour factor only. Its
// controls keep their state from one opening to the next.

#include <QDialog>
#include <array>

struct AnalysisProject;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class UpDown;

class TVolForm : public QDialog {
    Q_OBJECT
public:
    explicit TVolForm(QWidget* parent = nullptr);

    // Set by the opener before a run.
    int CurLaneGroup = 0;       // the lane group edited, 0..27
    bool CurSeparated = true;   // the separation of its approach: decides the open cells

    // Shows the dialog modally on `project`'s tables (through the modal
    // runner) and keeps no hold of the project once it has closed.
    int Run(AnalysisProject& project);
    // The project of the run in progress; null between runs.
    AnalysisProject* project() const { return project_; }

    enum class VolumeMode { Vehicles, Percent };
    void SetVolumeMode(VolumeMode mode);
    // The total of the nine cells into lab_Tvol.
    void SumVolumes();

    // Handlers.
    void FormShow();
    void btn_vehClick();
    void btn_percentClick();
    void btn_colaterClick();
    void btn_OKClick();
    void UD_PHFClick();

    // Controls (object names are the member names; the nine cells are
    // edt_vol0 .. edt_vol8 with UD_vol0 .. UD_vol8, cell k standing for
    // volume column k: row k / 3 motorcycles, cars, heavy vehicles; column
    // k % 3 left, through, right).
    QGroupBox* gbox_vol = nullptr;
    QToolButton* btn_veh = nullptr;
    QToolButton* btn_percent = nullptr;
    std::array<QLineEdit*, 9> VolumeCells{};
    std::array<UpDown*, 9> VolumeUpDowns{};
    QLabel* lab_veh = nullptr;
    QLabel* lab_Tvol = nullptr;
    QLabel* lab_vunit = nullptr;
    QLabel* lab_pveh = nullptr;
    QLineEdit* edt_pveh = nullptr;
    QLabel* lab_punit = nullptr;
    QLabel* lab_tt2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edt_PHF = nullptr;
    UpDown* UD_PHF = nullptr;
    QCheckBox* chk_return = nullptr;
    QPushButton* btn_colater = nullptr;
    QGroupBox* gbox_colater = nullptr;
    QLineEdit* edt_colaterth = nullptr;
    QLineEdit* edt_colaterrt = nullptr;
    UpDown* UD_colaterth = nullptr;
    UpDown* UD_colaterrt = nullptr;
    QPushButton* btn_OK = nullptr;

    // Dialog heights: without the collateral shares, with them as stored,
    // and after the collateral button opened them.
    static constexpr int kPlainHeight = 307;
    static constexpr int kCollateralHeight = 375;
    static constexpr int kOpenedCollateralHeight = 380;
    static constexpr int kWidth = 312;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void SetHeight(int height);
    // The Enter (or leave) checks of the fields.
    void VolumeEditKeyDown(int cell);
    void edt_pvehKeyDown();
    void edt_PHFKeyDown();
    void CollateralKeyDown(QLineEdit* edit);
    // Runs a check once: a message box it shows does not check the field again.
    template <typename Check>
    void Guarded(Check check);
    int VolumeLimit() const;

    AnalysisProject* project_ = nullptr;
    bool checking_ = false;
};

extern TVolForm* VolForm;
