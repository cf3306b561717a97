/*
 * Builds, at compile time, one field table per record type. Each row pairs a FieldInfo description
 * with an accessor generated from a member pointer, stored in the slot that matches the member's
 * type. The public functions do four things: hand out the tables as spans, find a row by lane-cell
 * family, write a table's textual defaults into a record, and name approaches and lane positions
 * in the chosen edition's language. Defaults are kept as text and converted only when
 * ApplyDefaults writes them, by whichever accessor slot the row has set. The lookups scan a table
 * from the top and return the first row that matches, so row order decides which row wins.
 */
#include "analysis/ProjectFields.h"
#include "platform/Edition.h"

#include <QByteArray>

#include <type_traits>

namespace {

// The member accessor of a row: Ref<&LaneGroup::Lanes> is a function that
// gives a lane group's Lanes.
template <auto Member>
struct MemberOf;
// The partial specialization takes apart a pointer to a data member, deducing Record and Type from
// it. Any other kind of template argument matches only the primary template, which is never
// defined, so the code fails to compile instead of producing a row.
template <typename Record, typename Type, Type Record::*Member>
struct MemberOf<Member> {
    // Returns a reference, so the same function pointer serves both for reading a member and for
    // assigning to it, for example when defaults are applied.
    static Type& Get(Record& record) { return record.*Member; }
};
// Ref<...> is the address of the static Get, an ordinary function pointer of type Type&
// (*)(Record&). That is the exact type of a FieldRow slot, and it is a constant expression, so the
// tables below can stay constexpr.
template <auto Member>
constexpr auto Ref = &MemberOf<Member>::Get;

// One flag of one of an approach's motorcycle bans.
template <MotoBanFlag ApproachData::*Ban, bool MotoBanFlag::*Part>
bool& BanRef(ApproachData& approach) {
    // A member of a member cannot be named by a single member pointer, so the two levels (which
    // ban, then which flag of it) are template parameters here. &BanRef<...> has the type bool&
    // (*)(ApproachData&), the same type a Ref for a bool member of ApproachData has, so Row files
    // it in the Flag slot.
    return (approach.*Ban).*Part;
}

// A row of R's table: the description and the accessor of the member, set
// in the slot of the member's type.
template <typename R, typename T>
constexpr FieldRow<R> Row(const FieldInfo& info, T& (*get)(R&)) {
    // FieldRow's four accessors start out null from their default member initializers. Only one of
    // them is assigned below, and this is what lets readers find a row's type by testing which
    // slot is non-null.
    FieldRow<R> row;
    row.Info = info;
    // T is deduced from the accessor's return type, for example QString for
    // Ref<&LaneGroup::Lanes>. Because the choice is if constexpr, only the matching assignment is
    // instantiated, and the branches whose types would not match are never compiled.
    if constexpr (std::is_same_v<T, QString>) row.Text = get;
    else if constexpr (std::is_same_v<T, bool>) row.Flag = get;
    else if constexpr (std::is_same_v<T, int>) row.Int = get;
    else {
        // Every other member type stops compilation here. A double or float member, for instance,
        // has to be held as a text or a whole number before it can appear in a table.
        static_assert(std::is_same_v<T, QDate>, "a field is a text, a flag, a whole number or a date");
        row.Date = get;
    }
    return row;
}

using K = TokenKind;
using F = FileRun;
using C = LaneCell;

// ---- header -----------------------------------------------------------------
// The title is shown in the title panel and set by the window; the date is
// the day the window was made. Both are left out of the English edition's files.
constexpr FieldRow<ProjectHeader> kHeaderRows[] = {
    Row({.Key = "Title", .Kind = K::FreeText, .Run = F::Header, .Control = "panel_title",
         .LabelZh = u"專案標題", .LabelEn = "Title", .OnlyInSignalFiles = true},
        Ref<&ProjectHeader::Title>),
    Row({.Key = "Analyst", .Kind = K::FreeText, .Run = F::Header, .Control = "edt_anaman",
         .LabelZh = u"分析人員", .LabelEn = "Analyst"},
        Ref<&ProjectHeader::Analyst>),
    Row({.Key = "Agency", .Kind = K::FreeText, .Run = F::Header, .Control = "edt_compan",
         .LabelZh = u"機關/公司", .LabelEn = "Agency/Company"},
        Ref<&ProjectHeader::Agency>),
    Row({.Key = "Owner", .Kind = K::FreeText, .Run = F::Header, .Control = "edt_jurisdict",
         .LabelZh = u"業主", .LabelEn = "Client"},
        Ref<&ProjectHeader::Owner>),
    Row({.Key = "AnalysisPeriod", .Kind = K::FreeText, .Run = F::Header, .Control = "edt_anatime",
         .LabelZh = u"分析時段", .LabelEn = "Analysis Time Period"},
        Ref<&ProjectHeader::AnalysisPeriod>),
    Row({.Key = "AnalysisDate", .Kind = K::Date, .Run = F::Header, .Control = "DateTimePicker",
         .LabelZh = u"分析時間", .LabelEn = "Date Performed", .OnlyInSignalFiles = true},
        Ref<&ProjectHeader::AnalysisDate>),
    Row({.Key = "AnalysisYear", .Kind = K::FreeText, .Run = F::Header, .Control = "edt_anayear",
         .LabelZh = u"分析年期", .LabelEn = "Analysis Year"},
        Ref<&ProjectHeader::AnalysisYear>),
    Row({.Key = "Description", .Kind = K::FreeText, .Run = F::Header, .Control = "edt_prodescript",
         .LabelZh = u"計畫概述", .LabelEn = "Project Abstract"},
        Ref<&ProjectHeader::Description>),
    Row({.Key = "StreetEW", .Kind = K::FreeText, .Run = F::Header, .Control = "edt_EW",
         .LabelZh = u"東西向街道名", .LabelEn = "Street Name (E/W)"},
        Ref<&ProjectHeader::StreetEW>),
    Row({.Key = "StreetSN", .Kind = K::FreeText, .Run = F::Header, .Control = "edt_SN",
         .LabelZh = u"南北向街道名", .LabelEn = "Street Name (N/S)"},
        Ref<&ProjectHeader::StreetSN>),
};

// ---- intersection settings --------------------------------------------------
constexpr FieldRow<IntersectionSettings> kSettingsRows[] = {
    Row({.Key = "UseCommonPlan", .Kind = K::Flag, .Run = F::PlanChoices, .Default = "0",
         .Control = "Radio_CommonPhase", .LabelZh = u"常用時相", .LabelEn = "Typical Phase"},
        Ref<&IntersectionSettings::UseCommonPlan>),
    Row({.Key = "UserPlanChosen", .Kind = K::Flag, .Run = F::PlanChoices, .Default = "1",
         .Control = "Radio_UserPhase", .LabelZh = u"自訂時相", .LabelEn = "Phase Setup"},
        Ref<&IntersectionSettings::UserPlanChosen>),
    Row({.Key = "CityIndex", .Kind = K::Index, .Run = F::Lists, .Default = "0", .Range = Range(0, 7),
         .ReaderChecksRange = true, .Control = "cbo_pos", .LabelZh = u"所在都市", .LabelEn = "City"},
        Ref<&IntersectionSettings::CityIndex>),
    Row({.Key = "SignalKind", .Kind = K::Index, .Run = F::Lists, .Default = "0", .Range = Range(0, 2),
         .ReaderChecksRange = true, .Control = "cbo_signal1", .LabelZh = u"號誌控制方式",
         .LabelEn = "Signal Control Type"},
        Ref<&IntersectionSettings::SignalKind>),
    Row({.Key = "Coordinated", .Kind = K::Index, .Run = F::Lists, .Default = "0", .Range = Range(0, 1),
         .ReaderChecksRange = true, .Control = "cbo_signal", .LabelZh = u"獨立或連鎖交叉口",
         .LabelEn = "Isolated or Coordinated"},
        Ref<&IntersectionSettings::Coordinated>),
    Row({.Key = "PhasePlan", .Kind = K::Index, .Run = F::Lists, .Default = "0", .Range = Range(0, 6),
         .ReaderChecksRange = true, .Control = "cbo_phase", .LabelZh = u"常用時相型態",
         .LabelEn = "Phases Type"},
        Ref<&IntersectionSettings::PhasePlan>),
    Row({.Key = "PhaseCountText", .Kind = K::WholeText, .Run = F::PhaseCount, .Default = "2",
         .Range = Range(2, 8), .ReaderChecksRange = true, .PutBack = "2", .InputLimit = 1,
         .Control = "edt_phaseN", .LabelZh = u"時相數", .LabelEn = "No. of Phases"},
        Ref<&IntersectionSettings::PhaseCountText>),
    Row({.Key = "CycleText", .Kind = K::NumberText, .Run = F::PhaseCount, .Default = "0",
         .Control = "edt_cycle", .LabelZh = u"週期", .LabelEn = "Cycle Length"},
        Ref<&IntersectionSettings::CycleText>),
    Row({.Key = "PedPhase", .Kind = K::Flag, .Run = F::Scramble, .Default = "0", .Control = "chk_scramble",
         .LabelZh = u"行人專用時相設置", .LabelEn = "Pedestrian Protect"},
        Ref<&IntersectionSettings::PedPhase>),
};

// ---- phases (all eight are stored) ----------------------------------------
constexpr FieldRow<PhaseData> kPhaseRows[] = {
    Row({.Key = "Green", .Kind = K::WholeText, .Run = F::Intervals, .Default = "0", .Range = Range(0, 120),
         .PutBack = "0", .InputLimit = 3, .Control = "edt_green", .LabelZh = u"綠燈時間",
         .LabelEn = "Green"},
        Ref<&PhaseData::Green>),
    Row({.Key = "Amber", .Kind = K::WholeText, .Run = F::Intervals, .Default = "0", .Range = Range(0, 99),
         .PutBack = "2", .InputLimit = 2, .Control = "edt_amber", .LabelZh = u"黃燈時間",
         .LabelEn = "Amber"},
        Ref<&PhaseData::Amber>),
    Row({.Key = "Red", .Kind = K::WholeText, .Run = F::Intervals, .Default = "0", .Range = Range(0, 99),
         .PutBack = "2", .InputLimit = 2, .Control = "edt_red", .LabelZh = u"紅燈時間",
         .LabelEn = "All Red"},
        Ref<&PhaseData::Red>),
};

// ---- approaches ---------------------------------------------------------------
constexpr FieldRow<ApproachData> kApproachRows[] = {
    Row({.Key = "HasMedian", .Kind = K::Flag, .Run = F::ApproachFlags, .Default = "0", .Cell = C::Median,
         .LabelZh = u"中央分隔型式", .LabelEn = "Median Type"},
        Ref<&ApproachData::HasMedian>),
    Row({.Key = "Separated", .Kind = K::Flag, .Run = F::ApproachFlags, .Default = "1", .Cell = C::Sep,
         .LabelZh = u"快慢分隔型式", .LabelEn = "Lane Divided"},
        Ref<&ApproachData::Separated>),
    Row({.Key = "HasMotoArea", .Kind = K::Flag, .Run = F::ApproachFlags, .Default = "0", .Cell = C::MotoArea,
         .LabelZh = u"機車停等區", .LabelEn = "Motorcycle Waiting Area"},
        Ref<&ApproachData::HasMotoArea>),
    Row({.Key = "MotoBanLeftThrough.Enabled", .Kind = K::Flag, .Run = F::MotoBans, .Default = "0",
         .Cell = C::MotoLTS, .CellOffered = true, .LabelZh = u"禁行機車(左直共享)的設定",
         .LabelEn = "No Motor Passing offered (left and through)"},
        &BanRef<&ApproachData::MotoBanLeftThrough, &MotoBanFlag::Enabled>),
    Row({.Key = "MotoBanLeftThrough.Prohibited", .Kind = K::Flag, .Run = F::MotoBans, .Default = "0",
         .Cell = C::MotoLTS, .LabelZh = u"禁行機車(左直共享)",
         .LabelEn = "No Motor Passing (left and through)"},
        &BanRef<&ApproachData::MotoBanLeftThrough, &MotoBanFlag::Prohibited>),
    Row({.Key = "MotoBanThrough.Enabled", .Kind = K::Flag, .Run = F::MotoBans, .Default = "0",
         .Cell = C::MotoThrough, .CellOffered = true, .LabelZh = u"禁行機車(直行)的設定",
         .LabelEn = "No Motor Passing offered (through)"},
        &BanRef<&ApproachData::MotoBanThrough, &MotoBanFlag::Enabled>),
    Row({.Key = "MotoBanThrough.Prohibited", .Kind = K::Flag, .Run = F::MotoBans, .Default = "0",
         .Cell = C::MotoThrough, .LabelZh = u"禁行機車(直行)", .LabelEn = "No Motor Passing (through)"},
        &BanRef<&ApproachData::MotoBanThrough, &MotoBanFlag::Prohibited>),
    Row({.Key = "MotoBanThroughRight.Enabled", .Kind = K::Flag, .Run = F::MotoBans, .Default = "0",
         .Cell = C::MotoRTS, .CellOffered = true, .LabelZh = u"禁行機車(直右共享)的設定",
         .LabelEn = "No Motor Passing offered (through and right)"},
        &BanRef<&ApproachData::MotoBanThroughRight, &MotoBanFlag::Enabled>),
    Row({.Key = "MotoBanThroughRight.Prohibited", .Kind = K::Flag, .Run = F::MotoBans, .Default = "0",
         .Cell = C::MotoRTS, .LabelZh = u"禁行機車(直右共享)",
         .LabelEn = "No Motor Passing (through and right)"},
        &BanRef<&ApproachData::MotoBanThroughRight, &MotoBanFlag::Prohibited>),
    Row({.Key = "Grade", .Kind = K::NumberText, .Run = F::ApproachGeometry, .Default = "0", .Range = Range(-6, 6),
         .PutBack = "0.0", .InputLimit = 4, .Cell = C::Grade, .LabelZh = u"坡度(%)", .LabelEn = "Grade(%)"},
        Ref<&ApproachData::Grade>),
    // The width follows the approach's lanes and lane widths; it is not typed.
    Row({.Key = "MotoAreaWidth", .Kind = K::NumberText, .Run = F::ApproachGeometry, .Default = "0",
         .InputLimit = 3, .Cell = C::MotoWidth, .LabelZh = u"機車停等區寬(m)",
         .LabelEn = "Waiting Area Wid.(m)"},
        Ref<&ApproachData::MotoAreaWidth>),
    Row({.Key = "MotoAreaDepth", .Kind = K::NumberText, .Run = F::ApproachGeometry, .Default = "5.0",
         .Range = Range(5, 10), .PutBack = "5.0", .InputLimit = 4, .Cell = C::MotoDepth,
         .LabelZh = u"機車停等區深(m)", .LabelEn = "Waiting Area Dep.(m)"},
        Ref<&ApproachData::MotoAreaDepth>),
    Row({.Key = "MotoAreaOccupancy", .Kind = K::NumberText, .Run = F::ApproachGeometry, .Default = "10",
         .Range = Range(10, 70), .PutBack = "10", .InputLimit = 3, .Cell = C::MotoOccupancy,
         .LabelZh = u"機車停等區佔用比例(%)", .LabelEn = "Waiting Area % of Usage"},
        Ref<&ApproachData::MotoAreaOccupancy>),
};

// ---- lane groups --------------------------------------------------------------
constexpr FieldRow<LaneGroup> kLaneGroupRows[] = {
    Row({.Key = "Lanes", .Kind = K::WholeText, .Run = F::LaneRows, .Default = "0", .Range = LaneCountRange(),
         .PutBack = "0", .InputLimit = 1, .Cell = C::Lanes, .LabelZh = u"車道數", .LabelEn = "No. of Lanes"},
        Ref<&LaneGroup::Lanes>),
    Row({.Key = "LaneWidth", .Kind = K::NumberText, .Run = F::LaneRows, .Default = "2.0", .Range = Range(2, 6),
         .PutBack = "2.0", .InputLimit = 3, .Cell = C::LaneWidth, .LabelZh = u"車道寬(m)",
         .LabelEn = "Lane Wid.(m)"},
        Ref<&LaneGroup::LaneWidth>),
    // Any digit may be typed; the classification writes 0 to 7.
    Row({.Key = "LaneType", .Kind = K::WholeText, .Run = F::LaneGroupInputs, .Default = "0", .PutBack = "0",
         .InputLimit = 1, .Cell = C::LaneType, .LabelZh = u"車道類型", .LabelEn = "Lane Type"},
        Ref<&LaneGroup::LaneType>),
    Row({.Key = "AdjBusLane", .Kind = K::Flag, .Run = F::LaneGroupInputs, .Default = "0", .Cell = C::AdjBus,
         .LabelZh = u"緊鄰公車專用道", .LabelEn = "Close to Bus Lane"},
        Ref<&LaneGroup::AdjBusLane>),
    Row({.Key = "HasBusStop", .Kind = K::Flag, .Run = F::LaneGroupInputs, .Default = "0", .Cell = C::BusStop,
         .LabelZh = u"公車停靠", .LabelEn = "Bus stop"},
        Ref<&LaneGroup::HasBusStop>),
    Row({.Key = "HasCurbParking", .Kind = K::Flag, .Run = F::LaneGroupInputs, .Default = "0",
         .Cell = C::CurbPark, .LabelZh = u"路旁停車", .LabelEn = "Parking"},
        Ref<&LaneGroup::HasCurbParking>),
    Row({.Key = "HasPedConflict", .Kind = K::Flag, .Run = F::LaneGroupInputs, .Default = "0",
         .Cell = C::PedConflict, .LabelZh = u"行人衝突", .LabelEn = "Pedestrian Conflict"},
        Ref<&LaneGroup::HasPedConflict>),
    Row({.Key = "BusStopDistance", .Kind = K::NumberText, .Run = F::LaneGroupInputs, .Default = "40",
         .Range = Range(0, 70), .PutBack = "40", .InputLimit = 3, .Cell = C::BusStopDistance,
         .LabelZh = u"公車站離路口距離(m)", .LabelEn = "Bus Stop Distance(m)"},
        Ref<&LaneGroup::BusStopDistance>),
    Row({.Key = "BusFrequency", .Kind = K::NumberText, .Run = F::LaneGroupInputs, .Default = "0",
         .Range = Range(0, 80), .PutBack = "0", .InputLimit = 2, .Cell = C::BusFrequency,
         .LabelZh = u"公車頻率(vph)", .LabelEn = "Bus Frequency(vph)"},
        Ref<&LaneGroup::BusFrequency>),
    Row({.Key = "ParkingRate", .Kind = K::NumberText, .Run = F::LaneGroupInputs, .Default = "0",
         .Range = Range(0, 60), .PutBack = "0", .InputLimit = 2, .Cell = C::ParkingRate,
         .LabelZh = u"停車操作率(vph)", .LabelEn = "Turnover Rate(vph)"},
        Ref<&LaneGroup::ParkingRate>),
    Row({.Key = "ConflictPeds", .Kind = K::NumberText, .Run = F::LaneGroupInputs, .Default = "0",
         .Range = Range(0, 300), .PutBack = "0", .InputLimit = 3, .Cell = C::ConflictPeds,
         .LabelZh = u"行人衝突數(pph)", .LabelEn = "No. of Conflicts(pph)"},
        Ref<&LaneGroup::ConflictPeds>),
    Row({.Key = "CornerStorage", .Kind = K::NumberText, .Run = F::LaneGroupInputs, .Default = "0",
         .Range = Range(0, 10), .PutBack = "0", .InputLimit = 2, .Cell = C::CornerStorage,
         .LabelZh = u"轉角儲存車數(v)", .LabelEn = "Corner Storage Vehicle(v)"},
        Ref<&LaneGroup::CornerStorage>),
    Row({.Key = "ArrivalType", .Kind = K::Index, .Run = F::LaneGroupInputs, .Default = "0", .Range = Range(0, 5),
         .ReaderChecksRange = true, .Cell = C::Arrival, .LabelZh = u"車隊到達型態", .LabelEn = "Arrival Type"},
        Ref<&LaneGroup::ArrivalType>),

    // Results.
    Row({.Key = "BaseDischarge", .Kind = K::NumberText, .Run = F::Results, .Default = "0", .Cell = C::Discharge,
         .LabelZh = u"Ng", .LabelEn = "Ng"},
        Ref<&LaneGroup::BaseDischarge>),
    Row({.Key = "Fv", .Kind = K::NumberText, .Run = F::Results, .Default = "1.0", .Cell = C::Fv,
         .LabelZh = u"Fv", .LabelEn = "Fv"},
        Ref<&LaneGroup::Fv>),
    Row({.Key = "Fg", .Kind = K::NumberText, .Run = F::Results, .Default = "1.0", .Cell = C::Fg,
         .LabelZh = u"Fg", .LabelEn = "Fg"},
        Ref<&LaneGroup::Fg>),
    Row({.Key = "Fb", .Kind = K::NumberText, .Run = F::Results, .Default = "1.0", .Cell = C::Fb,
         .LabelZh = u"Fb", .LabelEn = "Fb"},
        Ref<&LaneGroup::Fb>),
    Row({.Key = "Fs", .Kind = K::NumberText, .Run = F::Results, .Default = "1.0", .Cell = C::Fs,
         .LabelZh = u"Fs", .LabelEn = "Fs"},
        Ref<&LaneGroup::Fs>),
    Row({.Key = "Fz", .Kind = K::NumberText, .Run = F::Results, .Default = "1.0", .Cell = C::Fz,
         .LabelZh = u"Fz", .LabelEn = "Fz"},
        Ref<&LaneGroup::Fz>),
    Row({.Key = "Fp", .Kind = K::NumberText, .Run = F::Results, .Default = "1.0", .Cell = C::Fp,
         .LabelZh = u"Fp", .LabelEn = "Fp"},
        Ref<&LaneGroup::Fp>),
    Row({.Key = "EffectiveGreen", .Kind = K::NumberText, .Run = F::Results, .Default = "0", .Cell = C::EffGreen,
         .LabelZh = u"有效綠燈G", .LabelEn = "G"},
        Ref<&LaneGroup::EffectiveGreen>),
    Row({.Key = "Capacity", .Kind = K::NumberText, .Run = F::Results, .Default = "0", .Cell = C::Capacity,
         .LabelZh = u"車道容量", .LabelEn = "Lane Group Capacity"},
        Ref<&LaneGroup::Capacity>),
    Row({.Key = "VC", .Kind = K::NumberText, .Run = F::Results, .Default = "0", .Cell = C::VC,
         .LabelZh = u"V/C", .LabelEn = "V/C"},
        Ref<&LaneGroup::VC>),
    Row({.Key = "PlatoonRatio", .Kind = K::NumberText, .Run = F::DelayResults, .Default = "0", .Cell = C::Rp,
         .LabelZh = u"車隊比", .LabelEn = "Platoon Ratio"},
        Ref<&LaneGroup::PlatoonRatio>),
    Row({.Key = "DelayFactor", .Kind = K::NumberText, .Run = F::DelayResults, .Default = "0", .Cell = C::PF,
         .LabelZh = u"延滯調整因素", .LabelEn = "Delay Adj. Factor"},
        Ref<&LaneGroup::DelayFactor>),
    Row({.Key = "LaneGroupDelay", .Kind = K::NumberText, .Run = F::DelayResults, .Default = "0",
         .Cell = C::Delay, .LabelZh = u"車道群延滯", .LabelEn = "Lane Group Delay"},
        Ref<&LaneGroup::LaneGroupDelay>),
    Row({.Key = "LaneGroupLos", .Kind = K::FreeText, .Run = F::DelayResults, .Default = "", .Cell = C::Los,
         .LabelZh = u"車道群服務水準", .LabelEn = "Lane Group LOS"},
        Ref<&LaneGroup::LaneGroupLos>),
};

// ---- the project's own rows ---------------------------------------------------
constexpr FieldInfo kMovementRow{.Key = "PhaseMovements", .Kind = K::Flag, .Default = "0",
                                 .LabelZh = u"時相流動方向", .LabelEn = "Phase Movement"};
// These project-level rows have no accessor and no FieldRow. Their Run keeps its default,
// FileRun::Project, and their Range and Cell stay unset, so neither the input checks nor the
// lane-group cell lookups ever reach them.
constexpr FieldInfo kVolumeRow{.Key = "VolumeTable", .Kind = K::Integer, .Default = "0",
                               .LabelZh = u"流量", .LabelEn = "Volume"};
// Unlike the other project-level rows, this one has a default other than "0". The default is text
// that a caller still has to convert, just as ApplyDefaults does for record fields.
constexpr FieldInfo kPhfRow{.Key = "PhfPercent", .Kind = K::Integer, .Default = "90",
                            .LabelZh = u"尖峰小時係數", .LabelEn = "PHF"};
constexpr FieldInfo kApproachDelayRow{.Key = "ApproachDelay", .Kind = K::NumberText, .Default = "0",
                                      .LabelZh = u"平均延滯", .LabelEn = "Delay"};
constexpr FieldInfo kApproachLosRow{.Key = "ApproachLos", .Kind = K::FreeText, .Default = "",
                                    .LabelZh = u"服務水準", .LabelEn = "LOS"};

// N is deduced from the array reference, so each span's length follows its table. Adding or
// removing a row needs no count kept anywhere else.
template <typename R, std::size_t N>
std::span<const FieldRow<R>> AsSpan(const FieldRow<R> (&rows)[N]) {
    return {rows, N};
}

// Walks the rows in table order and writes each default through the one accessor the row has set.
// Fields the table does not list keep whatever value they had.
template <typename R>
void ApplyDefaults(R& record, std::span<const FieldRow<R>> rows) {
    for (const FieldRow<R>& row : rows) {
        // Copies the NUL-terminated Default, so the comparison and toInt below work on bytes. The
        // defaults in these tables are plain ASCII such as "2.0", "5.0" and "40".
        const QByteArray value(row.Info.Default);
        // Only the text "1" sets a flag: UserPlanChosen ("1") becomes true and Separated ("1")
        // becomes true, while every "0" clears. An Int default goes through toInt, so "0" for
        // CityIndex gives 0, and a default that is not a number would also give 0. A text such as
        // MotoAreaDepth gets "5.0" exactly as written, and an empty default gives an empty string.
        if (row.Text) row.Text(record) = QString::fromLatin1(value);
        else if (row.Flag) row.Flag(record) = value == "1";
        else if (row.Int) row.Int(record) = value.toInt();
        // A date's default is the day the project is made (AnalysisProject::ResetToDefaults).
    }
}

}  // namespace

// Passes both labels to EditionText along with the edition that EditionFor picks for `english`.
// The caller gets one string and never has to look at LabelZh or LabelEn itself.
QString FieldLabel(const FieldInfo& field, bool english) {
    return EditionText(EditionFor(english), field.LabelZh, field.LabelEn);
}

// Each getter wraps a namespace-scope constexpr table. The table has static storage, so the
// returned span stays valid for the whole run and may be kept.
std::span<const FieldRow<ProjectHeader>> HeaderFieldRows() { return AsSpan(kHeaderRows); }
std::span<const FieldRow<IntersectionSettings>> SettingsFieldRows() { return AsSpan(kSettingsRows); }
std::span<const FieldRow<PhaseData>> PhaseFieldRows() { return AsSpan(kPhaseRows); }
std::span<const FieldRow<ApproachData>> ApproachFieldRows() { return AsSpan(kApproachRows); }
std::span<const FieldRow<LaneGroup>> LaneGroupFieldRows() { return AsSpan(kLaneGroupRows); }

namespace ProjectRows {
// Returns references to the namespace-scope constants above. These rows have no accessor, so
// callers read them and the project's own storage separately.
const FieldInfo& Movement() { return kMovementRow; }
const FieldInfo& Volume() { return kVolumeRow; }
const FieldInfo& PhfPercent() { return kPhfRow; }
const FieldInfo& ApproachDelay() { return kApproachDelayRow; }
const FieldInfo& ApproachLos() { return kApproachLosRow; }
}  // namespace ProjectRows

const FieldRow<LaneGroup>* LaneGroupFieldOf(LaneCell family) {
    // Every row in both tables sets Cell, so no row carries None. This early return only skips a
    // scan that would find nothing.
    if (family == LaneCell::None) return nullptr;
    // No lane-group row sets CellOffered, so this finds each family's single row, for example
    // Arrival gives the ArrivalType row. The families UDLanes, UDLaneWidth and Volume, and every
    // approach family, have no lane-group row and fall through to null.
    for (const FieldRow<LaneGroup>& row : kLaneGroupRows)
        if (row.Info.Cell == family && !row.Info.CellOffered) return &row;
    return nullptr;
}

// Each of the three motorcycle-ban families has two rows, Enabled with CellOffered true and
// Prohibited without it, and `offered` selects between them. So (MotoThrough, true) gives
// MotoBanThrough.Enabled and (MotoThrough, false) gives MotoBanThrough.Prohibited. The other
// approach families match only with offered false; asking for their offered row gives null.
const FieldRow<ApproachData>* ApproachFieldOf(LaneCell family, bool offered) {
    if (family == LaneCell::None) return nullptr;
    for (const FieldRow<ApproachData>& row : kApproachRows)
        if (row.Info.Cell == family && row.Info.CellOffered == offered) return &row;
    return nullptr;
}

// The record's type picks the overload, and each overload pairs that record with its own table.
// Adding a record type therefore means adding a table, a getter and an overload here.
void ApplyFieldDefaults(ProjectHeader& record) { ApplyDefaults(record, HeaderFieldRows()); }
void ApplyFieldDefaults(IntersectionSettings& record) { ApplyDefaults(record, SettingsFieldRows()); }
void ApplyFieldDefaults(PhaseData& record) { ApplyDefaults(record, PhaseFieldRows()); }
void ApplyFieldDefaults(ApproachData& record) { ApplyDefaults(record, ApproachFieldRows()); }
void ApplyFieldDefaults(LaneGroup& record) { ApplyDefaults(record, LaneGroupFieldRows()); }

// Indices 0 to 3 name east, west, north and south in the same order in both arrays.
QString ApproachName(int approach, bool english) {
    static const char16_t* const zh[] = {u"東向", u"西向", u"北向", u"南向"};
    static const char* const en[] = {"East", "West", "North", "South"};
    // Any index outside 0..kApproaches-1, negative or too large, names the intersection instead of
    // failing. The arrays are indexed only after this check, and they hold four names, so the
    // check relies on kApproaches being at most four.
    if (approach < 0 || approach >= kApproaches)
        return EditionText(EditionFor(english), u"路口", "Intersection");
    return EditionText(EditionFor(english), zh[approach], en[approach]);
}

// The separated tables hold seven names and the unseparated tables six. For example, position 3 is
// "fast lane, through and right" when the approach is separated and "left, through and right" when
// it is not.
QString LanePositionName(int position, bool separated, bool english) {
    static const char16_t* const sepZh[] = {u"快車道 左轉(專用)", u"快車道 左直共享", u"快車道 直行",
                                            u"快車道 直右共享",   u"慢車道 直行",     u"慢車道 直右共享",
                                            u"慢車道 右轉(專用)"};
    static const char* const sepEn[] = {"fast lane, left only",          "fast lane, left and through",
                                        "fast lane, through",            "fast lane, through and right",
                                        "all-purpose lane, through",     "all-purpose lane, through and right",
                                        "all-purpose lane, right only"};
    static const char16_t* const unsepZh[] = {u"左轉(專用)", u"左直共享",   u"直行",
                                              u"左直右共享", u"直右共享",   u"右轉(專用)"};
    static const char* const unsepEn[] = {"left only",  "left and through",  "through",
                                          "left, through and right", "through and right", "right only"};
    // A position outside 0..kPositions-1 gives an empty string, so callers can tell it apart from
    // a real name.
    if (position < 0 || position >= kPositions) return QString();
    // The seven-entry tables are indexed directly, which relies on kPositions being at most seven.
    if (separated) return EditionText(EditionFor(english), sepZh[position], sepEn[position]);
    // The last position gets its own fixed name when the approach is not separated. Only positions
    // up to kPositions-2 reach the six-entry tables below, so position 5 ("right only") is the
    // highest index they are ever read at when kPositions is seven.
    if (position == kPositions - 1)  // not used without separation
        return EditionText(EditionFor(english), u"未使用的第7車道位置", "unused lane position 7");
    return EditionText(EditionFor(english), unsepZh[position], unsepEn[position]);
}
