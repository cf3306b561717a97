#pragma once
// The simulation-mode project window: the project's basic data (title,
// eight header fields, date) shown as a page in the window's own browser;
// the network editor (node circles, road map, link panel); the link, bus,
// signal, flow and MOE tabs; the file panel; the simulation and help menus.
//
// The project file keeps only the header. The network, the link attributes
// and the bus data live in the window while it is open (Network and Bus
// hold what the controls show).

#include <QString>
#include <array>

#include "analysis/AnalysisProject.h"
#include "app/ProjectWindow.h"
#include "simulation/BusRoutes.h"
#include "simulation/Network.h"

class FilePanel;
class MarkedLineEdit;
class NetworkMapBox;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTabWidget;
class UpDown;

class TChiForm : public ProjectWindow {
    Q_OBJECT
public:
    // Builds the window and runs its creation: the default network and the
    // mode title when the frame's OpenedFromFile is clear, an empty network
    // when the window is about to be filled from a file.
    explicit TChiForm(QWidget* parent = nullptr);
    ~TChiForm() override;

    // ---- what the window holds ----
    QString HelpFile;
    NetworkModel Network;
    BusRoutes Bus;
    std::array<int, 20> PeriodLengths{};  // seconds, one per simulation period

    // ---- operations ----
    void MarkModified() override;
    QList<QMenu*> OwnMenus() const override;
    // The title, the header fields and the date as the project file and the page hold them.
    ProjectHeader Header() const;
    // Shows a project's header (the project reader's filling): no field
    // carries its modified mark afterwards.
    void ShowHeader(const ProjectHeader& header);
    // Writes the basic-data page to ReportPath and shows it; a page that
    // cannot be written is told with its path and reason.
    void WriteBasicDataReport();
    // Writes the project file (mode row, title, nine header rows). False,
    // with the reason in `error`, when it cannot be written; an existing
    // file then stays as it was.
    bool SaveSimulationProject(const QString& path, QString* error = nullptr);
    // The project reader's filling: the header, then the page.
    void ShowOpenedProject(const ProjectFileContents& contents) override;
    bool SaveProject(const QString& path, QString* error) override;
    QString StatusPanelText(int panel) const;

    // ---- network editor ----
    void DrawNetworkMap();
    // False when the sketch could not be loaded (the error was shown and
    // the update stopped before the numbering).
    bool ShowLinkConfiguration(const QString& node, int d);
    void NumberLinks();
    void NodeMouseDown(int d, NodeButton button);
    void Menu_bnodeClick();
    void Menu_inodeClick();
    void MDeleteClick();
    void shp_mapMouseDown(int x, int y);
    void shp_ICMouseDown();

    // ---- link tab ----
    // Side 0 outbound, 1 inbound: the fifteen attribute controls of the column.
    void EnableLinkControls(int side, bool enabled);
    void chk_stopoutClick();
    void chk_stopinClick();
    void cbo_sepoutClick();
    void cbo_sepinClick();
    void chk_medianoutClick();
    void chk_medianinClick();
    void edt_lengoutClick();
    void edt_lenginClick();

    // ---- bus tab ----
    void StopLinkComboChange();
    void cbo_blinkoutinChange();
    void UD_stopsClick();
    void btn_addlineClick();
    void lbox_lineDblClick();
    void btn_dellineClick();
    void chklist_stopClick();
    void list_dwellClick();
    void list_dwellDblClick();
    void UD_schperClick();

    // ---- run settings and the simulator run ----
    void UD_periodClick();
    void cbo_periodChange();
    void UD_timingClick();
    void UD_phaseNClick();
    void edt_warmClick();
    void edt_durationClick();
    void SExeClick();
    void SInputClick();
    void SOutputClick();

    // ---- the timing-plan and lane dialogs ----
    void btn_signalClick();
    void btn_laneoutClick();  // both lane buttons: the outbound link of the current direction

    // ---- file panel, help ----
    void FileListBox1DblClick();
    void HContentClick();
    void HIndexClick();
    void HAboutClick();

    // The number-field check of a field, as a key press (or leaving the
    // field, as Enter) runs it.
    void NumberFieldKeyDown(MarkedLineEdit* field, int key);

    // ---- controls (object names are the member names) ----
    QWidget* sbox_main = nullptr;
    FilePanel* btn_lane1 = nullptr;
    QScrollArea* sbox_data = nullptr;
    QWidget* data_area = nullptr;
    QLabel* panel_title = nullptr;
    QWidget* panel_basdata = nullptr;
    QDateEdit* DateTimePicker = nullptr;
    QGroupBox* gbox_set = nullptr;
    NetworkMapBox* gbox_map = nullptr;
    QMenu* ppMenu_nodeper = nullptr;
    QAction* Menu_bnode = nullptr;
    QAction* Menu_inode = nullptr;
    QFrame* pan_map = nullptr;
    QMenu* ppMenu_map = nullptr;
    QAction* MDelete = nullptr;
    QAction* MExit = nullptr;
    QLabel* Shape11 = nullptr;
    QLabel* lab_ICn = nullptr;
    QLabel* Img_link = nullptr;
    QLabel* Shape12 = nullptr;
    QLabel* lab_node = nullptr;
    QLineEdit* edt_out1 = nullptr;
    QLineEdit* edt_out = nullptr;
    QLineEdit* edt_in = nullptr;
    QLineEdit* edt_in1 = nullptr;
    QTabWidget* page_character = nullptr;
    QWidget* tab_link = nullptr;
    QWidget* tab_busroute = nullptr;
    QWidget* tab_signal = nullptr;
    QWidget* tab_flow = nullptr;
    QWidget* tab_MOE = nullptr;
    QSplitter* split_main = nullptr;
    QStatusBar* child_SBar = nullptr;

    // link tab
    QGroupBox* gbox_approach = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel *lab_orig = nullptr, *lab_des = nullptr, *lab_orig1 = nullptr, *lab_des1 = nullptr;
    QCheckBox *chk_stopout = nullptr, *chk_stopin = nullptr;
    QComboBox *cbo_medianout = nullptr, *cbo_medianin = nullptr;
    QLineEdit *edt_mwidout = nullptr, *edt_mwidin = nullptr;
    QComboBox *cbo_sepout = nullptr, *cbo_sepin = nullptr;
    QLineEdit *edt_swidout = nullptr, *edt_swidin = nullptr;
    QComboBox *cbo_RLRTout = nullptr, *cbo_RLRTin = nullptr;
    MarkedLineEdit *edt_lengout = nullptr, *edt_lengin = nullptr;
    UpDown *UD_lengout = nullptr, *UD_lengin = nullptr;
    QLineEdit *edt_SLout = nullptr, *edt_SLin = nullptr;
    UpDown *UD_SLout = nullptr, *UD_SLin = nullptr;
    QCheckBox *chk_busout = nullptr, *chk_busin = nullptr;
    QCheckBox *chk_bsepout = nullptr, *chk_bsepin = nullptr;
    QCheckBox *chk_motoout = nullptr, *chk_motoin = nullptr;
    QCheckBox *chk_msepout = nullptr, *chk_msepin = nullptr;
    QPushButton *btn_graout = nullptr, *btn_grain = nullptr;
    QPushButton *btn_laneout = nullptr, *btn_lanein = nullptr;
    QCheckBox *chk_medianout = nullptr, *chk_medianin = nullptr;  // hidden
    QPushButton* btn_bus = nullptr;                                 // hidden

    // run settings (in gbox_set)
    MarkedLineEdit* edt_times = nullptr;
    UpDown* UD_times = nullptr;
    MarkedLineEdit* edt_period = nullptr;
    UpDown* UD_period = nullptr;
    MarkedLineEdit* edt_warm = nullptr;
    UpDown* UD_warm = nullptr;
    QComboBox* cbo_period = nullptr;
    MarkedLineEdit* edt_duration = nullptr;
    QComboBox* cbo_unit = nullptr;

    // signal tab
    MarkedLineEdit* edt_timing = nullptr;
    UpDown* UD_timing = nullptr;
    QComboBox* cbo_seltiming = nullptr;
    QGroupBox* gbox_timplan = nullptr;
    QScrollArea* sbox_timperiod = nullptr;
    std::array<QLabel*, 5> lab_timplan{};
    std::array<QLineEdit*, 5> edt_timplan{};
    MarkedLineEdit* edt_phaseN = nullptr;
    UpDown* UD_phaseN = nullptr;
    QComboBox* cbo_synphase = nullptr;
    QCheckBox* chk_scramble = nullptr;
    QLineEdit* edt_scramble = nullptr;
    QLineEdit* edt_offset = nullptr;
    QLineEdit* edt_mingreen = nullptr;
    QComboBox* cbo_IC = nullptr;
    QComboBox* cbo_control = nullptr;
    QPushButton* btn_signal = nullptr;

    // flow tab
    QComboBox* ComboBox12 = nullptr;
    QLabel* Img_turn = nullptr;
    QComboBox* cbo_bnode = nullptr;
    QLineEdit *edt_flow = nullptr, *edt_motopercent = nullptr, *edt_carpercent = nullptr,
              *edt_fastflow = nullptr;
    UpDown *UD_flow = nullptr, *UD_motopercent = nullptr, *UD_carpercent = nullptr, *UD_fastflow = nullptr;
    QGroupBox* gbox_turnpercent = nullptr;
    std::array<QLineEdit*, 8> edt_turnpct{};
    std::array<UpDown*, 8> UD_turnpct{};
    std::array<QLineEdit*, 8> edt_slowpct{};
    std::array<UpDown*, 8> UD_slowpct{};

    // bus tab
    QGroupBox* gbox_busstop = nullptr;
    QComboBox* cbo_stoplink = nullptr;
    QComboBox* cbo_blinkoutin = nullptr;
    QLabel* lab_linkno = nullptr;
    MarkedLineEdit* edt_stops = nullptr;
    UpDown* UD_stops = nullptr;
    QScrollArea* sbox_stops = nullptr;
    std::array<QLabel*, 4> lab_stopno{};
    std::array<QLineEdit*, 4> edt_stopdist{};
    std::array<QLineEdit*, 4> edt_baycap{};
    std::array<QCheckBox*, 4> chk_stoplane{};
    QGroupBox* gbox_line = nullptr;
    QListWidget* lbox_line = nullptr;
    QPushButton* btn_addline = nullptr;
    QPushButton* btn_delline = nullptr;
    QComboBox* cbo_origin = nullptr;
    QGroupBox* gbox_buspath = nullptr;
    QComboBox* cbo_selbuslink = nullptr;
    QListWidget* lbox_bpath = nullptr;
    QListWidget* chklist_stop = nullptr;
    QListWidget* list_dwell = nullptr;
    QPushButton* btn_bnext = nullptr;
    QGroupBox* gbox_operation = nullptr;
    MarkedLineEdit* edt_schper = nullptr;
    UpDown* UD_schper = nullptr;
    QComboBox* cbo_bper = nullptr;
    QLineEdit* edt_schduration = nullptr;
    QLineEdit* edt_headway = nullptr;
    QCheckBox* chk_allsetup = nullptr;

    // menus
    QMenu* SMenu = nullptr;
    QAction* Check = nullptr;
    QAction* SExe = nullptr;
    QAction* SInput = nullptr;
    QAction* SOutput = nullptr;
    QMenu* HMenu = nullptr;
    QAction* HContent = nullptr;
    QAction* HIndex = nullptr;
    QAction* HAbout = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the last simulation window leaves the frame's Preview as it was.
    PreviewOnLastClose PreviewWhenLastClosed() const override;

private:
    void BuildLayout();
    void BuildHeaderPanel();
    void BuildNetworkGroup();
    void BuildLinkTab();
    void BuildBusTab();
    void BuildFlowTab();
    void BuildMenus();
    void FormCreate();
    void CreateBusStopRows();
    void CreateTurnPercentEdits();
    void BuildRunSettings();
    void BuildSignalTab();
    void CreateTimingPlanRows();
    void ShowTimingPlanRows(int n);
    void SetPeriodCount(int n);
    void SetPhaseCount(int n);
    void AfterNetworkDrawn();
    void ShowLinkNumbers();
    void RedrawLinkPanel();
    void ShowStopRows(int n);
    void FillCountList(QComboBox* box, int n);
    void HeaderKeyDown(MarkedLineEdit* field, int key);
    void ResetNumberField(MarkedLineEdit* field);
    void AcceptNumberField(MarkedLineEdit* field, int value);
    void NumberFieldClick(MarkedLineEdit* field);
    MarkedLineEdit* NumberFieldOf(QObject* watched) const;

    QLabel* statusPanels_[2] = {nullptr, nullptr};
    bool settingDate_ = false;
    bool destroying_ = false;
};
