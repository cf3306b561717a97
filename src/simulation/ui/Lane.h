#pragma once
// The lane dialog of the simulation mode: the lanes of one link (lane counts
// upstream and downstream, a lane that does not run the full length, a
// right-turn bay, widths, a two-stage left turn for motorcycles, a slow lane
// on the right) and, per lane at the downstream intersection, its use and
// its turns.
//
// One instance serves every link and every simulation window. The opener
// writes the start and end node (lab_orig, lab_des, lab_des1), calls
// SetLinkChoices with the link's numbers and shows the dialog modally.
// Nothing is read back; what the user enters stays here.

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;
class UpDown;

class TLaneForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLaneRows = 8;
    static constexpr int kTurnColumns = 4;

    explicit TLaneForm(QWidget* parent = nullptr);

    QGroupBox* gbox_main;
    QLabel* Label23;
    QLabel* lab_orig;
    QLabel* Label3;
    QLabel* lab_des;
    QLabel* Label1;
    QComboBox* cbo_linkno = nullptr;  // made at the first SetLinkChoices
    QTabWidget* page_lane;
    QPushButton* btn_exit;

    // Lane layout page.
    QWidget* tab_lanes;
    QLabel* Label2;
    QLineEdit* edt_ulans;
    UpDown* UD_ulans;
    QLabel* Label4;
    QLineEdit* edt_dlans;
    UpDown* UD_dlans;
    QGroupBox* gbox_bay;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QGroupBox* gbx_RTsbay;
    QLineEdit* Edit5;
    QGroupBox* gbox_lanesketch;
    QLabel* Img_linklanes;
    QLabel* lab_des1;
    QLabel* lab_ulans;
    QLabel* lab_dlans;
    QLabel* lab_link0;

    // Width page.
    QWidget* tab_width;
    QGroupBox* gbox_width;
    QLineEdit* Edit6;
    UpDown* UpDown1;
    QCheckBox* chk_park;
    QLineEdit* edt_rpwid;
    QLineEdit* edt_lpwid;
    QCheckBox* chk_motoLT;
    QLineEdit* edt_mototurn;
    QGroupBox* GroupBox1;
    QComboBox* ComboBox26;
    QComboBox* ComboBox27;
    QLineEdit* Edit9;
    QLineEdit* Edit10;

    // Lane use page.
    QWidget* tab_laneuse;
    QGroupBox* gbox_lane;
    QScrollArea* sbox_laneuse;
    QGroupBox* gbox_turnno;
    QLabel* Img_turn;
    std::array<QLabel*, kLaneRows> lab_laneno{};
    std::array<QComboBox*, kLaneRows> cbo_laneuse{};
    std::array<std::array<QComboBox*, kTurnColumns>, kLaneRows> cbo_turn{};
    std::array<QComboBox*, kLaneRows> cbo_afterturn{};

    // Offers the first `count` of `texts` as link numbers (at most as many
    // as there are texts), selects the first and shows it on the sketch.
    void SetLinkChoices(const QStringList& texts, int count);

    // Handlers.
    void edt_ulansKeyDown();  // Enter while the field holds a typed change
    void UD_ulansClick();
    void UD_dlansClick();
    void chk_parkClick();
    void chk_motoLTClick();
    void btn_exitClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void CreateLaneUseRows();
    void ShowLaneRows(int count);
    void ResetUpstreamLanes();
    QWidget* laneRows_ = nullptr;  // the scroll box's content
};

extern TLaneForm* LaneForm;
