#pragma once
// The quick-entry dialog as plain data: the lanes and volumes of the four
// approaches, the working copy of the approach being edited, and what its
// handlers read of the controls (which approach button is down, the enabled
// lane-use buttons, the three volume boxes, the twelve volume labels). Every
// event handler of the dialog is an operation here; the dialog only shows
// this state and turns each event into one operation, so the whole dialog
// runs and is tested without a screen.
//
// Index conventions: approaches 0 northbound, 1 westbound, 2 southbound,
// 3 eastbound; lane-use types 1..7 by the button that adds them (index t - 1);
// movements 0 left turn, 1 through, 2 right turn in the driver's view on every
// approach.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "quickentry/ApproachGeometry.h"
#include "quickentry/LaneCodes.h"
#include "quickentry/LaneEditing.h"

namespace quickentry {

inline constexpr int kApproaches = 4;
inline constexpr int kMovements = 3;

// Virtual-key codes the key handlers understand.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyF1 = 112;

// Help contexts of the dialog's controls.
inline constexpr int kVolumeBoxHelp = 60031;
inline constexpr int kClearHelp = 60032;
inline constexpr int kCancelHelp = 60034;

// The range message of a volume text that is too long.
QString VolumeRangeMessage();

// What a volume text is: empty, holding a character other than the ASCII
// digits 0..9 (checked from the first character to the last before its
// length), longer than five characters, or one to five digits (0..99999).
enum class VolumeTextKind { Empty, NonDigit, TooLong, Valid };
struct VolumeText {
    VolumeTextKind kind;
    int value = 0;  // for Valid
};
VolumeText ClassifyVolumeText(const QString& text);

// Outcome of committing one volume box by Enter.
enum class CommitOutcome { LeftAlone, Refused, Committed };

enum class MouseButton { Left, Right, Middle };

// What the dialog leaves for its opener, by approach row: the lanes by
// lane-use type, the movements whose boxes are open and the committed volumes.
struct QuickEntryResult {
    std::array<LaneMix, kApproaches> LaneCount{};
    std::array<std::array<std::uint8_t, kMovements>, kApproaches> MovementUsed{};
    std::array<std::array<int, kMovements>, kApproaches> ApproachVolume{};

    // True when approach row `row` holds the same lanes, movements in use and volumes.
    bool SameRow(const QuickEntryResult& other, int row) const;
    friend bool operator==(const QuickEntryResult&, const QuickEntryResult&) = default;
};

struct VolumeBox {
    QString Text;
    bool Enabled = false;  // an enabled box has the window colour, a disabled one the button face
    friend bool operator==(const VolumeBox&, const VolumeBox&) = default;
};

// Everything the dialog holds, under the names its handlers use.
struct QuickEntryData {
    QString HelpFile;  // full name of the help file

    // Geometry of the approach made current last (zero until the first switch).
    std::array<int, kLanePositions * kArrowPoints> ArrowX{};
    std::array<int, kLanePositions * kArrowPoints> ArrowY{};
    std::array<int, 16> LaneRectX{};
    std::array<int, 16> LaneRectY{};

    // Working copy of the current approach.
    quickentry::LaneLayout CurLayout;  // type by lane position
    LaneMix CurCount;                  // lanes by type

    // Saved per approach.
    std::array<LaneMix, kApproaches> LaneCount{};
    std::array<quickentry::LaneLayout, kApproaches> LaneLayout{};
    std::array<std::array<int, kLaneTypes>, kApproaches> TypeDisabled{};       // 1: button disabled
    std::array<std::array<std::uint8_t, kMovements>, kApproaches> MovementUsed{};  // 1: box enabled
    std::array<std::array<int, kMovements>, kApproaches> ApproachVolume{};      // committed, 0..99999

    int CurApproach = 0;  // approach loaded by the last switch, plus one; 0 before the first
    int DownX = 0;        // last press accepted on a lane band
    int DownY = 0;

    // Input of a showing, set by an opener.
    std::array<LaneMix, kApproaches> InitLaneCount{};
    std::array<std::array<int, kMovements>, kApproaches> InitVolume{};
    // 1 after confirm, 0 after cancel; untouched by anything else.
    std::uint8_t Accepted = 0;
    // The result as the last showing's replay left it, before the user acted:
    // an opener writes back only the approaches whose rows differ from it.
    QuickEntryResult Shown;
    // Approaches whose lanes the user cleared with the clear button during
    // the last showing: every lane they hold now is one the user placed.
    std::array<bool, kApproaches> Cleared{};

    // ---- what the handlers read of the controls ----
    int Down = kNorthbound;  // the approach whose button is down (exactly one is)
    std::array<bool, kLaneTypes> sbEnabled{true, true, true, true, true, true, true};  // sb1..sb7
    std::array<VolumeBox, kMovements> Boxes{};  // medt_ltu, medt_stu, medt_rtu
    std::array<std::array<QString, kMovements>, kApproaches> Labels{};  // lab_n1 .. lab_e3
    int GlyphRow = kNorthbound;  // approach whose lane-use glyphs the buttons carry

    // The approach whose button is down.
    int CurrentApproach() const { return Down; }
    // LaneCount, MovementUsed and ApproachVolume as they stand.
    QuickEntryResult Result() const { return {LaneCount, MovementUsed, ApproachVolume}; }
    // The layout shown on an approach's leg: the working copy for the current
    // approach, the saved row for the others; empty while the matching counts
    // are all zero.
    quickentry::LaneLayout ShownLayout(int approach) const;

    friend bool operator==(const QuickEntryData&, const QuickEntryData&) = default;
};

class QuickEntryState : public QuickEntryData {
public:
    QuickEntryState();

    // ---- services ----
    // The lane editing behind the lane-use buttons and the lane removal.
    void SetLaneEditing(std::unique_ptr<LaneEditing> editing);
    // The help call (file with window type, command, data); none: F1 does nothing.
    std::function<void(const QString& file, int command, unsigned long data)> HtmlHelpProc;

    // ---- creation and showing ----
    // Creation: the help file's name, the reset, the northbound glyphs.
    void FormCreate(const QString& programFolder);
    // Every showing: the reset, then the replay of the input; the result it
    // leaves is kept in Shown, and no approach counts as cleared.
    void FormShow();
    // Empties the sketch's lanes, every approach's rows and the controls.
    void Reset();
    // Rebuilds the four approaches from InitLaneCount and InitVolume through
    // the handlers, eastbound, westbound, southbound, then northbound.
    void Replay();

    // ---- approach buttons ----
    // The user's press: the group puts the button down, then its handler runs.
    void PressApproach(int approach);
    void nsbClick() { ApproachClick(kNorthbound); }
    void wsbClick() { ApproachClick(kWestbound); }
    void ssbClick() { ApproachClick(kSouthbound); }
    void esbClick() { ApproachClick(kEastbound); }
    void ApproachClick(int approach);

    // ---- lane-use buttons and lane removal ----
    void sb1Click() { LaneButtonClick(1); }
    void sb2Click() { LaneButtonClick(2); }
    void sb3Click() { LaneButtonClick(3); }
    void sb4Click() { LaneButtonClick(4); }
    void sb5Click() { LaneButtonClick(5); }
    void sb6Click() { LaneButtonClick(6); }
    void sb7Click() { LaneButtonClick(7); }
    void LaneButtonClick(int type);
    void RemoveLane1() { RemoveLane(1); }
    void RemoveLane2() { RemoveLane(2); }
    void RemoveLane3() { RemoveLane(3); }
    void RemoveLane4() { RemoveLane(4); }
    void RemoveLane5() { RemoveLane(5); }
    void RemoveLane6() { RemoveLane(6); }
    void RemoveLane7() { RemoveLane(7); }
    void RemoveLane(int type);
    // Saves the working copy and the lane-use buttons into the current
    // approach's LaneCount, LaneLayout and TypeDisabled rows.
    void SaveLaneRows();

    // ---- volume boxes ----
    CommitOutcome CommitVolumeBox(int movement);
    void medt_ltuKeyDown(int key) { VolumeBoxKeyDown(kLeft, key); }
    void medt_stuKeyDown(int key) { VolumeBoxKeyDown(kThrough, key); }
    void medt_rtuKeyDown(int key) { VolumeBoxKeyDown(kRight, key); }
    void VolumeBoxKeyDown(int movement, int key);
    void medt_ltuClick() { VolumeBoxClick(kLeft); }
    void medt_stuClick() { VolumeBoxClick(kThrough); }
    void medt_rtuClick() { VolumeBoxClick(kRight); }
    void VolumeBoxClick(int movement);

    // ---- other buttons ----
    void btn_clearClick();
    void btn_clearKeyDown(int key);
    void bt_celKeyDown(int key);
    // Confirming: accepted, the current approach's counts, movements and
    // boxes committed. Writing the sketch and closing are the window's.
    void bt_okClick();
    void bt_celClick() { Accepted = 0; }

    // ---- the sketch ----
    void Image1MouseDown(MouseButton button, int x, int y);
    void Image1MouseUp(int x, int y);

    const QuickEntryData& Data() const { return *this; }

private:
    enum class CommitBy { Enter, Switch, Confirm };
    // Commits one box into an approach, by the rule of what commits it.
    CommitOutcome CommitBox(int movement, int approach, CommitBy by);
    void EmptyBoxes();
    void Help(int context) const;
    void StopBeep() const;

    std::unique_ptr<LaneEditing> laneEditing_;
};

}  // namespace quickentry
