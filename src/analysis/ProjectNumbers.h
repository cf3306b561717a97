#pragma once
// The numbers that the computation reads from a project's input texts. The
// texts stay the model; this converts each of them when it is read, in the
// conversion the method names for it (a lane count is read as a whole number
// in one place and as a decimal number in another: each is converted on its
// own), and keeps the number with a copy of the text it came from. A later
// read gives the kept number only while the text is still that text; a
// changed text is converted again. So a number is never older than its text,
// whoever wrote the text in between, and a text that is no number raises the
// conversion error at every read, where a direct conversion would raise it.
//
// Results that the computation writes and reads back (the factors, capacity,
// ratio) are read from their texts, not through this.

#include <QString>
#include <array>

#include "analysis/AnalysisProject.h"

class ProjectNumbers {
public:
    explicit ProjectNumbers(const AnalysisProject& project) : project_(project) {}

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
    // A number and a copy of the text it was converted from. A text longer
    // than the copy holds is converted at every read (numbers are shorter).
    template <class T>
    struct Number {
        T value;
        qint8 length = -1;  // of `chars`; -1 while nothing is kept
        char16_t chars[7];
    };
    // The number of `text` by `Convert` (StrToInt or StrToFloat): the kept one
    // while `text` is the text it was kept with.
    template <auto Convert, class T>
    static T Read(Number<T>& kept, const QString& text);

    struct GroupNumbers {
        Number<int> lanes, laneType, cornerStorage;
        Number<double> lanesValue, laneWidth, laneTypeValue, effectiveGreen, fg, fb, conflictPeds;
    };
    struct ApproachNumbers {
        Number<double> depth, occupancy;
    };
    GroupNumbers& Kept(int g) { return groups_[size_t(g)]; }
    const LaneGroup& Texts(int g) const { return project_.Groups[size_t(g)]; }

    const AnalysisProject& project_;
    Number<int> phaseCount_;
    std::array<Number<int>, kPhases> greens_;
    Number<double> cycle_;
    std::array<GroupNumbers, kLaneGroups> groups_;
    std::array<ApproachNumbers, kApproaches> approaches_;
};
