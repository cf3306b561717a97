#pragma once
// Project files (".ZUL"): the writers of both project modes and the one
// validating reader, on plain data. No window is involved here.
//
// Usage:
//   // Save an analysis-mode project (the edition decides whether the title
//   // and date rows are written):
//   QString why;
//   if (!WriteAnalysisProject(project, path, &why)) { ShowError(...); keep modified; }
//
//   // Open a project file of either mode:
//   ProjectReadResult r = ReadProjectFile(path);
//   if (r.Status == ProjectReadStatus::CannotOpen) ShowError(r.Message);  // "檔案不存在，無法開啟"
//   else if (r.Status == ProjectReadStatus::Malformed) ShowError(r.Message);  // refused whole
//   else if (r.Contents.Mode == ProjectMode::Simulation) use r.Contents.SimulationHeader;
//   else use r.Contents.Analysis (with its VolumeTable, PhfTable and PhfPercent)
//        and the raw plan flags r.Contents.CommonPlanFlag / UserPlanFlag.
//
// The byte-level functions (AnalysisProjectBytes, ParseProjectBytes, ...) do
// the same without touching the disk and take the edition explicitly.
//
// File layout: Big5 text, CR LF line breaks, tokens separated by ASCII white
// space only (a full-width blank U+3000 is an ordinary character of a token).
// Writers store each ASCII blank inside a text as U+3000 so that every text
// stays one token, write an empty header or level-of-service text as "???",
// and write the date as year/month/day with "/" (no blank).

#include <QByteArray>
#include <QString>
#include <optional>

#include "analysis/AnalysisProject.h"
#include "platform/Edition.h"

// The longest token every reader holds, in bytes.
constexpr int kMaxTokenBytes = 253;

// A text as one token of the file: each ASCII white-space character becomes
// the full-width blank U+3000, then Big5. Not cut: a longer text than
// kMaxTokenBytes does not read back.
QByteArray TextTokenBytes(const QString& text);

// Token counts of an analysis-mode file with N phases.
constexpr int AnalysisTokenCount(int phases, Edition edition) {
    return (edition == Edition::English ? 1280 : 1282) + 12 * phases;
}
constexpr int kSimulationTokenCount = 11;

// Messages of the openers.
QString ProjectCannotOpenMessage();        // "檔案不存在，無法開啟"
QString ProjectFormatErrorMessage();       // "檔案格式錯誤，無法開啟" (Open command)
QString ProjectFormatOrMissingMessage();   // "檔案格式錯誤或找不到檔案，無法開啟" (recent list, start dialog)

// ---- writers -------------------------------------------------------------

// A field that the file could not hold as it stands: the reader would refuse
// the file, or read the field back as something else.
struct UnsavableField {
    QString Key;      // the member's name in the field tables
    int Index = -1;   // its lane group, approach, phase or summary entry; -1 for a single field
    QString Message;  // names the field and the fault in the user's words
};

// The first field of `project`, in the file's order, that would not read back:
// a number text that is empty, holds no number (or a whole number where one
// is needed), is longer than a token, or holds white space; a list index or
// phase count outside its range. Header and level-of-service texts always
// read back (white space as full-width blanks, "???" for empty).
std::optional<UnsavableField> FindUnsavableField(const AnalysisProject& project, Edition edition);

// The bytes of an analysis-mode file for `project` (its own VolumeTable and
// PhfPercent). `edition` English leaves out the title and date rows.
// Returns an empty array, with the field's message in `error`, when a field
// would not read back (FindUnsavableField): the writer never writes a file
// that its own reader refuses or reads differently.
QByteArray AnalysisProjectBytes(const AnalysisProject& project, Edition edition,
                                QString* error = nullptr);

// Writes `project` to `path` (created or replaced) in the current edition's
// layout. False, with a reason for the user in `error`, when a field would
// not read back or the file cannot be written; nothing is written then, and
// an existing file is left as it was.
bool WriteAnalysisProject(const AnalysisProject& project, const QString& path,
                          QString* error = nullptr);

// Simulation-mode file: mode row "0", title row and the nine header rows
// (four texts, the date, four texts). Both editions write the same form.
// The title row holds the title as it stands, "???" included; an empty
// title is written as one full-width blank and reads back empty.
// The simulation window's SaveSimulationProject writes its header through this.
QByteArray SimulationProjectBytes(const ProjectHeader& header);
bool WriteSimulationProject(const ProjectHeader& header, const QString& path,
                            QString* error = nullptr);

// ---- reader --------------------------------------------------------------

enum class ProjectMode { Simulation, Analysis };

struct ProjectFileContents {
    ProjectMode Mode = ProjectMode::Analysis;
    int ModeToken = 1;  // 0 simulation; any other value opens as analysis

    // Analysis mode: every stored field, the volume table, and the PHF row
    // in both PhfPercent and PhfTable. Fields the file does not hold keep
    // the defaults of a new project (in the English edition also the title
    // and the date, which that edition's files do not carry).
    AnalysisProject Analysis;
    // The two plan-choice flags as the file holds them. The choices exclude
    // each other: checking the common plan and then the user plan leaves
    // the user plan chosen, so Analysis.Settings carries
    // UseCommonPlan = common && !user and UserPlanChosen = user.
    bool CommonPlanFlag = false;
    bool UserPlanFlag = true;
    bool TitleAndDateRead = false;  // false in the English edition

    // Simulation mode: the title and the nine header rows. Only the header
    // rows read "???" as empty; the title keeps its token as it stands,
    // except a lone full-width blank, which is the empty title.
    ProjectHeader SimulationHeader;
};

enum class ProjectReadStatus {
    Ok,
    CannotOpen,  // the file does not exist or cannot be read
    Malformed,   // refused as a whole: nothing of it may be used
};

struct ProjectReadResult {
    ProjectReadStatus Status = ProjectReadStatus::Ok;
    QString Message;  // the text for the user (empty when Ok)
    QString Detail;   // what was wrong and where, for logs and tests
    ProjectFileContents Contents;
    bool ok() const { return Status == ProjectReadStatus::Ok; }
};

// Reads and checks the bytes of a project file of either mode. A file is
// refused whole (Malformed) when it ends early, a token is longer than
// kMaxTokenBytes, a token is not a number where a number stands, the date is
// not year/month/day, the phase count is outside 2..8, or a list index is
// outside its list. Tokens after the last one a mode uses are not looked at.
// A flag is set only when its token is "1"; any other whole number clears it.
// Never throws.
ProjectReadResult ParseProjectBytes(const QByteArray& bytes, Edition edition);

// Reads the file at `path` in the current edition. A path that does not
// name a regular file (after links), such as a device or a named pipe, is
// CannotOpen, found without reading from it or waiting on it.
ProjectReadResult ReadProjectFile(const QString& path);

// Date form of project files: "2026/12/16" (year/month/day, no blank).
QString ProjectDateText(const QDate& date);
// Accepts year/month/day with one or two digits for month and day.
bool ParseProjectDate(const QString& text, QDate* out);
