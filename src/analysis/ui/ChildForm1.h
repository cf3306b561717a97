#pragma once
// The analysis-mode project window: one intersection's project in its
// controls, the header fields and date, the file panel, the quick navigation
// list, the phase plan group, the lane-group table, the compute button and
// the report in the window's own embedded browser.
//
// Each window owns its project (with its own volume and peak-hour-factor
// tables), its own parameter tables and its own report file, so two open
// windows never compute with, save or show each other's data.

#include <QString>
#include <array>
#include <optional>

#include "analysis/AnalysisProject.h"
#include "analysis/ParameterTables.h"
#include "app/ProjectWindow.h"

class FilePanel;
class LaneGroupTable;
class PhasePlanEditor;
class QKeyEvent;
enum class LaneCell;
class MarkedLineEdit;
class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStatusBar;

class TChiForm1 : public ProjectWindow {
    Q_OBJECT
public:
    // Builds the window and runs its creation (FormCreate): a new project
    // when the frame's OpenedFromFile is clear, otherwise a window about to
    // be filled by the project reader. The frame makes it through the maker
    // registered for analysis windows.
    explicit TChiForm1(QWidget* parent = nullptr);
    ~TChiForm1() override;

    // ---- the project and what belongs to it ----
    AnalysisProject Project;
    ParameterTables Tables;
    QString HelpFile;
    bool GeometryDirty = false;
    bool SignalDirty = false;
    bool VolumeDirty = false;
    // Phase plan editor state beside the project.
    std::array<bool, kPhases> PhaseUsed{};
    std::array<bool, kPhases> PhaseSelected{};
    // The phase-count and cycle fields of the phase plan editor; their
    // modified marks count in the save question. Null until that editor is built.
    MarkedLineEdit* edt_phaseN = nullptr;
    MarkedLineEdit* edt_cycle = nullptr;

    // ---- operations ----
    void MarkModified() override;
    // The save question on closing: a marked header, phase-count or cycle
    // field, a change flag, or an unsaved change of any other input.
    bool HasUnsavedMarks() const override;
    QList<QMenu*> OwnMenus() const override;
    // The quick-entry item, shown at the end of the frame's View menu.
    QList<QAction*> OwnViewItems() const override;

    // ---- project files (the frame's reader and Save) ----
    void ShowOpenedProject(const ProjectFileContents& contents) override;
    // Whether ShowOpenedProject is filling the window: the report it asks
    // for at every step is written once, with its pictures, at the end.
    bool FillingFromFile() const { return deferReport_; }
    bool SaveProject(const QString& path, QString* error) override;
    // The header, phase-count and cycle fields' marks and the change flags.
    void ClearUnsavedMarks() override;

    // Writes the whole report into ReportPath, the phase diagrams it names
    // beside it, and shows it in the browser. A page that cannot be written
    // is told and the browser keeps its page; a diagram that cannot be
    // written raises its error and the page is not shown.
    void WriteAnalysisReport();
    // Puts the project's values into every control (after the reader or code
    // changed the project).
    void ShowProject();
    // The compute button.
    void btn_OKClick();
    // The quick-entry dialog on this window's lanes and volumes: shown with
    // the project's input, and on a confirm what the user changed written
    // back (or, when a changed approach does not fit, one warning and
    // nothing written).
    void OpenQuickEntry();

    // A lane group's arrival type was chosen: the project is marked and the
    // frame asks for a new computation.
    void ArrivalTypeChange();
    // The signal control or the coordination was chosen: the same prompt.
    void cbo_signal1Change();
    // Lays the groups out again below the header panel (or its button) after
    // a group changed its height.
    void RestackGroups();

    // ---- lane geometry, the lane-group input checks and the volumes ----
    // (ChildForm1Lanes.cpp)
    // Lays approach `approach` out for seven lane positions (separated) or
    // six, classifies its lane groups again and clears the lane counts of
    // positions 4, 5 and 6; then marks the project and rewrites the report.
    // The separation box runs it; so does whoever fills a window from a file,
    // before the lane counts.
    void SetApproachSeparation(int approach, bool separated);

    // The validators of the typed lane-group and approach fields, one per
    // family. Each serves its field's key presses (`key`), leaving the field
    // and clicks into it, for the lane group (or approach) `index`: a key in
    // a field holding a typed change marks the project; Enter or leaving
    // such a field checks the value and applies it or puts the field's value
    // back; F1 opens help; a click sets the frame's clipboard commands.
    enum class CellEvent { KeyDown, Exit, Click };
    void ValidateLanes(int index, CellEvent event, int key = 0);
    void ValidateLaneWidth(int index, CellEvent event, int key = 0);
    void ValidateLaneType(int index, CellEvent event, int key = 0);
    void ValidateGrade(int index, CellEvent event, int key = 0);
    void ValidateBusStopDistance(int index, CellEvent event, int key = 0);
    void ValidateBusRate(int index, CellEvent event, int key = 0);
    void ValidateParkingRate(int index, CellEvent event, int key = 0);
    void ValidatePedestrians(int index, CellEvent event, int key = 0);
    void ValidateCornerStorage(int index, CellEvent event, int key = 0);
    void ValidateAreaDepth(int index, CellEvent event, int key = 0);
    void ValidateAreaOccupancy(int index, CellEvent event, int key = 0);

    // The volume button of a lane group: opens the volume dialog on this
    // window's volumes and peak-hour factors.
    void OpenVolumeDialog(int laneGroup);

    // The city list: a user's choice marks the project and rewrites the report.
    void cbo_posChange();

    // Status bar panel 0 / 1 of the window's own status bar.
    QString StatusPanelText(int panel) const;

    // Header panel and quick list.
    void btn_hideClick();
    void btn_openfileClick();
    void QuickMenuChange(int item);
    void HContentClick();
    void HIndexClick();
    void HAboutClick();
    void FileListBox1DblClick();

    // ---- controls (object names are the member names) ----
    QWidget* sbox_main = nullptr;
    QLabel* lab_fast = nullptr;
    QComboBox* QuickMenu = nullptr;
    QWidget* pan_filelist = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    QListWidget* DirectoryListBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QComboBox* FilterComboBox1 = nullptr;
    QScrollArea* sbox_data = nullptr;
    QWidget* data_area = nullptr;  // the scrolled content of sbox_data
    QLabel* panel_title = nullptr;
    QWidget* panel_basdata = nullptr;
    QDateEdit* DateTimePicker = nullptr;
    QPushButton* btn_hide = nullptr;
    QPushButton* btn_openfile = nullptr;
    QGroupBox* gbox_pos = nullptr;
    QComboBox* cbo_pos = nullptr;
    QComboBox* cbo_signal1 = nullptr;  // signal control (SignalKind)
    QComboBox* cbo_signal = nullptr;   // isolated or coordinated
    QGroupBox* gbox_signal = nullptr;
    PhasePlanEditor* PhaseEditor = nullptr;  // fills gbox_signal
    QPushButton* btn_OK = nullptr;
    LaneGroupTable* LaneTable = nullptr;  // gbox_geoflow and gbox_result with their cells
    QGroupBox* gbox_geoflow = nullptr;
    QGroupBox* gbox_result = nullptr;
    QSplitter* split_main = nullptr;
    QStatusBar* child_SBar = nullptr;
    QMenu* HMenu = nullptr;
    QAction* HContent = nullptr;
    QAction* HIndex = nullptr;
    QAction* HAbout = nullptr;
    QAction* ViewQuickEntry = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool destroying_ = false;  // set while the destructor deletes the controls
    // Filling the window from a file asks for the report at every step: the
    // page is written once, at the end, as the last step asked for it.
    void FillFromFile(const ProjectFileContents& contents);
    bool WriteReportOf(const AnalysisProject& project);
    void WriteDeferredReport(bool withPictures);
    bool deferReport_ = false;
    std::optional<AnalysisProject> deferredReport_;
    void BuildLayout();
    void BuildHeaderPanel();
    void BuildFilePanel();
    void BuildSignalLists();
    void FormCreate();
    void BuildQuickMenu();
    void StackGroups(int firstTop);
    void HeaderKeyDown(MarkedLineEdit* field, int key);

    // Lane-group table handlers (ChildForm1Lanes.cpp).
    void BuildCityList();
    void ConnectLaneGroupTable();
    void LaneCellKeyDown(LaneCell family, int index, QKeyEvent* event);
    void LaneCellExit(LaneCell family, int index);
    void LaneCellClick(LaneCell family, int index);
    void LaneCellEdited(LaneCell family, int index);
    void LaneBoxClick(LaneCell family, int index);
    void LaneUpDownClick(LaneCell family, int laneGroup);
    void ValidateLaneCell(LaneCell family, int index, CellEvent event, int key);
    void CheckLaneCell(LaneCell family, int index);
    void AcceptLaneCell(LaneCell family, int index);
    // The lane-geometry rules on the cells.
    void ApplyActivationRule(int laneGroup);
    void ApplyBanOfferRule();
    void ApplyMotoAreaVisibilityRule();
    void ApplyMotoAreaWidthRule(int approach);
    void ShowSeparationLayout(int approach, bool separated);
    // What the cells show of the geometry after the project was put into them.
    void ShowLaneGeometry();
    bool validating_ = false;  // a check in progress: its own message box does not check again
    void DateTimePickerChange();
    FilePanel* filePanel_ = nullptr;
    QLabel* statusPanels_[2] = {nullptr, nullptr};
    bool settingDate_ = false;
};
