#include "platform/ui/PrintSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPrinter>

#include "platform/UserFolders.h"

namespace {

std::optional<PrinterSetting>& Kept() {
    static std::optional<PrinterSetting> kept;
    return kept;
}

// A document name stays well inside the 255 bytes of a file name, with room
// for ".pdf" and for what a dialog may add.
constexpr int kMaxNameBytes = 200;

bool IsAddressTitle(const QString& title, const QUrl& shown, const QUrl& location) {
    for (const QUrl& url : {shown, location}) {
        if (url.isEmpty()) continue;
        if (title == url.toString() || title == url.toDisplayString() || title == url.toString(QUrl::FullyDecoded))
            return true;
        // The engine names a local file without a title by its file name.
        const QString file = url.fileName(QUrl::FullyDecoded);
        if (!file.isEmpty() && title == file) return true;
    }
    return false;
}

bool IsUnholdable(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"/\\:*?\"<>|").contains(c);
}

bool IsEdge(QChar c) { return IsUnholdable(c) || c.isSpace() || c == u'.'; }

// `text` as a file name: what a file name cannot hold dropped at both ends
// (with blanks and dots, which would hide the file or vanish) and replaced by
// one "_" per run inside; cut to kMaxNameBytes.
QString AsFileName(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsEdge(text.at(begin))) ++begin;
    while (end > begin && IsEdge(text.at(end - 1))) --end;
    QString name;
    bool inRun = false;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text.at(i);
        if (IsUnholdable(c)) {
            if (!inRun) name += u'_';
            inRun = true;
        } else {
            name += c;
            inRun = false;
        }
    }
    while (QFile::encodeName(name).size() > kMaxNameBytes) {
        const bool pair = name.size() >= 2 && name.back().isLowSurrogate();
        name.chop(pair ? 2 : 1);
    }
    while (!name.isEmpty() && IsEdge(name.back())) name.chop(1);
    return name;
}

}  // namespace

std::optional<PrinterSetting> KeptPrinterSetting() { return Kept(); }

void KeepPrinterSetting(const std::optional<PrinterSetting>& setting) { Kept() = setting; }

PrinterSetting CurrentPrinterSetting() {
    if (Kept()) return *Kept();
    const QPrinter printer;
    PrinterSetting setting;
    if (printer.outputFormat() == QPrinter::NativeFormat) setting.printerName = printer.printerName();
    setting.pageSize = printer.pageLayout().pageSize();
    setting.orientation = printer.pageLayout().orientation();
    return setting;
}

void StartFromKeptSetting(QPrinter* printer) {
    if (!Kept()) return;
    const PrinterSetting& kept = *Kept();
    if (kept.printerName.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        // A printer that has gone since leaves the printer printing to a file.
        printer->setOutputFormat(QPrinter::NativeFormat);
        printer->setPrinterName(kept.printerName);
    }
    if (kept.pageSize.isValid()) printer->setPageSize(kept.pageSize);
    printer->setPageOrientation(kept.orientation);
}

QPageLayout ExportPageLayout() {
    QPageSize size(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    if (Kept()) {
        if (Kept()->pageSize.isValid()) size = Kept()->pageSize;
        orientation = Kept()->orientation;
    }
    return QPageLayout(size, orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

QString PrintDocumentName(const QString& title, const QUrl& shown, const QUrl& location) {
    const QString own = title.trimmed();
    if (!own.isEmpty() && !IsAddressTitle(own, shown, location)) {
        const QString name = AsFileName(own);
        if (!name.isEmpty()) return name;
    }
    const QString path = QDir::cleanPath(location.isLocalFile() ? location.toLocalFile() : location.path());
    const QString base = AsFileName(QFileInfo(path).completeBaseName());
    return base.isEmpty() ? QStringLiteral("page") : base;
}

QString ProposedPdfFile(const QString& documentName) {
    const QString home = QDir::homePath();
    const QString current = QDir::currentPath();
    const bool inHome = current == home || current.startsWith(WithSlash(home));
    const QString folder = inHome && QFileInfo(current).isWritable() ? current : home;
    return WithSlash(folder) + documentName + QStringLiteral(".pdf");
}
