/*
 * Moves lane counts and turn volumes between the analysis project's lane groups and the
 * quick-entry dialog's four rows. Reading sums each approach's groups into lane counts by button
 * and into turn totals across the vehicle classes. Writing plans every approach whose confirmed
 * row differs from what the replay showed, and stops at the first refusal before anything is
 * touched. Only then does it store each plan's lane counts and volume rows. The row, button, type,
 * position and turn mappings below are shared by both directions, and volumes are split by largest
 * remainder, first over positions by lane count and then over vehicle classes.
 */
#include "quickentry/QuickEntryTransfer.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "analysis/ProjectFields.h"
#include "platform/Edition.h"

namespace quickentry {

namespace {

constexpr int kClasses = 3;  // motorcycles, cars, heavy vehicles: cell = 3 x class + turn
constexpr int kCarClass = 1;

// The lanes of a lane group; a text that holds no count counts none.
int LanesOf(const LaneGroup& group) {
    bool ok = false;
    const int n = group.Lanes.trimmed().toInt(&ok);
    // " 2 " gives 2; "x", "0" and "-1" all give 0.
    return ok && n > 0 ? n : 0;
}

// `total` shared in proportion to `weights` in whole units by largest
// remainder; equal remainders go to the lower index. All weights zero: nothing.
template <size_t N>
std::array<int, N> ShareByLargestRemainder(int total, const std::array<int, N>& weights) {
    std::array<int, N> share{};
    std::int64_t sum = 0;
    for (int w : weights) sum += w;
    // A zero or negative total or weight sum returns all zeros.
    if (sum <= 0 || total <= 0) return share;
    std::array<std::int64_t, N> remainder{};
    int given = 0;
    for (size_t i = 0; i < N; ++i) {
        // The product is taken in 64 bits so that total times weight cannot overflow int.
        const std::int64_t part = std::int64_t(total) * weights[i];
        share[i] = static_cast<int>(part / sum);
        remainder[i] = part % sum;
        given += share[i];
    }
    std::array<size_t, N> order;
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable sorting keeps the lower index first among equal remainders.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return remainder[a] > remainder[b]; });
    // Each floor loses less than one unit, so fewer than N units remain and i stays in range. For
    // example, 10 over weights {1,1,1} floors to {3,3,3} with equal remainders, and index 0 takes
    // the last unit, giving {4,3,3}.
    for (size_t i = 0; given < total; ++i, ++given) ++share[order[i]];
    return share;
}

QString TurnName(int turn, bool english) {
    static const char16_t* const zh[] = {u"左轉", u"直行", u"右轉"};
    static const char* const en[] = {"left-turn", "through", "right-turn"};
    return EditionText(EditionFor(english), zh[turn], en[turn]);
}

// "東向 快車道 直行" / "East, fast lane, through": where a lane group stands.
QString LaneGroupName(int approach, int position, bool separated, bool english) {
    return ApproachName(approach, english) + EditionText(EditionFor(english), QStringLiteral(" "), QStringLiteral(", ")) +
           LanePositionName(position, separated, english);
}

QString Refusal(bool english, const QString& where, const QString& what) {
    return where + EditionText(EditionFor(english), QStringLiteral("："), QStringLiteral(": ")) + what;
}

// The new lanes and volume rows of one approach, or why it does not fit.
struct ApproachWrite {
    std::array<int, kPositions> lanes{};
    std::array<VolumeRow, kPositions> rows{};
    std::optional<QString> refusal;
};

ApproachWrite PlanApproach(const AnalysisProject& project, int approach, const QuickEntryResult& result,
                           bool english) {
    ApproachWrite plan;
    // This is the dialog row that holds this project approach.
    const int row = RowOfProjectApproach(approach);
    const bool separated = project.Approaches[approach].Separated;
    const QString approachName = ApproachName(approach, english);

    // Lanes by position.
    for (int button = 1; button <= kLaneTypes; ++button) {
        const int n = result.LaneCount[row][button];
        if (n <= 0) continue;
        // On the southbound row the button number is mirrored into a lane type before it is
        // placed.
        const int type = LaneTypeOfButton(row, button);
        const std::optional<int> position = LanePositionOfType(type, separated);
        // Type 5 has no position in either mode, and type 4 has none when separated. So the second
        // message covers only a type 4 lane on a separated approach.
        if (!position) {
            plan.refusal = Refusal(
                english, approachName,
                type == 5 ? EditionText(EditionFor(english), u"車道群中沒有左右共享車道",
                                        "no lane group takes a shared left and right lane")
                          : EditionText(EditionFor(english), u"快慢車道分隔時沒有左直右共享車道",
                                        "a shared left, through and right lane does not fit "
                                        "fast and slow lanes separated"));
            return plan;
        }
        plan.lanes[*position] += n;
    }
    for (int p = 0; p < kPositions; ++p) {
        // The summed lanes of each position are checked against that position's limit only after
        // all seven buttons have been placed.
        const int most = MaxLanes(p, separated);
        if (plan.lanes[p] > most) {
            plan.refusal = Refusal(english, LaneGroupName(approach, p, separated, english),
                                   EditionText(EditionFor(english), u"車道數範圍:0~%1", "lanes 0 to %1").arg(most));
            return plan;
        }
    }

    // The shares of the vehicle classes by turn, as the approach had them.
    std::array<std::array<int, kClasses>, kMovements> classShares{};
    // Only positions that have a lane type and at least one lane contribute their vehicles to the
    // class shares.
    for (int p = 0; p < kPositions; ++p) {
        const int g = LaneGroupIndex(approach, p);
        if (LaneTypeOfPosition(p, separated) == 0 || LanesOf(project.Groups[g]) == 0) continue;
        const std::array<int, 9> cells = RowVehicles(project.VolumeTable[g]);
        for (int k = 0; k < kMovements; ++k)
            for (int c = 0; c < kClasses; ++c) classShares[k][c] += cells[kClasses * c + k];
    }

    // Every turn cell starts at 0; the flags and side-by-side shares stay.
    for (int p = 0; p < kPositions; ++p) {
        // The project's row is copied first so that every entry past the nine turn cells is kept.
        plan.rows[p] = project.VolumeTable[LaneGroupIndex(approach, p)];
        for (int cell = 0; cell < 9; ++cell) plan.rows[p][cell] = 0;
    }
    for (int k = 0; k < kMovements; ++k) {
        // A movement whose box is not open gets no volume, whatever its stored value, and a
        // negative volume counts as 0.
        const int volume = result.MovementUsed[row][k] ? std::max(0, result.ApproachVolume[row][k]) : 0;
        std::array<int, kPositions> lanesServing{};
        for (int p = 0; p < kPositions; ++p)
            if (TurnsOfPosition(p, separated)[k]) lanesServing[p] = plan.lanes[p];
        // A positive volume with no serving lanes is refused. A volume of 0 with no serving lanes
        // simply leaves every cell at 0.
        if (volume > 0 && std::all_of(lanesServing.begin(), lanesServing.end(), [](int n) { return n == 0; })) {
            plan.refusal = Refusal(english, approachName,
                                   EditionText(EditionFor(english), u"沒有車道服務%1流量", "no lane serves the %1 volume")
                                       .arg(TurnName(k, english)));
            return plan;
        }
        std::array<int, kClasses> shares = classShares[k];
        // With no previous vehicles for this turn, the whole share goes to the car class, so 100
        // becomes {0,100,0}.
        if (shares[0] + shares[1] + shares[2] == 0) shares[kCarClass] = 1;  // all cars
        // For example, 301 over lanes {2,1} gives floors 200 and 100 with remainders 2 and 1, and
        // the spare unit goes to the first, giving 201 and 100.
        const std::array<int, kPositions> byGroup = ShareByLargestRemainder(volume, lanesServing);
        for (int p = 0; p < kPositions; ++p) {
            const std::array<int, kClasses> byClass = ShareByLargestRemainder(byGroup[p], shares);
            for (int c = 0; c < kClasses; ++c) {
                // Each class cell is checked against kMaxVolumeCell after splitting, so one large
                // turn volume can pass while a single cell of it is refused.
                if (byClass[c] > kMaxVolumeCell) {
                    plan.refusal = Refusal(english, LaneGroupName(approach, p, separated, english),
                                           QStringLiteral("流量範圍:0~9999"));
                    return plan;
                }
                plan.rows[p][kClasses * c + k] = byClass[c];
            }
        }
    }
    // Setting the entry mode to 0 makes RowVehicles read the cells as vehicles. VolTotal is then
    // recomputed as the sum of the nine cells.
    for (VolumeRow& r : plan.rows) {
        r[VolEntryMode] = 0;
        r[VolTotal] = 0;
        for (int cell = 0; cell < 9; ++cell) r[VolTotal] += r[cell];
    }
    return plan;
}

}  // namespace

// This is the inverse of RowOfProjectApproach: row 0 maps to approach 2, and approach 2 maps back
// to row 0.
int ProjectApproachOfRow(int row) {
    static constexpr int approach[] = {2, 1, 3, 0};  // N, W, S, E
    return approach[row];
}

int RowOfProjectApproach(int approach) {
    static constexpr int row[] = {kEastbound, kWestbound, kNorthbound, kSouthbound};  // E, W, N, S
    return row[approach];
}

// On the southbound row the swap of 1 with 7 and 2 with 6 is its own inverse. This is why
// ReadQuickEntryInput can use the same call to turn a type back into a button.
int LaneTypeOfButton(int row, int button) {
    if (row != kSouthbound) return button;
    switch (button) {
    case 1: return 7;
    case 2: return 6;
    case 6: return 2;
    case 7: return 1;
    default: return button;
    }
}

std::optional<int> LanePositionOfType(int type, bool separated) {
    static constexpr int unsep[] = {0, 1, 2, 3, -1, 4, 5};
    static constexpr int sep[] = {0, 1, 2, -1, -1, 3, 6};
    if (type < 1 || type > kLaneTypes) return std::nullopt;
    const int p = (separated ? sep : unsep)[type - 1];
    // A table entry of -1 means the type has no position in that mode.
    if (p < 0) return std::nullopt;
    return p;
}

int LaneTypeOfPosition(int position, bool separated) {
    static constexpr int unsep[] = {1, 2, 3, 4, 6, 7, 0};
    // When separated, positions 4 and 5 repeat types 3 and 6, but LanePositionOfType never maps a
    // type to them. Lanes read from them therefore come back on positions 2 and 3, and positions 4
    // and 5 are written with 0 lanes.
    static constexpr int sep[] = {1, 2, 3, 6, 3, 6, 7};
    if (position < 0 || position >= kPositions) return 0;
    return (separated ? sep : unsep)[position];
}

std::array<bool, kMovements> TurnsOfPosition(int position, bool separated) {
    // Type 5 never comes from LaneTypeOfPosition, so only the six listed types serve any turn.
    switch (LaneTypeOfPosition(position, separated)) {
    case 1: return {true, false, false};
    case 2: return {true, true, false};
    case 3: return {false, true, false};
    case 4: return {true, true, true};
    case 6: return {false, true, true};
    case 7: return {false, false, true};
    default: return {false, false, false};
    }
}

std::array<int, 9> RowVehicles(const VolumeRow& row) {
    std::array<int, 9> cells{};
    for (int i = 0; i < 9; ++i) {
        if (row[VolEntryMode] == 0) {
            cells[i] = row[i];
        } else {
            // When the entry mode is not 0, cells are hundredths of VolTotal: a total of 250 with
            // a cell of 33 gives 8250, which rounds to 83.
            const std::int64_t part = std::int64_t(row[VolTotal]) * row[i];
            // Nearest vehicle, halves up.
            cells[i] = static_cast<int>((part + 50) / 100);
        }
    }
    return cells;
}

QuickEntryInput ReadQuickEntryInput(const AnalysisProject& project) {
    QuickEntryInput input;
    for (int approach = 0; approach < ::kApproaches; ++approach) {
        const int row = RowOfProjectApproach(approach);
        const bool separated = project.Approaches[approach].Separated;
        for (int p = 0; p < kPositions; ++p) {
            const int type = LaneTypeOfPosition(p, separated);
            const int g = LaneGroupIndex(approach, p);
            const int lanes = LanesOf(project.Groups[g]);
            if (type == 0 || lanes == 0) continue;
            // Positions of the same type, such as 2 and 4 when separated, add into one button's
            // count.
            input.InitLaneCount[row][LaneTypeOfButton(row, type)] += lanes;
            const std::array<int, 9> cells = RowVehicles(project.VolumeTable[g]);
            for (int k = 0; k < kMovements; ++k)
                input.InitVolume[row][k] += cells[k] + cells[3 + k] + cells[6 + k];
        }
    }
    return input;
}

QuickEntryWrite WriteQuickEntryResult(AnalysisProject& project, const QuickEntryResult& shown,
                                      const QuickEntryResult& confirmed, Edition edition) {
    const bool english = edition == Edition::English;
    QuickEntryWrite write;
    std::array<std::optional<ApproachWrite>, ::kApproaches> plans;
    for (int approach = 0; approach < ::kApproaches; ++approach) {
        const int row = RowOfProjectApproach(approach);
        // A row the user left as the replay showed it is not written at all, even when it differs
        // from the project.
        if (confirmed.SameRow(shown, row)) continue;
        ApproachWrite plan = PlanApproach(project, approach, confirmed, english);
        // Every changed approach is planned before any is written, so one refusal leaves the
        // project untouched.
        if (plan.refusal) {
            write.Refusal = plan.refusal;
            return write;  // nothing written
        }
        plans[approach] = std::move(plan);
    }
    for (int approach = 0; approach < ::kApproaches; ++approach) {
        if (!plans[approach]) continue;
        write.Approaches.push_back(approach);
        for (int p = 0; p < kPositions; ++p) {
            const int g = LaneGroupIndex(approach, p);
            const QString lanes = QString::number(plans[approach]->lanes[p]);
            // LaneGroups lists only the groups whose lane text changed, while the volume row is
            // replaced for every position of a written approach.
            if (project.Groups[g].Lanes != lanes) {
                project.Groups[g].Lanes = lanes;
                write.LaneGroups.push_back(g);
            }
            project.VolumeTable[g] = plans[approach]->rows[p];
        }
    }
    return write;
}

// This is true when the replay placed every input lane. A mix that the buttons cannot build leaves
// Shown short of InitLaneCount.
bool ShownWhole(const QuickEntryData& dialog, int row) {
    return dialog.Shown.LaneCount[row] == dialog.InitLaneCount[row];
}

QuickEntryWrite WriteQuickEntryConfirm(AnalysisProject& project, const QuickEntryData& dialog, Edition edition) {
    const bool english = edition == Edition::English;
    const QuickEntryResult confirmed = dialog.Result();
    for (int approach = 0; approach < ::kApproaches; ++approach) {
        const int row = RowOfProjectApproach(approach);
        // A changed row is refused when the replay could not show all of its lanes, unless the
        // user cleared that approach.
        if (confirmed.SameRow(dialog.Shown, row) || ShownWhole(dialog, row) || dialog.Cleared[row]) continue;
        QuickEntryWrite refused;
        refused.Refusal = Refusal(
            english, ApproachName(approach, english),
            EditionText(edition, u"車道多於本畫面所能顯示，請在分析視窗中修改，或先按「清除重選」清除後再輸入",
                        "its lanes are more than quick entry can show; change them in the analysis window, or "
                        "clear the approach here first with \"清除重選\""));
        return refused;  // nothing written
    }
    return WriteQuickEntryResult(project, dialog.Shown, confirmed, edition);
}

}  // namespace quickentry
