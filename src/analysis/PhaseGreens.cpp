#include "analysis/PhaseGreens.h"

#include <vector>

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

// Movements (in the order left, through, right) that a lane position serves.
std::vector<int> ServedMovements(int a, int position, bool separated) {
    std::vector<int> movements;
    for (int turn : {TurnLeft, TurnThrough, TurnRight})
        if (PositionServesTurn(position, separated, turn)) movements.push_back(MovementIndex(a, turn));
    return movements;
}

}  // namespace

bool IsMovementProtected(const AnalysisProject& project, int m) {
    const int n = project.PhaseCount();
    if (m % 3 == TurnRight) return true;
    const int c = ConflictingMovement(m);
    for (int p = 0; p < n && p < kPhases; ++p)
        if (project.PhaseMovements[p][m] && project.PhaseMovements[p][c]) return false;
    return true;
}

namespace {

void GreenOf(AnalysisProject& project, int g, const std::vector<int>& movements) {
    const int n = project.PhaseCount();
    int sum = 0;
    for (int p = 0; p < n && p < kPhases; ++p) {
        bool runs = false;
        for (int m : movements) runs = runs || project.PhaseMovements[p][m];
        if (runs) sum += StrToInt(project.Phases[p].Green);
    }
    const float green = static_cast<float>(sum) + 3.5f;
    project.Groups[g].EffectiveGreen = FormatSig(green, 4);
}

}  // namespace

void LaneGroupGreen(AnalysisProject& project, int g, std::initializer_list<int> movements) {
    GreenOf(project, g, std::vector<int>(movements));
}

void ClassifyLaneGroup(AnalysisProject& project, int g) {
    const int a = ApproachOf(g);
    const int position = PositionOf(g);
    ApproachData& ap = project.Approaches[a];
    LaneGroup& lg = project.Groups[g];
    const bool sep = ap.Separated;
    const bool L = IsMovementProtected(project, MovementIndex(a, TurnLeft));
    const bool T = IsMovementProtected(project, MovementIndex(a, TurnThrough));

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
    lg.LaneType = QString::number(code);
    lg.LaneTypeHint = LaneTypeName(code);

    const std::vector<int> served = ServedMovements(a, position, sep);
    if (!served.empty()) GreenOf(project, g, served);
}

void AssignPhaseGreens(AnalysisProject& project, int p) {
    bool any = false;
    for (int m = 0; m < kMovements; ++m) any = any || project.PhaseMovements[p][m];
    if (!any) return;
    for (int m = 0; m < kMovements; ++m) {
        if (!project.PhaseMovements[p][m]) continue;
        const int a = m / 3;
        const bool sep = project.Approaches[a].Separated;
        std::vector<int> positions;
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
        for (int pos : positions) ClassifyLaneGroup(project, LaneGroupIndex(a, pos));
    }
}
