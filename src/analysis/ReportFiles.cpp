#include "analysis/ReportFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include "platform/Big5.h"
#include "platform/FileWrites.h"
#include "platform/UserFolders.h"

QString HtmlEscape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString ReportFileDigits(const QTime& time) {
    return QString::number(time.second()) + QString::number(time.minute()) +
           QString::number(time.hour());
}

namespace {

QMutex g_namesMutex;
QSet<QString>& NamesInUse() {
    static QSet<QString> names;
    return names;
}

}  // namespace

namespace {

// Something, a link included, lies at `path`.
bool OnDisk(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A report name is taken when the report or one of its diagrams is on disk.
bool NameTaken(const QString& reportPath) {
    if (OnDisk(reportPath)) return true;
    for (int phase = 1; phase <= 8; ++phase)
        if (OnDisk(PhaseDiagramPath(reportPath, phase))) return true;
    return false;
}

}  // namespace

QString ReportFilePath(const QTime& time) {
    const QString folder = ReportFolder();
    const QString digits = ReportFileDigits(time);
    QMutexLocker lock(&g_namesMutex);
    for (int k = 1;; ++k) {
        const QString path = folder + digits + (k == 1 ? QString() : u'_' + QString::number(k)) +
                             QStringLiteral(".htm");
        if (NamesInUse().contains(path) || NameTaken(path)) continue;
        QFile file(path);
        // Another program may create the same name in between: only the one
        // that creates the file owns it.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && OnDisk(path)) continue;
        NamesInUse().insert(path);
        return path;
    }
}

QString PhaseDiagramFileName(const QString& reportPath, int phase) {
    return QFileInfo(reportPath).completeBaseName() + QStringLiteral("_zulp") +
           QString::number(phase) + QStringLiteral(".bmp");
}

QString PhaseDiagramPath(const QString& reportPath, int phase) {
    const QString dir = QFileInfo(reportPath).path();
    return dir + u'/' + PhaseDiagramFileName(reportPath, phase);
}

QUrl ReportAddress(const QString& reportPath) { return QUrl::fromLocalFile(reportPath); }

void ReportText::Fragment(const QString& fragment, int breaks) {
    text_ += fragment;
    for (int i = 0; i < breaks; ++i) text_ += QStringLiteral("\r\n");
}

namespace {

// A local path as the source of a picture: percent-encoded apart from the
// slashes, so that blanks, '#', '%' and characters outside Big5 in a folder
// name cannot cut the reference short or garble it. Plain ASCII paths stay as
// they are.
QString PictureSource(const QString& path) {
    return QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral("/")));
}

}  // namespace

void ReportHeader(ReportText& out, const QString& title, const ReportLogos& logos) {
    // Both picture sources are quoted attribute values; the watermark's
    // faintness is given both in the standard form and in the old filter form.
    out.Fragment(QStringLiteral(R"(<html><style>table{font:12pt 標楷體}</style><body><img id="layer" src=")") +
                 PictureSource(logos.LogoPath) +
                 QStringLiteral(R"(" style="position:absolute;filter:alpha(opacity=35);opacity:0.35;   left:80; top:300;z-index:-5" name="layer" width="510" height="250" ><table border="0" cellspacing=0 cellpadding=4>)"));
    out.Fragment(QStringLiteral(R"(<tr><th width=900 align="center" colspan=3>)") +
                     QStringLiteral("\t\t\t\t\t\t") + title +
                     QStringLiteral(R"(</th><td witdth=100 align="right"><img height="25" width="29" src=")") +
                     PictureSource(logos.SmallLogoPath) + QStringLiteral(R"("></td></tr></table>)"),
                 2);
}

QString ReportTableStart() {
    return QStringLiteral(R"(<table align="center" border="2" cellspacing=1 cellpadding=4>)");
}

bool WriteReportFile(const QString& path, const QString& text, QString* error) {
    return WriteFileWhole(path, ToBig5(text), error);
}
