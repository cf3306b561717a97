#include "analysis/PhaseGreens.h"

#include "analysis/ProjectNumbers.h"
#include "platform/Numbers.h"

namespace {

int ConflictingMovement(int m) {
    const int a = m / 3;
    const int turn = m % 3;
    const int opp = OpposingApproach(a);
    if (turn == TurnLeft) return MovementIndex(opp, TurnThrough);
    if (turn == TurnThrough) return MovementIndex(opp, TurnLeft);
    return -1;
}

// A few movements or lane positions, in order, without a heap allocation.
struct SmallList {
    int items[5];
    int count = 0;
    SmallList() = default;
    SmallList(std::initializer_list<int> list) {
        for (int v : list) push_back(v);
    }
    void push_back(int v) { items[count++] = v; }
    const int* begin() const { return items; }
    const int* end() const { return items + count; }
    bool empty() const { return count == 0; }
};

// Movements (in the order left, through, right) that a lane position serves.
SmallList ServedMovements(int a, int position, bool separated) {
    SmallList movements;
    for (int turn : {TurnLeft, TurnThrough, TurnRight})
        if (PositionServesTurn(position, separated, turn)) movements.push_back(MovementIndex(a, turn));
    return movements;
}

// A movement is protected when none of the n phases in use runs it together
// with its conflicting movement (right turns always are; a movement in no
// phase is).
bool IsMovementProtected(const AnalysisProject& project, int m, int n) {
    if (m % 3 == TurnRight) return true;
    const int c = ConflictingMovement(m);
    for (int p = 0; p < n && p < kPhases; ++p)
        if (project.PhaseMovements[p][m] && project.PhaseMovements[p][c]) return false;
    return true;
}

// Writes EffectiveGreen of lane group g: the greens of the n phases in use
// that run at least one of the movements, each phase once, plus 3.5 s (sig 4).
void LaneGroupGreen(AnalysisProject& project, int g, const SmallList& movements, int n, ProjectNumbers& numbers) {
    int sum = 0;
    for (int p = 0; p < n && p < kPhases; ++p) {
        bool runs = false;
        for (int m : movements) runs = runs || project.PhaseMovements[p][m];
        if (runs) sum += numbers.Green(p);
    }
    const float green = static_cast<float>(sum) + 3.5f;
    project.Groups[g].EffectiveGreen = FormatSig(green, 4);
}

// The texts of the lane-type codes 0..7, as QString::number writes them.
QString CodeText(int code) {
    static const QString texts[] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
    };
    return texts[code];
}

}  // namespace

void ClassifyLaneGroup(AnalysisProject& project, int g, ProjectNumbers& numbers) {
    const int a = ApproachOf(g);
    const int position = PositionOf(g);
    ApproachData& ap = project.Approaches[a];
    LaneGroup& lg = project.Groups[g];
    const bool sep = ap.Separated;
    const int phases = numbers.PhaseCount();
    const bool L = IsMovementProtected(project, MovementIndex(a, TurnLeft), phases);
    const bool T = IsMovementProtected(project, MovementIndex(a, TurnThrough), phases);

    int code = 0;
    switch (position) {
        case 0: code = L ? 5 : 7; break;
        case 1:
            if (sep) code = (L && T) ? 2 : 0;
            else code = (L && T) ? (ap.MotoBanLeftThrough.Prohibited ? 2 : 6) : 0;
            break;
        case 2:
            if (sep) { code = 1; lg.AdjBusLaneEnabled = true; }
            else code = ap.MotoBanThrough.Prohibited ? 1 : 6;
            break;
        case 3: code = sep ? (T ? 3 : 0) : ((L && T) ? 6 : 0); break;
        case 4:
            if (sep) code = T ? 6 : 0;
            else code = T ? (ap.MotoBanThroughRight.Prohibited ? 3 : 4) : 0;
            break;
        case 5: code = sep ? (T ? 4 : 0) : 6; break;
        case 6: code = sep ? 6 : 0; break;
    }
    lg.LaneType = CodeText(code);
    lg.LaneTypeHint = LaneTypeName(code);

    const SmallList served = ServedMovements(a, position, sep);
    if (!served.empty()) LaneGroupGreen(project, g, served, phases, numbers);
}

void AssignPhaseGreens(AnalysisProject& project, int p, ProjectNumbers& numbers) {
    bool any = false;
    for (int m = 0; m < kMovements; ++m) any = any || project.PhaseMovements[p][m];
    if (!any) return;
    for (int m = 0; m < kMovements; ++m) {
        if (!project.PhaseMovements[p][m]) continue;
        const int a = m / 3;
        const bool sep = project.Approaches[a].Separated;
        SmallList positions;
        switch (m % 3) {
            case TurnLeft:
                positions = {0, 1};
                if (!sep) positions.push_back(3);
                break;
            case TurnThrough:
                positions = {1, 2, 3, 4};
                if (sep) positions.push_back(5);
                break;
            case TurnRight:
                positions = {3, 5, sep ? 6 : 4};
                break;
        }
        for (int pos : positions) ClassifyLaneGroup(project, LaneGroupIndex(a, pos), numbers);
    }
}
