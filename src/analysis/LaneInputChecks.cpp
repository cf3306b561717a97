/*
 * Checks the text typed into a lane-group or approach field before the window takes it. The
 * allowed characters and the answer texts come from a per-family table here; the ranges and
 * put-back texts come from the field tables. The follow-on work is split in three:
 * ApplyPutBackSettings runs after a refusal, ApplyAcceptedInput writes the derived factors or
 * widths after an acceptance, and AcceptedInputRewritesReport says whether the report must be
 * written again.
 */
#include "analysis/LaneInputChecks.h"

#include "analysis/AdjustmentFactors.h"
#include "analysis/Compute.h"
#include "analysis/LaneGeometry.h"
#include "analysis/ProjectNumbers.h"
#include "platform/Numbers.h"

namespace {

// Which characters a field's text may hold before it is read as a number.
enum class Characters {
    Digits,            // read as a whole number
    DigitsPoint,       // digits and at most one point, read as a decimal number
    DigitsPointMinus,  // digits, at most one point and minus signs
};

struct CheckRow {
    LaneCell Family;
    Characters Kind;
    const char16_t* EmptyText;  // null: a beep alone
    const char16_t* RangeText;  // null: no range
};

// One row per checked family; a family with no row is not checked. The four families with a null
// EmptyText answer an empty text with a beep alone.
constexpr CheckRow kChecks[] = {
    {LaneCell::Lanes, Characters::Digits, u"輸入車道數", u"請確認車道數範圍"},
    {LaneCell::LaneWidth, Characters::DigitsPoint, u"輸入車道寬", u"車道寬範圍:2.0 ～ 6.0"},
    {LaneCell::LaneType, Characters::Digits, u"輸入車道類型", nullptr},
    {LaneCell::Grade, Characters::DigitsPointMinus, u"輸入坡度", u"坡度範圍:-6.0 ～ 6.0(%)"},
    {LaneCell::BusStopDistance, Characters::Digits, u"輸入公車距路口長度", u"公車站距路口長度範圍:0 ～ 70(m)"},
    {LaneCell::BusFrequency, Characters::Digits, nullptr, u"公車停靠率範圍:0~80(vph)"},
    {LaneCell::ParkingRate, Characters::Digits, nullptr, u"停車操作率範圍:0~60(vph)"},
    {LaneCell::ConflictPeds, Characters::Digits, nullptr, u"行人衝突數範圍:0~300(p)"},
    {LaneCell::CornerStorage, Characters::Digits, nullptr, u"轉角可儲車輛數範圍:0~10(veh)"},
    {LaneCell::MotoDepth, Characters::DigitsPoint, u"輸入停等區縱深度", u"停等區縱深度範圍:5.0 ～ 10.0(m)"},
    {LaneCell::MotoOccupancy, Characters::Digits, u"輸入停等區佔用比例", u"停等區佔用比例範圍:10~70(%)"},
};

// A linear search that returns the first row of the family, or null.
const CheckRow* CheckOf(LaneCell family) {
    for (const CheckRow& row : kChecks)
        if (row.Family == family) return &row;
    return nullptr;
}

// The field's description in the field tables.
const FieldInfo* InfoOf(LaneCell family) {
    // The lane-group table is searched first, so a family found there never reaches the approach
    // table.
    if (const FieldRow<LaneGroup>* row = LaneGroupFieldOf(family)) return &row->Info;
    if (const FieldRow<ApproachData>* row = ApproachFieldOf(family)) return &row->Info;
    return nullptr;
}

// A second point fails here, as in "1.2.3". Minus signs pass in any number and at any place, so
// "3-" gets through and the number reading decides.
bool CharactersTaken(const QString& text, Characters kind) {
    bool point = false;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') continue;
        if (c == u'.' && kind != Characters::Digits && !point) {
            point = true;
            continue;
        }
        if (c == u'-' && kind == Characters::DigitsPointMinus) continue;
        return false;
    }
    return true;
}

}  // namespace

bool IsCheckedLaneInput(LaneCell family) { return CheckOf(family) != nullptr; }

InputCheck CheckLaneInput(LaneCell family, const QString& text, int mostLanes) {
    const CheckRow* check = CheckOf(family);
    const FieldInfo* info = InfoOf(family);
    // A family with no check row or no field info gives a default Accepted result with empty
    // texts.
    if (!check || !info) return {};
    InputCheck result;
    // The put-back text is set before any test, so every refusal carries it. The field's own
    // PutBack text wins over its Default.
    result.PutBack = QString::fromLatin1(info->PutBack ? info->PutBack : info->Default);
    if (text.isEmpty()) {
        result.Verdict = InputVerdict::Empty;
        if (check->EmptyText) result.Message = QString::fromUtf16(check->EmptyText);
        return result;
    }
    double value = 0;
    bool number = false;
    if (CharactersTaken(text, check->Kind)) {
        // Whole-number fields never see a point, because the character test already refused it.
        if (check->Kind == Characters::Digits) {
            int whole = 0;
            number = TryStrToInt(text, &whole);
            value = whole;
        } else {
            number = TryStrToFloat(text, &value);
        }
    }
    if (!number) {
        result.Verdict = InputVerdict::BadText;
        return result;
    }
    if (info->Range.Given) {
        const double min = info->Range.Min;
        // For a lane count the top comes from the caller. For example, mostLanes 3 and the text
        // "4" give OutOfRange.
        const double max = info->Range.MaxByLanePosition ? mostLanes : info->Range.Max;
        // Both bounds are inclusive.
        if (value < min || value > max) {
            result.Verdict = InputVerdict::OutOfRange;
            if (check->RangeText) result.Message = QString::fromUtf16(check->RangeText);
            return result;
        }
    }
    // An accepted value carries no put-back text, so the window leaves the typed text in place.
    result.PutBack.clear();
    return result;
}

void ApplyPutBackSettings(AnalysisProject& project, LaneCell family, int index) {
    // Fg's default also serves as the neutral text written into Fp.
    const QString none = QString::fromLatin1(LaneGroupFieldOf(LaneCell::Fg)->Info.Default);  // "1.0"
    switch (family) {
    case LaneCell::Grade:
        // For grade, index is an approach, so Fg is reset in all of its lane groups.
        for (int pos = 0; pos < kPositions; ++pos) project.Groups[size_t(LaneGroupIndex(index, pos))].Fg = none;
        break;
    case LaneCell::ConflictPeds:
    case LaneCell::CornerStorage:
        // Here index is a single lane group.
        project.Groups[size_t(index)].Fp = none;
        break;
    default:
        break;
    }
}

void ApplyAcceptedInput(AnalysisProject& project, const ParameterTables& tables, LaneCell family, int index) {
    switch (family) {
    case LaneCell::Lanes:
        // The factors are written first; the width rule applies only when this lane group is the
        // waiting-area group.
        WriteLaneCountFactors(project, tables, index);
        if (IsMotoAreaLaneGroup(project, index)) ApplyMotoAreaWidthRule(project, ApproachOf(index));
        break;
    case LaneCell::LaneWidth:
        if (IsMotoAreaLaneGroup(project, index)) ApplyMotoAreaWidthRule(project, ApproachOf(index));
        break;
    case LaneCell::LaneType: {
        // A new lane type recomputes all lane groups with a fresh ProjectNumbers of the project.
        ProjectNumbers numbers(project);
        ComputeAllLaneGroups(project, tables, numbers);
        break;
    }
    case LaneCell::Grade:
        WriteGradeFactor(project, index);
        break;
    case LaneCell::BusStopDistance:
    case LaneCell::BusFrequency:
        project.Groups[size_t(index)].Fb = BusStopFactorText(project, tables, index);
        break;
    case LaneCell::ParkingRate:
        project.Groups[size_t(index)].Fs =
            ParkingFactorText(project, tables, index, ApproachLaneTotal(project, ApproachOf(index)));
        break;
    case LaneCell::ConflictPeds:
    case LaneCell::CornerStorage:
        project.Groups[size_t(index)].Fp = PedestrianFactorText(project, tables, index);
        break;
    default:
        break;
    }
}

// Waiting-area depth counts here, though ApplyAcceptedInput writes nothing for it.
bool AcceptedInputRewritesReport(LaneCell family) {
    switch (family) {
    case LaneCell::Lanes:
    case LaneCell::LaneWidth:
    case LaneCell::LaneType:
    case LaneCell::Grade:
    case LaneCell::BusStopDistance:
    case LaneCell::MotoDepth:
        return true;
    default:
        return false;
    }
}
