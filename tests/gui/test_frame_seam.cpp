// What the windows ask of the frame through its interface: windows made by
// kind through registered makers, the save question saving the window that
// asks, and the file panel handing project files to the frame's reader.
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "analysis/ui/ChildForm1.h"
#include "app/Application.h"
#include "app/ChoiceForm.h"
#include "app/WebForm.h"
#include "simulation/ui/ChildForm.h"
#include "doubles/ui/RecordingShell.h"
#include "frame_test_support.h"

namespace {

// A frame whose project commands only record what they are asked.
class RecordingFrame : public TMainForm {
public:
    // Every window handed to SaveWindow, in call order. A call is recorded even when saveSucceeds
    // is false. Tests clear the list between cases.
    QList<ProjectWindow*> saved;
    // Each path and opener handed to OpenProjectFile, in call order. No file is read, so a test
    // can check exactly which requests reached the frame.
    QList<QPair<QString, ProjectOpener>> opened;
    // When false, SaveWindow still records the call but leaves every modified mark set. The close
    // test expects such a failed save to refuse the close.
    bool saveSucceeds = true;

    // Stands in for the frame's save. On success it clears the project flag and each header
    // field's mark, the same marks ClearMarks clears, so the window no longer counts as modified.
    void SaveWindow(ProjectWindow* window) override {
        saved.append(window);
        if (!saveSucceeds) return;
        window->ProjectModified = false;
        for (MarkedLineEdit* f : window->HeaderFields()) f->SetModified(false);
    }
    // Records the request and returns 0 without opening anything.
    int OpenProjectFile(const QString& path, ProjectOpener opener) override {
        opened.append({path, opener});
        return 0;
    }
};

// Puts the start-up makers back whatever a test registered.
struct RestoreMakers {
    // Runs when the test body leaves, even after a failed ASSERT returns early. It registers an
    // empty Browser maker first and then calls RegisterWindowMakers.
    ~RestoreMakers() {
        RegisterWindowMaker(WindowKind::Browser, {});
        RegisterWindowMakers();
    }
};

}  // namespace

class FrameSeam : public FrameTestBase {
protected:
    // Each test gets a new RecordingFrame, shown, after the base set-up has run.
    void SetUp() override {
        FrameTestBase::SetUp();
        frame = std::make_unique<RecordingFrame>();
        frame->show();
    }
    // The marks are cleared before the frame is reset because the frame takes its child windows
    // with it. Clearing them afterwards would be too late for those closes.
    void TearDown() override {
        ClearMarks();
        frame.reset();
        FrameTestBase::TearDown();
    }
    // Lets every child close without a question.
    void ClearMarks() {
        // Only children whose widget is a ProjectWindow carry marks. Other children, such as
        // browser windows, fail the dynamic_cast and are skipped.
        for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList())
            if (auto* w = dynamic_cast<ProjectWindow*>(sub->widget())) {
                w->ProjectModified = false;
                for (MarkedLineEdit* f : w->HeaderFields()) f->SetModified(false);
            }
    }
    // A child's widget sits inside a QMdiSubWindow, so closing that parent is what triggers the
    // window's save question. This returns null if the widget was never added to the area.
    QMdiSubWindow* SubOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

    // Owned by the fixture and reset in TearDown. A test may reset it and put a new one in its
    // place.
    std::unique_ptr<RecordingFrame> frame;
};

TEST_F(FrameSeam, FrameIsTheWindowsFrameForItsLifetime) {
    // MainFrame points at the frame while it lives and goes back to null once the frame is
    // destroyed.
    EXPECT_EQ(MainFrame(), frame.get());
    frame.reset();
    EXPECT_EQ(MainFrame(), nullptr);
    // A new frame is put back so TearDown has one to clear and reset.
    frame = std::make_unique<RecordingFrame>();
}

TEST_F(FrameSeam, WindowsAreMadeByKindThroughTheRegisteredMakers) {
    // Puts the start-up makers back when the test ends, whatever is registered below.
    RestoreMakers restore;
    // Start-up's makers: the two project windows and the file browser window.
    MdiChildWindow* analysis = frame->MakeWindow(WindowKind::Analysis);
    // MakeWindow both makes the window and adds it to the area. Each call raises ChildCount, and
    // the last window made becomes the active child.
    MdiChildWindow* simulation = frame->MakeWindow(WindowKind::Simulation);
    ASSERT_NE(qobject_cast<TChiForm1*>(analysis), nullptr);
    ASSERT_NE(qobject_cast<TChiForm*>(simulation), nullptr);
    EXPECT_EQ(frame->ChildCount(), 2);
    EXPECT_EQ(frame->ActiveChild(), simulation);
    // The browser kind gives a TWebshow as the third child.
    ASSERT_NE(qobject_cast<TWebshow*>(frame->MakeWindow(WindowKind::Browser)), nullptr);
    EXPECT_EQ(frame->ChildCount(), 3);
    // Without a maker for a kind nothing is made, and nothing breaks.
    RegisterWindowMaker(WindowKind::Browser, {});
    // With an empty Browser maker, MakeWindow returns null and the View Browser command adds no
    // child.
    EXPECT_EQ(frame->MakeWindow(WindowKind::Browser), nullptr);
    frame->ViewBrowserClick();
    EXPECT_EQ(frame->ChildCount(), 3);

    // A maker registered in place of the analysis window's serves New and
    // the mode choice, which caption the window by the count of children.
    int made = 0;
    // Counts the calls, so the test can show that New and the mode choice each went through this
    // maker once.
    RegisterWindowMaker(WindowKind::Analysis, [&made] {
        ++made;
        return new TestAnalysisWindow;
    });
    // New adds the fourth child.
    frame->FileNew();
    // Picking item 1 and pressing OK in the mode dialog makes the fifth child through the same
    // maker. That is why made must reach 2.
    TChoForm choice(frame.get());
    choice.SetItemIndex(1);
    choice.btn_okClick();
    ASSERT_EQ(made, 2);
    ASSERT_EQ(frame->ChildCount(), 5);
    // Sub-windows are listed in the order they were added, so indices 3 and 4 are the two windows
    // this maker made.
    const QList<QMdiSubWindow*> subs = frame->ClientArea()->subWindowList();
    for (int i : {3, 4}) {
        auto* w = dynamic_cast<TestAnalysisWindow*>(subs[i]->widget());
        ASSERT_NE(w, nullptr);
        // The caption counts the children after adding. Index 3 is the fourth child, giving
        // INTERSECTION4, and index 4 gives INTERSECTION5. The same text is expected as ProjectName
        // and as the sub-window's title.
        EXPECT_EQ(w->windowTitle(), QStringLiteral("INTERSECTION%1").arg(i + 1));
        EXPECT_EQ(w->ProjectName, w->windowTitle());
        EXPECT_EQ(subs[i]->windowTitle(), w->windowTitle());
    }

    // Without a maker New makes nothing, and nothing breaks.
    RegisterWindowMaker(WindowKind::Analysis, {});
    // With no Analysis maker, New adds nothing, so the count stays at 5.
    frame->FileNew();
    EXPECT_EQ(frame->ChildCount(), 5);
    EXPECT_EQ(frame->NewAnalysisWindow(), nullptr);
}

TEST_F(FrameSeam, SaveQuestionSavesTheWindowThatAsksNotTheActiveOne) {
    // When the save succeeds the window closes. When it fails the close is refused and the window
    // stays.
    const struct {
        bool saveSucceeds;
        bool closes;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveSucceeds ? "save succeeds" : "save fails");
        frame->saved.clear();
        frame->saveSucceeds = c.saveSucceeds;
        // Two windows are made per case. asking is added first and typed into, so only its header
        // field carries a mark. active is added last, so it becomes the active child, with only
        // its project flag set.
        auto* asking = new TestAnalysisWindow;
        auto* active = new TestAnalysisWindow;
        frame->AddChildWindow(asking);
        asking->edt_anaman->setFocus();
        // Typing through QTest marks the field, as a user's edit would.
        QTest::keyClicks(asking->edt_anaman, QStringLiteral("x"));
        ASSERT_TRUE(asking->edt_anaman->Modified());
        frame->AddChildWindow(active);
        active->ProjectModified = true;
        ASSERT_EQ(frame->ActiveChild(), active);

        recorder->boxes.clear();
        // A single Yes is queued for the one save question expected.
        recorder->answers = {MessageAnswer::Yes};
        // The QPointer turns null when the window is deleted, which shows whether the close went
        // through.
        QPointer<TestAnalysisWindow> guard(asking);
        // asking's sub-window is closed directly while active is still active. The question must
        // therefore save asking.
        EXPECT_EQ(SubOf(asking)->close(), c.closes);
        // Closed windows are freed through deferred deletion, so the queue is flushed before guard
        // is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // In both cases there is exactly one question and one save.
        ASSERT_EQ(recorder->boxes.size(), 1);
        ASSERT_EQ(frame->saved.size(), 1);
        EXPECT_EQ(frame->saved[0], asking);
        EXPECT_EQ(guard.isNull(), c.closes);

        // The frame's Save command saves the active window.
        frame->saved.clear();
        // Unlike the close question, FileSave goes to the active child. After a refused close,
        // asking is still open but not active.
        frame->FileSave();
        ASSERT_EQ(frame->saved.size(), 1);
        EXPECT_EQ(frame->saved[0], active);
        // Marks are cleared and every sub-window closed, so the next case starts with no children
        // and no question.
        ClearMarks();
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(frame->ChildCount(), 0);
    }
}

TEST_F(FrameSeam, FilePanelHandsProjectFilesToTheFramesReader) {
    // Records what is handed to the system shell; the last check expects it empty.
    ScopedShellRecorder shell;
    // Two empty project files are made in the working folder, one name lower case and one upper
    // case. Each temporary QFile closes on destruction.
    QFile(work.filePath(QStringLiteral("a.zul"))).open(QIODevice::WriteOnly);
    QFile(work.filePath(QStringLiteral("B.ZUL"))).open(QIODevice::WriteOnly);
    // New makes an analysis window whose file list shows both files. Both letter cases count, so
    // the list holds 2.
    frame->FileNew();
    auto* w = qobject_cast<TChiForm1*>(frame->ActiveChild());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->FileListBox1->count(), 2);
    // A double-click on each row hands that row's file to the frame's OpenProjectFile.
    for (int i = 0; i < 2; ++i) {
        w->FileListBox1->setCurrentRow(i);
        w->FileListBox1DblClick();
    }
    ASSERT_EQ(frame->opened.size(), 2);
    QStringList paths;
    for (const auto& [path, opener] : frame->opened) {
        paths << path;
        EXPECT_EQ(opener, ProjectOpener::FilePanel);
    }
    // The paths are sorted so list order does not matter. The sort is case-sensitive, so B.ZUL
    // comes before a.zul.
    paths.sort();
    EXPECT_EQ(paths, QStringList({work.absoluteFilePath(QStringLiteral("B.ZUL")),
                                  work.absoluteFilePath(QStringLiteral("a.zul"))}));
    EXPECT_TRUE(shell->opened.isEmpty());
}

// A project just read shows each header text in its own field, none marked,
// its title and date in the window's own controls; in the analysis window the
// fields write back into the project what it held.
TEST_F(FrameSeam, ProjectWindowsShowEachHeaderTextInItsOwnField) {
    // Each header field gets distinct text, so a field showing the wrong one is caught.
    ProjectHeader h;
    h.Title = QStringLiteral("title");
    h.Analyst = QStringLiteral("analyst");
    h.Agency = QStringLiteral("agency");
    h.Owner = QStringLiteral("owner");
    h.AnalysisPeriod = QStringLiteral("period");
    h.AnalysisDate = QDate(2012, 12, 18);
    h.AnalysisYear = QStringLiteral("year");
    h.Description = QStringLiteral("description");
    h.StreetEW = QStringLiteral("east-west");
    h.StreetSN = QStringLiteral("south-north");
    // For each kind this gives how to load the header and where the title label and date picker
    // are. The analysis window loads through its Project and ShowProject; the simulation window
    // uses ShowHeader.
    const struct {
        WindowKind kind;
        std::function<void(ProjectWindow*)> show;
        std::function<QLabel*(ProjectWindow*)> title;
        std::function<QDateEdit*(ProjectWindow*)> date;
    } cases[] = {
        {WindowKind::Analysis,
         [&](ProjectWindow* w) {
             auto* a = static_cast<TChiForm1*>(w);
             a->Project.Header = h;
             a->ShowProject();
         },
         [](ProjectWindow* w) { return static_cast<TChiForm1*>(w)->panel_title; },
         [](ProjectWindow* w) { return static_cast<TChiForm1*>(w)->DateTimePicker; }},
        {WindowKind::Simulation, [&](ProjectWindow* w) { static_cast<TChiForm*>(w)->ShowHeader(h); },
         [](ProjectWindow* w) { return static_cast<TChiForm*>(w)->panel_title; },
         [](ProjectWindow* w) { return static_cast<TChiForm*>(w)->DateTimePicker; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind == WindowKind::Analysis ? "analysis" : "simulation");
        auto* w = dynamic_cast<ProjectWindow*>(frame->MakeWindow(c.kind));
        ASSERT_NE(w, nullptr);
        // Every field is first given other text and a mark. This proves that showing the header
        // replaces the text and clears the mark.
        for (MarkedLineEdit* f : w->HeaderFields()) {
            f->setText(QStringLiteral("typed"));
            f->SetModified(true);
        }
        c.show(w);
        // Pairs each header field with its header text. The analysis check below uses the same
        // order.
        const QPair<MarkedLineEdit*, QString> expected[] = {
            {w->edt_anaman, h.Analyst},     {w->edt_compan, h.Agency},
            {w->edt_anatime, h.AnalysisPeriod}, {w->edt_jurisdict, h.Owner},
            {w->edt_anayear, h.AnalysisYear},   {w->edt_prodescript, h.Description},
            {w->edt_EW, h.StreetEW},        {w->edt_SN, h.StreetSN}};
        for (const auto& [field, text] : expected) {
            // The object name is printed on failure to tell which field differs.
            EXPECT_EQ(field->text(), text) << field->objectName().toStdString();
            EXPECT_FALSE(field->Modified()) << field->objectName().toStdString();
        }
        EXPECT_EQ(c.title(w)->text(), h.Title);
        EXPECT_EQ(c.date(w)->date(), h.AnalysisDate);
        // Only the analysis window passes qobject_cast to TChiForm1. After showing, its
        // Project.Header must still hold the eight texts it was given.
        if (auto* a = qobject_cast<TChiForm1*>(w)) {
            const ProjectHeader& kept = a->Project.Header;
            EXPECT_EQ(QStringList({kept.Analyst, kept.Agency, kept.AnalysisPeriod, kept.Owner, kept.AnalysisYear,
                                   kept.Description, kept.StreetEW, kept.StreetSN}),
                      QStringList({h.Analyst, h.Agency, h.AnalysisPeriod, h.Owner, h.AnalysisYear, h.Description,
                                   h.StreetEW, h.StreetSN}));
        }
    }
    // The windows stay open; their marks are cleared here as well as in TearDown.
    ClearMarks();
}
