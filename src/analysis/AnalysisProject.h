#pragma once
// The data of one analysis-mode project as plain values. Inputs and results
// are kept as the texts the user sees and that the file and the report carry;
// the computation converts them to numbers when it reads them and writes its
// results back as texts with a fixed number of significant digits, and later
// steps read those texts back, so that rounding is part of the method.

#include <QDate>
#include <QString>
#include <array>

// Approach index: 0 eastbound, 1 westbound, 2 northbound, 3 southbound.
constexpr int kApproaches = 4;
constexpr int kPositions = 7;
constexpr int kLaneGroups = kApproaches * kPositions;  // 28
constexpr int kMovements = 12;
constexpr int kPhases = 8;
constexpr int kVolumeColumns = 14;

enum Turn { TurnLeft = 0, TurnThrough = 1, TurnRight = 2 };

// Columns of a volume-table row.
enum VolumeColumn {
    VolMotoLeft = 0, VolMotoThrough = 1, VolMotoRight = 2,
    VolCarLeft = 3, VolCarThrough = 4, VolCarRight = 5,
    VolHeavyLeft = 6, VolHeavyThrough = 7, VolHeavyRight = 8,
    VolEntryMode = 9,      // 0 vehicles per hour, 1 percentages
    VolTotal = 10,         // lane-group volume used by the computation
    VolUTurn = 11,         // U-turn flag (position 0 only)
    VolMotoThroughBeside = 12,
    VolMotoRightBeside = 13,
};

// Index operations.
constexpr int LaneGroupIndex(int approach, int position) { return approach * kPositions + position; }
constexpr int ApproachOf(int laneGroup) { return laneGroup / kPositions; }
constexpr int PositionOf(int laneGroup) { return laneGroup % kPositions; }
constexpr int MovementIndex(int approach, int turn) { return approach * 3 + turn; }
constexpr int OpposingApproach(int approach) { return approach ^ 1; }  // E<->W, N<->S

// The most lanes a lane position may hold, separated / not separated
// (0 where the position is not used).
int MaxLanes(int position, bool separated);

// Whether a lane position serves a turn (TurnLeft, TurnThrough, TurnRight),
// as the position's name says: with separation 0 left, 1 left and through,
// 2 through, 3 through and right, 4 through, 5 through and right, 6 right;
// without 0 left, 1 left and through, 2 through, 3 all three, 4 through and
// right, 5 right, 6 none.
bool PositionServesTurn(int position, bool separated, int turn);

// Lane-type names by code 0..8 (the hint of the lane-type field).
QString LaneTypeName(int code);

// Level of service from an average delay in seconds per vehicle, compared in
// single precision (A..F; empty for a negative delay or not a number).
QString LevelOfService(float delay);

struct ProjectHeader {
    QString Title;           // product title + "(分析模式)" in a new window
    QString Analyst;         // 分析人員
    QString Agency;          // 機關/公司
    QString Owner;           // 業主
    QString AnalysisPeriod;  // 分析時段
    QDate AnalysisDate;      // 分析時間
    QString AnalysisYear;    // 分析年期
    QString Description;     // 計畫概述
    QString StreetEW;        // 東西向街道名
    QString StreetSN;        // 南北向街道名
};

// The stored fields of the records below take their values in a new project
// from the field tables (analysis/ProjectFields.h); AnalysisProject's
// ResetToDefaults applies them.

struct IntersectionSettings {
    bool UseCommonPlan = false;
    // State of the user-plan choice, stored beside UseCommonPlan in the file.
    // Chosen in a new window; a file may leave both choices unchosen.
    bool UserPlanChosen = false;
    int CityIndex = 0;     // 0..7
    int SignalKind = 0;    // 0 pretimed, 1 actuated, 2 non-actuated
    int Coordinated = 0;   // 0 isolated, 1 coordinated
    int PhasePlan = 0;     // 0..6
    bool PedPhase = false; // the last phase is an exclusive pedestrian phase
    QString PhaseCountText;
    QString CycleText;
};

struct PhaseData {
    QString Green;
    QString Amber;
    QString Red;
};

struct MotoBanFlag {
    bool Enabled = false;     // the box is offered to the user
    bool Prohibited = false;  // the box is ticked
};

struct ApproachData {
    QString Grade;
    bool HasMedian = false;
    bool Separated = false;
    bool HasMotoArea = false;
    QString MotoAreaWidth;
    QString MotoAreaDepth;
    QString MotoAreaOccupancy;
    MotoBanFlag MotoBanLeftThrough;
    MotoBanFlag MotoBanThrough;
    MotoBanFlag MotoBanThroughRight;
};

// Working values of the delay computation, double precision, kept from one
// computation to the next and never stored.
struct DelayWork {
    double fPA = 0, Rp = 0, m = 0, P = 0, PF = 0, X = 0, d1 = 0, d2 = 0, d = 0;
};

struct LaneGroup {
    // inputs
    QString Lanes;
    QString LaneWidth;
    QString LaneType;
    QString LaneTypeHint;            // name of the code, set by the classification only
    bool AdjBusLane = false;
    bool AdjBusLaneEnabled = false;  // the box is offered to the user
    bool HasBusStop = false;
    bool HasCurbParking = false;
    bool HasPedConflict = false;
    QString BusStopDistance;
    QString BusFrequency;
    QString ParkingRate;
    QString ConflictPeds;
    QString CornerStorage;
    int ArrivalType = 0;  // arrival type 1..6 held as 0..5

    // results
    QString BaseDischarge;
    QString Fv;
    QString Fg;
    QString Fb;
    QString Fs;
    QString Fz;
    QString Fp;
    QString EffectiveGreen;
    QString Capacity;
    QString VC;
    QString PlatoonRatio;
    QString DelayFactor;
    QString LaneGroupDelay;
    QString LaneGroupLos;

    DelayWork Work;
};

using VolumeRow = std::array<int, kVolumeColumns>;

struct ApproachSum {
    float VolumeTotal = 0;
    float DelaySum = 0;
};

struct AnalysisProject {
    ProjectHeader Header;
    IntersectionSettings Settings;
    std::array<PhaseData, kPhases> Phases{};
    // PhaseMovements[p][m] is 1 when movement m runs in phase p.
    std::array<std::array<unsigned char, kMovements>, kPhases> PhaseMovements{};
    std::array<ApproachData, kApproaches> Approaches{};
    std::array<LaneGroup, kLaneGroups> Groups{};

    // Approach results 0..3 (E, W, N, S) and the intersection at 4.
    std::array<QString, 5> ApproachDelay{};
    std::array<QString, 5> ApproachLos{};
    std::array<ApproachSum, kApproaches> ApproachSums{};
    float IntersectionDelay = 0;

    // Volumes and peak-hour factors. Each window owns its own tables, so one
    // project never computes with, or saves, another project's volumes.
    std::array<VolumeRow, kLaneGroups> VolumeTable{};
    std::array<int, kLaneGroups> PhfTable{};   // PHF x 100, 25..100
    std::array<int, kLaneGroups> PhfPercent{}; // the PHF row written to the file

    // A new project with every default; the date is today's.
    AnalysisProject();

    // Resets to the defaults of a new window (date = `today`).
    void ResetToDefaults(const QDate& today);

    int PhaseCount() const;  // integer conversion of PhaseCountText
};
