#pragma once
// The lane-group table of the analysis window: the input half (one tab per
// approach with the approach's geometry, its lane groups' inputs and the
// motorcycle boxes) and the result half (one tab per approach with the
// results of its lane groups and the approach's delay). The cells are made at
// run time by BuildLaneGroupControls and kept in arrays, one per family,
// indexed by approach (0..3, E W N S) or by lane group (approach * 7 +
// lane position).
//
// The project model is the one source of the values: every cell shows one
// field of the project, and a change of a cell (typing, a tick, a choice)
// writes that field at once. ShowModel / ShowResults put the model's values
// back into the cells after code changed the project (computation, reader).
//
// What a cell's events do (validation, geometry rules, help) belongs to the
// window: the table reports each event with the family and the index of the
// cell that received it.

#include <QObject>
#include <QHash>
#include <array>

#include "analysis/AnalysisProject.h"
#include "analysis/ProjectFields.h"
#include "platform/ui/UpDown.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

template <typename T>
using PerApproach = std::array<T*, kApproaches>;
template <typename T>
using PerLaneGroup = std::array<T*, kLaneGroups>;

class LaneGroupTable : public QObject {
    Q_OBJECT
public:
    // Makes the designed containers (the two group boxes with their page
    // controls, tab sheets, headings and pictures) as children of `parent`.
    // The cells are not made until BuildLaneGroupControls.
    LaneGroupTable(AnalysisProject& project, QWidget* parent);

    // Creates every cell, in the families' order, with its creation state.
    // Runs once per window.
    void BuildLaneGroupControls();

    // Puts every field of the model into its cell (inputs and results). No
    // box handler of the window runs for what it ticks or clears: the model
    // already holds the values.
    void ShowModel();
    // Puts the results, the lane types (with their hints and the offer of
    // the adjacent-bus-lane box) and the approach and intersection results
    // into their cells.
    void ShowResults();
    // The same for one lane group: its lane type (the window writes the
    // field, so its modified mark clears) or its result cells alone.
    void ShowLaneType(int g);
    void ShowResultCells(int g);
    void ShowApproachResults();
    // Puts the project's text of one input edit into it (the window writes
    // the field: its modified mark clears).
    void ShowCellText(LaneCell family, int index);
    // The cells of lane group g that follow its lane count: its inputs and
    // its fourteen result cells, with the lane count and its up-down in front
    // when `withLaneCount`.
    QList<QWidget*> LaneGroupCells(int g, bool withLaneCount) const;
    // The hint of lane group g's lane-count field and the top of its up-down:
    // the most lanes of its position with or without separation.
    void SetLaneCountLimit(int g, bool separated);

    // The family and index of a run-time cell; false for any other object.
    bool CellOf(const QObject* cell, LaneCell* family, int* index) const;
    // The run-time cell of a family for an approach or lane group; null when none.
    QObject* CellAt(LaneCell family, int index) const;

    // Leaving the window's input while an input edit of the table holds the
    // focus counts as leaving that edit (cellExit), so what was typed there
    // is not passed over.
    void LeaveEditedCell();
    // Clears the own modified mark of every edit of the table: a saved or an
    // opened project holds what the edits show.
    void ClearEditMarks();

    AnalysisProject& project() { return project_; }

    int LanesPerApproach = kPositions;

    // Designed containers -------------------------------------------------
    QGroupBox* gbox_geoflow = nullptr;
    QTabWidget* page_geo = nullptr;
    QWidget* tab_EB = nullptr;
    QWidget* tab_WB = nullptr;
    QWidget* tab_NB = nullptr;
    QWidget* tab_SB = nullptr;
    PerApproach<QGroupBox> gbox_geo{};
    PerApproach<QGroupBox> gbox_mstop{};
    PerApproach<QLabel> Img_sep{};
    PerApproach<QLabel> Img_nosep{};
    // The fast-lane and slow-lane headings over the separated picture, two
    // per approach (lab_sep1 .. lab_sep8).
    std::array<QLabel*, 2 * kApproaches> lab_sep{};

    QGroupBox* gbox_result = nullptr;
    QTabWidget* page_groupres = nullptr;
    PerApproach<QWidget> TabSheet{};
    PerApproach<QGroupBox> gbox_factor{};
    PerApproach<QLabel> Img_sepa{};
    PerApproach<QLabel> Img_nosepa{};
    std::array<QLabel*, 2 * kApproaches> lab_sepa{};  // lab_sepa1 .. lab_sepa8
    // Approach delay and level of service on each result tab
    // (lab_eicdelay / lab_eiclevel, lab_wic..., lab_nic..., lab_sic...).
    PerApproach<QLabel> lab_apdelay{};
    PerApproach<QLabel> lab_aplevel{};
    QLabel* lab_icdelay = nullptr;
    QLabel* lab_iclevel = nullptr;

    // Run-time cells, per approach -----------------------------------------
    PerApproach<QCheckBox> chk_median{};
    PerApproach<QCheckBox> chk_sep{};
    PerApproach<QLineEdit> edt_grade{};
    PerApproach<QCheckBox> chk_motoarea{};
    PerApproach<QLineEdit> edt_mwid{};
    PerApproach<QLineEdit> edt_mleng{};
    PerApproach<QLineEdit> edt_mocc{};
    PerApproach<QCheckBox> chk_moto_LTS{};
    PerApproach<QCheckBox> chk_moto_through{};
    PerApproach<QCheckBox> chk_moto_RTS{};

    // Run-time cells, per lane group: inputs ------------------------------
    PerLaneGroup<QLineEdit> edt_lanes{};
    PerLaneGroup<UpDown> UD_lanes{};
    PerLaneGroup<QLineEdit> edt_lanwid{};
    PerLaneGroup<UpDown> UD_lanwid{};
    PerLaneGroup<QLineEdit> edt_lanetype{};
    PerLaneGroup<QPushButton> btn_vol{};
    PerLaneGroup<QCheckBox> chk_adjbus{};
    PerLaneGroup<QCheckBox> chk_busstop{};
    PerLaneGroup<QLineEdit> edt_icleng{};
    PerLaneGroup<QLineEdit> edt_tiaou{};
    PerLaneGroup<QCheckBox> chk_curbpark{};
    PerLaneGroup<QLineEdit> edt_park{};
    PerLaneGroup<QCheckBox> chk_pedconf{};
    PerLaneGroup<QLineEdit> edt_ped{};
    PerLaneGroup<QLineEdit> edt_corner{};
    PerLaneGroup<QComboBox> cbo_arrival{};

    // Run-time cells, per lane group: results -----------------------------
    PerLaneGroup<QLineEdit> edt_discharge{};
    PerLaneGroup<QLineEdit> edt_Fv{};
    PerLaneGroup<QLineEdit> edt_Fg{};
    PerLaneGroup<QLineEdit> edt_Fb{};
    PerLaneGroup<QLineEdit> edt_Fs{};
    PerLaneGroup<QLineEdit> edt_Fz{};
    PerLaneGroup<QLineEdit> edt_Fp{};
    PerLaneGroup<QLabel> lab_effgreen{};
    PerLaneGroup<QLabel> lab_lgcap{};
    PerLaneGroup<QLabel> lab_lgvc{};
    PerLaneGroup<QLabel> lab_Rp{};
    PerLaneGroup<QLabel> lab_PF{};
    PerLaneGroup<QLabel> lab_lgdelay{};
    PerLaneGroup<QLabel> lab_lglos{};

signals:
    // A key went down in a cell, before the cell handles it (an edit's own
    // modified mark still tells whether it held a change before this key).
    void cellKeyDown(LaneCell family, int index, QKeyEvent* event);
    // The focus left an input edit for another control of the window.
    void cellExit(LaneCell family, int index);
    // A mouse click in an input edit.
    void cellClick(LaneCell family, int index);
    // A check box changed its state, by the user or by code (not while the
    // table shows the project).
    void boxClick(LaneCell family, int index);
    // The user clicked an up-down (after it moved).
    void upDownClick(LaneCell family, int laneGroup, UpDown::Button button);
    // The volume button of a lane group.
    void volumeClick(int laneGroup);
    // The user chose an arrival type (not when code selects one).
    void arrivalChange(int laneGroup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildContainers(QWidget* parent);
    void Register(QObject* cell, LaneCell family, int index, bool filtered);
    QLineEdit* MakeEdit(QWidget* parent, LaneCell family, int index, bool input);
    QCheckBox* MakeBox(QWidget* parent, LaneCell family, int index, const QString& caption);
    // Fills the family arrays of the lane-group cells from the cells made.
    void CollectLaneGroupCells();
    // A cell and the field of its table row: the value a new project holds,
    // the binding that writes every change of the cell into the field, and
    // showing the field's value.
    template <typename R>
    void ShowDefault(const FieldRow<R>& row, QObject* cell);
    template <typename R>
    void Bind(const FieldRow<R>& row, QObject* cell, R& record);
    template <typename R>
    void ShowField(const FieldRow<R>& row, QObject* cell, const R& record);
    void ShowText(QLineEdit* edit, const QString& text);
    void BoxToggled(LaneCell family, int index);
    static int CellKey(LaneCell family, int index) { return static_cast<int>(family) * 64 + index; }

    AnalysisProject& project_;
    QHash<const QObject*, QPair<LaneCell, int>> cells_;
    QHash<int, QObject*> byFamily_;
    QHash<const QObject*, bool*> enabledFields_;
    bool built_ = false;
    bool showing_ = false;
};
