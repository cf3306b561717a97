// The start dialog: its choices driven by mouse on the real dialog, the
// hidden-but-modal run of OK, its own unsorted recent list, the tool tip of
// long entries; and its picture in each edition.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>

#include "analysis/ui/ChildForm1.h"
#include "app/SttForm.h"
#include "project/ProjectFile.h"
#include "project/RecentFiles.h"
#include "doubles/ui/RecordingFileDialogs.h"
#include "frame_test_support.h"

namespace {

// Runs the steps one at a time, each once the dialog is up and modal again.
class DialogDriver : public QObject {
public:
    explicit DialogDriver(QDialog* dialog) : dialog_(dialog) {
        dialog_->installEventFilter(this);
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }
    // Queued actions, run front first and one per tick; a step may hide the dialog, and the next
    // step then waits until the dialog is shown and modal again.
    std::deque<std::function<void()>> steps;
    // Counted by eventFilter. A dialog brought back after a cancelled browse counts again, giving
    // 2 for such a case.
    int shown = 0;        // how often the dialog was shown
    bool leftOpen = false;  // the steps ran out while the dialog waited

protected:
    // Only counts. Returning false passes the Show event on to the dialog unchanged.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == dialog_ && e->type() == QEvent::Show) ++shown;
        return false;
    }

private:
    void Tick() {
        // While the dialog is hidden (its OK command running) or some other widget is the active
        // modal one, the tick does nothing. This is what lets a queued step wait for the dialog to
        // come back.
        if (!dialog_->isVisible() || QApplication::activeModalWidget() != dialog_) return;
        // Running out of steps while the dialog still waits is recorded and the dialog is
        // rejected. A case with too few steps then ends ShowModal instead of hanging the test.
        if (steps.empty()) {
            leftOpen = true;
            dialog_->reject();
            return;
        }
        // The step is copied and popped before it runs. A step that enters a nested modal run lets
        // the timer tick again, and that tick must find the next step, not this one.
        const auto step = steps.front();
        steps.pop_front();
        step();
    }
    QDialog* dialog_;
    QTimer timer_;
};

// On its round mark: the button answers clicks on its mark and its text only.
void ClickRadio(QRadioButton* radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2)); }

// Scrolls the row into view first so its rect lies inside the viewport, then clicks the viewport,
// which is where the list takes its mouse input. With twice, a plain click precedes the double
// click.
void ClickItem(QListWidget* list, int row, bool twice = false) {
    list->scrollToItem(list->item(row));
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

// Shared fixture: a shown frame plus the StartForm each test builds, which TearDown deletes before
// closing the frame's child windows and dropping the frame.
class StartDialogTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        CopyDefaultTables(work);
        frame = std::make_unique<TMainForm>();
        // Set before show, so showing the frame does not bring up a start dialog of its own;
        // FrameShowsItOnceAfterItFirstAppears makes a fresh frame where this is false.
        frame->StartShown = true;
        frame->show();
    }
    void TearDown() override {
        // The dialog is deleted while its parent frame still exists and StartForm is cleared, so
        // the next test never sees a dangling pointer. Child windows are closed without asking
        // before the frame goes.
        delete StartForm;
        StartForm = nullptr;
        CloseChildrenUnasked(*frame);
        frame.reset();
        FrameTestBase::TearDown();
    }

    // The settings file the dialog reads, then the dialog itself.
    TStartForm* MakeDialog(const QStringList& entries) {
        QByteArray bytes;
        for (int i = 0; i < entries.size(); ++i)
            bytes += (i ? "\n" : "") + QFile::encodeName(entries[i]) + (i + 1 == entries.size() ? "??" : "?");
        // The folder may not exist yet in a fresh test home, and opening the file would fail
        // without it.
        QDir().mkpath(QFileInfo(RecentFilesPath()).path());
        QFile f(RecentFilesPath());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // Constructed only after the file is written, because the layout test finds the entries in
        // the list right after construction. Stored in StartForm so TearDown and the next case can
        // delete it.
        StartForm = new TStartForm(frame.get());
        return StartForm;
    }
    // Saves a default AnalysisProject under the work folder and returns its absolute path, which
    // the tests use as a recent entry or as an Open dialog answer.
    QString Project(const QString& name) {
        const QString path = work.absoluteFilePath(name);
        AnalysisProject p;
        EXPECT_TRUE(WriteAnalysisProject(p, path));
        return path;
    }

    std::unique_ptr<TMainForm> frame;
    ScopedFileDialogs dialogs;
};

TEST_F(StartDialogTest, ItsLayoutAndOwnListInTheFilesOrder) {
    const QString older = Project(QStringLiteral("older.ZUL"));
    const QString newer = Project(QStringLiteral("newer.ZUL"));
    QFile f(older);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The first entry is back-dated by a day. The list still shows it first, which proves the
    // dialog keeps the file's order and does not sort by time.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    f.close();
    // A fresh dialog per edition; the previous one is deleted first so only one StartForm exists
    // at a time.
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SCOPED_TRACE(e == Edition::Chinese ? "signal" : "tavrik");
        SetEdition(e);
        delete StartForm;
        TStartForm* d = MakeDialog({older, newer});
        EXPECT_EQ(d->windowTitle(), ProductTitle());
        EXPECT_EQ(d->size(), QSize(368, 220));
        EXPECT_EQ(d->radgro_open->geometry(), QRect(8, 8, 353, 105));
        EXPECT_EQ(d->lit_files->geometry(), QRect(8, 120, 353, 65));
        EXPECT_EQ(d->bbtn_ok->geometry(), QRect(200, 190, 75, 25));
        EXPECT_EQ(d->bbtn_cancel->geometry(), QRect(288, 190, 75, 25));
        const bool en = e == Edition::English;
        EXPECT_EQ(d->radio_new->text(), en ? QStringLiteral("Creative New Project") : QStringLiteral("開啟新專案"));
        EXPECT_EQ(d->radio_open->text(), en ? QStringLiteral("Open Project") : QStringLiteral("開啟舊專案"));
        EXPECT_EQ(d->bbtn_ok->text(), en ? QStringLiteral("OK") : QStringLiteral("確定"));
        EXPECT_EQ(d->bbtn_cancel->text(), en ? QStringLiteral("Cancel") : QStringLiteral("放棄"));
        EXPECT_TRUE(d->radio_new->isChecked());
        EXPECT_FALSE(d->lit_files->isEnabled());
        // 0 stands for a new project; LongEntriesShowTheirWholeTextAsTheToolTip shows the value is
        // the selected row plus one once Open is chosen.
        EXPECT_EQ(d->StartChoice, 0);
        // Not sorted: the entries stand in the order of the file.
        ASSERT_EQ(d->lit_files->count(), 3);
        EXPECT_EQ(d->lit_files->item(0)->text(), en ? QStringLiteral("File...") : QStringLiteral("瀏覽檔案..."));
        EXPECT_EQ(d->lit_files->item(1)->text(), older);
        EXPECT_EQ(d->lit_files->item(2)->text(), newer);
    }
}

// Four kinds of entry: a lower-case .zul project, an empty .txt file, a path that is never
// created, and a .ZUL file whose text "1 title" is not a readable project.
TEST_F(StartDialogTest, ChoiceSequences) {
    const QString zul = Project(QStringLiteral("lower.zul"));
    const QString txt = work.absoluteFilePath(QStringLiteral("notes.txt"));
    // The temporary QFile is opened and then closed at once, which leaves an empty file on disk.
    QFile(txt).open(QIODevice::WriteOnly);
    const QString missing = work.absoluteFilePath(QStringLiteral("gone.ZUL"));
    const QString bad = work.absoluteFilePath(QStringLiteral("bad.ZUL"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1 title");
    }

    // Step: Click and DoubleClick use row; the other kinds leave it at 0.
    struct Step {
        enum Kind { Ok, Cancel, Radio, Click, DoubleClick } kind;
        int row = 0;
    };
    // openAnswers are given out in turn. An empty answer means the Open dialog was cancelled,
    // which brings the start dialog back and adds one to shown.
    const struct {
        const char* name;
        std::vector<Step> steps;
        QStringList openAnswers;  // what the Open dialog answers, in turn
        int openAsked;            // how often the Open dialog was shown
        int shown;                // how often the start dialog was shown
        QStringList messages;
        int windows;              // child windows afterwards
        QString opened;           // the path of the window made, if any
    } cases[] = {
        {"OK at once: a new project", {{Step::Ok}}, {}, 0, 1, {}, 1, QString()},
        {"Cancel: nothing", {{Step::Cancel}}, {}, 0, 1, {}, 0, QString()},
        {"open, OK: browse; cancelled browse brings the dialog back",
         {{Step::Radio}, {Step::Ok}, {Step::Cancel}}, {}, 1, 2, {}, 0, QString()},
        {"third item then the first, OK: browse, not a recent entry",
         {{Step::Radio}, {Step::Click, 2}, {Step::Click, 0}, {Step::Ok}}, {zul}, 1, 1, {}, 1, zul},
        {"recent .zul entry opens", {{Step::Radio}, {Step::Click, 1}, {Step::Ok}}, {}, 0, 1, {}, 1, zul},
        {"recent .txt entry: message, dialog back",
         {{Step::Radio}, {Step::Click, 2}, {Step::Ok}, {Step::Cancel}}, {}, 0, 2,
         {QStringLiteral("檔案格式錯誤或找不到檔案，無法開啟")}, 0, QString()},
        {"malformed entry after OK: the recent list's message, dialog back",
         {{Step::Radio}, {Step::Click, 4}, {Step::Ok}, {Step::Cancel}}, {}, 0, 2,
         {QStringLiteral("檔案格式錯誤或找不到檔案，無法開啟")}, 0, QString()},
        {"missing entry after OK: the reader's message, dialog back",
         {{Step::Radio}, {Step::Click, 3}, {Step::Ok}, {Step::Cancel}}, {}, 0, 2,
         {QStringLiteral("檔案不存在，無法開啟")}, 0, QString()},
        {"double click on a missing entry: the dialog stays, then one that opens",
         {{Step::Radio}, {Step::DoubleClick, 3}, {Step::DoubleClick, 1}}, {}, 0, 1,
         {QStringLiteral("檔案不存在，無法開啟")}, 1, zul},
        {"double click on the browse item opens through the Open dialog",
         {{Step::Radio}, {Step::DoubleClick, 0}}, {zul}, 1, 1, {}, 1, zul},
        {"refused file in the Open dialog: not opened, the dialog comes back",
         {{Step::Radio}, {Step::Ok}, {Step::Cancel}}, {bad}, 1, 2,
         {QStringLiteral("檔案格式錯誤，無法開啟")}, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delete StartForm;
        // The list rows are therefore 0 browse, 1 zul, 2 txt, 3 missing and 4 bad, which is what
        // the Click and DoubleClick rows in the cases refer to.
        TStartForm* d = MakeDialog({zul, txt, missing, bad});
        recorder->boxes.clear();
        dialogs->openRequests.clear();
        dialogs->openAnswers = c.openAnswers;
        // An extra empty answer after the scripted ones makes any further Open dialog act as
        // cancelled instead of running out of answers.
        dialogs->openAnswers.append(QString());  // then cancelled
        // Built before ShowModal, so its timer is already running when the modal loop starts.
        DialogDriver driver(d);
        for (const Step& s : c.steps) {
            // Captures d and a copy of s, because the loop variable is gone by the time the steps
            // run.
            driver.steps.push_back([d, s] {
                switch (s.kind) {
                case Step::Ok: QTest::mouseClick(d->bbtn_ok, Qt::LeftButton); break;
                case Step::Cancel: QTest::mouseClick(d->bbtn_cancel, Qt::LeftButton); break;
                case Step::Radio: ClickRadio(d->radio_open); break;
                case Step::Click: ClickItem(d->lit_files, s.row); break;
                case Step::DoubleClick: ClickItem(d->lit_files, s.row, true); break;
                }
            });
        }
        // Returns only once the dialog is finished. Every queued step must have run by then and
        // none may have been left over, as the checks below require.
        d->ShowModal();
        EXPECT_FALSE(d->isVisible());
        EXPECT_FALSE(driver.leftOpen);
        EXPECT_TRUE(driver.steps.empty());
        EXPECT_EQ(dialogs->openRequests.size(), c.openAsked);
        EXPECT_EQ(driver.shown, c.shown);
        QStringList messages;
        for (const auto& b : recorder->boxes) messages << b.text;
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(frame->ChildCount(), c.windows);
        // With one window but no expected path, the case made a new project, recognised by its
        // default title.
        if (c.windows == 1) {
            ProjectWindow* w = frame->ActiveProjectWindow();
            ASSERT_NE(w, nullptr);
            if (c.opened.isEmpty()) EXPECT_EQ(w->windowTitle(), QStringLiteral("INTERSECTION1"));
            else EXPECT_EQ(w->ProjectPath, c.opened);
        } else {
            // The frame is left empty with its project commands off.
            EXPECT_FALSE(frame->FileSaveAsItem->isVisible());
            EXPECT_FALSE(frame->sbtn_save->isEnabled());
        }
        // Closes the windows and flushes deferred deletes so the next case starts with ChildCount
        // at 0.
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The dialog by the keyboard alone, each key to whatever holds the focus:
// the arrow key that chooses "開啟舊專案" puts the focus into the list, so the
// arrows then walk the list and Enter opens what they chose.
TEST_F(StartDialogTest, DrivenByTheKeyboardAlone) {
    const QString recent = Project(QStringLiteral("recent.ZUL"));
    const QString browsed = Project(QStringLiteral("browsed.ZUL"));
    const struct {
        const char* name;
        std::vector<Qt::Key> keys;
        int openAsked;   // how often the Open dialog was shown
        QString opened;  // the window made: its path, empty for a new project
        int windows;
    } cases[] = {
        {"Enter at once: a new project", {Qt::Key_Return}, 0, QString(), 1},
        {"Down, Enter: browse", {Qt::Key_Down, Qt::Key_Return}, 1, browsed, 1},
        {"Down, Down, Enter: the recent entry", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 0, recent, 1},
        {"Down, Down, Up, Enter: browse",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, 1, browsed, 1},
        {"Escape: nothing", {Qt::Key_Escape}, 0, QString(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delete StartForm;
        // Rows are 0 browse and 1 recent, so Down moves from the radio into the list and the next
        // Down reaches the entry.
        TStartForm* d = MakeDialog({recent});
        dialogs->openRequests.clear();
        // One answer only: any Open dialog returns browsed, so every case that browses opens
        // browsed.
        dialogs->openAnswers = {browsed};
        DialogDriver driver(d);
        for (Qt::Key key : c.keys)
            driver.steps.push_back([d, key] { QTest::keyClick(d->windowHandle(), key); });
        d->ShowModal();
        EXPECT_FALSE(driver.leftOpen);
        EXPECT_TRUE(driver.steps.empty());
        EXPECT_EQ(dialogs->openRequests.size(), c.openAsked);
        EXPECT_EQ(frame->ChildCount(), c.windows);
        if (c.windows == 1) {
            ProjectWindow* w = frame->ActiveProjectWindow();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->ProjectPath, c.opened);
        }
        EXPECT_TRUE(recorder->boxes.isEmpty());
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// OK hides the dialog while its command runs; the Open dialog comes up
// over a program that is still modal.
TEST_F(StartDialogTest, HiddenButStillModalWhileTheCommandRuns) {
    TStartForm* d = MakeDialog({});
    // Records whether the start dialog was visible at the moment the Open dialog was asked. It
    // answers empty, which counts as cancelling and brings the dialog back.
    struct Probe : FileDialogs {
        TStartForm* dialog = nullptr;
        bool visible = true;
        QString askOpenFile(QWidget*, const FileDialogRequest&) override {
            visible = dialog->isVisible();
            return QString();
        }
        QString askSaveFile(QWidget*, const FileDialogRequest&) override { return QString(); }
    };
    auto probe = std::make_unique<Probe>();
    Probe* p = probe.get();
    p->dialog = d;
    // Swaps the probe in and keeps the previous dialogs object so it can be restored after the
    // run.
    auto previous = InstallFileDialogs(std::move(probe));
    DialogDriver driver(d);
    // Choose Open, press OK (the probe runs and cancels), then Cancel on the re-shown dialog;
    // hence shown is 2.
    driver.steps = {[d] { ClickRadio(d->radio_open); },
                    [d] { QTest::mouseClick(d->bbtn_ok, Qt::LeftButton); },
                    [d] { QTest::mouseClick(d->bbtn_cancel, Qt::LeftButton); }};
    d->ShowModal();
    // Restoring returns the probe itself; holding it keeps p valid for the checks below.
    const auto probeBack = InstallFileDialogs(std::move(previous));  // keeps p alive to the end
    EXPECT_FALSE(p->visible);
    EXPECT_EQ(driver.shown, 2);
    EXPECT_FALSE(driver.leftOpen);
}

TEST_F(StartDialogTest, LongEntriesShowTheirWholeTextAsTheToolTip) {
    // 1 + 39 + 4 = 44 and 1 + 40 + 4 = 45 characters. The checks below show the 45-character entry
    // gets a tool tip and the 44-character one does not.
    const QString entry44 = QStringLiteral("/") + QString(39, u'a') + QStringLiteral(".ZUL");
    const QString entry45 = QStringLiteral("/") + QString(40, u'b') + QStringLiteral(".ZUL");
    ASSERT_EQ(entry44.size(), 44);
    ASSERT_EQ(entry45.size(), 45);
    TStartForm* d = MakeDialog({entry44, entry45});
    // Shown without a modal run, so the clicks below go straight to it with no driver.
    d->show();
    ClickRadio(d->radio_open);
    ASSERT_TRUE(d->lit_files->isEnabled());
    // Choosing Open enables the list and selects row 0, the browse item, so StartChoice becomes 1.
    EXPECT_EQ(d->lit_files->currentRow(), 0);
    EXPECT_EQ(d->StartChoice, 1);
    QWidget* view = d->lit_files->viewport();
    const struct {
        int row;
        QString tip;
    } cases[] = {{1, QString()}, {2, entry45}, {0, QString()}};
    for (const auto& c : cases) {
        ClickItem(d->lit_files, c.row);
        EXPECT_EQ(d->StartChoice, c.row + 1);
        // The hint follows the selected item, wherever the mouse moves.
        const QPointF at = d->lit_files->visualItemRect(d->lit_files->item(0)).center();
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        EXPECT_EQ(d->lit_files->toolTip(), c.tip) << c.row;
    }
    // Back to a new project: the list is disabled again.
    ClickRadio(d->radio_new);
    EXPECT_FALSE(d->lit_files->isEnabled());
    EXPECT_EQ(d->StartChoice, 0);
    // Hidden before TearDown deletes it.
    d->hide();
}

// The frame posts the dialog once it first appears; later showings do not.
TEST_F(StartDialogTest, FrameShowsItOnceAfterItFirstAppears) {
    // Replaces the fixture's frame with one whose StartShown is still false, so this frame brings
    // up the start dialog itself.
    frame.reset();
    frame = std::make_unique<TMainForm>();
    EXPECT_FALSE(frame->StartShown);
    // Made after the new frame exists, so the dialog's parent is that frame; the driver counts
    // this dialog's Show events.
    TStartForm* d = MakeDialog({});
    DialogDriver driver(d);
    driver.steps = {[d] { QTest::mouseClick(d->bbtn_ok, Qt::LeftButton); }};
    frame->show();
    // The dialog is posted, so it has not appeared by the time show returns.
    EXPECT_EQ(driver.shown, 0);  // not while the frame is being shown
    // Waits up to 100 × 20 ms for OK to produce the new project window.
    for (int i = 0; i < 100 && frame->ChildCount() == 0; ++i) QTest::qWait(20);
    EXPECT_TRUE(frame->StartShown);
    EXPECT_EQ(driver.shown, 1);
    EXPECT_EQ(frame->ChildCount(), 1);
    // Hiding and showing again must not post the dialog a second time, so the count stays at 1.
    frame->hide();
    frame->show();
    QTest::qWait(100);
    EXPECT_EQ(driver.shown, 1);
}

// Pictures of the dialog in each edition, with recent entries, one of them
// Chinese. Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
TEST_F(StartDialogTest, DISABLED_ScreenshotInEachEdition) {
    // The folder for the pictures; the test fails without it.
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    const QStringList entries = {QStringLiteral("/home/user/projects/中正路口.ZUL"),
                                 QStringLiteral("/home/user/projects/a-very-long-folder-name/intersection-2031.ZUL")};
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SetEdition(e);
        delete StartForm;
        TStartForm* d = MakeDialog(entries);
        d->show();
        ClickRadio(d->radio_open);
        // Row 1 is the first entry, the one with the Chinese name, so it is the one shown
        // selected.
        ClickItem(d->lit_files, 1);
        // Lets painting finish before the dialog is grabbed.
        QTest::qWait(200);
        const QString name = e == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
        EXPECT_TRUE(d->grab().save(QDir(outDir).filePath(name + QStringLiteral("-start.png"))));
        d->hide();
    }
}
