// The frame's commands on the active child window and the menu-state
// protocol by which the child windows switch them on and off.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "frame_test_support.h"
#include "simulation/ui/ChildForm.h"
#include "doubles/ui/RecordingBrowser.h"

namespace {

class FrameCommands : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        QApplication::clipboard()->clear();
        frame = std::make_unique<TMainForm>();
        frame->show();
    }
    void TearDown() override {
        // Close what is left without questions.
        if (frame)
            for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList())
            if (auto* w = dynamic_cast<ProjectWindow*>(sub->widget()))
                for (MarkedLineEdit* f : w->HeaderFields()) f->SetModified(false);
        frame.reset();
        QApplication::clipboard()->clear();
        FrameTestBase::TearDown();
    }

    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QList<QWidget*> children;  // in creation order
    std::unique_ptr<TMainForm> frame;

    QWidget* Child(int i) { return children.at(i); }
    ProjectWindow* ActivePW() { return frame->ActiveProjectWindow(); }

    void Add(QWidget* w) {
        children.append(w);
        frame->AddChildWindow(w);
    }
    void AddBrowser() {
        // As the View menu's browser command does.
        frame->ShowBrowserToolbar(true);
        Add(new TestBrowserWindow);
        ++frame->BrowserCount;
    }
    void Activate(int i) {
        for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList())
            if (sub->widget() == Child(i)) frame->ClientArea()->setActiveSubWindow(sub);
    }
    void CloseActive() {
        QWidget* w = frame->ActiveChild();
        QMdiSubWindow* sub = frame->ClientArea()->activeSubWindow();
        if (sub && sub->close()) children.removeAll(w);
        Settle();
    }

    // Runs one event of the protocol, by letter:
    //  P new simulation window    A new analysis window    B new browser window
    //  1..9 activate that child   E typing in a header field of the active window
    //  S a completed save         U Undo    V Paste    K Close command    X close the active child
    //  c clipboard gets text      n clipboard emptied
    //  h click in a header field  H the same with text selected in it
    void Run(const std::string& events) {
        for (char e : events) {
            switch (e) {
                case 'P': Add(new TChiForm); break;
                case 'A': Add(new TestAnalysisWindow); break;
                case 'B': AddBrowser(); break;
                case 'E': QTest::keyClicks(ActivePW()->edt_anaman, "ab"); break;
                case 'S': {
                    ProjectWindow* w = ActivePW();
                    w->ProjectModified = false;
                    for (MarkedLineEdit* f : w->HeaderFields()) f->SetModified(false);
                    frame->SetSaveCommands(false);
                    break;
                }
                case 'U': frame->EditUndo(); break;
                case 'V': frame->EditPaste(); break;
                case 'K': frame->FileCloseClick(); Settle(); break;
                case 'X': CloseActive(); break;
                case 'c': QApplication::clipboard()->setText(QStringLiteral("paste me")); break;
                case 'n': QApplication::clipboard()->clear(); break;
                case 'h': emit ActivePW()->edt_compan->clicked(); break;
                case 'H': {
                    MarkedLineEdit* f = ActivePW()->edt_compan;
                    f->setText(QStringLiteral("xyz"));
                    f->selectAll();
                    emit f->clicked();
                    break;
                }
                case ' ': break;
                default:
                    if (e >= '1' && e <= '9') Activate(e - '1');
                    else ADD_FAILURE() << "unknown event " << e;
            }
        }
    }

    // The frame's command state as seven digits: Save, Undo, Cut/Copy, Paste
    // (their tool buttons), Preview shown, project menus and buttons on,
    // browser tool bar shown. A menu item that disagrees with its button
    // while the menus are on gives 'x'.
    std::string State() {
        auto bit = [](bool b) { return b ? '1' : '0'; };
        const bool menus = frame->FileSaveAsItem->isVisible() && frame->FileClose->isVisible() &&
                           frame->FilePrintItem->isVisible() && frame->EditMenu->menuAction()->isVisible() &&
                           frame->WindowMenu->menuAction()->isVisible() && frame->sbtn_print->isEnabled() &&
                           frame->sbtn_title->isEnabled() && frame->sbtn_caste->isEnabled() &&
                           frame->sbtn_arrange->isEnabled();
        const bool menusOff = !frame->FileSaveAsItem->isVisible() && !frame->FileClose->isVisible() &&
                              !frame->FilePrintItem->isVisible() && !frame->EditMenu->menuAction()->isVisible() &&
                              !frame->WindowMenu->menuAction()->isVisible() && !frame->sbtn_print->isEnabled() &&
                              !frame->sbtn_title->isEnabled() && !frame->sbtn_caste->isEnabled() &&
                              !frame->sbtn_arrange->isEnabled() && !frame->FileSaveItem->isVisible();
        auto pair = [&](QAction* item, QToolButton* button) {
            if (menus && item->isEnabled() != button->isEnabled()) return 'x';
            return bit(button->isEnabled());
        };
        std::string s;
        s += pair(frame->FileSaveItem, frame->sbtn_save);
        s += pair(frame->EditUndoItem, frame->sbtn_undo);
        s += pair(frame->EditCutItem, frame->sbtn_cut);
        if (menus && frame->EditCopyItem->isEnabled() != frame->sbtn_copy->isEnabled()) s.back() = 'x';
        s += pair(frame->EditPasteItem, frame->sbtn_paste);
        s += bit(frame->FilePreview->isVisible() && frame->FilePreview->isEnabled());
        s += menus ? '1' : (menusOff ? '0' : 'x');
        bool bar = true, barOff = true;
        for (QWidget* w : std::initializer_list<QWidget*>{frame->sbtn_ff, frame->sbtn_bb, frame->sbtn_stop,
                                                          frame->sbtn_refresh, frame->sbtn_uhome,
                                                          frame->sbtn_search, frame->cbo_url}) {
            bar = bar && w->isVisibleTo(frame.get()) && w->isEnabled();
            barOff = barOff && !w->isVisibleTo(frame.get()) && !w->isEnabled();
        }
        s += bar ? '1' : (barOff ? '0' : 'x');
        return s;
    }
};

}  // namespace

TEST_F(FrameCommands, MenuStateProtocol) {
    struct Case {
        const char* events;
        const char* state;  // Save Undo Cut Paste Preview Menus Browserbar
    };
    const Case cases[] = {
        {"", "0000000"},              // frame created
        {"P", "0000110"},             // project window created (and activated: unchanged)
        {"cP", "0001110"},            // Paste follows the clipboard when a window is made
        {"Pc", "0000110"},            // ... but not afterwards
        {"Pch", "0001110"},           // ... until a header field is clicked
        {"PH", "0010110"},            // a selection in the clicked field: Cut and Copy on
        {"cPH", "0011110"},
        {"cPHV", "0001110"},          // Paste: Cut and Copy off
        {"PE", "1100110"},            // input changed: Save and Undo on
        {"AE", "1100110"},
        {"PES", "0100110"},           // save completed: Save off, Undo stays
        {"PEU", "1000110"},           // Undo: Undo off
        {"PEP", "0000110"},           // a second, unchanged window activated
        {"PEP1", "1100110"},          // the changed one activated again
        {"PEP12", "0000110"},
        {"PX", "0000100"},            // the only child closes: all off; a simulation window leaves Preview
        {"PEX", "0000100"},
        {"PPX", "0000110"},           // one left: stays on
        {"PPXX", "0000100"},
        {"AX", "0000000"},            // an analysis window switches Preview off too
        {"AAXX", "0000000"},
        {"APXX", "0000000"},          // the window that closes last decides: analysis
        {"PAXX", "0000100"},          // ... or simulation
        {"K", "0000000"},             // Close with no child window
        {"PK", "0000100"},            // Close closes the active child
        {"B", "1000011"},             // browser window: Save etc. on, Preview keeps its state
        {"BX", "0000000"},
        {"BBX", "1000011"},           // one browser still open: tool bar stays
        {"BBXX", "0000000"},
        {"PB", "1000111"},            // Preview was on from the project window
        {"PB1", "0000110"},           // project window activated: browser tool bar hidden
        {"PB12", "0000111"},          // browser window activated: shown, nothing else changes
        {"PEB1", "1100110"},
        {"PBX", "0000110"},           // last browser closed: tool bar hidden
        {"BPX", "0000111"},           // project closed, browser left: commands stay on
        {"PEBX", "1100110"},          // the browser closed, the changed project activated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        children.clear();
        frame.reset();
        frame = std::make_unique<TMainForm>();
        frame->show();
        QApplication::clipboard()->clear();
        recorder->boxes.clear();
        recorder->answers = QList<MessageAnswer>(8, MessageAnswer::No);  // close without saving
        Run(c.events);
        EXPECT_EQ(State(), std::string(c.state));
        for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList())
            if (auto* w = dynamic_cast<ProjectWindow*>(sub->widget()))
                for (MarkedLineEdit* f : w->HeaderFields()) f->SetModified(false);
        frame.reset();
        Settle();
    }
}

TEST_F(FrameCommands, PrintPreviewAndExportGoToTheActiveProjectWindowsBrowser) {
    Run("AB");
    auto* project = static_cast<RecordingBrowser*>(static_cast<ProjectWindow*>(Child(0))->browser());
    auto* web = static_cast<RecordingBrowser*>(static_cast<MdiChildWindow*>(Child(1))->browser());
    // The browser window active: nothing happens.
    frame->FilePrint();
    frame->FilePreviewClick();
    frame->FileOutItemClick();
    frame->EditUndo();
    frame->EditCut();
    frame->EditPaste();
    EXPECT_TRUE(project->execCalls.isEmpty());
    EXPECT_TRUE(web->execCalls.isEmpty());
    // The project window active: print with the printer dialog, preview
    // without asking, save-as with its dialog.
    Run("1");
    frame->FilePrintItem->trigger();
    frame->FilePreview->trigger();
    frame->FileOutItem->trigger();
    QTest::mouseClick(frame->sbtn_print, Qt::LeftButton);
    const QList<QPair<int, int>> expected = {{6, 1}, {7, 2}, {4, 1}, {6, 1}};
    EXPECT_EQ(project->execCalls, expected);
    EXPECT_TRUE(web->execCalls.isEmpty());
}

TEST_F(FrameCommands, BrowserToolBarActsOnTheActiveBrowserWindowOnly) {
    Run("BA");
    auto* web = static_cast<RecordingBrowser*>(static_cast<MdiChildWindow*>(Child(0))->browser());
    frame->sbtn_ffClick();  // project window active: nothing
    EXPECT_TRUE(web->calls.isEmpty());
    Run("1");
    for (QToolButton* b : {frame->sbtn_ff, frame->sbtn_bb, frame->sbtn_stop, frame->sbtn_refresh,
                           frame->sbtn_uhome})
        QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(web->calls, QStringList({"GoBack", "GoForward", "Stop", "Refresh", "GoHome"}));

    // Enter in the address box (the keys go to the box, which holds the focus
    // for its line edit): nothing while it is empty; otherwise navigate and
    // add the typed text and the location still shown.
    web->location = QStringLiteral("file:///home/");
    frame->cbo_url->setEditText(QString());
    QTest::keyClick(frame->cbo_url, Qt::Key_Return);
    EXPECT_TRUE(web->navigations.isEmpty());
    EXPECT_EQ(frame->cbo_url->count(), 0);
    frame->cbo_url->setEditText(QStringLiteral("C:\\"));
    QTest::keyClick(frame->cbo_url, Qt::Key_Return);
    EXPECT_EQ(web->navigations, QStringList({"C:\\"}));
    ASSERT_EQ(frame->cbo_url->count(), 2);
    EXPECT_EQ(frame->cbo_url->itemText(0), QStringLiteral("C:\\"));
    EXPECT_EQ(frame->cbo_url->itemText(1), QStringLiteral("file:///home/"));
    EXPECT_EQ(frame->cbo_url->currentText(), QStringLiteral("file:///home/"));
    // Duplicates are added again.
    QTest::keyClick(frame->cbo_url, Qt::Key_Return);
    EXPECT_EQ(frame->cbo_url->count(), 4);
}

TEST_F(FrameCommands, UndoAfterASaveDiffersByWindowKind) {
    // Typed, then saved (marks cleared), in each kind of window.
    for (char kind : {'A', 'P'}) {
        SCOPED_TRACE(kind);
        Run(std::string(1, kind));
        ProjectWindow* w = ActivePW();
        QTest::keyClicks(w->edt_anaman, "Lee");
        QTest::keyClicks(w->edt_EW, "Main");
        Run("S");
        frame->EditUndo();
        // The analysis window reverts the first six fields whatever their
        // marks; the street names only when marked. The simulation window
        // reverts only marked fields.
        EXPECT_EQ(w->edt_anaman->text(), kind == 'A' ? QString() : QStringLiteral("Lee"));
        EXPECT_EQ(w->edt_EW->text(), QStringLiteral("Main"));
        EXPECT_FALSE(frame->sbtn_undo->isEnabled());
        Run("X");
    }
    // Before a save both revert every typed field; a second Undo brings the typing back.
    Run("P");
    ProjectWindow* w = ActivePW();
    QTest::keyClicks(w->edt_anaman, "Lee");
    QTest::keyClicks(w->edt_SN, "Second");
    frame->EditUndo();
    EXPECT_EQ(w->edt_anaman->text(), QString());
    EXPECT_EQ(w->edt_SN->text(), QString());
    frame->EditUndo();
    EXPECT_EQ(w->edt_anaman->text(), QStringLiteral("Lee"));
}

TEST_F(FrameCommands, CutCopyPasteWorkOnTheFocusedHeaderField) {
    Run("A");
    ProjectWindow* w = ActivePW();
    frame->activateWindow();
    QApplication::setActiveWindow(frame.get());
    w->edt_compan->setText(QStringLiteral("Agency"));
    w->edt_compan->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->edt_compan->hasFocus(); }, 2000));
    w->edt_compan->setSelection(0, 3);
    frame->EditCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Age"));
    frame->EditCut();
    EXPECT_EQ(w->edt_compan->text(), QStringLiteral("ncy"));
    w->edt_compan->setCursorPosition(3);
    QApplication::clipboard()->setText(QStringLiteral("!"));
    frame->SetCutCopyCommands(true);
    frame->EditPaste();
    EXPECT_EQ(w->edt_compan->text(), QStringLiteral("ncy!"));
    EXPECT_FALSE(frame->sbtn_cut->isEnabled());
    EXPECT_FALSE(frame->sbtn_copy->isEnabled());
    // The focus elsewhere: nothing is cut.
    w->edt_compan->clearFocus();
    w->edt_compan->selectAll();
    frame->EditCut();
    EXPECT_EQ(w->edt_compan->text(), QStringLiteral("ncy!"));
}

TEST_F(FrameCommands, ClosingAsksToSaveOnlyForAMarkedHeaderField) {
    Run("P");
    ProjectWindow* w = ActivePW();
    w->ProjectName = QStringLiteral("INTERSECTION1");
    // Only MarkModified ran: no question.
    w->MarkModified();
    Run("P");
    ProjectWindow* w2 = ActivePW();
    w2->MarkModified();
    Run("X");
    EXPECT_TRUE(recorder->boxes.isEmpty());
    EXPECT_EQ(frame->ChildCount(), 1);

    QTest::keyClicks(w->edt_SN, "x");
    recorder->answers = {MessageAnswer::Cancel};
    Run("X");
    ASSERT_EQ(recorder->boxes.size(), 1);
    EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("您要將變更儲存到INTERSECTION1嗎？"));
    EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("WEXO ZADAZI"));
    EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(recorder->boxes[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(recorder->beeps, QList<BeepKind>({BeepKind::Exclamation}));
    EXPECT_EQ(frame->ChildCount(), 1);  // Cancel keeps it
    EXPECT_EQ(State(), "1100110");

    // Yes with a save that leaves the project modified keeps it open too.
    recorder->answers = {MessageAnswer::Yes};
    Run("X");
    EXPECT_EQ(frame->ChildCount(), 1);

    recorder->answers = {MessageAnswer::No};
    Run("X");
    EXPECT_EQ(frame->ChildCount(), 0);
    EXPECT_EQ(State(), "0000100");  // the last simulation window leaves Preview as it was
}

TEST_F(FrameCommands, ClosingTheFrameStopsWhenAChildStaysOpen) {
    Run("PPB");
    QTest::keyClicks(static_cast<ProjectWindow*>(Child(1))->edt_anaman, "x");
    recorder->answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(frame->close());
    Settle();
    EXPECT_EQ(frame->OpenChildCount, 1);
    ASSERT_EQ(frame->ChildCount(), 1);
    EXPECT_EQ(frame->ActiveChild(), Child(1));
    EXPECT_EQ(recorder->boxes.size(), 1);
    // The commands were not switched off on the way.
    EXPECT_TRUE(frame->EditMenu->menuAction()->isVisible());

    // Closing again asks again; No lets the frame close.
    recorder->answers = {MessageAnswer::No};
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(recorder->boxes.size(), 2);
    EXPECT_EQ(frame->OpenChildCount, 0);
}

TEST_F(FrameCommands, ClosingTheFrameAsksTheActiveWindowFirstThenTheOnesBehindIt) {
    // Three changed windows; the middle one brought to the front last.
    Run("PPP");
    for (int i = 0; i < 3; ++i) {
        auto* w = static_cast<ProjectWindow*>(Child(i));
        w->ProjectName = QStringLiteral("P%1").arg(i + 1);
        QTest::keyClicks(w->edt_anaman, "x");
    }
    Run("2");
    // Every window is asked once, even after one refused; the frame stays.
    recorder->answers = {MessageAnswer::Cancel, MessageAnswer::Cancel, MessageAnswer::Cancel};
    EXPECT_FALSE(frame->close());
    QStringList asked;
    for (const auto& box : recorder->boxes) asked << box.text;
    EXPECT_EQ(asked, QStringList({QStringLiteral("您要將變更儲存到P2嗎？"),
                                  QStringLiteral("您要將變更儲存到P3嗎？"),
                                  QStringLiteral("您要將變更儲存到P1嗎？")}));
    EXPECT_EQ(frame->ChildCount(), 3);
    EXPECT_EQ(frame->OpenChildCount, 3);
}

TEST_F(FrameCommands, ToolBarAndStatusBarToggle) {
    Run("B");  // browser tool bar visible
    frame->ViewToolbar->trigger();
    EXPECT_FALSE(frame->ViewToolbar->isChecked());
    EXPECT_FALSE(frame->SpeedBar->isVisible());
    EXPECT_FALSE(frame->sbtn_ff->isVisible());
    frame->ViewToolbar->trigger();
    EXPECT_TRUE(frame->ViewToolbar->isChecked());
    EXPECT_TRUE(frame->SpeedBar->isVisible());
    EXPECT_TRUE(frame->sbtn_ff->isVisible());     // each button as it was
    EXPECT_FALSE(frame->sbtn_undo->isEnabled());

    frame->ViewStatusbar->trigger();
    EXPECT_FALSE(frame->ViewStatusbar->isChecked());
    EXPECT_FALSE(frame->StatusLine->isVisible());
    frame->ViewStatusbarClick();
    EXPECT_TRUE(frame->StatusLine->isVisible());
}

TEST_F(FrameCommands, WindowArrangementAndTheChildsOwnMenus) {
    Run("PP");
    // The active simulation window's simulation and Help menus follow the frame's menus.
    QStringList bar;
    for (QAction* a : frame->menuBar()->actions()) bar << a->objectName();
    EXPECT_EQ(bar, QStringList({"FileMenu", "EditMenu", "ViewMenu", "WindowMenu", "SMenu", "HMenu"}));

    frame->WindowTitleVerClick();
    QMdiSubWindow* a = frame->ClientArea()->subWindowList()[0];
    QMdiSubWindow* b = frame->ClientArea()->subWindowList()[1];
    EXPECT_EQ(a->geometry().top(), b->geometry().top());
    EXPECT_LT(a->geometry().right(), b->geometry().left());
    frame->WindowTiltleHorClick();
    EXPECT_EQ(a->geometry().left(), b->geometry().left());
    EXPECT_LT(a->geometry().bottom(), b->geometry().top());
    frame->WindowCascade();
    EXPECT_NE(a->geometry().topLeft(), b->geometry().topLeft());

    // The Window menu lists the child windows.
    Child(0)->setWindowTitle(QStringLiteral("INTERSECTION1"));
    emit frame->WindowMenu->aboutToShow();
    QStringList texts;
    for (QAction* act : frame->WindowMenu->actions()) texts << act->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("&1 INTERSECTION1")));

    Run("XX");
    bar.clear();
    for (QAction* act : frame->menuBar()->actions()) bar << act->objectName();
    EXPECT_EQ(bar, QStringList({"FileMenu", "EditMenu", "ViewMenu", "WindowMenu"}));
}
