#include "quickentry/QuickEntryState.h"

#include "platform/Messages.h"

namespace quickentry {

namespace {

// HtmlHelp's command that shows the topic mapped to a context number.
constexpr int kHelpContextCommand = 15;

}  // namespace

QString VolumeRangeMessage() { return QStringLiteral("流量範圍0 ～ 99999"); }

VolumeText ClassifyVolumeText(const QString& text) {
    if (text.isEmpty()) return {VolumeTextKind::Empty};
    // Only ASCII digits: a sign, a blank, a decimal point, a full-width digit
    // or any other character refuses the text, whatever its length.
    for (QChar c : text)
        if (c < u'0' || c > u'9') return {VolumeTextKind::NonDigit};
    if (text.size() > 5) return {VolumeTextKind::TooLong};
    int value = 0;
    for (QChar c : text) value = value * 10 + (c.unicode() - u'0');
    return {VolumeTextKind::Valid, value};
}

bool QuickEntryResult::SameRow(const QuickEntryResult& other, int row) const {
    return LaneCount[row] == other.LaneCount[row] && MovementUsed[row] == other.MovementUsed[row] &&
           ApproachVolume[row] == other.ApproachVolume[row];
}

QuickEntryState::QuickEntryState() : laneEditing_(DefaultLaneEditing()) {}

void QuickEntryState::SetLaneEditing(std::unique_ptr<LaneEditing> editing) {
    laneEditing_ = editing ? std::move(editing) : DefaultLaneEditing();
}

// ---------------------------------------------------------------------------
// Creation and showing

void QuickEntryState::FormCreate(const QString& programFolder) {
    HelpFile = programFolder + QStringLiteral("PELIX2001HELP.chm");
    Reset();
    GlyphRow = kNorthbound;
}

void QuickEntryState::FormShow() {
    Reset();
    Replay();
    Shown = Result();
    Cleared = {};
}

void QuickEntryState::Reset() {
    // The sketch follows the state, so emptying the rows empties its legs.
    CurCount = {};
    CurLayout = {};
    LaneCount = {};
    LaneLayout = {};
    TypeDisabled = {};
    MovementUsed = {};
    ApproachVolume = {};
    sbEnabled.fill(true);
    EmptyBoxes();
    for (auto& row : Labels) row.fill(QString());
}

void QuickEntryState::Replay() {
    for (int a : {kEastbound, kWestbound, kSouthbound, kNorthbound}) {
        PressApproach(a);
        for (int t = 1; t <= kLaneTypes; ++t)
            for (int i = 0; i < InitLaneCount[a][t]; ++i) LaneButtonClick(t);
        for (int k = 0; k < kMovements; ++k) {
            if (!Boxes[k].Enabled) continue;  // the input volume of an unserved movement is dropped
            Boxes[k].Text = QString::number(InitVolume[a][k]);
            VolumeBoxKeyDown(k, kKeyEnter);
        }
    }
}

// ---------------------------------------------------------------------------
// Approach switching

void QuickEntryState::PressApproach(int approach) {
    Down = approach;
    ApproachClick(approach);
}

void QuickEntryState::ApproachClick(int a) {
    if (Down != a) return;
    GlyphRow = a;
    CurCount = LaneCount[a];
    CurLayout = LaneLayout[a];
    for (int t = 1; t <= kLaneTypes; ++t) sbEnabled[t - 1] = TypeDisabled[a][t - 1] == 0;
    // The boxes still hold what was typed for the approach being left.
    const int b = CurApproach;
    if (b >= 1 && b <= kApproaches && b != a + 1)
        for (int k = 0; k < kMovements; ++k) CommitBox(k, b - 1, CommitBy::Switch);
    for (int k = 0; k < kMovements; ++k) {
        if (MovementUsed[a][k]) {
            Boxes[k] = {QString::number(ApproachVolume[a][k]), true};
        } else {
            Boxes[k] = {QString(), false};
        }
    }
    CurApproach = a + 1;
    const ApproachGeometry& g = GeometryOf(a);
    ArrowX = g.ArrowX;
    ArrowY = g.ArrowY;
    LaneRectX = g.LaneRectX;
    LaneRectY = g.LaneRectY;
}

// ---------------------------------------------------------------------------
// Lanes

void QuickEntryState::LaneButtonClick(int type) { laneEditing_->AddLane(*this, type); }

void QuickEntryState::RemoveLane(int type) { laneEditing_->RemoveLane(*this, type); }

void QuickEntryState::SaveLaneRows() {
    const int a = CurrentApproach();
    LaneCount[a] = CurCount;
    LaneLayout[a] = CurLayout;
    for (int t = 1; t <= kLaneTypes; ++t) TypeDisabled[a][t - 1] = sbEnabled[t - 1] ? 0 : 1;
}

quickentry::LaneLayout QuickEntryData::ShownLayout(int approach) const {
    if (approach == CurrentApproach()) return CurCount.Empty() ? quickentry::LaneLayout{} : CurLayout;
    return LaneCount[approach].Empty() ? quickentry::LaneLayout{} : LaneLayout[approach];
}

// ---------------------------------------------------------------------------
// Volume boxes

void QuickEntryState::StopBeep() const { Messages().beep(BeepKind::Stop); }

void QuickEntryState::Help(int context) const {
    if (HtmlHelpProc) HtmlHelpProc(HelpFile + QStringLiteral(">Main"), kHelpContextCommand, context);
}

void QuickEntryState::EmptyBoxes() {
    for (VolumeBox& box : Boxes) box = {QString(), false};
}

CommitOutcome QuickEntryState::CommitVolumeBox(int k) { return CommitBox(k, CurrentApproach(), CommitBy::Enter); }

// The three ways a box is committed differ:
//                     Enter               leaving the approach   confirming
//   boxes judged      enabled ones        all, enabled or not    enabled ones
//   a non-digit       refused, nothing    committed as 0         committed as 0
//   over five chars   range box, nothing  range box, nothing     nothing, no box
//   label             shows the text      shows the text         unchanged
// A refused box always shows "0" afterwards, after a stop beep.
CommitOutcome QuickEntryState::CommitBox(int k, int a, CommitBy by) {
    VolumeBox& box = Boxes[k];
    if (by != CommitBy::Switch && !box.Enabled) return CommitOutcome::LeftAlone;
    const VolumeText v = ClassifyVolumeText(box.Text);
    switch (v.kind) {
    case VolumeTextKind::Empty:
        return CommitOutcome::LeftAlone;
    case VolumeTextKind::NonDigit:
        StopBeep();
        box.Text = QStringLiteral("0");
        if (by == CommitBy::Switch) Labels[a][k] = QStringLiteral("0");
        if (by != CommitBy::Enter) ApproachVolume[a][k] = 0;
        return CommitOutcome::Refused;
    case VolumeTextKind::TooLong:
        // The stop beep, then the warning box without its own beep.
        StopBeep();
        if (by != CommitBy::Confirm)
            Messages().show(VolumeRangeMessage(), QStringLiteral("警告訊息視窗"), MessageIcon::Exclamation,
                            MessageButtons::Ok);
        box.Text = QStringLiteral("0");
        return CommitOutcome::Refused;
    case VolumeTextKind::Valid:
        break;
    }
    if (by != CommitBy::Confirm) Labels[a][k] = box.Text;  // as typed, leading zeros included
    ApproachVolume[a][k] = v.value;
    return CommitOutcome::Committed;
}

void QuickEntryState::VolumeBoxKeyDown(int k, int key) {
    if (key == kKeyEnter) {
        CommitVolumeBox(k);
    } else if (key == kKeyF1) {
        Help(kVolumeBoxHelp);
    }
}

void QuickEntryState::VolumeBoxClick(int k) {
    // A click into one box commits the two others in movement order; a
    // refusal of the first ends it.
    const int first = k == kLeft ? kThrough : kLeft;
    const int second = k == kRight ? kThrough : kRight;
    if (CommitVolumeBox(first) == CommitOutcome::Refused) return;
    CommitVolumeBox(second);
}

// ---------------------------------------------------------------------------
// Clear, confirm, cancel

void QuickEntryState::btn_clearClick() {
    const int a = CurrentApproach();
    sbEnabled.fill(true);
    CurCount = {};
    CurLayout = {};
    LaneCount[a] = {};
    LaneLayout[a] = {};
    TypeDisabled[a] = {};
    MovementUsed[a] = {};
    ApproachVolume[a] = {};
    EmptyBoxes();
    Labels[a].fill(QString());
    Cleared[a] = true;
}

void QuickEntryState::btn_clearKeyDown(int key) {
    if (key == kKeyF1) Help(kClearHelp);
}

void QuickEntryState::bt_celKeyDown(int key) {
    if (key == kKeyF1) Help(kCancelHelp);
}

void QuickEntryState::bt_okClick() {
    Accepted = 1;
    const int a = CurrentApproach();
    LaneCount[a] = CurCount;
    for (int k = 0; k < kMovements; ++k) MovementUsed[a][k] = Boxes[k].Enabled ? 1 : 0;
    for (int k = 0; k < kMovements; ++k) CommitBox(k, a, CommitBy::Confirm);
}

// ---------------------------------------------------------------------------
// The sketch

void QuickEntryState::Image1MouseDown(MouseButton button, int x, int y) {
    if (button != MouseButton::Left) return;
    if (!LaneArea(CurrentApproach()).Contains(x, y)) return;
    DownX = x;
    DownY = y;
}

void QuickEntryState::Image1MouseUp(int x, int y) {
    const int a = CurrentApproach();
    const std::optional<int> p = PickLanePosition(a, DownX, DownY, x, y);
    if (p && CurLayout[*p] != 0) {
        const int type = CurLayout[*p];
        // Empty the working state; the remaining lanes come back through the
        // lane-use buttons, which read the layout from before the removal.
        CurCount = {};
        MovementUsed[a] = {};
        EmptyBoxes();
        Labels[a].fill(QString());
        RemoveLane(type);
    }
    // Every release saves the approach, which records the buttons that the
    // removal enabled after its last lane was added back.
    SaveLaneRows();
}

}  // namespace quickentry
