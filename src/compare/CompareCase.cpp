/*
 * Fills a comparison slot from a project file and checks that the chosen slots share one analysis
 * type. ReadCaseFile reads the file with ReadProjectFile and reports any refusal itself. For an
 * analysis-mode file it copies the results over the record with TakeAnalysis. Both type checks
 * compare CaseAnalysisType between chosen slots and show one shared warning.
 */
#include "compare/CompareCase.h"

#include "platform/Messages.h"
#include "project/ProjectFile.h"

namespace {

// Project files write an empty level of service as "???"; the comparison
// keeps it in that form.
QString StoredLos(const QString& los) { return los.isEmpty() ? QStringLiteral("???") : los; }

// The kept members of an analysis-mode project, copied over the record.
void TakeAnalysis(CompareCase& c, const ProjectFileContents& contents) {
    // Boolean project fields are stored as 1 or 0 in the record, and texts are copied as they are.
    const AnalysisProject& p = contents.Analysis;
    const IntersectionSettings& s = p.Settings;
    c.CaseAnalysisType = contents.ModeToken;
    c.CityIndex = s.CityIndex;
    c.SignalKind = s.SignalKind;
    c.Coordinated = s.Coordinated;
    c.PhasePlan = s.PhasePlan;
    c.PhaseCountText = s.PhaseCountText;
    c.CycleText = s.CycleText;
    c.PedPhase = s.PedPhase ? 1 : 0;

    for (int a = 0; a < kApproaches; ++a) {
        const ApproachData& ap = p.Approaches[a];
        c.HasMedian[a] = ap.HasMedian ? 1 : 0;
        c.Separated[a] = ap.Separated ? 1 : 0;
        c.HasMotoArea[a] = ap.HasMotoArea ? 1 : 0;
        // MotoArea is indexed by quantity first and approach second: 0 is width, 1 is depth and 2
        // is occupancy.
        c.MotoArea[0][a] = ap.MotoAreaWidth;
        c.MotoArea[1][a] = ap.MotoAreaDepth;
        c.MotoArea[2][a] = ap.MotoAreaOccupancy;
    }

    for (int g = 0; g < kLaneGroups; ++g) {
        const LaneGroup& lg = p.Groups[g];
        // Volumes are stored as decimal text, so 350 becomes "350", matching the record's other
        // texts.
        for (int k = 0; k < kVolumeColumns; ++k) c.LaneTable[g][k] = QString::number(p.VolumeTable[g][k]);
        c.Lanes[g] = lg.Lanes;
        c.LaneWidth[g] = lg.LaneWidth;
        c.LaneType[g] = lg.LaneType;
        c.AdjBusLane[g] = lg.AdjBusLane ? 1 : 0;
        c.HasBusStop[g] = lg.HasBusStop ? 1 : 0;
        c.HasCurbParking[g] = lg.HasCurbParking ? 1 : 0;
        c.HasPedConflict[g] = lg.HasPedConflict ? 1 : 0;
        c.BusStopDistance[g] = lg.BusStopDistance;
        c.BusFrequency[g] = lg.BusFrequency;
        c.ParkingRate[g] = lg.ParkingRate;
        c.ConflictPeds[g] = lg.ConflictPeds;
        c.CornerStorage[g] = lg.CornerStorage;
        c.ArrivalType[g] = lg.ArrivalType;
        c.Capacity[g] = lg.Capacity;
        c.VC[g] = lg.VC;
        c.PlatoonRatio[g] = lg.PlatoonRatio;
        c.DelayFactor[g] = lg.DelayFactor;
        c.LaneGroupDelay[g] = lg.LaneGroupDelay;
        c.LaneGroupLos[g] = StoredLos(lg.LaneGroupLos);
    }

    // Entries 0 to 3 are the four approaches and entry 4 is the whole intersection.
    for (int i = 0; i < 5; ++i) {
        c.ApproachDelay[i] = p.ApproachDelay[i];
        c.ApproachLos[i] = StoredLos(p.ApproachLos[i]);
    }
}

void WarnMixedTypes() { ShowWarning(QStringLiteral("請選擇相同分析型態")); }

}  // namespace

int ReadCaseFile(CompareCase& record, const QString& path) {
    // The project reader checks the whole file first, so a refused file
    // leaves nothing half-read in the record.
    const ProjectReadResult read = ReadProjectFile(path);
    if (!read.ok()) {
        ShowError(read.Message);
        return 0;
    }
    // A simulation-mode file writes only the type, so every other field of the record stays as it
    // was.
    if (read.Contents.Mode == ProjectMode::Simulation) {
        record.CaseAnalysisType = read.Contents.ModeToken;
        return 1;
    }
    TakeAnalysis(record, read.Contents);
    return 1;
}

void WarnOnMixedTypesAfterBrowse(int slot, const ChosenSlots& chosen,
                                 const std::array<CompareCase, kCompareSlots>& cases) {
    // Each other slot is compared on its own. For example, after browsing slot 1 with slots 0 and
    // 2 chosen and all three types different, the warning appears twice.
    for (int other = 0; other < kCompareSlots; ++other) {
        if (other == slot) continue;
        // If the browsed slot itself is not chosen, nothing is compared and no warning appears.
        if (chosen[slot] && chosen[other] &&
            cases[slot].CaseAnalysisType != cases[other].CaseAnalysisType)
            WarnMixedTypes();
    }
}

int AnalysisTypeGate(const ChosenSlots& chosen, const std::array<CompareCase, kCompareSlots>& cases,
                     int previous) {
    // Collects the chosen slots in ascending order. For example, chosen {true, false, true} gives
    // picked {0, 2} and n = 2, so slot 0 is compared with slot 2 only.
    int picked[kCompareSlots];
    int n = 0;
    for (int s = 0; s < kCompareSlots; ++s)
        if (chosen[s]) picked[n++] = s;
    if (n == 0) return previous;
    // Neighbouring chosen slots in order: with three that is 1-2, then 2-3.
    for (int i = 0; i + 1 < n; ++i) {
        // Comparing neighbours is enough because equal types chain: if 1 matches 2 and 2 matches
        // 3, all three match.
        if (cases[picked[i]].CaseAnalysisType != cases[picked[i + 1]].CaseAnalysisType) {
            WarnMixedTypes();
            return 0;
        }
    }
    return 1;
}
