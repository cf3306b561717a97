#include "analysis/ProjectNumbers.h"

#include <iterator>

#include "platform/Numbers.h"

namespace {

template <class Number>
bool IsOf(const Number& kept, const QString& text) {
    if (kept.length != text.size()) return false;
    const char16_t* chars = text.data_ptr().data();
    for (qsizetype i = 0; i < kept.length; ++i)
        if (kept.chars[i] != chars[i]) return false;
    return true;
}

// Out of the way of the reads that find their number kept.
template <auto Convert, class Number>
Q_DECL_COLD_FUNCTION auto ConvertAndKeep(Number& kept, const QString& text) {
    const auto value = Convert(text);  // throws before anything is kept
    if (text.size() <= qsizetype(std::size(kept.chars))) {
        const char16_t* chars = text.data_ptr().data();
        kept.value = value;
        kept.length = qint8(text.size());
        for (qsizetype i = 0; i < kept.length; ++i) kept.chars[i] = chars[i];
    }
    return value;
}

}  // namespace

template <auto Convert, class T>
T ProjectNumbers::Read(Number<T>& kept, const QString& text) {
    return IsOf(kept, text) ? kept.value : ConvertAndKeep<Convert>(kept, text);
}

int ProjectNumbers::PhaseCount() { return Read<StrToInt>(phaseCount_, project_.Settings.PhaseCountText); }
int ProjectNumbers::Green(int phase) {
    return Read<StrToInt>(greens_[size_t(phase)], project_.Phases[size_t(phase)].Green);
}
double ProjectNumbers::Cycle() { return Read<StrToFloat>(cycle_, project_.Settings.CycleText); }

int ProjectNumbers::Lanes(int g) { return Read<StrToInt>(Kept(g).lanes, Texts(g).Lanes); }
double ProjectNumbers::LanesValue(int g) { return Read<StrToFloat>(Kept(g).lanesValue, Texts(g).Lanes); }
double ProjectNumbers::LaneWidth(int g) { return Read<StrToFloat>(Kept(g).laneWidth, Texts(g).LaneWidth); }
int ProjectNumbers::LaneType(int g) { return Read<StrToInt>(Kept(g).laneType, Texts(g).LaneType); }
double ProjectNumbers::LaneTypeValue(int g) { return Read<StrToFloat>(Kept(g).laneTypeValue, Texts(g).LaneType); }
double ProjectNumbers::EffectiveGreen(int g) {
    return Read<StrToFloat>(Kept(g).effectiveGreen, Texts(g).EffectiveGreen);
}
double ProjectNumbers::Fg(int g) { return Read<StrToFloat>(Kept(g).fg, Texts(g).Fg); }
double ProjectNumbers::Fb(int g) { return Read<StrToFloat>(Kept(g).fb, Texts(g).Fb); }
double ProjectNumbers::ConflictPeds(int g) { return Read<StrToFloat>(Kept(g).conflictPeds, Texts(g).ConflictPeds); }
int ProjectNumbers::CornerStorage(int g) { return Read<StrToInt>(Kept(g).cornerStorage, Texts(g).CornerStorage); }

double ProjectNumbers::MotoAreaDepth(int a) {
    return Read<StrToFloat>(approaches_[size_t(a)].depth, project_.Approaches[size_t(a)].MotoAreaDepth);
}
double ProjectNumbers::MotoAreaOccupancy(int a) {
    return Read<StrToFloat>(approaches_[size_t(a)].occupancy, project_.Approaches[size_t(a)].MotoAreaOccupancy);
}
