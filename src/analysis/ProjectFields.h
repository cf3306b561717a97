#pragma once
// The stored fields of an analysis-mode project, each described once: one
// table per record (header, intersection settings, phase, approach, lane
// group) and a few rows for what the project holds itself (movements,
// volumes, peak-hour factors, approach and intersection results).
//
// A row names the member, the kind of token the project file writes for it,
// its value in a new project, the range the input checks accept and the value
// they put back where one is given, the control of the window that shows it,
// and the field in the user's words. The project file's writer, reader and
// save check, the defaults of a new project and the lane-group table's cells
// all follow these tables.
//
// Rows stand in the order of the project file; FileRun tells which rows the
// file writes together (the file interleaves the records: the approaches'
// motorcycle bans stand between the lane widths and the lane types).

#include <QDate>
#include <QString>
#include <span>

#include "analysis/AnalysisProject.h"

enum class TokenKind {
    Flag,        // "1" set, "0" clear; read as set only when the token is 1
    Integer,     // a whole number held as int
    Index,       // a list index held as int; a file with one outside its range is refused
    WholeText,   // a text that holds a whole number (lane count, times, lane type)
    NumberText,  // a text that holds a decimal number
    FreeText,    // any text; an empty one is written "???" and read back empty
    Date,        // year/month/day
};

// The families of the lane-group table's run-time cells.
enum class LaneCell {
    None,
    // per approach
    Median, Sep, Grade, MotoArea, MotoWidth, MotoDepth, MotoOccupancy,
    MotoLTS, MotoThrough, MotoRTS,
    // per lane group, inputs
    Lanes, UDLanes, LaneWidth, UDLaneWidth, LaneType, Volume, AdjBus, BusStop,
    BusStopDistance, BusFrequency, CurbPark, ParkingRate, PedConflict,
    ConflictPeds, CornerStorage, Arrival,
    // per lane group, results
    Discharge, Fv, Fg, Fb, Fs, Fz, Fp,
    EffGreen, Capacity, VC, Rp, PF, Delay, Los,
};

// Rows that the project file writes together, in the file's order.
enum class FileRun {
    Header,            // one text a line (title and date only in signal's files)
    PlanChoices,       // the common-plan and user-plan flags, one a line
    Lists,             // city, signal control, coordination, phase plan on one line
    Intervals,         // green, amber and red of one phase on one line, all eight phases
    PhaseCount,        // phase count and cycle on one line
    Scramble,          // the pedestrian phase
    ApproachFlags,     // median, separation, waiting area of E, W, N, S on one line
    LaneRows,          // lane counts, then lane widths, 28 a line
    MotoBans,          // six runs of four flags, no line break after them
    LaneGroupInputs,   // lane type to arrival type, 28 a line
    ApproachGeometry,  // grade and the waiting area of E, W, N, S on one line
    Results,           // base discharge to v/c, 28 a line
    DelayResults,      // platoon ratio to level of service, 28 a line
    Project,           // the project's own rows, laid out by the file
};

// The values an input check accepts (bounds included).
struct FieldRange {
    bool Given = false;
    double Min = 0;
    double Max = 0;
    bool MaxByLanePosition = false;  // the most lanes of the lane group's position (MaxLanes)
};
constexpr FieldRange Range(double min, double max) { return {true, min, max, false}; }
constexpr FieldRange LaneCountRange() { return {true, 0, 0, true}; }

struct FieldInfo {
    const char* Key = "";            // the member's name
    TokenKind Kind = TokenKind::FreeText;
    FileRun Run = FileRun::Project;
    const char* Default = "";        // in a new project, as its text ("40"; "1" for a set flag)
    FieldRange Range{};              // what the input checks accept, where given
    bool ReaderChecksRange = false;  // a file holding a value outside Range is refused
    const char* PutBack = nullptr;   // what an input check puts back on a refusal, where given
    int InputLimit = 0;              // most characters the user types into its cell
    LaneCell Cell = LaneCell::None;  // its family in the lane-group table
    bool CellOffered = false;        // the field is the cell's offered (enabled) state, not its value
    const char* Control = nullptr;   // the control that shows it elsewhere in the window
    const char16_t* LabelZh = u"";   // the field in the user's words
    const char* LabelEn = "";
    bool OnlyInSignalFiles = false;  // the English edition's files leave it out (title, date)
};

// The label of a field in either interface language.
QString FieldLabel(const FieldInfo& field, bool english);

// A row of a record's table: the description and the member it stands for
// (exactly one accessor is set, by the member's type).
template <typename Record>
struct FieldRow {
    FieldInfo Info;
    QString& (*Text)(Record&) = nullptr;
    bool& (*Flag)(Record&) = nullptr;
    int& (*Int)(Record&) = nullptr;
    QDate& (*Date)(Record&) = nullptr;
};

std::span<const FieldRow<ProjectHeader>> HeaderFieldRows();
std::span<const FieldRow<IntersectionSettings>> SettingsFieldRows();
std::span<const FieldRow<PhaseData>> PhaseFieldRows();
std::span<const FieldRow<ApproachData>> ApproachFieldRows();
std::span<const FieldRow<LaneGroup>> LaneGroupFieldRows();

// The rows the project holds itself; the file lays them out (movement rows
// after the scramble flag, volume rows after the approach flags, the PHF row
// between the results and the delay rows, the summary last).
namespace ProjectRows {
const FieldInfo& Movement();       // PhaseMovements, flags of the phases in use
const FieldInfo& Volume();         // VolumeTable, 14 per lane group
const FieldInfo& PhfPercent();     // the PHF row written to the file
const FieldInfo& ApproachDelay();  // E, W, N, S, then the intersection
const FieldInfo& ApproachLos();
}  // namespace ProjectRows

// The lane-group row shown by a family of the lane-group table's cells (the
// value row of a box, not its offered state); null for families that show no
// lane-group field (the up-downs, the volume button, the approach cells).
const FieldRow<LaneGroup>* LaneGroupFieldOf(LaneCell family);
// The same for the approach cells; `offered` picks the row of a box's
// offered state.
const FieldRow<ApproachData>* ApproachFieldOf(LaneCell family, bool offered = false);

// Puts the table defaults into every field of the record that its table lists.
void ApplyFieldDefaults(ProjectHeader& record);
void ApplyFieldDefaults(IntersectionSettings& record);
void ApplyFieldDefaults(PhaseData& record);
void ApplyFieldDefaults(ApproachData& record);
void ApplyFieldDefaults(LaneGroup& record);

// Where a field stands, in the user's words: "東向 快車道 直行" for a lane
// group (its position named as the approach is laid out), "東向" for an
// approach, "第2時相" for a phase, "路口" for the intersection's results.
QString ApproachName(int approach, bool english);
QString LanePositionName(int position, bool separated, bool english);
