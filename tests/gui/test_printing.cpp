// Printing from the frame with the real browser: a report page goes by a
// name a person can read and a file system can hold, and the printer setup
// keeps the printer, paper and orientation that Print, the print preview and
// the PDF export start from until the program ends.
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "analysis/ui/ChildForm1.h"
#include "platform/ui/PrintSetup.h"
#include "platform/ui/PrinterSetupDialog.h"
#include "doubles/ui/RecordingBrowserDialogs.h"
#include "doubles/ui/ScriptedModalRunner.h"
#include "frame_test_support.h"
#include "pdf_test_support.h"

inline void PrintTo(const PrinterSetting& s, std::ostream* os) {
    *os << '"' << s.printerName.toStdString() << "\", " << s.pageSize.name().toStdString() << ", "
        << (s.orientation == QPageLayout::Landscape ? "landscape" : "portrait");
}

namespace {

// A frame whose working folder holds the default tables, with the real
// embedded browser; the home folder is the test's own, so a proposed file
// lands there.
class PrintingTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        recording_ = InstallBrowserFactory({});
        CopyDefaultTables(work);
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home.filePath("home").toLocal8Bit());
    }
    void TearDown() override {
        CloseFrame();
        qputenv("HOME", oldHome_);
        InstallBrowserFactory(std::move(recording_));
        FrameTestBase::TearDown();
    }

    void StartFrame() {
        frame = std::make_unique<TMainForm>();
        frame->StartShown = true;
        frame->resize(1024, 768);
        frame->show();
    }
    // A new analysis window in the frame, its report loaded.
    TChiForm1* NewWindowWithReport() {
        if (!frame) StartFrame();
        return NewWindowWithLoadedReport(*frame);
    }
    void CloseFrame() {
        if (!frame) return;
        CloseChildrenUnasked(*frame);
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<TMainForm> frame;

private:
    BrowserFactory recording_;
    QByteArray oldHome_;
};

QString BaseName(const QString& path) { return QFileInfo(path).completeBaseName(); }

// A page size, in points, as a PDF of it is laid out: width then height.
QSizeF Points(QPageSize::PageSizeId id, QPageLayout::Orientation orientation) {
    const QSizeF size = QPageSize(id).size(QPageSize::Point);
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

bool NearlyEqual(const QSizeF& a, const QSizeF& b) {
    return qAbs(a.width() - b.width()) < 2 && qAbs(a.height() - b.height()) < 2;
}

}  // namespace

// The report page goes by its window's caption without the extension: the
// preview's caption shows it, printing to a PDF file proposes "<name>.pdf" in
// a folder that can be written (where the printer dialog then writes the
// page), and the export proposes the same name. Both programs, a new project
// and a saved one.
TEST_F(PrintingTest, AReportPrintsUnderItsProjectsName) {
    for (Edition edition : {Edition::Chinese, Edition::English}) {
        for (bool saved : {false, true}) {
            SCOPED_TRACE(saved ? "saved" : "new");
            SetEdition(edition);
            TChiForm1* w = NewWindowWithReport();
            ASSERT_NE(w, nullptr);
            QString name = w->windowTitle();  // "INTERSECTION1" as it stands
            if (saved) {
                w->ProjectPath = work.filePath(QStringLiteral("qa1.ZUL"));
                frame->FileSave();
                ASSERT_EQ(w->windowTitle(), w->ProjectPath);
                name = QStringLiteral("qa1");
            }
            ASSERT_NE(name, BaseName(w->ReportPath));
            ScopedModalScripts modal;

            QString caption;
            modal->scripts = {[&](QDialog& d) {
                caption = d.windowTitle();
                EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&d), nullptr);
                d.reject();
            }};
            frame->FilePreviewClick();
            ASSERT_EQ(modal->runs, 1);
            EXPECT_TRUE(caption.endsWith(u' ' + name)) << caption.toStdString();
            EXPECT_FALSE(caption.contains(u'/')) << caption.toStdString();  // no address

            const QString proposed = home.filePath("home") + u'/' + name + QStringLiteral(".pdf");
            QString shown;
            modal->scripts = {[&](QDialog& d) {
                auto* file = d.findChild<QLineEdit*>(QStringLiteral("filename"));
                ASSERT_NE(file, nullptr);
                shown = file->text();
                if (shown != proposed) return;  // left open: cancelled
                // The dialog's own Print button, with its check of the file.
                for (QPushButton* b : d.findChildren<QPushButton*>())
                    if (b->isDefault()) b->click();
            }};
            QSignalSpy printed(w->browser(), &Browser::PrintFinished);
            frame->FilePrint();
            EXPECT_EQ(shown, proposed);
            EXPECT_TRUE(modal->leftOpen.isEmpty());
            ASSERT_TRUE(printed.wait(20000));
            EXPECT_TRUE(printed.first().at(0).toBool());
            EXPECT_GE(PdfPages(proposed), 1);
            QFile::remove(proposed);  // the next case proposes it again

            ScopedBrowserDialogs dialogs;
            frame->FileOutItemClick();
            EXPECT_EQ(dialogs->saveAsked, 1);
            EXPECT_EQ(dialogs->suggestedName, name + QStringLiteral(".pdf"));
            EXPECT_TRUE(recorder->boxes.isEmpty());
            CloseFrame();
        }
    }
}

// The printer setup dialog confirms with OK, not Print; Cancel keeps
// nothing. In both programs.
TEST_F(PrintingTest, PrinterSetupConfirmsWithOkAndCancelKeepsNothing) {
    const struct {
        Edition edition;
        const char* ok;
        const char* cancel;
        const char* caption;
    } editions[] = {{Edition::Chinese, "確定", "取消", "列印設定"}, {Edition::English, "OK", "Cancel", "Print Setup"}};
    for (const auto& e : editions) {
        SCOPED_TRACE(e.ok);
        SetEdition(e.edition);
        StartFrame();
        ScopedModalScripts modal;
        QStringList buttons;
        QString caption;
        modal->scripts = {[&](QDialog& d) {
            caption = d.windowTitle();
            for (QPushButton* b : d.findChildren<QPushButton*>()) buttons << b->text();
            auto* dialog = qobject_cast<PrinterSetupDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            dialog->Radio_landscape->click();
            QTest::mouseClick(dialog->btn_Cancel, Qt::LeftButton);
        }};
        frame->FilePrintSetupItem->trigger();
        ASSERT_EQ(modal->runs, 1);
        EXPECT_EQ(caption, QString::fromUtf8(e.caption));
        EXPECT_EQ(buttons, QStringList({QString::fromUtf8(e.ok), QString::fromUtf8(e.cancel)}));
        EXPECT_FALSE(KeptPrinterSetting().has_value());
        CloseFrame();
    }
}

// The paper and orientation chosen in the printer setup (printing to a PDF
// file, the one printer of a system without any) are those the printer
// dialog, the preview and the export start from; the PDFs have that page.
// The dialog opens again on the kept choice, and the choice ends with the
// program.
TEST_F(PrintingTest, PrinterSetupIsWhatPrintPreviewAndExportStartFrom) {
    StartFrame();
    const QString a3 = QPageSize(QPageSize::A3).name();
    {
        ScopedModalScripts modal;
        modal->scripts = {[&](QDialog& d) {
            auto* dialog = qobject_cast<PrinterSetupDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->cbo_printer->currentText(), QStringLiteral("列印到檔案 (PDF)"));
            const int paper = dialog->cbo_paper->findText(a3);
            ASSERT_GE(paper, 0);
            dialog->cbo_paper->setCurrentIndex(paper);
            QTest::mouseClick(dialog->Radio_landscape, Qt::LeftButton);
            QTest::mouseClick(dialog->btn_OK, Qt::LeftButton);
        }};
        frame->FilePrintSetup();
        ASSERT_EQ(modal->runs, 1);
    }
    const PrinterSetting a3Landscape{QString(), QPageSize(QPageSize::A3), QPageLayout::Landscape};
    ASSERT_EQ(KeptPrinterSetting(), a3Landscape);

    TChiForm1* w = NewWindowWithReport();
    ASSERT_NE(w, nullptr);
    const QSizeF page = Points(QPageSize::A3, QPageLayout::Landscape);
    ScopedBrowserDialogs dialogs;
    QTemporaryDir out;

    dialogs->acceptPrinter = true;
    dialogs->printerOutputFile = out.filePath(QStringLiteral("printed.pdf"));
    QSignalSpy printed(w->browser(), &Browser::PrintFinished);
    frame->FilePrint();
    ASSERT_EQ(dialogs->printerAsked, 1);
    EXPECT_TRUE(dialogs->printerLayout.pageSize().isEquivalentTo(QPageSize(QPageSize::A3)));
    EXPECT_EQ(dialogs->printerLayout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(dialogs->printerDocName, w->windowTitle());
    ASSERT_TRUE(printed.wait(20000));
    EXPECT_TRUE(NearlyEqual(PdfPageSize(dialogs->printerOutputFile), page))
        << PdfPageSize(dialogs->printerOutputFile).width() << " x " << PdfPageSize(dialogs->printerOutputFile).height();

    frame->FilePreviewClick();
    ASSERT_EQ(dialogs->previewsShown, 1);
    EXPECT_TRUE(dialogs->printerLayout.pageSize().isEquivalentTo(QPageSize(QPageSize::A3)));
    EXPECT_EQ(dialogs->printerLayout.orientation(), QPageLayout::Landscape);

    dialogs->saveFileName = out.filePath(QStringLiteral("exported.pdf"));
    QSignalSpy saved(w->browser(), &Browser::PdfSaved);
    frame->FileOutItemClick();
    ASSERT_TRUE(saved.wait(20000));
    EXPECT_TRUE(NearlyEqual(PdfPageSize(dialogs->saveFileName), page))
        << PdfPageSize(dialogs->saveFileName).width() << " x " << PdfPageSize(dialogs->saveFileName).height();

    {
        ScopedModalScripts modal;
        modal->scripts = {[&](QDialog& d) {
            auto* dialog = qobject_cast<PrinterSetupDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->cbo_paper->currentText(), a3);
            EXPECT_TRUE(dialog->Radio_landscape->isChecked());
            QTest::mouseClick(dialog->Radio_portrait, Qt::LeftButton);
            QTest::mouseClick(dialog->btn_Cancel, Qt::LeftButton);
        }};
        frame->FilePrintSetup();
        ASSERT_EQ(modal->runs, 1);
    }
    EXPECT_EQ(KeptPrinterSetting(), a3Landscape);
    EXPECT_TRUE(recorder->boxes.isEmpty());

    CloseFrame();
    EXPECT_FALSE(KeptPrinterSetting().has_value());
}

// Pictures of the printer setup dialog of both programs. Run by hand under a
// display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*PrinterSetupScreenshot*'
TEST_F(PrintingTest, DISABLED_PrinterSetupScreenshot) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SetEdition(e);
        StartFrame();
        ScopedModalScripts modal;
        const QString name = e == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
        modal->scripts = {[&](QDialog& d) {
            QTest::qWait(500);
            EXPECT_TRUE(d.grab().save(QDir(outDir).filePath(name + QStringLiteral("-printer-setup.png"))));
            d.reject();
        }};
        frame->FilePrintSetup();
        CloseFrame();
    }
}
