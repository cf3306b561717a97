#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <gtest/gtest.h>

#include "../common/ReportSample.h"
#include "analysis/AnalysisReport.h"
#include "analysis/ReportFiles.h"

namespace {

void SavePicture(const QString& path, QSize size, QColor color, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.end();
    ASSERT_TRUE(image.save(path, format)) << path.toStdString();
}

QVariant RunScript(QWebEnginePage& page, const QString& script) {
    QVariant result;
    bool done = false;
    page.runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    return result;
}

}  // namespace

// The written page, decoded as Big5 the way the window's browser decodes a
// page without a character-set declaration, shows its pictures and prints.
TEST(ReportRendering, PageLoadsWithPicturesAndPrintsToPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString reportPath = dir.filePath(QStringLiteral("7512.htm"));
    // A logo folder whose name holds a blank, a '#' and a letter Big5 lacks.
    const QString logoDir = dir.filePath(QStringLiteral("Img é#1"));
    ASSERT_TRUE(QDir().mkpath(logoDir));
    const ReportLogos logos{logoDir + QStringLiteral("/KUV.png"), logoDir + QStringLiteral("/kuv_logo_s.png")};
    SavePicture(logos.LogoPath, {510, 250}, QColor(40, 90, 200), "PNG");
    SavePicture(logos.SmallLogoPath, {29, 25}, QColor(200, 60, 40), "PNG");
    const AnalysisProject project = SmallComputedProject();
    for (int n = 1; n <= 2; ++n)
        SavePicture(PhaseDiagramPath(reportPath, n), {76, 65}, QColor(230, 230, 230), "BMP");
    ASSERT_TRUE(WriteAnalysisReport(project, reportPath, logos, Edition::Chinese));

    QFile file(reportPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QWebEnginePage page;
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.setContent(file.readAll(), QStringLiteral("text/html;charset=Big5"), ReportAddress(reportPath));
    ASSERT_TRUE(loaded.wait(60000));
    ASSERT_TRUE(loaded.first().first().toBool());

    // Both logos and the two phase diagrams are found; the watermark is faint.
    EXPECT_EQ(RunScript(page, QStringLiteral(
                                  "Array.from(document.images).map(i => i.naturalWidth > 0 ? 1 : 0).join(',')"))
                  .toString(),
              "1,1,1,1");
    EXPECT_EQ(RunScript(page, QStringLiteral("getComputedStyle(document.getElementById('layer')).opacity")).toString(),
              "0.35");
    EXPECT_TRUE(RunScript(page, QStringLiteral("document.body.innerText.includes('分析結果')")).toBool());
    EXPECT_EQ(RunScript(page, QStringLiteral("document.querySelectorAll('table').length")).toInt(), 6);

    const QString pdfPath = dir.filePath(QStringLiteral("report.pdf"));
    QSignalSpy printed(&page, &QWebEnginePage::pdfPrintingFinished);
    page.printToPdf(pdfPath);
    ASSERT_TRUE(printed.wait(60000));
    ASSERT_TRUE(printed.first().at(1).toBool());
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Page objects, not only the page tree: the geometry and the results
    // tables each begin on a page of their own.
    const qsizetype pages = bytes.count("/Type /Page\n") + bytes.count("/Type /Page ") + bytes.count("/Type /Page>") +
                            bytes.count("/Type /Page/");
    EXPECT_GE(pages, 3);

    const QString keep = qEnvironmentVariable("JUNCTA_KEEP_REPORT_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(pdfPath, keep);
    }
}
