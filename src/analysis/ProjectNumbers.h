#pragma once
// The numbers that the computation reads from a project's input texts. The
// texts stay the model; this converts each of them when it is first read, in
// the conversion the method names for it (a lane count is read as a whole
// number in one place and as a decimal number in another: each is converted
// on its own). A text that is no number raises the conversion error at its
// first read, where a direct conversion would raise it, so a failure stops
// the computation at the same point.
//
// Only texts that do not change while a ProjectNumbers is in use may be read
// through it: the compute command makes one after nothing and reads the lane
// types and effective greens only after the classification has written them.
// Results that the computation writes and reads back (the factors, capacity,
// ratio) are read from their texts, not through this.

#include <QString>
#include <array>

#include "analysis/AnalysisProject.h"

class ProjectNumbers {
public:
    enum class Reading {
        Once,       // convert each text at its first read and keep the number
        EveryTime,  // convert at every read, as the method is worded
    };
    explicit ProjectNumbers(const AnalysisProject& project, Reading reading = Reading::Once);

    // PhaseCountText and the phases' Green, whole numbers.
    int PhaseCount();
    int Green(int phase);
    // CycleText, decimal.
    double Cycle();

    // Of lane group g: Lanes as a whole and as a decimal number, LaneWidth,
    // LaneType as a whole and as a decimal number, EffectiveGreen, the Fg and
    // Fb texts, ConflictPeds, CornerStorage (whole).
    int Lanes(int g);
    double LanesValue(int g);
    double LaneWidth(int g);
    int LaneType(int g);
    double LaneTypeValue(int g);
    double EffectiveGreen(int g);
    double Fg(int g);
    double Fb(int g);
    double ConflictPeds(int g);
    int CornerStorage(int g);

    // Of approach a: the waiting area's depth and occupancy.
    double MotoAreaDepth(int a);
    double MotoAreaOccupancy(int a);

private:
    template <class T>
    struct Kept {
        T value{};
        bool known = false;
    };
    double ReadDecimal(Kept<double>& kept, const QString& text);
    int ReadWhole(Kept<int>& kept, const QString& text);

    struct GroupNumbers {
        Kept<int> lanes, laneType, cornerStorage;
        Kept<double> lanesValue, laneWidth, laneTypeValue, effectiveGreen, fg, fb, conflictPeds;
    };
    struct ApproachNumbers {
        Kept<double> depth, occupancy;
    };

    const AnalysisProject& project_;
    bool keep_;
    Kept<int> phaseCount_;
    std::array<Kept<int>, kPhases> greens_{};
    Kept<double> cycle_;
    std::array<GroupNumbers, kLaneGroups> groups_{};
    std::array<ApproachNumbers, kApproaches> approaches_{};
};
