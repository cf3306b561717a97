#include "project/ProjectFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Big5.h"
#include "platform/FileWrites.h"
#include "platform/Numbers.h"

QString ProjectCannotOpenMessage() { return QStringLiteral("檔案不存在，無法開啟"); }
QString ProjectFormatErrorMessage() { return QStringLiteral("檔案格式錯誤，無法開啟"); }
QString ProjectFormatOrMissingMessage() { return QStringLiteral("檔案格式錯誤或找不到檔案，無法開啟"); }

QString ProjectDateText(const QDate& date) { return ShortDateText(date); }

bool ParseProjectDate(const QString& text, QDate* out) {
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3) return false;
    static constexpr int maxDigits[3] = {4, 2, 2};
    int v[3];
    for (int i = 0; i < 3; ++i) {
        const QString& p = parts[i];
        if (p.isEmpty() || p.size() > maxDigits[i]) return false;
        for (QChar c : p)
            if (c < u'0' || c > u'9') return false;
        v[i] = p.toInt();
    }
    const QDate d(v[0], v[1], v[2]);
    if (!d.isValid() || v[0] < 1) return false;
    if (out) *out = d;
    return true;
}

namespace {

const QByteArray kCrLf("\r\n");
const QByteArray kEmptyToken("???");

bool IsAsciiSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

bool IsAsciiSpaceByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// One text as one token: ASCII white space becomes the full-width blank, and
// a text too long for the readers is cut at a character boundary.
QByteArray TextBytes(const QString& text) {
    QString t = text;
    for (QChar& c : t)
        if (IsAsciiSpace(c.unicode())) c = QChar(0x3000);
    QByteArray b = ToBig5(t);
    if (b.size() <= kMaxTokenBytes) return b;
    qsizetype i = 0;
    while (i < b.size()) {
        const unsigned char lead = static_cast<unsigned char>(b[i]);
        const qsizetype n = (lead >= 0x81 && i + 1 < b.size()) ? 2 : 1;
        if (i + n > kMaxTokenBytes) break;
        i += n;
    }
    b.truncate(i);
    return b;
}

class Writer {
public:
    void raw(const char* s) { out_.append(s); }
    void newline() { out_.append(kCrLf); }
    void num(int v) { out_.append(QByteArray::number(v)); }
    void flag(bool v) { out_.append(v ? '1' : '0'); }
    // A text that the window keeps non-empty; an empty one is stored as the
    // field's default so that it still takes its one token.
    void text(const QString& s, const char* fallback) {
        out_.append(s.isEmpty() ? QByteArray(fallback) : TextBytes(s));
    }
    // A header or level-of-service text: empty is "???".
    void optText(const QString& s) { out_.append(s.isEmpty() ? kEmptyToken : TextBytes(s)); }
    void date(const QDate& d) {
        out_.append(ProjectDateText(d.isValid() ? d : QDate::currentDate()).toLatin1());
    }
    QByteArray bytes() const { return out_; }

private:
    QByteArray out_;
};

void WriteHeaderRows(Writer& w, const ProjectHeader& h, bool titleAndDate) {
    if (titleAndDate) {
        w.optText(h.Title);
        w.newline();
    }
    for (const QString* s : {&h.Analyst, &h.Agency, &h.Owner, &h.AnalysisPeriod}) {
        w.optText(*s);
        w.newline();
    }
    if (titleAndDate) {
        w.date(h.AnalysisDate);
        w.newline();
    }
    for (const QString* s : {&h.AnalysisYear, &h.Description, &h.StreetEW, &h.StreetSN}) {
        w.optText(*s);
        w.newline();
    }
}

QString WriteFailure(const QString& path, const QString& reason) { return FileWriteFailureText(path, reason); }

bool SaveBytes(const QByteArray& bytes, const QString& path, QString* error) {
    // Written beside the target and moved over it, so a failed save leaves an
    // existing file intact; falls back to writing in place where the folder
    // does not allow a new file.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = WriteFailure(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = WriteFailure(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace

QByteArray AnalysisProjectBytes(const AnalysisProject& p, Edition edition, QString* error) {
    int n = 0;
    if (!TryStrToInt(p.Settings.PhaseCountText, &n) || n < 2 || n > kPhases) {
        if (error)
            *error = QStringLiteral("phase count '%1' is not a whole number from 2 to 8")
                         .arg(p.Settings.PhaseCountText);
        return {};
    }
    const bool titleAndDate = edition != Edition::English;
    Writer w;
    const auto& s = p.Settings;
    const auto& g = p.Groups;

    // Mode and header rows.
    w.raw("1");
    w.newline();
    WriteHeaderRows(w, p.Header, titleAndDate);

    // Phase plan choices, intersection lists, intervals of all eight phases.
    w.flag(s.UseCommonPlan);
    w.newline();
    w.flag(s.UserPlanChosen);
    w.newline();
    w.num(s.CityIndex);
    w.raw(" ");
    w.num(s.SignalKind);
    w.raw(" ");
    w.num(s.Coordinated);
    w.raw(" ");
    w.num(s.PhasePlan);
    w.newline();
    for (const PhaseData& ph : p.Phases) {
        w.text(ph.Green, "0");
        w.raw("  ");
        w.text(ph.Amber, "0");
        w.raw("  ");
        w.text(ph.Red, "0");
        w.newline();
    }
    w.text(s.PhaseCountText, "2");
    w.raw("  ");
    w.text(s.CycleText, "0");
    w.newline();
    w.flag(s.PedPhase);
    w.newline();

    // Movements of the phases in use.
    for (int ph = 0; ph < n; ++ph) {
        for (int m = 0; m < kMovements; ++m) {
            w.flag(p.PhaseMovements[ph][m] != 0);
            w.raw("  ");
        }
        w.newline();
    }

    for (const ApproachData& a : p.Approaches) {
        for (bool f : {a.HasMedian, a.Separated, a.HasMotoArea}) {
            w.flag(f);
            w.raw(" ");
        }
    }
    w.newline();

    for (const VolumeRow& row : p.VolumeTable) {
        for (int v : row) {
            w.num(v);
            w.raw("  ");
        }
        w.newline();
    }

    auto textRow = [&](QString LaneGroup::*field, const char* fallback) {
        for (const LaneGroup& lg : g) {
            w.text(lg.*field, fallback);
            w.raw("  ");
        }
        w.newline();
    };
    auto flagRow = [&](bool LaneGroup::*field) {
        for (const LaneGroup& lg : g) {
            w.flag(lg.*field);
            w.raw(" ");
        }
        w.newline();
    };

    textRow(&LaneGroup::Lanes, "0");
    textRow(&LaneGroup::LaneWidth, "2.0");

    // Motorcycle prohibitions: six runs over the approaches, on the line of
    // the lane types.
    for (MotoBanFlag ApproachData::*ban :
         {&ApproachData::MotoBanLeftThrough, &ApproachData::MotoBanThrough,
          &ApproachData::MotoBanThroughRight}) {
        for (const ApproachData& a : p.Approaches) {
            w.flag((a.*ban).Enabled);
            w.raw(" ");
        }
        for (const ApproachData& a : p.Approaches) {
            w.flag((a.*ban).Prohibited);
            w.raw(" ");
        }
    }
    textRow(&LaneGroup::LaneType, "0");

    flagRow(&LaneGroup::AdjBusLane);
    flagRow(&LaneGroup::HasBusStop);
    flagRow(&LaneGroup::HasCurbParking);
    flagRow(&LaneGroup::HasPedConflict);
    textRow(&LaneGroup::BusStopDistance, "40");
    textRow(&LaneGroup::BusFrequency, "0");
    textRow(&LaneGroup::ParkingRate, "0");
    textRow(&LaneGroup::ConflictPeds, "0");
    textRow(&LaneGroup::CornerStorage, "0");
    for (const LaneGroup& lg : g) {
        w.num(lg.ArrivalType);
        w.raw("  ");
    }
    w.newline();

    for (const ApproachData& a : p.Approaches) {
        w.text(a.Grade, "0");
        w.raw("  ");
        w.text(a.MotoAreaWidth, "0");
        w.raw("  ");
        w.text(a.MotoAreaDepth, "5.0");
        w.raw("  ");
        w.text(a.MotoAreaOccupancy, "10");
        w.raw("  ");
    }
    w.newline();

    textRow(&LaneGroup::BaseDischarge, "0");
    textRow(&LaneGroup::Fv, "1.0");
    textRow(&LaneGroup::Fg, "1.0");
    textRow(&LaneGroup::Fb, "1.0");
    textRow(&LaneGroup::Fs, "1.0");
    textRow(&LaneGroup::Fz, "1.0");
    textRow(&LaneGroup::Fp, "1.0");
    textRow(&LaneGroup::EffectiveGreen, "0");
    textRow(&LaneGroup::Capacity, "0");
    textRow(&LaneGroup::VC, "0");

    for (int v : p.PhfPercent) {
        w.num(v);
        w.raw("  ");
    }
    w.newline();

    textRow(&LaneGroup::PlatoonRatio, "0");
    textRow(&LaneGroup::DelayFactor, "0");
    textRow(&LaneGroup::LaneGroupDelay, "0");
    for (const LaneGroup& lg : g) {
        w.optText(lg.LaneGroupLos);
        w.raw("  ");
    }
    w.newline();

    // Approaches and intersection; the file ends without a line break.
    for (int i = 0; i < 5; ++i) {
        w.text(p.ApproachDelay[i], "0");
        w.raw("  ");
        w.optText(p.ApproachLos[i]);
        w.raw("  ");
    }
    return w.bytes();
}

bool WriteAnalysisProject(const AnalysisProject& project, const QString& path, QString* error) {
    QString why;
    const QByteArray bytes = AnalysisProjectBytes(project, CurrentEdition(), &why);
    if (bytes.isEmpty()) {
        if (error) *error = WriteFailure(path, why);
        return false;
    }
    return SaveBytes(bytes, path, error);
}

QByteArray SimulationProjectBytes(const ProjectHeader& header) {
    Writer w;
    w.raw("0");
    w.newline();
    WriteHeaderRows(w, header, true);
    return w.bytes();
}

bool WriteSimulationProject(const ProjectHeader& header, const QString& path, QString* error) {
    return SaveBytes(SimulationProjectBytes(header), path, error);
}

// ---- reader -----------------------------------------------------------------

namespace {

struct Refusal {
    QString detail;
};

// Hands out the tokens of a file one at a time and checks each against what
// the layout expects at its place. Any mismatch refuses the whole file.
class TokenReader {
public:
    explicit TokenReader(const QByteArray& bytes) : bytes_(bytes) {}

    QByteArray raw(const char* what) {
        const qsizetype size = bytes_.size();
        while (pos_ < size && IsAsciiSpaceByte(bytes_[pos_])) ++pos_;
        if (pos_ >= size)
            throw Refusal{QStringLiteral("file ends before token %1 (%2)").arg(count_ + 1).arg(what)};
        const qsizetype start = pos_;
        while (pos_ < size && !IsAsciiSpaceByte(bytes_[pos_])) ++pos_;
        ++count_;
        if (pos_ - start > kMaxTokenBytes)
            throw Refusal{QStringLiteral("token %1 (%2) is longer than %3 bytes")
                              .arg(count_).arg(what).arg(kMaxTokenBytes)};
        return bytes_.mid(start, pos_ - start);
    }

    QString text(const char* what) { return FromBig5(raw(what)); }

    // Header and level-of-service texts: "???" stands for an empty text.
    QString optText(const char* what) {
        const QByteArray b = raw(what);
        return b == kEmptyToken ? QString() : FromBig5(b);
    }

    int integer(const char* what) {
        const QString t = text(what);
        int v = 0;
        if (!TryStrToInt(t, &v)) refuse(what, t, "is not a whole number");
        return v;
    }

    bool flag(const char* what) { return integer(what) == 1; }

    int index(const char* what, int last) {
        const int v = integer(what);
        if (v < 0 || v > last)
            throw Refusal{QStringLiteral("token %1 (%2): index %3 is outside 0..%4")
                              .arg(count_).arg(what).arg(v).arg(last)};
        return v;
    }

    // A text field that holds a whole number.
    QString intText(const char* what, int* value = nullptr) {
        const QString t = text(what);
        int v = 0;
        if (!TryStrToInt(t, &v)) refuse(what, t, "is not a whole number");
        if (value) *value = v;
        return t;
    }

    // A text field that holds a decimal number.
    QString numText(const char* what) {
        const QString t = text(what);
        double v = 0;
        if (!TryStrToFloat(t, &v)) refuse(what, t, "is not a number");
        return t;
    }

    QDate date(const char* what) {
        const QString t = text(what);
        QDate d;
        if (!ParseProjectDate(t, &d)) refuse(what, t, "is not a year/month/day date");
        return d;
    }

    int count() const { return count_; }

private:
    [[noreturn]] void refuse(const char* what, const QString& token, const char* why) {
        throw Refusal{QStringLiteral("token %1 (%2) '%3' %4").arg(count_).arg(what, token, why)};
    }

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    int count_ = 0;
};

void ReadHeader(TokenReader& r, ProjectHeader& h, bool titleAndDate) {
    if (titleAndDate) h.Title = r.optText("title");
    h.Analyst = r.optText("analyst");
    h.Agency = r.optText("agency");
    h.Owner = r.optText("owner");
    h.AnalysisPeriod = r.optText("analysis period");
    if (titleAndDate) h.AnalysisDate = r.date("date");
    h.AnalysisYear = r.optText("analysis year");
    h.Description = r.optText("description");
    h.StreetEW = r.optText("east-west street");
    h.StreetSN = r.optText("south-north street");
}

void ReadAnalysis(TokenReader& r, ProjectFileContents& c, Edition edition) {
    AnalysisProject& p = c.Analysis;
    auto& s = p.Settings;
    auto& g = p.Groups;
    c.TitleAndDateRead = edition != Edition::English;
    ReadHeader(r, p.Header, c.TitleAndDateRead);

    c.CommonPlanFlag = r.flag("common-plan flag");
    c.UserPlanFlag = r.flag("user-plan flag");
    s.UseCommonPlan = c.CommonPlanFlag && !c.UserPlanFlag;
    s.UserPlanChosen = c.UserPlanFlag;

    s.CityIndex = r.index("city", 7);
    s.SignalKind = r.index("signal control", 2);
    s.Coordinated = r.index("coordination", 1);
    s.PhasePlan = r.index("phase plan", 6);

    for (PhaseData& ph : p.Phases) {
        ph.Green = r.intText("green");
        ph.Amber = r.intText("amber");
        ph.Red = r.intText("red");
    }
    int n = 0;
    s.PhaseCountText = r.intText("phase count", &n);
    if (n < 2 || n > kPhases)
        throw Refusal{QStringLiteral("token %1: phase count %2 is outside 2..8").arg(r.count()).arg(n)};
    s.CycleText = r.numText("cycle");
    s.PedPhase = r.flag("pedestrian phase");

    for (auto& row : p.PhaseMovements) row.fill(0);
    for (int ph = 0; ph < n; ++ph)
        for (int m = 0; m < kMovements; ++m)
            p.PhaseMovements[ph][m] = r.flag("movement") ? 1 : 0;

    for (ApproachData& a : p.Approaches) {
        a.HasMedian = r.flag("median");
        a.Separated = r.flag("separation");
        a.HasMotoArea = r.flag("motorcycle waiting area");
    }

    for (VolumeRow& row : p.VolumeTable)
        for (int& v : row) v = r.integer("volume");

    for (LaneGroup& lg : g) lg.Lanes = r.intText("lanes");
    for (LaneGroup& lg : g) lg.LaneWidth = r.numText("lane width");

    for (MotoBanFlag ApproachData::*ban :
         {&ApproachData::MotoBanLeftThrough, &ApproachData::MotoBanThrough,
          &ApproachData::MotoBanThroughRight}) {
        for (ApproachData& a : p.Approaches) (a.*ban).Enabled = r.flag("motorcycle ban offered");
        for (ApproachData& a : p.Approaches) (a.*ban).Prohibited = r.flag("motorcycle ban");
    }
    for (LaneGroup& lg : g) lg.LaneType = r.intText("lane type");

    for (LaneGroup& lg : g) lg.AdjBusLane = r.flag("adjacent bus lane");
    for (LaneGroup& lg : g) lg.HasBusStop = r.flag("bus stop");
    for (LaneGroup& lg : g) lg.HasCurbParking = r.flag("curb parking");
    for (LaneGroup& lg : g) lg.HasPedConflict = r.flag("pedestrian conflict");
    for (LaneGroup& lg : g) lg.BusStopDistance = r.numText("bus-stop distance");
    for (LaneGroup& lg : g) lg.BusFrequency = r.numText("bus frequency");
    for (LaneGroup& lg : g) lg.ParkingRate = r.numText("parking maneuvers");
    for (LaneGroup& lg : g) lg.ConflictPeds = r.numText("conflicting pedestrians");
    for (LaneGroup& lg : g) lg.CornerStorage = r.numText("corner storage");
    for (LaneGroup& lg : g) lg.ArrivalType = r.index("arrival type", 5);

    for (ApproachData& a : p.Approaches) {
        a.Grade = r.numText("grade");
        a.MotoAreaWidth = r.numText("waiting-area width");
        a.MotoAreaDepth = r.numText("waiting-area depth");
        a.MotoAreaOccupancy = r.numText("waiting-area occupancy");
    }

    for (LaneGroup& lg : g) lg.BaseDischarge = r.numText("base discharge");
    for (LaneGroup& lg : g) lg.Fv = r.numText("Fv");
    for (LaneGroup& lg : g) lg.Fg = r.numText("Fg");
    for (LaneGroup& lg : g) lg.Fb = r.numText("Fb");
    for (LaneGroup& lg : g) lg.Fs = r.numText("Fs");
    for (LaneGroup& lg : g) lg.Fz = r.numText("Fz");
    for (LaneGroup& lg : g) lg.Fp = r.numText("Fp");
    for (LaneGroup& lg : g) lg.EffectiveGreen = r.numText("effective green");
    for (LaneGroup& lg : g) lg.Capacity = r.numText("capacity");
    for (LaneGroup& lg : g) lg.VC = r.numText("v/c");

    for (int i = 0; i < kLaneGroups; ++i) {
        p.PhfPercent[i] = r.integer("peak-hour factor");
        p.PhfTable[i] = p.PhfPercent[i];
    }

    for (LaneGroup& lg : g) lg.PlatoonRatio = r.numText("platoon ratio");
    for (LaneGroup& lg : g) lg.DelayFactor = r.numText("progression factor");
    for (LaneGroup& lg : g) lg.LaneGroupDelay = r.numText("lane-group delay");
    for (LaneGroup& lg : g) lg.LaneGroupLos = r.optText("lane-group level of service");

    for (int i = 0; i < 5; ++i) {
        p.ApproachDelay[i] = r.numText("approach delay");
        p.ApproachLos[i] = r.optText("approach level of service");
    }
}

}  // namespace

ProjectReadResult ParseProjectBytes(const QByteArray& bytes, Edition edition) {
    ProjectReadResult result;
    TokenReader r(bytes);
    try {
        ProjectFileContents& c = result.Contents;
        c.ModeToken = r.integer("mode");
        if (c.ModeToken == 0) {
            c.Mode = ProjectMode::Simulation;
            ReadHeader(r, c.SimulationHeader, true);
        } else {
            c.Mode = ProjectMode::Analysis;
            ReadAnalysis(r, c, edition);
        }
    } catch (const Refusal& refusal) {
        ProjectReadResult refused;
        refused.Status = ProjectReadStatus::Malformed;
        refused.Message = ProjectFormatErrorMessage();
        refused.Detail = refusal.detail;
        return refused;
    }
    return result;
}

ProjectReadResult ReadProjectFile(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        ProjectReadResult r;
        r.Status = ProjectReadStatus::CannotOpen;
        r.Message = ProjectCannotOpenMessage();
        r.Detail = file.errorString();
        return r;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return ParseProjectBytes(bytes, CurrentEdition());
}
