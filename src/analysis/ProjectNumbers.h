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
    int PhaseCount() { return Read(phaseCount_, project_.Settings.PhaseCountText); }
    int Green(int phase) { return Read(greens_[size_t(phase)], project_.Phases[size_t(phase)].Green); }
    // CycleText, decimal.
    double Cycle() { return Read(cycle_, project_.Settings.CycleText); }

    // Of lane group g: Lanes as a whole and as a decimal number, LaneWidth,
    // LaneType as a whole and as a decimal number, EffectiveGreen, the Fg and
    // Fb texts, ConflictPeds, CornerStorage (whole).
    int Lanes(int g) { return Read(Kept(g).lanes, Texts(g).Lanes); }
    double LanesValue(int g) { return Read(Kept(g).lanesValue, Texts(g).Lanes); }
    double LaneWidth(int g) { return Read(Kept(g).laneWidth, Texts(g).LaneWidth); }
    int LaneType(int g) { return Read(Kept(g).laneType, Texts(g).LaneType); }
    double LaneTypeValue(int g) { return Read(Kept(g).laneTypeValue, Texts(g).LaneType); }
    double EffectiveGreen(int g) { return Read(Kept(g).effectiveGreen, Texts(g).EffectiveGreen); }
    double Fg(int g) { return Read(Kept(g).fg, Texts(g).Fg); }
    double Fb(int g) { return Read(Kept(g).fb, Texts(g).Fb); }
    double ConflictPeds(int g) { return Read(Kept(g).conflictPeds, Texts(g).ConflictPeds); }
    int CornerStorage(int g) { return Read(Kept(g).cornerStorage, Texts(g).CornerStorage); }

    // Of approach a: the waiting area's depth and occupancy.
    double MotoAreaDepth(int a) {
        return Read(approaches_[size_t(a)].depth, project_.Approaches[size_t(a)].MotoAreaDepth);
    }
    double MotoAreaOccupancy(int a) {
        return Read(approaches_[size_t(a)].occupancy, project_.Approaches[size_t(a)].MotoAreaOccupancy);
    }

private:
    // A number and a copy of the text it was converted from. A text longer
    // than the copy holds is converted at every read (numbers are shorter).
    template <class T>
    struct Number {
        T value;
        qint8 length = -1;  // of `chars`; -1 while nothing is kept
        char16_t chars[7];
    };
    // Whether `kept` holds the number of `text`: it was kept with that text.
    template <class T>
    static bool IsOf(const Number<T>& kept, const QString& text) {
        if (kept.length != text.size()) return false;
        const char16_t* chars = text.data_ptr().data();
        for (qsizetype i = 0; i < kept.length; ++i)
            if (kept.chars[i] != chars[i]) return false;
        return true;
    }
    // Converts `text` (a whole number for an int, a decimal one for a
    // double) and keeps the number with the text, where the text fits.
    static int ConvertAndKeep(Number<int>& kept, const QString& text);
    static double ConvertAndKeep(Number<double>& kept, const QString& text);
    // The number of `text`: the kept one while `text` is the text it was
    // kept with, else converted anew.
    template <class T>
    static T Read(Number<T>& kept, const QString& text) {
        return IsOf(kept, text) ? kept.value : ConvertAndKeep(kept, text);
    }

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
