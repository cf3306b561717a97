// The product's report logos: installed by the set-up script where start-up
// finds them, and shown loaded in a report written with them; every other
// picture of a window's report, its phase diagrams, loaded beside them.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QMdiArea>
#include <QProcess>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWebEngineScript>
#include <gtest/gtest.h>

#include "analysis/ReportFiles.h"
#include "analysis/ui/ChildForm1.h"
#include "analysis/ui/PhasePlanEditor.h"
#include "platform/ui/CanvasImage.h"
#include "platform/ui/RadioChoice.h"
#include "platform/ui/UpDown.h"
#include "platform/UserFolders.h"
#include "project/ProjectFile.h"
#include "platform/ui/WebBrowser.h"
#include "doubles/ui/RecordingBrowserDialogs.h"
#include "frame_test_support.h"

inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }

namespace {

QString SourceFolder() { return QStringLiteral(TEST_DATA_DIR "/../.."); }

// Runs the logo installer as the set-up scripts do, into `workFolder` and the
// data folder of the current JUNCTA_USER_HOME.
bool InstallLogos(const QString& workFolder) {
    QProcess p;
    p.start(QStringLiteral("bash"), {SourceFolder() + QStringLiteral("/scripts/install-logos.sh"), workFolder});
    if (!p.waitForFinished(30000)) return false;
    EXPECT_EQ(p.readAllStandardError(), QByteArray());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString InstalledLogo(const char* name) { return AppDataFolder() + QStringLiteral("WEXO/Img/") + QLatin1String(name); }

QSize PictureSize(const QString& path, QByteArray* format = nullptr) {
    QImageReader reader(path);
    if (format) *format = reader.format();
    return reader.size();
}

}  // namespace

// The frame started in a working folder the installer filled finds both
// pictures, without a message, and they are the GIFs of the sizes the report
// header lays out.
TEST_F(FrameTestBase, InstalledLogosAreFoundAtStartUp) {
    ASSERT_TRUE(InstallLogos(work.path()));
    TMainForm frame;
    EXPECT_EQ(frame.LogoPath, InstalledLogo("KUV.gif"));
    EXPECT_EQ(frame.SmallLogoPath, InstalledLogo("kuv_logo_s.gif"));
    EXPECT_TRUE(recorder->boxes.isEmpty());

    struct Expected {
        QString path;
        QSize size;
    };
    for (const Expected& e : {Expected{frame.LogoPath, {510, 250}}, Expected{frame.SmallLogoPath, {29, 25}},
                              Expected{work.filePath("KUV.gif"), {510, 250}},
                              Expected{work.filePath("kuv_logo_s.gif"), {29, 25}}}) {
        QByteArray format;
        EXPECT_EQ(PictureSize(e.path, &format), e.size) << e.path.toStdString();
        EXPECT_EQ(format, QByteArray("gif")) << e.path.toStdString();
    }
}

// Running the set-up again refreshes the working folder but keeps a picture
// the user put into the data folder in place of the product's.
TEST_F(FrameTestBase, ReinstallingKeepsTheUsersOwnLogo) {
    ASSERT_TRUE(QDir().mkpath(AppDataFolder() + QStringLiteral("WEXO/Img")));
    QImage own(510, 250, QImage::Format_RGB32);
    own.fill(Qt::darkCyan);
    ASSERT_TRUE(own.save(InstalledLogo("KUV.gif"), "PNG"));  // any picture will do
    QFile stale(work.filePath("kuv_logo_s.gif"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("not a picture");
    stale.close();

    ASSERT_TRUE(InstallLogos(work.path()));
    ASSERT_TRUE(InstallLogos(work.path()));  // a second run changes nothing
    EXPECT_EQ(QImage(InstalledLogo("KUV.gif")).pixelColor(5, 5), QColor(Qt::darkCyan));
    EXPECT_EQ(PictureSize(InstalledLogo("kuv_logo_s.gif")), QSize(29, 25));
    EXPECT_EQ(PictureSize(work.filePath("kuv_logo_s.gif")), QSize(29, 25));
}

namespace {

// An analysis window in a frame whose working folder holds the default
// parameter tables and the installed logos, with the real embedded browser.
class InstalledLogosWindowTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        recording_ = InstallBrowserFactory({});
        const QDir tables(SourceFolder() + QStringLiteral("/resources/tables"));
        for (const QString& name : tables.entryList({QStringLiteral("*.ini")}))
            QFile::copy(tables.filePath(name), work.filePath(name));
        ASSERT_TRUE(InstallLogos(work.path()));
    }
    void TearDown() override {
        CloseFrame();
        InstallBrowserFactory(std::move(recording_));
        FrameTestBase::TearDown();
    }

    // Starts the frame and opens a new analysis window; waits for its report.
    TChiForm1* NewWindowWithReport() {
        frame = std::make_unique<TMainForm>();
        frame->resize(1024, 768);
        frame->show();
        return NewWindowWithLoadedReport(*frame);
    }

    void CloseFrame() {
        if (!frame) return;
        frame->ClientArea()->closeAllSubWindows();
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<TMainForm> frame;

private:
    BrowserFactory recording_;
};

// Evaluates `script` in a world of its own, which the page's own (disabled)
// scripting does not govern.
QVariant Evaluate(QWebEnginePage* page, const QString& script) {
    QVariant result;
    bool done = false;
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    return result;
}

}  // namespace

// The window's own report, served to its browser as it is to a user, shows
// both logos loaded: natural sizes of the pictures, not a broken-image mark.
TEST_F(InstalledLogosWindowTest, ReportShowsBothLogosLoaded) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SetEdition(e);
        TChiForm1* w = NewWindowWithReport();
        ASSERT_NE(w, nullptr);
        auto* web = qobject_cast<WebBrowser*>(w->browser());
        ASSERT_NE(web, nullptr);
        // Pictures may finish after the page's own load.
        const QString sizes = QStringLiteral(
            "(() => { const w = document.getElementById('layer'); const s = document.images[1];"
            " return [w.complete && s.complete, w.naturalWidth, w.naturalHeight, s.naturalWidth,"
            " s.naturalHeight].join(','); })()");
        QString got;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                got = Evaluate(web->page(), sizes).toString();
                return got.startsWith(QLatin1String("true"));
            },
            20000));
        EXPECT_EQ(got, QStringLiteral("true,510,250,29,25"));
        EXPECT_TRUE(
            Evaluate(web->page(), QStringLiteral("document.images[1].src.endsWith('/WEXO/Img/kuv_logo_s.gif')"))
                .toBool());
        EXPECT_TRUE(recorder->boxes.isEmpty());
        CloseFrame();
    }
}

// Every picture the report of an analysis window names loads in the window's
// own browser, also those of phases no movement button drew on: a new
// window's blank phases, phases nobody pressed on, the pedestrian phase's
// symbol. Each phase's picture is its diagram as the window shows it.
TEST_F(InstalledLogosWindowTest, EveryPictureOfTheReportLoads) {
    const struct {
        const char* name;
        std::function<void(PhasePlanEditor*)> act;
        int phases;
    } cases[] = {
        {"a new window", [](PhasePlanEditor*) {}, 2},
        {"four phases, a movement on the first only",
         [](PhasePlanEditor* e) {
             for (int i = 0; i < 2; ++i) QTest::mouseClick(e->UD_phaseN->upButton(), Qt::LeftButton);
             QTest::mouseClick(e->Img_phase[0], Qt::LeftButton);
             QTest::mouseClick(e->btn_p1m[1], Qt::LeftButton);
         },
         4},
        {"three phases, the last for pedestrians",
         [](PhasePlanEditor* e) {
             QTest::mouseClick(e->UD_phaseN->upButton(), Qt::LeftButton);
             QTest::mouseClick(e->chk_scramble, Qt::LeftButton, {}, QPoint(8, e->chk_scramble->height() / 2));
             ASSERT_TRUE(e->chk_scramble->isChecked());
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TChiForm1* w = NewWindowWithReport();
        ASSERT_NE(w, nullptr);
        auto* web = qobject_cast<WebBrowser*>(w->browser());
        ASSERT_NE(web, nullptr);
        c.act(w->PhaseEditor);
        // The page as the last change left it, loaded afresh.
        QSignalSpy loaded(web, &Browser::NavigateComplete);
        web->Navigate(ReportAddress(w->ReportPath).toString());
        ASSERT_TRUE(loaded.wait(60000));
        // Pictures may finish after the page's own load: wait until every
        // one has loaded or failed, then count the failures.
        const QString state = QStringLiteral(
            "(() => { const i = Array.from(document.images);"
            " return [i.length, i.filter(p => p.complete).length,"
            " i.filter(p => p.complete && p.naturalWidth == 0).length,"
            " i.filter(p => p.src.includes('_zulp') && p.naturalWidth == 76 && p.naturalHeight == 65).length]"
            ".join(','); })()");
        const int pictures = 2 + c.phases;  // the two logos and a diagram per phase
        QStringList got;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                got = Evaluate(web->page(), state).toString().split(u',');
                return got.size() == 4 && got[0].toInt() == pictures && got[1].toInt() == pictures;
            },
            20000))
            << got.join(u',').toStdString();
        ASSERT_EQ(got.size(), 4);
        EXPECT_EQ(got[2].toInt(), 0) << "pictures that failed to load";
        EXPECT_EQ(got[3].toInt(), c.phases) << "phase diagrams of 76 x 65";
        for (int p = 0; p < c.phases; ++p)
            EXPECT_EQ(QImage(PhaseDiagramPath(w->ReportPath, p + 1)).convertToFormat(QImage::Format_RGB32),
                      w->PhaseEditor->Img_phase[p]->picture().convertToFormat(QImage::Format_RGB32))
                << "phase " << p + 1;
        EXPECT_TRUE(recorder->boxes.isEmpty());
        w->ProjectModified = false;
        w->ClearUnsavedMarks();
        CloseFrame();
    }
}

namespace {

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// What the window's own view draws where its report shows the picture named
// `name`: the picture is scrolled into sight and the view grabbed. Null while
// the page shown has no such picture loaded.
QImage DrawnPicture(WebBrowser* web, const QString& name) {
    const QString script = QStringLiteral(
        "(() => { const i = Array.from(document.images).find(p => p.src.endsWith('/%1'));"
        " if (!i || !i.complete || i.naturalWidth == 0) return '';"
        " i.scrollIntoView(); const r = i.getBoundingClientRect();"
        " return [r.left, r.top, r.width, r.height].join(','); })()")
                               .arg(name);
    const QStringList box = Evaluate(web->page(), script).toString().split(u',');
    if (box.size() != 4) return {};
    const QRect rect(qRound(box[0].toDouble()), qRound(box[1].toDouble()), qRound(box[2].toDouble()),
                     qRound(box[3].toDouble()));
    return Rgb(web->view()->grab().toImage().copy(rect));
}

// The pictures embedded in a PDF, by the program the system has for it.
QList<QImage> PdfPictures(const QString& pdf, const QString& folder) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, folder + QStringLiteral("/picture")});
    if (!p.waitForFinished(30000)) return {};
    QList<QImage> pictures;
    for (const QString& file : QDir(folder).entryList({QStringLiteral("picture*.png")}))
        pictures << Rgb(QImage(QDir(folder).filePath(file)));
    return pictures;
}

}  // namespace

// After every change that rewrites the report, the window's own view draws
// each phase picture the page names as its file now holds it, not as the
// view first loaded it under the same name; the exported PDF holds them as
// well. Both programs: a new window, an opened project, a common plan chosen
// and computed.
TEST_F(InstalledLogosWindowTest, TheViewShowsEveryPhasePictureAsItsFileHoldsIt) {
    // The project of 28 lane groups, as each program writes it.
    const ProjectReadResult full = ReadProjectFile(QStringLiteral(TEST_DATA_DIR "/compute/full_28_groups.ZUL"));
    ASSERT_EQ(full.Status, ProjectReadStatus::Ok);
    const QString opened = work.filePath(QStringLiteral("full_28_groups.ZUL"));
    using Step = std::function<void(TChiForm1*)>;
    const Step pickPhase1 = [](TChiForm1* w) { QTest::mouseClick(w->PhaseEditor->Img_phase[0], Qt::LeftButton); };
    const Step pressFirstEnabled = [](TChiForm1* w) {
        for (QPushButton* b : w->PhaseEditor->btn_p1m)
            if (b->isEnabled()) return QTest::mouseClick(b, Qt::LeftButton);
        ADD_FAILURE() << "no movement button enabled";
    };
    const Step chooseCommonPlan = [](TChiForm1* w) {
        PhasePlanEditor* e = w->PhaseEditor;
        QTest::mouseClick(e->Radio_CommonPhase, Qt::LeftButton, {}, QPoint(8, e->Radio_CommonPhase->height() / 2));
        ASSERT_TRUE(e->cbo_phase->isEnabled());
        e->cbo_phase->setFocus();
        e->cbo_phase->showPopup();
        QAbstractItemView* list = e->cbo_phase->view();
        list->setCurrentIndex(list->model()->index(2, 0));
        QTest::keyClick(list, Qt::Key_Return);
    };
    const Step calculate = [](TChiForm1* w) { QTest::mouseClick(w->btn_OK, Qt::LeftButton); };
    const struct {
        const char* name;
        bool open;
        std::vector<Step> steps;
    } cases[] = {
        {"a new window", false, {pickPhase1, pressFirstEnabled, pressFirstEnabled}},
        {"an opened project", true, {pickPhase1, pressFirstEnabled, pressFirstEnabled}},
        {"a common plan chosen, then computed", false, {chooseCommonPlan, calculate}},
    };
    for (Edition edition : {Edition::Chinese, Edition::English}) {
        SetEdition(edition);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (edition == Edition::English ? ", tavrik" : ", signal"));
            TChiForm1* w = NewWindowWithReport();
            ASSERT_NE(w, nullptr);
            if (c.open) {
                QString why;
                const QByteArray bytes = AnalysisProjectBytes(full.Contents.Analysis, edition, &why);
                ASSERT_FALSE(bytes.isEmpty()) << why.toStdString();
                ASSERT_TRUE(WriteFileWhole(opened, bytes));
                ASSERT_EQ(frame->OpenProjectFile(opened, ProjectOpener::OpenCommand), 1)
                    << recorder->boxes.value(0).text.toStdString();
                w = qobject_cast<TChiForm1*>(frame->ActiveChild());
                ASSERT_NE(w, nullptr);
            }
            auto* web = qobject_cast<WebBrowser*>(w->browser());
            ASSERT_NE(web, nullptr);
            w->split_main->setSizes({60, 2000});  // room for a picture in the report pane
            for (size_t step = 0; step < c.steps.size(); ++step) {
                SCOPED_TRACE("step " + std::to_string(step + 1));
                QSignalSpy shown(web, &Browser::NavigateComplete);
                c.steps[step](w);
                ASSERT_TRUE(shown.wait(20000));  // the rewritten report shown
                for (int phase = 1; phase <= w->Project.PhaseCount(); ++phase) {
                    const QImage file = Rgb(QImage(PhaseDiagramPath(w->ReportPath, phase)));
                    ASSERT_EQ(file, Rgb(w->PhaseEditor->Img_phase[phase - 1]->picture()));
                    QImage drawn;
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&] {
                            drawn = DrawnPicture(web, PhaseDiagramFileName(w->ReportPath, phase));
                            return drawn == file;
                        },
                        10000))
                        << "phase " << phase << ": drawn " << drawn.width() << " x " << drawn.height();
                }
            }
            // The export renders the page the view shows.
            QTemporaryDir out;
            ScopedBrowserDialogs dialogs;
            dialogs->saveFileName = out.filePath(QStringLiteral("report.pdf"));
            QSignalSpy saved(web, &Browser::PdfSaved);
            frame->FileOutItemClick();
            ASSERT_TRUE(saved.wait(30000));
            const QList<QImage> pictures = PdfPictures(dialogs->saveFileName, out.path());
            for (int phase = 1; phase <= w->Project.PhaseCount(); ++phase)
                EXPECT_TRUE(pictures.contains(Rgb(QImage(PhaseDiagramPath(w->ReportPath, phase)))))
                    << "phase " << phase << " in the PDF";
            EXPECT_TRUE(recorder->boxes.isEmpty()) << recorder->boxes.value(0).text.toStdString();
            CloseChildrenUnasked(*frame);
            CloseFrame();
        }
    }
}

// Four windows made one after the other, their pages drawn by one renderer
// process: each shows its own report, naming its own phase diagrams.
TEST_F(InstalledLogosWindowTest, FourWindowsEachShowTheirOwnReport) {
    TChiForm1* first = NewWindowWithReport();
    ASSERT_NE(first, nullptr);
    QList<TChiForm1*> windows{first};
    for (int n = 0; n < 3; ++n) {
        TChiForm1* w = NewWindowWithLoadedReport(*frame);
        ASSERT_NE(w, nullptr);
        windows << w;
    }
    QStringList reports;
    for (TChiForm1* w : windows) {
        auto* web = qobject_cast<WebBrowser*>(w->browser());
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->LocationURL(), ReportAddress(w->ReportPath).toString());
        const QString own = PhaseDiagramFileName(w->ReportPath, 1);
        EXPECT_TRUE(Evaluate(web->page(), QStringLiteral("document.documentElement.outerHTML.includes('%1')").arg(own))
                        .toBool())
            << own.toStdString();
        reports << w->ReportPath;
    }
    reports.removeDuplicates();
    EXPECT_EQ(reports.size(), 4);
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// Pictures of an analysis window showing its report with the logos, as it
// opens, with the report pane drawn up, scrolled to its phase pictures, and
// after a movement of phase 1 was pressed.
// Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*LogosScreenshot*'
TEST_F(InstalledLogosWindowTest, DISABLED_LogosScreenshot) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SetEdition(e);
        TChiForm1* w = NewWindowWithReport();
        ASSERT_NE(w, nullptr);
        frame->showMaximized();
        QTest::qWait(2000);
        const QString name = e == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-window-logos.png"))));
        // The report pane drawn up to the header fields, so the watermark shows.
        w->split_main->setSizes({60, 2000});
        QTest::qWait(1000);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-report-logos.png"))));
        // Scrolled down to the timing plan: the new window's two phase pictures.
        Evaluate(qobject_cast<WebBrowser*>(w->browser())->page(), QStringLiteral("window.scrollTo(0, 250)"));
        QTest::qWait(1000);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-report-phases.png"))));
        // Phase 1 picked and its first movement pressed: the report shows the arrow.
        QTest::mouseClick(w->PhaseEditor->Img_phase[0], Qt::LeftButton);
        QTest::mouseClick(w->PhaseEditor->btn_p1m[0], Qt::LeftButton);
        QTest::qWait(2000);
        Evaluate(qobject_cast<WebBrowser*>(w->browser())->page(), QStringLiteral("window.scrollTo(0, 250)"));
        QTest::qWait(1000);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-report-pressed.png"))));
        CloseChildrenUnasked(*frame);
        CloseFrame();
    }
}
