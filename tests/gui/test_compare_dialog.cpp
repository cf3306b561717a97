// The case comparison dialog driven by click and key: picking case files,
// the analysis-type checks, the compare button's report, select all and
// none, state kept between showings, and printing.
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include "../common/CompareFixtures.h"
#include "../common/NoRegularFile.h"
#include "../common/ReportSample.h"
#include "analysis/ReportFiles.h"
#include "compare/ui/Compare.h"
#include "platform/Big5.h"
#include "platform/UserFolders.h"
#include "platform/ui/BrowserDialogs.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/WebBrowser.h"
#include "project/ProjectFile.h"
#include "frame_test_support.h"
#include "pdf_test_support.h"
#include "doubles/ui/RecordingBrowserDialogs.h"
#include "doubles/ui/RecordingFileDialogs.h"

namespace {

QString ReadPage(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return FromBig5(f.readAll());
}

const QString kMixed = QStringLiteral("請選擇相同分析型態");
const QString kNoFile = QStringLiteral("請選擇檔案");

// Project files of both modes in a folder of their own, written in the
// edition of the test.
class CaseFiles {
public:
    CaseFiles() {
        analysis = Write(QStringLiteral("a.ZUL"), SmallComputedProject());
        AnalysisProject other = SmallComputedProject();
        other.Settings.CityIndex = 1;
        other.Settings.CycleText = QStringLiteral("95");
        lowerCase = Write(QStringLiteral("b.zul"), other);
        ProjectHeader header;
        header.AnalysisDate = QDate(2025, 1, 1);
        simulation = dir.filePath(QStringLiteral("sim.ZUL"));
        EXPECT_TRUE(WriteSimulationProject(header, simulation));
        text = dir.filePath(QStringLiteral("a.txt"));
        QFile::copy(analysis, text);
        bad = dir.filePath(QStringLiteral("bad.ZUL"));
        QFile f(bad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1 title x");
    }
    QTemporaryDir dir;
    QString analysis, lowerCase, simulation, text, bad;

private:
    QString Write(const QString& name, const AnalysisProject& p) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteAnalysisProject(p, path));
        return path;
    }
};

class CompareDialogTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));
        files = std::make_unique<CaseFiles>();
    }
    void TearDown() override {
        form.reset();
        files.reset();
        FrameTestBase::TearDown();
    }

    TCompareForm* Make() {
        form = std::make_unique<TCompareForm>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form.get();
    }
    RecordingBrowser* browser() { return qobject_cast<RecordingBrowser*>(form->WebBrowser1); }

    QPushButton* BrowseButton(int slot) {
        return std::array{form->btn_browser1, form->btn_browser2, form->btn_browser3}[slot - 1];
    }
    QLineEdit* Edit(int slot) { return std::array{form->edt_File1, form->edt_File2, form->edt_File3}[slot - 1]; }

    // Browses slot `slot` and picks `path` (empty: cancels the dialog).
    void Pick(int slot, const QString& path) {
        opens->openAnswers.append(path);
        QTest::mouseClick(BrowseButton(slot), Qt::LeftButton);
    }
    void Compare() { QTest::mouseClick(form->btn_compare, Qt::LeftButton); }
    QStringList Texts() {
        QStringList t;
        for (const auto& b : recorder->boxes) t << b.text;
        return t;
    }

    std::unique_ptr<CaseFiles> files;
    std::unique_ptr<TCompareForm> form;
    ScopedFileDialogs opens;
};

}  // namespace

TEST_F(CompareDialogTest, ComponentsStandWhereTheFormPutsThem) {
    TCompareForm* f = Make();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("案例比較"));
    EXPECT_EQ(f->size(), QSize(690, 765));
    EXPECT_EQ(f->gbox_result->geometry(), QRect(8, 416, 665, 313));
    EXPECT_EQ(f->gbox_result->title(), QStringLiteral("STEP3：比較結果"));
    EXPECT_EQ(f->WebBrowser1->parentWidget(), f->gbox_result);
    EXPECT_EQ(f->btn_Print->parentWidget(), f->gbox_select_parameter);
    EXPECT_EQ(f->btn_Print->geometry(), QRect(568, 122, 89, 25));
    EXPECT_EQ(f->edt_File2->geometry(), QRect(248, 48, 113, 21));
    EXPECT_EQ(f->btn_browser3->geometry(), QRect(592, 48, 49, 21));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("案例二"));
    EXPECT_EQ(f->Label2->palette().color(QPalette::WindowText), QColor(0, 128, 192));
    // Check boxes by name, from column 1 row 0 to column 3 row 7.
    struct Box {
        const char* name;
        const char16_t* caption;
        QPoint at;
    } boxes[] = {{"chk_pos", u"所在都市", {26, 22}},
                 {"chk_cycle", u"週 期 ", {26, 172}},
                 {"chk_lantype", u"車道類型", {26, 262}},
                 {"chk_vol", u"總流量", {212, 22}},
                 {"chk_vc", u"V/C", {212, 262}},
                 {"chk_ticlevel", u"交叉路口服務水準", {393, 232}}};
    for (const Box& b : boxes) {
        auto* box = f->findChild<QCheckBox*>(QString::fromLatin1(b.name));
        ASSERT_NE(box, nullptr) << b.name;
        EXPECT_EQ(box->text(), QString::fromUtf16(b.caption)) << b.name;
        EXPECT_EQ(box->pos(), b.at) << b.name;
        EXPECT_FALSE(box->isChecked()) << b.name;
    }
    EXPECT_TRUE(f->ReportPath.isEmpty());

    // The English program's form is shorter, at its own place, and can be enlarged.
    SetEdition(Edition::English);
    TCompareForm en;
    EXPECT_EQ(en.size(), QSize(696, 480));
    EXPECT_EQ(en.pos(), QPoint(192, 158));
    EXPECT_EQ(en.edt_File2->geometry(), QRect(248, 48, 113, 21));
    EXPECT_TRUE(en.isSizeGripEnabled());
    EXPECT_EQ(en.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(CompareDialogTest, BrowsingOffersTheThreeFileTypesAndReadsOnlyProjectFiles) {
    Make();
    Pick(1, files->text);
    ASSERT_EQ(opens->openRequests.size(), 1);
    EXPECT_EQ(opens->openRequests[0].Filters, (QList<OpenFileFilter>{
                                   {QStringLiteral("Project Files (*.ZUL)"), QStringLiteral("*.ZUL")},
                                   {QStringLiteral("Text Files (*.TXT)"), QStringLiteral("*.txt")},
                                   {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}}));
    // A text file is shown and not read.
    EXPECT_EQ(form->edt_File1->text(), files->text);
    EXPECT_EQ(form->Cases[0], CompareCase());
    EXPECT_TRUE(recorder->boxes.isEmpty());

    // The extension in any case.
    Pick(1, files->lowerCase);
    EXPECT_EQ(form->Cases[0].CityIndex, 1);
    EXPECT_EQ(form->Cases[0].CycleText, QStringLiteral("95"));

    // A bad file: its message, the path shown, the slot's data kept.
    const CompareCase kept = form->Cases[0];
    Pick(1, files->bad);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("檔案格式錯誤，無法開啟")});
    EXPECT_EQ(form->edt_File1->text(), files->bad);
    EXPECT_EQ(form->Cases[0], kept);

    // Cancelled: edit and data as they were.
    Pick(1, QString());
    EXPECT_EQ(form->edt_File1->text(), files->bad);
    EXPECT_EQ(form->Cases[0], kept);

    // The slots are independent.
    Pick(3, files->analysis);
    EXPECT_EQ(form->Cases[0], kept);
    EXPECT_EQ(form->Cases[1], CompareCase());
    EXPECT_EQ(form->Cases[2].CityIndex, 4);
}

// A case file that names no regular file (a link to /dev/zero, a named pipe)
// is refused at once with the message of a file that cannot be opened, and
// the slot keeps its case, as for a missing file; a damaged regular file is
// refused as before.
TEST_F(CompareDialogTest, ACaseThatNamesNoRegularFileIsRefusedAtOnce) {
    Make();
    QString zero, pipe;
    ASSERT_TRUE(MakeDeviceLinkAndPipe(QDir(files->dir.path()), &zero, &pipe));
    Pick(1, files->analysis);
    const CompareCase kept = form->Cases[0];
    const struct {
        const char* name;
        QString path;
        QString message;
    } cases[] = {
        {"a link to /dev/zero", zero, QStringLiteral("檔案不存在，無法開啟")},
        {"a named pipe", pipe, QStringLiteral("檔案不存在，無法開啟")},
        {"a damaged file", files->bad, QStringLiteral("檔案格式錯誤，無法開啟")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->boxes.clear();
        QElapsedTimer clock;
        clock.start();
        {
            const Deadline deadline(std::string("browsing to ") + c.name, 5);
            Pick(1, c.path);
        }
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(Texts(), QStringList{c.message});
        EXPECT_EQ(form->edt_File1->text(), c.path);
        EXPECT_EQ(form->Cases[0], kept);
    }
}

// The analysis-type checks of browsing and of the compare button.
TEST_F(CompareDialogTest, MixedTypesAreRefusedOnBrowsingAndOnComparing) {
    struct Row {
        const char* what;
        std::array<QString CaseFiles::*, 3> picks;  // null: slot left empty
        QStringList browseTexts;                     // after all the picks
        QStringList compareTexts;
        bool written;
    } rows[] = {
        {"slot 1 only", {&CaseFiles::analysis, nullptr, nullptr}, {}, {}, true},
        {"slot 2 only", {nullptr, &CaseFiles::analysis, nullptr}, {}, {}, true},
        {"slot 3 only", {nullptr, nullptr, &CaseFiles::analysis}, {}, {}, true},
        {"slot 3 a simulation only", {nullptr, nullptr, &CaseFiles::simulation}, {}, {}, true},
        {"two alike", {&CaseFiles::analysis, nullptr, &CaseFiles::lowerCase}, {}, {}, true},
        {"analysis and simulation", {&CaseFiles::analysis, nullptr, &CaseFiles::simulation}, {kMixed}, {kMixed}, false},
        {"three, slot 2 differing", {&CaseFiles::analysis, &CaseFiles::simulation, &CaseFiles::analysis},
         {kMixed, kMixed}, {kMixed}, false},
        {"none", {nullptr, nullptr, nullptr}, {}, {kNoFile}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Make();
        for (int s = 0; s < 3; ++s)
            if (r.picks[s]) Pick(s + 1, (*files).*r.picks[s]);
        EXPECT_EQ(Texts(), r.browseTexts);
        recorder->boxes.clear();
        Compare();
        EXPECT_EQ(Texts(), r.compareTexts);
        recorder->boxes.clear();
        // A file is made for every press; it holds a page only when the press passed.
        ASSERT_FALSE(form->ReportPath.isEmpty());
        ASSERT_TRUE(QFile::exists(form->ReportPath));
        const QString page = ReadPage(form->ReportPath);
        EXPECT_EQ(form->CompareAllowed, r.written ? 1 : 0);
        if (r.written) {
            EXPECT_TRUE(page.contains(QStringLiteral("<th width=100 align=\"center\">案例一</td>")));
            EXPECT_EQ(browser()->navigations,
                      QStringList{ReportAddress(form->ReportPath).toString()});
        } else {
            EXPECT_TRUE(page.isEmpty());
            EXPECT_TRUE(browser()->navigations.isEmpty());
        }
    }
}

TEST_F(CompareDialogTest, TypedPathsCountAsChosenAndCancelStillChecks) {
    Make();
    Pick(1, files->analysis);
    // A typed path loads nothing, yet slot 2 is chosen with the data it holds
    // (type 0), so a browse cancelled there still finds the pair mixed.
    QTest::keyClicks(form->edt_File2, QStringLiteral("typed.ZUL"));
    Pick(2, QString());
    EXPECT_EQ(Texts(), QStringList{kMixed});
    EXPECT_EQ(form->Cases[1], CompareCase());

    // Clearing slot 2 by typing leaves slot 1 alone, and the report shows it.
    form->edt_File2->selectAll();
    QTest::keyClick(form->edt_File2, Qt::Key_Delete);
    recorder->boxes.clear();
    form->findChild<QCheckBox*>(QStringLiteral("chk_pos"))->click();
    Compare();
    EXPECT_TRUE(recorder->boxes.isEmpty());
    const QString page = ReadPage(form->ReportPath);
    EXPECT_TRUE(page.contains(QStringLiteral("臺中</td>\r\n<td width=100 align=\"center\">N/A</td>\r\n"
                                             "<td width=100 align=\"center\">N/A</td>\r\n")))
        << page.toStdString();
    EXPECT_EQ(form->Cases[1].CityIndex, -1);
}

TEST_F(CompareDialogTest, SelectAllAndNoneDecideTheRowsOfTheReport) {
    Make();
    Pick(2, files->analysis);
    QTest::mouseClick(form->btn_selectall, Qt::LeftButton);
    for (QCheckBox* box : form->SectionBoxes) EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    Compare();
    QString page = ReadPage(form->ReportPath);
    for (const char16_t* row : {u"所在都市", u"號誌控制方式", u"時相數", u"常用時相", u"行人專用時相設置", u"週期"})
        EXPECT_TRUE(page.contains(QStringLiteral("<tr><td width=200 align=\"center\">") + QString::fromUtf16(row) +
                                  QStringLiteral("</td>\r\n")));
    // Every section down to the last, the intersection's level of service.
    EXPECT_TRUE(page.contains(QStringLiteral("<tr><td width=200 align=\"center\">東向車道數(左轉(專用))</td>\r\n")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("<tr><td width=200 align=\"center\">交叉路口服務水準</td>\r\n"
                                             "<td width=100 align=\"center\">N/A</td>\r\n"
                                             "<td width=100 align=\"center\">B</td>\r\n"
                                             "<td width=100 align=\"center\">N/A</td></tr>\r\n")))
        << page.right(300).toStdString();

    QTest::mouseClick(form->btn_selectnone, Qt::LeftButton);
    for (QCheckBox* box : form->SectionBoxes) EXPECT_FALSE(box->isChecked());
    const QString first = form->ReportPath;
    Compare();
    page = ReadPage(form->ReportPath);
    EXPECT_TRUE(page.endsWith(QStringLiteral("<tr><th width=200 align=\"center\">輸入條件</th></tr>\r\n")));
    EXPECT_FALSE(page.contains(QStringLiteral("所在都市")));
    // Two presses within a second keep two reports.
    EXPECT_NE(form->ReportPath, first);
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_EQ(browser()->navigations.size(), 2);
}

// The report's pictures are those the frame found at start-up.
TEST_F(CompareDialogTest, TheReportShowsTheFramesLogos) {
    TMainForm frame;
    frame.LogoPath = QStringLiteral("/data/WEXO/Img/KUV.gif");
    frame.SmallLogoPath = QStringLiteral("/data/WEXO/Img/kuv_logo_s.gif");
    Make();
    Pick(1, files->analysis);
    Compare();
    ReportText header;
    ReportHeader(header, CompareReportTitle(), {frame.LogoPath, frame.SmallLogoPath});
    EXPECT_TRUE(ReadPage(form->ReportPath).startsWith(header.Text()));
    form.reset();
}

TEST_F(CompareDialogTest, KeepsEverythingBetweenShowingsAndHasNoOkOrCancel) {
    Make();
    Pick(1, files->analysis);
    form->findChild<QCheckBox*>(QStringLiteral("chk_cycle"))->click();
    Compare();
    const CompareCase slot1 = form->Cases[0];
    const CompareCase slot2 = form->Cases[1];  // marked by the report
    const QString path = form->ReportPath;
    EXPECT_EQ(slot2.CycleText, QStringLiteral("N/A"));

    // Escape does not close it; Enter in an edit presses no button.
    QTest::keyClick(form->edt_File1, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    QTest::keyClicks(form->edt_File3, QStringLiteral("x"));
    QTest::keyClick(form->edt_File3, Qt::Key_Return);
    QTest::keyClick(form->edt_File3, Qt::Key_Enter);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->ReportPath, path);
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_TRUE(opens->openRequests.size() == 1);

    form->close();
    EXPECT_FALSE(form->isVisible());
    form->show();
    EXPECT_EQ(form->edt_File1->text(), files->analysis);
    EXPECT_EQ(form->edt_File3->text(), QStringLiteral("x"));
    EXPECT_TRUE(form->findChild<QCheckBox*>(QStringLiteral("chk_cycle"))->isChecked());
    EXPECT_EQ(form->Cases[0], slot1);
    EXPECT_EQ(form->Cases[1], slot2);
    EXPECT_EQ(form->ReportPath, path);
    EXPECT_EQ(browser()->navigations.size(), 1);
}

// A comparison page that cannot be written is told with its path and the
// reason, and the page shown before stays.
TEST_F(CompareDialogTest, PageThatCannotBeWrittenIsToldAndTheEarlierPageStays) {
    Make();
    Pick(1, files->analysis);
    Compare();
    ASSERT_EQ(browser()->navigations.size(), 1);
    ASSERT_TRUE(recorder->boxes.isEmpty());
    ASSERT_TRUE(QDir(ReportFolder()).removeRecursively());
    Compare();
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("錯誤訊息視窗"));
    EXPECT_TRUE(recorder->boxes[0].text.contains(form->ReportPath)) << recorder->boxes[0].text.toStdString();
    EXPECT_EQ(browser()->navigations.size(), 1);
}

TEST_F(CompareDialogTest, PrintRunsTheBrowsersPrintCommandInTheChineseProgramOnly) {
    Make();
    Pick(1, files->analysis);
    Compare();
    QTest::mouseClick(form->btn_Print, Qt::LeftButton);
    EXPECT_EQ(browser()->execCalls, (QList<QPair<int, int>>{{BrowserCommand::Print, BrowserOption::AskUser}}));
    EXPECT_TRUE(recorder->boxes.isEmpty());

    SetEdition(Edition::English);
    ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));  // the English program's own, made at its start
    form.reset();
    files = std::make_unique<CaseFiles>();  // files of this edition
    Make();
    Pick(1, files->analysis);
    Compare();
    ASSERT_EQ(browser()->navigations.size(), 1);
    QTest::mouseClick(form->btn_Print, Qt::LeftButton);
    EXPECT_TRUE(form->btn_Print->isVisible());
    EXPECT_TRUE(browser()->execCalls.isEmpty());
}

// The dialog is made at start-up with the other forms; its web view, and with
// it the web engine, only when the dialog is first shown.
TEST(CompareDialogBrowser, MakesItsWebViewWhenTheDialogIsFirstShown) {
    TCompareForm form;
    auto* web = qobject_cast<WebBrowser*>(form.WebBrowser1);
    ASSERT_NE(web, nullptr);
    EXPECT_FALSE(web->HasView());
    EXPECT_TRUE(web->LocationURL().isEmpty());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(web->HasView());
    EXPECT_TRUE(web->view()->isVisible());
    EXPECT_EQ(web->view()->parentWidget(), web);
}

// With the real browser: nothing to print before a comparison; afterwards the
// printer dialog at 300 dpi; a press that stops leaves the earlier page, and
// printing it to a file gives a PDF of the table.
TEST(CompareDialogPrinting, PrintsTheReportShownWithTheRealBrowser) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("JUNCTA_USER_HOME");
    qputenv("JUNCTA_USER_HOME", home.path().toLocal8Bit());
    ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));
    ScopedMessageRecorder messages;
    ScopedBrowserDialogs printing;
    ScopedFileDialogs opens;
    {
        CaseFiles files;
        TCompareForm form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto* web = qobject_cast<WebBrowser*>(form.WebBrowser1);
        ASSERT_NE(web, nullptr);

        QTest::mouseClick(form.btn_Print, Qt::LeftButton);
        EXPECT_EQ(printing->printerAsked, 0);
        EXPECT_TRUE(messages->boxes.isEmpty());

        opens->openAnswers = {files.analysis, files.lowerCase};
        QTest::mouseClick(form.btn_browser1, Qt::LeftButton);
        QTest::mouseClick(form.btn_browser2, Qt::LeftButton);
        QTest::mouseClick(form.btn_selectall, Qt::LeftButton);
        QSignalSpy loaded(web, &Browser::NavigateComplete);
        QTest::mouseClick(form.btn_compare, Qt::LeftButton);
        ASSERT_TRUE(loaded.wait(20000));
        const QString shown = web->LocationURL();
        EXPECT_EQ(shown, ReportAddress(form.ReportPath).toString());

        QTest::mouseClick(form.btn_Print, Qt::LeftButton);  // cancelled in the printer dialog
        EXPECT_EQ(printing->printerAsked, 1);
        EXPECT_EQ(printing->printerResolution, 300);

        form.edt_File1->clear();
        form.edt_File2->clear();
        QTest::mouseClick(form.btn_compare, Qt::LeftButton);
        ASSERT_EQ(messages->boxes.size(), 1);
        EXPECT_EQ(messages->boxes[0].text, kNoFile);
        EXPECT_NE(ReportAddress(form.ReportPath).toString(), shown);
        QTest::qWait(200);
        EXPECT_EQ(web->LocationURL(), shown);

        QTemporaryDir out;
        printing->acceptPrinter = true;
        printing->printerOutputFile = out.filePath(QStringLiteral("compare.pdf"));
        QSignalSpy printed(web, &Browser::PrintFinished);
        QTest::mouseClick(form.btn_Print, Qt::LeftButton);
        ASSERT_TRUE(printed.wait(20000));
        EXPECT_TRUE(printed.first().at(0).toBool());
        EXPECT_GE(PdfPages(printing->printerOutputFile), 1);
        const QString text = PdfText(printing->printerOutputFile);
        if (!text.isNull()) {
            EXPECT_TRUE(text.contains(QStringLiteral("案例一"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("臺中"))) << text.toStdString();
        }
    }
    qputenv("JUNCTA_USER_HOME", oldHome);
}

// The Qt dialog behind the file-dialog service, as the comparison asks it: an
// existing file, the filters in order with the first chosen, no name filled
// in, starting in the current folder and leaving it as it was.
TEST(FileDialogs, TheQtOpenDialogAsksForAnExistingFileAndLeavesTheCurrentFolder) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("CASE.zul"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString cwd = QDir::currentPath();
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QString selectedFilter;
    QStringList preselected;
    QString startFolder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        mode = dialog->fileMode();
        selectedFilter = dialog->selectedNameFilter();
        preselected = dialog->selectedFiles();
        startFolder = dialog->directory().absolutePath();
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QtFileDialogs dialogs;
    FileDialogRequest request;
    request.Filters = {{QStringLiteral("Project Files (*.ZUL)"), QStringLiteral("*.ZUL")},
                       {QStringLiteral("Text Files (*.TXT)"), QStringLiteral("*.txt")},
                       {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
    const QString chosen = dialogs.askOpenFile(nullptr, request);
    EXPECT_EQ(chosen, file);
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Project Files (*.ZUL)"), QStringLiteral("Text Files (*.TXT)"),
                                    QStringLiteral("All Files (*)")}));
    EXPECT_EQ(selectedFilter, filters.value(0));
    for (const QString& p : preselected) EXPECT_TRUE(QFileInfo(p).isDir()) << p.toStdString();
    EXPECT_EQ(startFolder, QDir(cwd).absolutePath());
    EXPECT_EQ(QDir::currentPath(), cwd);
}

// Pictures of the dialog showing a three-case report, in each edition, made
// by the frame with the installed logos. Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*CompareDialogScreenshot*'
TEST(CompareDialogScreenshot, DISABLED_ThreeCasesInEachEdition) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    QTemporaryDir work;
    QProcess install;
    install.start(QStringLiteral("bash"), {QStringLiteral(TEST_DATA_DIR "/../../scripts/install-logos.sh"), work.path()});
    ASSERT_TRUE(install.waitForFinished(30000));
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(work.path());
    ScopedMessageRecorder messages;
    ScopedFileDialogs opens;
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SetEdition(e);
        QTemporaryDir files;
        auto frame = std::make_unique<TMainForm>();
        TCompareForm* form = new TCompareForm(frame.get());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        opens->openAnswers = {CompareFixture(QStringLiteral("case_existing.ZUL"), e, files),
                          CompareFixture(QStringLiteral("case_scheme1.ZUL"), e, files),
                          CompareFixture(QStringLiteral("case_scheme2.ZUL"), e, files)};
        QTest::mouseClick(form->btn_browser1, Qt::LeftButton);
        QTest::mouseClick(form->btn_browser2, Qt::LeftButton);
        QTest::mouseClick(form->btn_browser3, Qt::LeftButton);
        QTest::mouseClick(form->btn_selectall, Qt::LeftButton);
        QSignalSpy loaded(form->WebBrowser1, &Browser::NavigateComplete);
        QTest::mouseClick(form->btn_compare, Qt::LeftButton);
        loaded.wait(20000);
        QTest::qWait(1500);
        const QString name = e == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
        EXPECT_TRUE(form->grab().save(QDir(outDir).filePath(name + QStringLiteral("-compare.png"))));
        if (e == Edition::Chinese) {
            // Further down: the lane rows of a mixed approach, then the end of the table.
            auto* web = qobject_cast<WebBrowser*>(form->WebBrowser1);
            ASSERT_NE(web, nullptr);
            QWidget* view = web->view()->focusProxy();
            ASSERT_NE(view, nullptr);
            for (int i = 0; i < 3; ++i) QTest::keyClick(view, Qt::Key_PageDown);
            QTest::qWait(800);
            EXPECT_TRUE(form->grab().save(QDir(outDir).filePath(name + QStringLiteral("-compare-lanes.png"))));
            QTest::keyClick(view, Qt::Key_End);
            QTest::qWait(800);
            EXPECT_TRUE(form->grab().save(QDir(outDir).filePath(name + QStringLiteral("-compare-end.png"))));
        }
        if (e == Edition::English) {
            form->resize(696, 765);  // enlarged by the user
            QTest::qWait(800);
            EXPECT_TRUE(form->grab().save(QDir(outDir).filePath(name + QStringLiteral("-compare-enlarged.png"))));
        }
    }
    SetEdition(Edition::Chinese);
    QDir::setCurrent(oldCwd);
}
