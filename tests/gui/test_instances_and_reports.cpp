// A program that cannot keep its single-instance lock still starts; the two
// programs running together keep each other's pages and recent-file lists; a
// page that cannot be written or exported says so.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

#include "analysis/ReportFiles.h"
#include "analysis/ui/ChildForm1.h"
#include "app/Application.h"
#include "platform/Big5.h"
#include "platform/UserFolders.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/WebBrowser.h"
#include "project/RecentFiles.h"
#include "simulation/ui/ChildForm.h"
#include "doubles/ui/RecordingBrowserDialogs.h"
#include "doubles/ui/RecordingFileDialogs.h"
#include "frame_test_support.h"

namespace {

void WriteFile(const QString& path, const QByteArray& data = "x") {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// The default parameter tables in the working folder, as a user has them.
void CopyTables(const QDir& work) {
    const QDir tables(QStringLiteral(TEST_DATA_DIR "/../../resources/tables"));
    for (const QString& name : tables.entryList({QStringLiteral("*.ini")}))
        QFile::copy(tables.filePath(name), work.filePath(name));
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Whatever keeps the lock from being taken, other than another instance,
// leaves the program running without the guard, silently.
TEST_F(FrameTestBase, LockThatCannotBeTakenLeavesTheProgramRunningUnguarded) {
    const QString folder = QDir::cleanPath(SingleInstanceGuard::RuntimeFolder());
    const QString elsewhere = home.filePath("elsewhere");
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"runtime folder is a file", [&] { WriteFile(folder); }},
        {"runtime folder is a link", [&] {
             ASSERT_TRUE(QDir().mkpath(elsewhere));
             ASSERT_TRUE(QFile::link(elsewhere, folder));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(home.filePath("home")).removeRecursively();
        QDir().mkpath(QFileInfo(folder).path());
        c.arrange();

        SingleInstanceGuard first(TMainForm::FrameCaption());
        EXPECT_TRUE(first.TryAcquire());
        EXPECT_FALSE(first.Guarding());
        {
            TMainForm frame;
            EXPECT_FALSE(frame.SecondInstance());
            EXPECT_TRUE(QDir(ReportFolder()).exists());  // start-up went on
        }
        ASSERT_TRUE(CreateForms());
        DestroyForms();
        EXPECT_TRUE(recorder->boxes.isEmpty());
        EXPECT_TRUE(recorder->beeps.isEmpty());
        EXPECT_TRUE(QDir(elsewhere).isEmpty());  // nothing was put through a link
    }
}

// ---------------------------------------------------------------- two programs

// signal and tavrik started together, a window open in each: each start
// empties only its own program's folder, and both pages stay.
TEST_F(FrameTestBase, TwoProgramsStartedTogetherEachKeepTheirWindowsPages) {
    CopyTables(work);
    SetEdition(Edition::Chinese);
    auto signal = std::make_unique<TMainForm>();
    ASSERT_FALSE(signal->SecondInstance());
    signal->FileNew();
    auto* chinese = qobject_cast<TChiForm1*>(signal->ActiveChild());
    ASSERT_NE(chinese, nullptr);
    const QByteArray chinesePage = ReadAll(chinese->ReportPath);
    ASSERT_TRUE(FromBig5(chinesePage).contains(QStringLiteral("(分析性模式)")));

    SetEdition(Edition::English);
    auto tavrik = std::make_unique<TMainForm>();
    ASSERT_FALSE(tavrik->SecondInstance());
    tavrik->FileNew();
    auto* english = qobject_cast<TChiForm1*>(tavrik->ActiveChild());
    ASSERT_NE(english, nullptr);

    EXPECT_EQ(ReadAll(chinese->ReportPath), chinesePage);
    EXPECT_TRUE(FromBig5(ReadAll(english->ReportPath)).contains(QStringLiteral("Date Performed")));
    EXPECT_NE(QFileInfo(chinese->ReportPath).path(), QFileInfo(english->ReportPath).path());
    EXPECT_TRUE(recorder->boxes.isEmpty());

    tavrik.reset();
    SetEdition(Edition::Chinese);
    signal.reset();
}

// signal and tavrik run side by side, each saving a project of its own, and
// end one after the other: each finds its own list at its next start, not
// the list of the one that ended last. Each keeps its files in a folder of
// its own, beside the other's.
TEST_F(FrameTestBase, TwoProgramsRunningTogetherEachKeepTheirRecentList) {
    CopyTables(work);
    ScopedFileDialogs dialogs;
    struct Program {
        Edition edition;
        const char* name;
        QString listed;  // in its list before the run
        QString saved;   // saved during the run
        QString folder;  // where it keeps its own files
        std::unique_ptr<TMainForm> frame;
    };
    Program programs[] = {{Edition::Chinese, "signal", work.absoluteFilePath("s-old.ZUL"),
                           work.absoluteFilePath("s-new.ZUL"), {}, {}},
                          {Edition::English, "tavrik", work.absoluteFilePath("t-old.ZUL"),
                           work.absoluteFilePath("t-new.ZUL"), {}, {}}};
    for (Program& p : programs) {
        SetEdition(p.edition);
        p.folder = WritableProgramFolder();
        EXPECT_TRUE(p.folder.endsWith(ProductTitle() + u'/' + QLatin1String(p.name) + u'/')) << p.folder.toStdString();
        EXPECT_TRUE(ReportFolder().contains(ProductTitle() + u'/' + QLatin1String(p.name) + u'/'));
        WriteFile(p.listed);
        QFile old(p.listed);  // the list is ordered by the files' times, newest first
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        ASSERT_TRUE(QDir().mkpath(p.folder));
        WriteFile(RecentFilesPath(), QFile::encodeName(p.listed) + "??");
    }
    EXPECT_EQ(QDir::cleanPath(programs[0].folder + "/.."), QDir::cleanPath(programs[1].folder + "/.."));

    // Both start, then each saves a new project.
    for (Program& p : programs) {
        SetEdition(p.edition);
        p.frame = std::make_unique<TMainForm>();
        p.frame->StartShown = true;
    }
    for (Program& p : programs) {
        SetEdition(p.edition);
        p.frame->FileNew();
        dialogs->saveAnswers = {p.saved};
        p.frame->FileSaveAs();
        ASSERT_TRUE(QFileInfo::exists(p.saved));
        EXPECT_EQ(p.frame->RecentFiles[0], p.saved);
    }
    // signal ends first, tavrik last.
    for (Program& p : programs) {
        SetEdition(p.edition);
        CloseChildrenUnasked(*p.frame);
        ASSERT_TRUE(p.frame->close());
        p.frame.reset();
    }
    for (Program& p : programs) {
        SetEdition(p.edition);
        TMainForm frame;
        EXPECT_EQ(frame.RecentIniPath, p.folder + QStringLiteral("zulfile.ini"));
        EXPECT_EQ(frame.RecentFiles[0], p.saved) << p.name;
        EXPECT_EQ(frame.RecentFiles[1], p.listed) << p.name;
        EXPECT_TRUE(frame.RecentFiles[2].isEmpty()) << p.name;
    }
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// ---------------------------------------------------------------- failed writes

// A page that cannot be rewritten is told, with its path and the reason; the
// browser goes on showing what it showed. So in both project windows.
TEST_F(FrameTestBase, ProjectWindowsSaySoWhenTheirPageCannotBeWritten) {
    CopyTables(work);
    const struct {
        WindowKind kind;
        std::function<void(ProjectWindow*)> rewrite;
    } cases[] = {
        {WindowKind::Analysis, [](ProjectWindow* w) { static_cast<TChiForm1*>(w)->WriteAnalysisReport(); }},
        {WindowKind::Simulation, [](ProjectWindow* w) { static_cast<TChiForm*>(w)->WriteBasicDataReport(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind == WindowKind::Analysis ? "analysis" : "simulation");
        recorder->boxes.clear();
        recorder->beeps.clear();
        TMainForm frame;
        auto* w = dynamic_cast<ProjectWindow*>(frame.MakeWindow(c.kind));
        ASSERT_NE(w, nullptr);
        auto* web = static_cast<RecordingBrowser*>(w->browser());
        const int shown = static_cast<int>(web->navigations.size());
        ASSERT_GE(shown, 1);
        ASSERT_TRUE(recorder->boxes.isEmpty());

        // The folder is gone (another hand emptied the cache).
        ASSERT_TRUE(QDir(QFileInfo(w->ReportPath).path()).removeRecursively());
        c.rewrite(w);
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("錯誤訊息視窗"));
        EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
        EXPECT_TRUE(recorder->boxes[0].text.contains(w->ReportPath)) << recorder->boxes[0].text.toStdString();
        EXPECT_TRUE(recorder->boxes[0].text.contains(QStringLiteral("No such file or directory")))
            << recorder->boxes[0].text.toStdString();
        EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Stop});
        EXPECT_EQ(web->navigations.size(), shown);
        w->ProjectModified = false;
        for (MarkedLineEdit* f : w->HeaderFields()) f->SetModified(false);
    }
}

// Exporting the page to PDF and printing it to a file, from the printer
// dialog or from the preview: a file that cannot be written is told with its
// path and reason, and nothing is left behind; an existing file is replaced
// whole.
TEST_F(FrameTestBase, PdfExportAndPrintToFileSaySoWhenTheFileCannotBeWritten) {
    const QString page = ReportFolder() + QStringLiteral("export.htm");
    ASSERT_TRUE(EnsurePrivateFolder(ReportFolder()));
    WriteFile(page, ToBig5(QStringLiteral("<html><body><table><tr><td>路口服務水準</td></tr></table>")));
    ScopedBrowserDialogs dialogs;
    WebBrowser browser;
    QSignalSpy loaded(&browser, &Browser::NavigateComplete);
    browser.Navigate(page);
    ASSERT_TRUE(loaded.wait(20000));

    const QString missing = work.filePath(QStringLiteral("no such folder/report.pdf"));
    const QString existing = work.filePath(QStringLiteral("old.pdf"));
    WriteFile(existing, "an older export");
    enum class How { Export, Print, Preview };
    const struct {
        const char* name;
        How how;
        QString target;
        bool ok;
    } cases[] = {
        {"export into a missing folder", How::Export, missing, false},
        {"print to a file in a missing folder", How::Print, missing, false},
        {"print to a file from the preview in a missing folder", How::Preview, missing, false},
        {"export over an existing file", How::Export, existing, true},
        {"print over an existing file", How::Print, existing, true},
        {"print from the preview over an existing file", How::Preview, existing, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->boxes.clear();
        recorder->beeps.clear();
        QSignalSpy saved(&browser, &Browser::PdfSaved);
        QSignalSpy printed(&browser, &Browser::PrintFinished);
        dialogs->printerOutputFile = c.target;
        switch (c.how) {
        case How::Print:
            dialogs->acceptPrinter = true;
            browser.ExecWB(BrowserCommand::Print, BrowserOption::AskUser);
            ASSERT_TRUE(printed.wait(20000));
            EXPECT_EQ(printed.first().at(0).toBool(), c.ok);
            break;
        case How::Preview:
            // The preview's own print button, its printer set to a file.
            dialogs->paintPreview = true;
            browser.ExecWB(BrowserCommand::PrintPreview, BrowserOption::AskUser);
            ASSERT_EQ(printed.size(), 1);
            EXPECT_EQ(printed.first().at(0).toBool(), c.ok);
            dialogs->paintPreview = false;
            break;
        case How::Export:
            dialogs->saveFileName = c.target;
            browser.ExecWB(BrowserCommand::SaveAs, BrowserOption::AskUser);
            ASSERT_TRUE(saved.wait(20000));
            EXPECT_EQ(saved.first().at(0).toString(), c.target);
            EXPECT_EQ(saved.first().at(1).toBool(), c.ok);
            break;
        }
        if (c.ok) {
            EXPECT_TRUE(recorder->boxes.isEmpty());
            EXPECT_TRUE(ReadAll(c.target).startsWith("%PDF"));
            WriteFile(existing, "an older export");
        } else {
            ASSERT_EQ(recorder->boxes.size(), 1);
            const QString text = recorder->boxes[0].text;
            EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("錯誤訊息視窗"));
            EXPECT_TRUE(text.contains(c.target)) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("No such file or directory"))) << text.toStdString();
            EXPECT_EQ(recorder->beeps, QList<BeepKind>{BeepKind::Stop});
            EXPECT_FALSE(QFileInfo::exists(QFileInfo(c.target).path()));
        }
    }
}
