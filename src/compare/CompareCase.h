#pragma once
// The data the case comparison keeps for each of its three case slots
// (案例一, 案例二, 案例三): the part of a saved analysis-mode project that the
// comparison report shows, and the reader that fills a slot from a file.
//
// Usage:
//   std::array<CompareCase, 3> cases;           // every text empty, every number 0
//   if (ReadCaseFile(cases[0], path) == 0) ...  // the user has seen why; cases[0] unchanged
//
// The comparison report marks what a slot lacks right in the record ("N/A"
// texts, -1 indexes and flags); the marks stay until a file is read into the
// slot again.

#include <QString>
#include <array>

#include "analysis/AnalysisProject.h"

constexpr int kCompareSlots = 3;

struct CompareCase {
    // The mode token of the file as read: 0 a simulation-mode project, any
    // other value an analysis-mode one. The comparison only compares alike.
    int CaseAnalysisType = 0;

    int CityIndex = 0;    // 0..7
    int SignalKind = 0;   // 0..2
    int Coordinated = 0;  // 0..1
    int PhasePlan = 0;    // 0..6
    QString PhaseCountText;
    QString CycleText;
    int PedPhase = 0;     // 1 exclusive pedestrian phase, 0 none

    // Per approach E, W, N, S.
    std::array<int, kApproaches> HasMedian{};
    std::array<int, kApproaches> Separated{};  // 1: seven lane positions, 0: six
    std::array<int, kApproaches> HasMotoArea{};

    // Per lane group 7 * approach + position. LaneTable holds the volume
    // table's integers as decimal texts (column VolTotal is the volume).
    std::array<std::array<QString, kVolumeColumns>, kLaneGroups> LaneTable{};
    std::array<QString, kLaneGroups> Lanes{};
    std::array<QString, kLaneGroups> LaneWidth{};
    std::array<QString, kLaneGroups> LaneType{};
    std::array<int, kLaneGroups> AdjBusLane{};
    std::array<int, kLaneGroups> HasBusStop{};
    std::array<int, kLaneGroups> HasCurbParking{};
    std::array<int, kLaneGroups> HasPedConflict{};
    std::array<QString, kLaneGroups> BusStopDistance{};
    std::array<QString, kLaneGroups> BusFrequency{};
    std::array<QString, kLaneGroups> ParkingRate{};
    std::array<QString, kLaneGroups> ConflictPeds{};
    std::array<QString, kLaneGroups> CornerStorage{};
    std::array<int, kLaneGroups> ArrivalType{};  // list index 0..5

    // MotoArea[q][a]: waiting-area width (q 0), depth (1) and occupancy (2)
    // of approach a.
    std::array<std::array<QString, kApproaches>, 3> MotoArea{};

    std::array<QString, kLaneGroups> Capacity{};
    std::array<QString, kLaneGroups> VC{};
    std::array<QString, kLaneGroups> PlatoonRatio{};
    std::array<QString, kLaneGroups> DelayFactor{};
    std::array<QString, kLaneGroups> LaneGroupDelay{};
    std::array<QString, kLaneGroups> LaneGroupLos{};  // "???" where the level of service is empty

    // E, W, N, S and (index 4) the intersection; "???" for an empty level of service.
    std::array<QString, 5> ApproachDelay{};
    std::array<QString, 5> ApproachLos{};

    bool operator==(const CompareCase&) const = default;
};

// Reads the project file at `path` (in the current edition's layout) into
// `record`. A simulation-mode file sets only CaseAnalysisType, to 0. Returns
// 1 when the file was read; 0 when it does not open ("檔案不存在，無法開啟")
// or is refused as malformed ("檔案格式錯誤，無法開啟"), after ShowError with
// that text; `record` is then left exactly as it was.
int ReadCaseFile(CompareCase& record, const QString& path);

// The slots whose path edits are not empty.
using ChosenSlots = std::array<bool, kCompareSlots>;

// The check after a browse of `slot` (0..2): against each other slot in
// ascending order, a pair of chosen slots of different analysis types gives
// the warning "請選擇相同分析型態". Both pairs are checked.
void WarnOnMixedTypesAfterBrowse(int slot, const ChosenSlots& chosen,
                                 const std::array<CompareCase, kCompareSlots>& cases);

// The analysis-type gate of a comparison: returns the new CompareAllowed.
// One chosen slot: 1. Two: 1 when their types agree. Three: slot 1 against 2,
// then 2 against 3, stopping at the first that differs. A refusal warns
// "請選擇相同分析型態" once and gives 0. None: `previous` unchanged.
int AnalysisTypeGate(const ChosenSlots& chosen, const std::array<CompareCase, kCompareSlots>& cases,
                     int previous);
