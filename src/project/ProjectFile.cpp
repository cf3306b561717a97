#include "project/ProjectFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/ProjectFields.h"
#include "platform/Big5.h"
#include "platform/FileWrites.h"
#include "platform/Numbers.h"
#include "platform/Edition.h"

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
// A simulation file's title row holds the title as it stands, "???" included.
// An empty title is one full-width blank (Big5 A1 40): the row stays one
// token, and every reader shows a title that looks empty.
const QByteArray kEmptySimulationTitle("\xA1\x40");

bool IsTitle(const FieldInfo& f) { return std::string_view(f.Key) == "Title"; }

bool IsAsciiSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

bool IsAsciiSpaceByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A free text too long for the readers is cut at a character boundary.
QByteArray CutToken(QByteArray b) {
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

// ---- the layout --------------------------------------------------------------
//
// One walk over the fields in the order of the file drives the writer, the
// reader and the save check, so the three never disagree about the layout.
// A visitor is called once per token with the field's row, a reference to the
// value, where the field stands and what follows the token in the file:
//   Text(info, QString&, site, sep), Flag(info, bool&, site, sep),
//   Int(info, int&, site, sep), Date(info, QDate&, site, sep), EndLine().
// The writer and the check never change a value.

enum class Sep { None, Blank, TwoBlanks, Line };

enum class Where { Single, Phase, Approach, LaneGroup, Summary };

struct Site {
    Where where = Where::Single;
    int index = -1;  // phase, approach, lane group, or 0..4 of the summary
};

template <typename V, typename R>
void Visit(V& v, const FieldRow<R>& row, R& record, Site site, Sep sep) {
    if (row.Text) v.Text(row.Info, row.Text(record), site, sep);
    else if (row.Flag) v.Flag(row.Info, row.Flag(record), site, sep);
    else if (row.Int) v.Int(row.Info, row.Int(record), site, sep);
    else if (row.Date) v.Date(row.Info, row.Date(record), site, sep);
}

// The rows of one run on one line: `sep` between the tokens, a line break
// after the last.
template <typename V, typename R>
void OneLine(V& v, std::span<const FieldRow<R>> rows, FileRun run, R& record, Site site, Sep sep) {
    const FieldRow<R>* last = nullptr;
    for (const FieldRow<R>& row : rows)
        if (row.Info.Run == run) last = &row;
    for (const FieldRow<R>& row : rows)
        if (row.Info.Run == run) Visit(v, row, record, site, &row == last ? Sep::Line : sep);
}

// Lane-group rows of one run: each row holds the field of the 28 lane groups
// and ends its line; flags are followed by one blank, other values by two.
template <typename V>
void LaneGroupLines(V& v, AnalysisProject& p, FileRun run) {
    for (const FieldRow<LaneGroup>& row : LaneGroupFieldRows()) {
        if (row.Info.Run != run) continue;
        const Sep sep = row.Info.Kind == TokenKind::Flag ? Sep::Blank : Sep::TwoBlanks;
        for (int g = 0; g < kLaneGroups; ++g) Visit(v, row, p.Groups[g], {Where::LaneGroup, g}, sep);
        v.EndLine();
    }
}

// The header: one text a line; the title and the date only when the edition's
// files hold them.
template <typename V>
void WalkHeader(V& v, ProjectHeader& h, bool titleAndDate) {
    for (const FieldRow<ProjectHeader>& row : HeaderFieldRows())
        if (titleAndDate || !row.Info.OnlyInSignalFiles) Visit(v, row, h, {}, Sep::Line);
}

// The phase count the movement rows follow; 0 when it is not one of 2..8.
int StoredPhaseCount(const AnalysisProject& p) {
    int n = 0;
    if (!TryStrToInt(p.Settings.PhaseCountText, &n) || n < 2 || n > kPhases) return 0;
    return n;
}

// Everything after the mode row of an analysis-mode file.
template <typename V>
void WalkAnalysis(V& v, AnalysisProject& p, bool titleAndDate) {
    const auto settings = SettingsFieldRows();
    const auto approaches = ApproachFieldRows();
    WalkHeader(v, p.Header, titleAndDate);

    // Plan choices, the intersection's lists, the intervals of all eight
    // phases, phase count and cycle, the pedestrian phase.
    for (const FieldRow<IntersectionSettings>& row : settings)
        if (row.Info.Run == FileRun::PlanChoices) Visit(v, row, p.Settings, {}, Sep::Line);
    OneLine(v, settings, FileRun::Lists, p.Settings, {}, Sep::Blank);
    for (int ph = 0; ph < kPhases; ++ph)
        OneLine(v, PhaseFieldRows(), FileRun::Intervals, p.Phases[ph], {Where::Phase, ph}, Sep::TwoBlanks);
    OneLine(v, settings, FileRun::PhaseCount, p.Settings, {}, Sep::TwoBlanks);
    OneLine(v, settings, FileRun::Scramble, p.Settings, {}, Sep::Line);

    // Movements of the phases in use.
    const int n = StoredPhaseCount(p);
    for (int ph = 0; ph < n; ++ph) {
        for (int m = 0; m < kMovements; ++m) {
            unsigned char& cell = p.PhaseMovements[ph][m];
            bool on = cell != 0;
            v.Flag(ProjectRows::Movement(), on, {Where::Phase, ph}, Sep::TwoBlanks);
            if (on != (cell != 0)) cell = on ? 1 : 0;
        }
        v.EndLine();
    }

    for (int a = 0; a < kApproaches; ++a)
        for (const FieldRow<ApproachData>& row : approaches)
            if (row.Info.Run == FileRun::ApproachFlags) Visit(v, row, p.Approaches[a], {Where::Approach, a}, Sep::Blank);
    v.EndLine();

    for (int g = 0; g < kLaneGroups; ++g) {
        for (int& value : p.VolumeTable[g]) v.Int(ProjectRows::Volume(), value, {Where::LaneGroup, g}, Sep::TwoBlanks);
        v.EndLine();
    }

    LaneGroupLines(v, p, FileRun::LaneRows);

    // Motorcycle bans: six runs over the approaches, on the line of the lane types.
    for (const FieldRow<ApproachData>& row : approaches)
        if (row.Info.Run == FileRun::MotoBans)
            for (int a = 0; a < kApproaches; ++a) Visit(v, row, p.Approaches[a], {Where::Approach, a}, Sep::Blank);

    LaneGroupLines(v, p, FileRun::LaneGroupInputs);

    for (int a = 0; a < kApproaches; ++a)
        for (const FieldRow<ApproachData>& row : approaches)
            if (row.Info.Run == FileRun::ApproachGeometry)
                Visit(v, row, p.Approaches[a], {Where::Approach, a}, Sep::TwoBlanks);
    v.EndLine();

    LaneGroupLines(v, p, FileRun::Results);
    for (int g = 0; g < kLaneGroups; ++g) v.Int(ProjectRows::PhfPercent(), p.PhfPercent[g], {Where::LaneGroup, g}, Sep::TwoBlanks);
    v.EndLine();
    LaneGroupLines(v, p, FileRun::DelayResults);

    // Approaches and intersection; the file ends without a line break.
    for (int i = 0; i < 5; ++i) {
        v.Text(ProjectRows::ApproachDelay(), p.ApproachDelay[i], {Where::Summary, i}, Sep::TwoBlanks);
        v.Text(ProjectRows::ApproachLos(), p.ApproachLos[i], {Where::Summary, i}, Sep::TwoBlanks);
    }
}

// ---- writer -----------------------------------------------------------------

class ByteWriter {
public:
    // `simulationTitle`: the title is written by the simulation file's rule.
    explicit ByteWriter(bool simulationTitle = false) : simulationTitle_(simulationTitle) {}

    void Text(const FieldInfo& f, QString& s, Site, Sep sep) {
        // A header or level-of-service text: empty is "???". A number text
        // has been checked to read back as it stands.
        if (f.Kind != TokenKind::FreeText) out_.append(TextTokenBytes(s));
        else if (!s.isEmpty()) out_.append(CutToken(TextTokenBytes(s)));
        else out_.append(simulationTitle_ && IsTitle(f) ? kEmptySimulationTitle : kEmptyToken);
        Separate(sep);
    }
    void Flag(const FieldInfo&, bool& on, Site, Sep sep) {
        out_.append(on ? '1' : '0');
        Separate(sep);
    }
    void Int(const FieldInfo&, int& value, Site, Sep sep) {
        out_.append(QByteArray::number(value));
        Separate(sep);
    }
    void Date(const FieldInfo&, QDate& d, Site, Sep sep) {
        out_.append(ProjectDateText(d.isValid() ? d : QDate::currentDate()).toLatin1());
        Separate(sep);
    }
    void EndLine() { out_.append(kCrLf); }
    void Raw(const char* s) { out_.append(s); }
    QByteArray bytes() const { return out_; }

private:
    void Separate(Sep sep) {
        switch (sep) {
        case Sep::None: break;
        case Sep::Blank: out_.append(' '); break;
        case Sep::TwoBlanks: out_.append("  "); break;
        case Sep::Line: out_.append(kCrLf); break;
        }
    }
    bool simulationTitle_;
    QByteArray out_;
};

// ---- save check ---------------------------------------------------------------

// Finds the first field, in the file's order, that the reader would refuse or
// read back as something else than the project holds.
class SaveCheck {
public:
    SaveCheck(const AnalysisProject& p, bool english) : p_(p), english_(english) {}

    void Text(const FieldInfo& f, QString& s, Site site, Sep) {
        if (found_ || f.Kind == TokenKind::FreeText) return;  // free texts always take one token
        if (s.isEmpty()) return Fail(f, site, s, Problem::Empty);
        const QByteArray token = TextTokenBytes(s);
        if (token.size() > kMaxTokenBytes) return Fail(f, site, s, Problem::TooLong);
        const QString back = FromBig5(token);
        double value = 0;
        bool ok = false;
        if (f.Kind == TokenKind::WholeText) {
            int whole = 0;
            ok = TryStrToInt(back, &whole);
            value = whole;
        } else {
            ok = TryStrToFloat(back, &value);
        }
        if (!ok || back != s)
            return Fail(f, site, s, f.Kind == TokenKind::WholeText ? Problem::NotWhole : Problem::NotNumber);
        if (f.ReaderChecksRange && (value < f.Range.Min || value > f.Range.Max))
            return Fail(f, site, s, Problem::OutOfRange);
    }
    void Flag(const FieldInfo&, bool&, Site, Sep) {}
    void Int(const FieldInfo& f, int& value, Site site, Sep) {
        if (found_ || !f.ReaderChecksRange) return;
        if (value < f.Range.Min || value > f.Range.Max) Fail(f, site, QString::number(value), Problem::OutOfRange);
    }
    void Date(const FieldInfo&, QDate&, Site, Sep) {}
    void EndLine() {}

    std::optional<UnsavableField> result() const { return found_; }

private:
    enum class Problem { Empty, TooLong, NotWhole, NotNumber, OutOfRange };

    QString Location(Site site) const {
        switch (site.where) {
        case Where::Single: return QString();
        case Where::Phase:
            return EditionText(EditionFor(english_), u"第%1時相", "Phase %1").arg(site.index + 1);
        case Where::Approach: return ApproachName(site.index, english_);
        case Where::LaneGroup: {
            const int a = ApproachOf(site.index);
            const QString position = LanePositionName(PositionOf(site.index), p_.Approaches[a].Separated, english_);
            return ApproachName(a, english_) + EditionText(EditionFor(english_), QStringLiteral(" "), QStringLiteral(", ")) + position;
        }
        case Where::Summary: return ApproachName(site.index < kApproaches ? site.index : -1, english_);
        }
        return QString();
    }

    void Fail(const FieldInfo& f, Site site, const QString& value, Problem problem) {
        const QString label = FieldLabel(f, english_);
        const QString where = Location(site);
        QString field;
        if (!where.isEmpty()) field = EditionText(EditionFor(english_), QStringLiteral("%2 %1"), QStringLiteral("%1 (%2)")).arg(label, where);
        else field = label;
        QString text;
        switch (problem) {
        case Problem::Empty:
            text = EditionText(EditionFor(english_), u"%1 沒有填寫", "%1 is empty").arg(field);
            break;
        case Problem::TooLong:
            text = EditionText(EditionFor(english_), u"%1 的內容太長", "%1 is too long").arg(field);
            break;
        case Problem::NotWhole:
            text = EditionText(EditionFor(english_), u"%1 的「%2」不是整數", "%1: \"%2\" is not a whole number").arg(field, value);
            break;
        case Problem::NotNumber:
            text = EditionText(EditionFor(english_), u"%1 的「%2」不是數字", "%1: \"%2\" is not a number").arg(field, value);
            break;
        case Problem::OutOfRange: {
            const QString lo = FormatShortest(f.Range.Min), hi = FormatShortest(f.Range.Max);
            text = EditionText(EditionFor(english_), u"%1 的「%2」超出範圍 %3～%4", "%1: \"%2\" is outside %3 to %4").arg(field, value, lo, hi);
            break;
        }
        }
        found_ = UnsavableField{QString::fromLatin1(f.Key), site.index, text};
    }

    const AnalysisProject& p_;
    bool english_;
    std::optional<UnsavableField> found_;
};

bool SaveBytes(const QByteArray& bytes, const QString& path, QString* error) {
    // A failed save leaves an existing file intact; where the folder takes no
    // new file, the project is written in place.
    return WriteFileWhole(path, bytes, error, WhereNoNewFile::WriteInPlace);
}

}  // namespace

QByteArray TextTokenBytes(const QString& text) {
    QString t = text;
    for (QChar& c : t)
        if (IsAsciiSpace(c.unicode())) c = QChar(0x3000);
    return ToBig5(t);
}

std::optional<UnsavableField> FindUnsavableField(const AnalysisProject& project, Edition edition) {
    SaveCheck check(project, edition == Edition::English);
    // The check only reads: the walk hands out references it never writes through.
    WalkAnalysis(check, const_cast<AnalysisProject&>(project), edition != Edition::English);
    return check.result();
}

QByteArray AnalysisProjectBytes(const AnalysisProject& p, Edition edition, QString* error) {
    if (const auto bad = FindUnsavableField(p, edition)) {
        if (error) *error = bad->Message;
        return {};
    }
    ByteWriter w;
    w.Raw("1");
    w.EndLine();
    // The writer only reads, as the check does.
    WalkAnalysis(w, const_cast<AnalysisProject&>(p), edition != Edition::English);
    return w.bytes();
}

bool WriteAnalysisProject(const AnalysisProject& project, const QString& path, QString* error) {
    QString why;
    const QByteArray bytes = AnalysisProjectBytes(project, CurrentEdition(), &why);
    if (bytes.isEmpty()) {
        if (error) *error = FileWriteFailureText(path, why);
        return false;
    }
    return SaveBytes(bytes, path, error);
}

QByteArray SimulationProjectBytes(const ProjectHeader& header) {
    ByteWriter w(/*simulationTitle=*/true);
    w.Raw("0");
    w.EndLine();
    WalkHeader(w, const_cast<ProjectHeader&>(header), true);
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

    // A flag is set only by the token "1". Any other whole number clears it,
    // also one that reads as 1 in another form ("01", "+1", "$1").
    bool flag(const char* what) { return intText(what) == QLatin1String("1"); }

    // A text field that holds a whole number.
    QString intText(const char* what, int* value = nullptr) {
        const QString t = text(what);
        int v = 0;
        if (!TryStrToInt(t, &v)) refuse(what, t, "is not a whole number");
        if (value) *value = v;
        return t;
    }

    // A text field that holds a decimal number.
    QString numText(const char* what, double* value = nullptr) {
        const QString t = text(what);
        double v = 0;
        if (!TryStrToFloat(t, &v)) refuse(what, t, "is not a number");
        if (value) *value = v;
        return t;
    }

    QDate date(const char* what) {
        const QString t = text(what);
        QDate d;
        if (!ParseProjectDate(t, &d)) refuse(what, t, "is not a year/month/day date");
        return d;
    }

    void checkRange(const FieldInfo& f, double value) {
        if (f.ReaderChecksRange && (value < f.Range.Min || value > f.Range.Max))
            throw Refusal{QStringLiteral("token %1 (%2): %3 is outside %4..%5")
                              .arg(count_).arg(f.Key).arg(value).arg(f.Range.Min).arg(f.Range.Max)};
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

// Fills the fields from the tokens as the walk reaches them.
class FieldReader {
public:
    // `simulationTitle`: the title is read by the simulation file's rule (a
    // lone full-width blank is empty, any other token stands as it is, "???"
    // included); only the nine header rows there use "???" for an empty text.
    explicit FieldReader(TokenReader& r, bool simulationTitle = false)
        : r_(r), simulationTitle_(simulationTitle) {}

    void Text(const FieldInfo& f, QString& s, Site, Sep) {
        switch (f.Kind) {
        case TokenKind::WholeText: {
            int v = 0;
            s = r_.intText(f.Key, &v);
            r_.checkRange(f, v);
            break;
        }
        case TokenKind::NumberText: {
            double v = 0;
            s = r_.numText(f.Key, &v);
            r_.checkRange(f, v);
            break;
        }
        default:
            if (simulationTitle_ && IsTitle(f)) {
                const QByteArray b = r_.raw(f.Key);
                s = b == kEmptySimulationTitle ? QString() : FromBig5(b);
            } else {
                s = r_.optText(f.Key);
            }
            break;
        }
    }
    void Flag(const FieldInfo& f, bool& on, Site, Sep) { on = r_.flag(f.Key); }
    void Int(const FieldInfo& f, int& value, Site, Sep) {
        value = r_.integer(f.Key);
        r_.checkRange(f, value);
    }
    void Date(const FieldInfo& f, QDate& d, Site, Sep) { d = r_.date(f.Key); }
    void EndLine() {}

private:
    TokenReader& r_;
    bool simulationTitle_;
};

void ReadAnalysis(TokenReader& r, ProjectFileContents& c, Edition edition) {
    AnalysisProject& p = c.Analysis;
    c.TitleAndDateRead = edition != Edition::English;
    FieldReader fields(r);
    WalkAnalysis(fields, p, c.TitleAndDateRead);

    // The two plan choices exclude each other: checking the common plan and
    // then the user plan leaves the user plan chosen.
    auto& s = p.Settings;
    c.CommonPlanFlag = s.UseCommonPlan;
    c.UserPlanFlag = s.UserPlanChosen;
    s.UseCommonPlan = c.CommonPlanFlag && !c.UserPlanFlag;
    s.UserPlanChosen = c.UserPlanFlag;
    p.PhfTable = p.PhfPercent;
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
            FieldReader fields(r, /*simulationTitle=*/true);
            WalkHeader(fields, c.SimulationHeader, true);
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

namespace {

ProjectReadResult CannotOpenResult(const QString& why) {
    ProjectReadResult r;
    r.Status = ProjectReadStatus::CannotOpen;
    r.Message = ProjectCannotOpenMessage();
    r.Detail = why;
    return r;
}

QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

ProjectReadResult ReadProjectFile(const QString& path) {
    // Only a regular file (after links) is read. A device such as /dev/zero
    // would be read without end, and opening a named pipe would wait until
    // another program writes into it. The path is looked at before it is
    // opened; the file is then opened without waiting and looked at again,
    // in case the path was changed in between.
    const QByteArray name = QFile::encodeName(path);
    const QString notRegular = QStringLiteral("not a regular file");
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) return CannotOpenResult(ErrnoText());
    if (!S_ISREG(info.st_mode)) return CannotOpenResult(notRegular);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return CannotOpenResult(ErrnoText());
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return CannotOpenResult(notRegular);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return CannotOpenResult(file.errorString());
    }
    const QByteArray bytes = file.readAll();
    const bool failed = file.error() != QFileDevice::NoError;
    const QString why = file.errorString();
    file.close();
    if (failed) return CannotOpenResult(why);
    return ParseProjectBytes(bytes, CurrentEdition());
}
