// The quick-entry dialog opened from the analysis window: its item in the
// frame's View menu, and the window's lanes and volumes carried both ways.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "analysis/ui/ChildForm1.h"
#include "analysis/ui/PhasePlanEditor.h"
#include "platform/ui/QtMessageService.h"
#include "project/ProjectFile.h"
#include "quickentry/ui/Qinput_new.h"
#include "frame_test_support.h"
#include "lane_window_support.h"

class QuickEntryOpenerTest : public FrameTestBase {
protected:
    void TearDown() override {
        CloseFrame();
        FrameTestBase::TearDown();
    }

    void MakeFrame(Edition edition) {
        SetEdition(edition);
        frame = std::make_unique<TMainForm>();
        frame->show();
    }
    void CloseFrame() {
        if (!frame) return;
        CloseAll();
        frame.reset();
    }
    // Closes every child window without a question.
    void CloseAll() {
        for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList())
            if (auto* p = dynamic_cast<ProjectWindow*>(sub->widget())) {
                p->ProjectModified = false;
                if (auto* w = qobject_cast<TChiForm1*>(p)) w->GeometryDirty = w->VolumeDirty = w->SignalDirty = false;
                for (MarkedLineEdit* f : p->HeaderFields()) f->SetModified(false);
            }
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TChiForm1* New() {
        frame->FileNew();
        return qobject_cast<TChiForm1*>(frame->ActiveChild());
    }
    void Activate(QWidget* w) {
        frame->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    }
    // The View menu's items after the frame's own, as "|" for a separator and
    // the object name of each other item.
    QStringList MergedViewItems() const {
        QStringList names;
        bool after = false;
        for (QAction* a : frame->ViewMenu->actions()) {
            if (after) names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
            if (a == frame->ViewBrowser) after = true;
        }
        return names;
    }

    std::unique_ptr<TMainForm> frame;
};

// The item stands at the end of the View menu, after a separator, while an
// analysis window is the active child, and at no other time.
TEST_F(QuickEntryOpenerTest, ViewItemOnlyWhileAnAnalysisWindowIsActive) {
    struct Case {
        Edition edition;
        const char* text;
    };
    for (const Case& c : {Case{Edition::Chinese, "路口車道與流量輸入(&Q)..."},
                          Case{Edition::English, "Quick Lane and Volume Entry(&Q)..."}}) {
        SCOPED_TRACE(c.text);
        MakeFrame(c.edition);
        const QStringList none;
        const QStringList item{QStringLiteral("|"), QStringLiteral("ViewQuickEntry")};
        EXPECT_EQ(MergedViewItems(), none) << "no window";

        TChiForm1* first = New();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(MergedViewItems(), item);
        EXPECT_EQ(first->ViewQuickEntry->text(), QString::fromUtf8(c.text));

        MdiChildWindow* simulation = frame->MakeWindow(WindowKind::Simulation);
        ASSERT_EQ(frame->ActiveChild(), simulation);
        EXPECT_EQ(MergedViewItems(), none) << "simulation window";

        TChiForm1* second = New();
        EXPECT_EQ(MergedViewItems(), item);
        EXPECT_TRUE(frame->ViewMenu->actions().contains(second->ViewQuickEntry));
        Activate(first);
        EXPECT_EQ(MergedViewItems(), item) << "one item after switching windows";
        EXPECT_TRUE(frame->ViewMenu->actions().contains(first->ViewQuickEntry));
        Activate(simulation);
        EXPECT_EQ(MergedViewItems(), none);
        Activate(second);
        EXPECT_EQ(MergedViewItems(), item);

        // The active analysis window closes; then the others.
        second->ProjectModified = false;
        frame->FileCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_NE(frame->ActiveChild(), nullptr);
        EXPECT_EQ(MergedViewItems(), frame->ActiveChild() == first ? item : none);
        CloseAll();
        EXPECT_EQ(frame->ChildCount(), 0);
        EXPECT_EQ(MergedViewItems(), none) << "all closed";
        CloseFrame();
    }
}

// A picture of the frame's View menu open over an analysis window, in each
// edition. Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*QuickEntryViewMenuScreenshot*'
TEST_F(QuickEntryOpenerTest, DISABLED_QuickEntryViewMenuScreenshot) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    for (Edition e : {Edition::Chinese, Edition::English}) {
        MakeFrame(e);
        frame->move(0, 0);
        frame->resize(1024, 768);
        ASSERT_NE(New(), nullptr);
        QTest::qWait(500);
        // The menu is a window of its own: the picture is taken of the screen.
        frame->ViewMenu->popup(frame->mapToGlobal(frame->menuBar()->actionGeometry(frame->ViewMenu->menuAction()).bottomLeft()));
        QTest::qWait(500);
        const QPixmap shot = frame->screen()->grabWindow(0, 0, 0, 1024, 768);
        const QString name = e == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
        EXPECT_TRUE(shot.save(QDir(outDir).filePath(name + QStringLiteral("-view-menu.png"))));
        frame->ViewMenu->hide();

        // The dialog shown from a window whose four approaches have lanes and volumes.
        if (e == Edition::Chinese) {
            Qentry_new = new TQentry_new(frame.get());
            auto* w = qobject_cast<TChiForm1*>(frame->ActiveChild());
            AnalysisProject& p = w->Project;
            const struct {
                int approach, position, lanes;
                VolumeRow volumes;
            } lanes[] = {
                {0, 0, 1, {20, 0, 0, 80, 0, 0, 10, 0, 0, 0, 110, 0, 0, 0}},
                {0, 2, 2, {0, 300, 0, 0, 900, 0, 0, 60, 0, 0, 1260, 0, 0, 0}},
                {1, 2, 3, {0, 0, 0, 0, 1500, 0, 0, 0, 0, 0, 1500, 0, 0, 0}},
                {1, 6, 1, {0, 0, 40, 0, 0, 200, 0, 0, 0, 0, 240, 0, 0, 0}},
                {2, 1, 1, {0, 0, 0, 50, 400, 0, 0, 0, 0, 0, 450, 0, 0, 0}},
                {3, 0, 2, {0, 0, 0, 350, 0, 0, 0, 0, 0, 0, 350, 0, 0, 0}},
                {3, 3, 1, {0, 0, 0, 0, 500, 90, 0, 0, 0, 0, 590, 0, 0, 0}},
            };
            for (const auto& l : lanes) {
                p.Groups[LaneGroupIndex(l.approach, l.position)].Lanes = QString::number(l.lanes);
                p.VolumeTable[LaneGroupIndex(l.approach, l.position)] = l.volumes;
            }
            w->ShowProject();
            ScopedModalScripts modal;
            modal->scripts.append([&](QDialog& d) {
                QTest::qWait(300);
                EXPECT_TRUE(d.grab().save(QDir(outDir).filePath(QStringLiteral("signal-quick-entry.png"))));
                static_cast<TQentry_new&>(d).bt_cel->click();
            });
            w->ViewQuickEntry->trigger();
            Qentry_new = nullptr;
        }
        CloseFrame();
    }
}

// ---------------------------------------------------------------------------
// The dialog run from the window

namespace {

// Lane groups of the project's approaches.
constexpr int E = 0, N = 2;
constexpr int G(int approach, int position) { return LaneGroupIndex(approach, position); }

TQentry_new& Qentry(QDialog& d) { return static_cast<TQentry_new&>(d); }

void ClickLanes(TQentry_new& d, std::initializer_list<int> buttons) {
    for (int t : buttons) QTest::mouseClick(d.sb[t - 1], Qt::LeftButton);
}

void TypeVolume(MarkedLineEdit* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A northbound right-turn lane with 90 vehicles, which fits any project,
// then the southbound approach made current.
void RightTurnNorthThenSouth(TQentry_new& d) {
    ClickLanes(d, {7});
    TypeVolume(d.medt_rtu, QStringLiteral("90"));
    QTest::mouseClick(d.ssb, Qt::LeftButton);
}

// A lane group as a confirm leaves it: its lane count and volume row.
struct GroupWritten {
    int g;
    const char* lanes;
    VolumeRow volumes;
};

}  // namespace

class QuickEntryWindowTest : public LaneWindowTest {
protected:
    void SetUp() override {
        LaneWindowTest::SetUp();
        Qentry_new = new TQentry_new(frame.get());
    }
    void TearDown() override {
        Qentry_new = nullptr;  // goes with the frame
        LaneWindowTest::TearDown();
    }
    // A window with its marks and flags cleared, as after opening a file
    // (and the focus out of the field last typed into).
    static void Unmark(TChiForm1* w) {
        Leave(w);
        w->ProjectModified = w->GeometryDirty = w->SignalDirty = w->VolumeDirty = false;
    }
    // Runs the dialog from the window's View item; `script` works it and closes it.
    void WithQuickEntry(TChiForm1* w, ScriptedModalRunner::Script script) {
        modal->scripts.append(std::move(script));
        w->ViewQuickEntry->trigger();
    }
};

// The window's lanes and volumes go into the dialog; what the user changes
// there comes back into the controls, with the effects of a lane count set
// by its up-down, the marks and a new report.
TEST_F(QuickEntryWindowTest, ConfirmPutsTheChangedApproachesIntoTheWindow) {
    TChiForm1* w = New();
    ShowApproach(w, N);
    Tick(w->LaneTable->chk_sep[N]);  // northbound without separation
    ASSERT_FALSE(w->Project.Approaches[N].Separated);
    SetLanes(w, G(1, 0), 1);  // one westbound left-only lane, which nobody touches
    Unmark(w);
    const int reports = Reports(w);
    ASSERT_FALSE(w->LaneTable->chk_moto_through[N]->isEnabled());

    WithQuickEntry(w, [](QDialog& d) {
        TQentry_new& q = Qentry(d);
        EXPECT_EQ(q.State().LaneCount[quickentry::kWestbound].Code(), "1000000") << "shown from the window";
        QTest::mouseClick(q.esb, Qt::LeftButton);
        ClickLanes(q, {3, 3, 7});
        TypeVolume(q.medt_stu, QStringLiteral("800"));
        TypeVolume(q.medt_rtu, QStringLiteral("120"));
        QTest::mouseClick(q.nsb, Qt::LeftButton);
        ClickLanes(q, {3});
        TypeVolume(q.medt_stu, QStringLiteral("450"));
        QTest::mouseClick(q.bt_ok, Qt::LeftButton);
    });

    LaneGroupTable* t = w->LaneTable;
    const GroupWritten expected[] = {
        {G(E, 2), "2", {0, 0, 0, 0, 800, 0, 0, 0, 0, 0, 800, 0, 0, 0}},
        {G(E, 6), "1", {0, 0, 0, 0, 0, 120, 0, 0, 0, 0, 120, 0, 0, 0}},
        {G(N, 2), "1", {0, 0, 0, 0, 450, 0, 0, 0, 0, 0, 450, 0, 0, 0}},
        {G(1, 0), "1", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.g);
        EXPECT_EQ(t->edt_lanes[e.g]->text(), QString::fromLatin1(e.lanes));
        EXPECT_EQ(t->UD_lanes[e.g]->position(), QByteArray(e.lanes).toInt());
        EXPECT_TRUE(t->btn_vol[e.g]->isEnabled());
        EXPECT_EQ(w->Project.VolumeTable[e.g], e.volumes);
    }
    EXPECT_EQ(t->edt_lanes[G(E, 4)]->text(), QStringLiteral("0"));
    EXPECT_FALSE(t->btn_vol[G(E, 4)]->isEnabled());
    // The ban offer of a count set by its up-down: northbound through lanes.
    EXPECT_TRUE(t->chk_moto_through[N]->isEnabled());
    EXPECT_FALSE(t->chk_moto_LTS[N]->isEnabled());
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_TRUE(w->GeometryDirty);
    EXPECT_TRUE(w->VolumeDirty);
    EXPECT_TRUE(frame->FileSaveItem->isEnabled());
    EXPECT_EQ(w->StatusPanelText(0), QStringLiteral("請按計算鍵重新分析"));
    EXPECT_EQ(Reports(w), reports + 1);
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// A confirm with nothing changed marks the window as opening the volume
// dialog does; cancelling and the close box (even after an earlier confirm)
// leave the project, its marks and its report alone.
TEST_F(QuickEntryWindowTest, CancelAndCloseBoxChangeNothing) {
    TChiForm1* w = New();
    SetLanes(w, G(E, 2), 2);
    Unmark(w);
    const auto fields = FieldTexts(w->Project);
    int reports = Reports(w);

    WithQuickEntry(w, [](QDialog& d) { QTest::mouseClick(Qentry(d).bt_ok, Qt::LeftButton); });
    EXPECT_EQ(FieldTexts(w->Project), fields);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(Reports(w), reports + 1);

    const struct {
        const char* how;
        void (*end)(TQentry_new&);
    } endings[] = {
        {"close box", [](TQentry_new& q) { q.close(); }},  // right after a confirm
        {"cancel", [](TQentry_new& q) { QTest::mouseClick(q.bt_cel, Qt::LeftButton); }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        Unmark(w);
        reports = Reports(w);
        WithQuickEntry(w, [&](QDialog& d) {
            TQentry_new& q = Qentry(d);
            ClickLanes(q, {3, 7});
            TypeVolume(q.medt_stu, QStringLiteral("300"));
            ending.end(q);
        });
        EXPECT_EQ(FieldTexts(w->Project), fields);
        EXPECT_FALSE(w->ProjectModified);
        EXPECT_FALSE(w->GeometryDirty || w->VolumeDirty);
        EXPECT_EQ(Reports(w), reports);
    }
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// A confirm that does not fit is refused when OK is pressed: one warning
// naming the approach, nothing written (the approach that fits included),
// and the dialog stays open exactly as the user left it. Cancel, or the close
// box, then ends it with nothing written.
TEST_F(QuickEntryWindowTest, ARefusedConfirmKeepsTheDialogOpenAsTyped) {
    constexpr int S = 3;
    struct Case {
        const char* what;
        bool separated;                  // the southbound approach
        int throughAndSharedLanes;       // 1: a through lane beside a left, through and right lane
        std::vector<int> buttons;        // clicked on the southbound approach
        std::array<const char*, 3> typed;  // into its left, through and right boxes
        const char* chinese;
        const char* english;
        bool closeBox;                   // ended by the close box, not Cancel
    };
    const Case cases[] = {
        {"left and right lane", false, 0, {5}, {}, "南向：車道群中沒有左右共享車道",
         "South: no lane group takes a shared left and right lane", false},
        {"left, through and right lane, separated", true, 0, {4}, {}, "南向：快慢車道分隔時沒有左直右共享車道",
         "South: a shared left, through and right lane does not fit fast and slow lanes separated", false},
        // Button 1 southbound is the right-only lane.
        {"four right-only lanes", false, 0, {1, 1, 1, 1}, {}, "南向 右轉(專用)：車道數範圍:0~3",
         "South, right only: lanes 0 to 3", false},
        {"seven through lanes", true, 0, {3, 3, 3, 3, 3, 3, 3}, {}, "南向 快車道 直行：車道數範圍:0~6",
         "South, fast lane, through: lanes 0 to 6", false},
        // The sketch shows the through lane only, with all three boxes open:
        // the left turn has no lane because the approach was not shown whole,
        // and the warning says so.
        {"a left turn with no lane", false, 1, {}, {"5", nullptr, nullptr},
         "南向：車道多於本畫面所能顯示，請在分析視窗中修改，或先按「清除重選」清除後再輸入",
         "South: its lanes are more than quick entry can show; change them in the analysis window, or clear "
         "the approach here first with \"清除重選\"",
         false},
        {"a cell above 9999", true, 0, {3}, {nullptr, "20000", nullptr}, "南向 快車道 直行：流量範圍:0~9999",
         "South, fast lane, through: 流量範圍:0~9999", true},
    };
    for (const Case& c : cases)
        for (Edition edition : {Edition::Chinese, Edition::English}) {
            SCOPED_TRACE(c.what);
            SetEdition(edition);
            TChiForm1* w = New();
            if (!c.separated) {
                ShowApproach(w, S);
                Tick(w->LaneTable->chk_sep[S]);
            }
            ASSERT_EQ(w->Project.Approaches[S].Separated, c.separated);
            if (c.throughAndSharedLanes) {
                SetLanes(w, G(S, 2), 1);
                SetLanes(w, G(S, 3), 1);
            }
            Unmark(w);
            const auto fields = FieldTexts(w->Project);
            const int reports = Reports(w);
            WithQuickEntry(w, [&](QDialog& d) {
                TQentry_new& q = Qentry(d);
                RightTurnNorthThenSouth(q);
                for (int t : c.buttons) QTest::mouseClick(q.sb[t - 1], Qt::LeftButton);
                MarkedLineEdit* boxes[] = {q.medt_ltu, q.medt_stu, q.medt_rtu};
                for (int k = 0; k < 3; ++k)
                    if (c.typed[k]) TypeVolume(boxes[k], QString::fromLatin1(c.typed[k]));
                const quickentry::QuickEntryData typed = q.State().Data();
                QStringList boxTexts;
                for (MarkedLineEdit* box : boxes) boxTexts << box->text();
                const QImage sketch = q.Image1->Picture();

                QTest::mouseClick(q.bt_ok, Qt::LeftButton);
                ASSERT_EQ(recorder->boxes.size(), 1);
                EXPECT_EQ(recorder->boxes[0].text,
                          QString::fromUtf8(edition == Edition::English ? c.english : c.chinese));
                EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("警告訊息視窗"));
                EXPECT_TRUE(q.isVisible());
                EXPECT_TRUE(q.State().Data() == typed) << "the dialog's state as the user left it";
                EXPECT_EQ(q.State().Accepted, 0);
                EXPECT_TRUE(q.ssb->isChecked());
                QStringList shownTexts;
                for (MarkedLineEdit* box : boxes) shownTexts << box->text();
                EXPECT_EQ(shownTexts, boxTexts);
                EXPECT_EQ(q.PictureLabels[quickentry::kNorthbound][2]->text(), QStringLiteral("90"));
                EXPECT_EQ(q.Image1->Picture(), sketch);
                EXPECT_EQ(FieldTexts(w->Project), fields);
                EXPECT_FALSE(w->ProjectModified);

                if (c.closeBox) q.close();
                else QTest::mouseClick(q.bt_cel, Qt::LeftButton);
                EXPECT_FALSE(q.isVisible());
            });
            EXPECT_EQ(recorder->boxes.size(), 1);
            EXPECT_EQ(FieldTexts(w->Project), fields);
            EXPECT_FALSE(w->ProjectModified);
            EXPECT_FALSE(w->GeometryDirty || w->VolumeDirty);
            EXPECT_EQ(Reports(w), reports);
            Discard(w);
        }
}

// After a refused confirm the user corrects the approach that does not fit
// and confirms again: everything typed before the refusal is written too.
TEST_F(QuickEntryWindowTest, ACorrectedConfirmWritesWhatWasTypedBeforeTheRefusal) {
    constexpr int S = 3;
    TChiForm1* w = New();
    Unmark(w);
    const int reports = Reports(w);
    WithQuickEntry(w, [&](QDialog& d) {
        TQentry_new& q = Qentry(d);
        RightTurnNorthThenSouth(q);
        ClickLanes(q, {4});  // does not fit: fast and slow lanes are separated
        QTest::mouseClick(q.bt_ok, Qt::LeftButton);
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("南向：快慢車道分隔時沒有左直右共享車道"));
        ASSERT_TRUE(q.isVisible());

        QTest::mouseClick(q.btn_clear, Qt::LeftButton);
        ClickLanes(q, {3});
        TypeVolume(q.medt_stu, QStringLiteral("300"));
        QTest::mouseClick(q.bt_ok, Qt::LeftButton);
        EXPECT_FALSE(q.isVisible());
    });
    const GroupWritten expected[] = {
        {G(N, 6), "1", {0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 90, 0, 0, 0}},
        {G(S, 2), "1", {0, 0, 0, 0, 300, 0, 0, 0, 0, 0, 300, 0, 0, 0}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.g);
        EXPECT_EQ(w->LaneTable->edt_lanes[e.g]->text(), QString::fromLatin1(e.lanes));
        EXPECT_EQ(w->Project.VolumeTable[e.g], e.volumes);
    }
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_EQ(Reports(w), reports + 1);
    EXPECT_EQ(recorder->boxes.size(), 1);
}

namespace {

// An eastbound lane group (fast and slow lanes separated, as a new window has
// them): its lane position, lanes and volumes, all cars.
struct EastGroup {
    int position;
    int lanes;
    VolumeRow volumes;
};
using EastLanes = std::vector<EastGroup>;

// 2 left, 4 through, 1 slow through and 1 right lane: eight lanes, of which
// the sketch shows the two left and five through lanes.
const EastLanes kEightLanes = {
    {0, 2, {0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0}},
    {2, 4, {0, 0, 0, 0, 1200, 0, 0, 0, 0, 0, 1200, 0, 0, 0}},
    {4, 1, {0, 0, 0, 0, 300, 0, 0, 0, 0, 0, 300, 0, 0, 0}},
    {6, 1, {0, 0, 0, 0, 0, 240, 0, 0, 0, 0, 240, 0, 0, 0}},
};
// 1 left, 2 through, 1 through-and-right and 1 slow through-and-right lane:
// the sketch shows one through-and-right lane.
const EastLanes kTwoThroughAndRight = {
    {0, 1, {0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0}},
    {2, 2, {0, 0, 0, 0, 800, 0, 0, 0, 0, 0, 800, 0, 0, 0}},
    {3, 1, {0, 0, 0, 0, 300, 100, 0, 0, 0, 0, 400, 0, 0, 0}},
    {5, 1, {0, 0, 0, 0, 200, 80, 0, 0, 0, 0, 280, 0, 0, 0}},
};
// 1 left, 2 through, 1 slow through and 1 right lane: shown whole, the slow
// lane as a third through lane.
const EastLanes kSlowThrough = {
    {0, 1, {0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0}},
    {2, 2, {0, 0, 0, 0, 800, 0, 0, 0, 0, 0, 800, 0, 0, 0}},
    {4, 1, {0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 200, 0, 0, 0}},
    {6, 1, {0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 90, 0, 0, 0}},
};

// The window's eastbound lane counts, positions 0 to 6.
QString EastLaneTexts(TChiForm1* w) {
    QString s;
    for (int pos = 0; pos < kPositions; ++pos) s += w->LaneTable->edt_lanes[G(E, pos)]->text();
    return s;
}

QByteArray SavedBytes(const TChiForm1* w) {
    QString error;
    const QByteArray bytes = AnalysisProjectBytes(w->Project, CurrentEdition(), &error);
    EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
    return bytes;
}

}  // namespace

// Lanes the sketch cannot show are never lost. An approach whose lanes the
// replay could not build whole, changed without clearing it first, refuses
// the confirm with one warning naming the approach and nothing written;
// cleared and built again, it is written as built. Left alone beside a
// changed approach it stays as it was; an approach shown whole is written as
// before, its slow through lane as a fast one.
TEST_F(QuickEntryWindowTest, AnApproachNotShownWholeIsWrittenOnlyAfterClearing) {
    struct Case {
        const char* what;
        const EastLanes* east;
        const char* shownEast;               // the eastbound lanes after the showing, by button
        QToolButton* TQentry_new::*approach;  // the approach worked on
        bool clear;                          // cleared first
        std::vector<int> buttons;            // lane-use buttons clicked
        std::array<const char*, 3> typed;    // into the left, through and right boxes
        bool refused;
        const char* eastLanes;               // the window's eastbound lane counts afterwards
        std::vector<GroupWritten> groups;
    };
    const Case cases[] = {
        {"eight lanes, a volume changed", &kEightLanes, "2050000", &TQentry_new::esb, false, {},
         {nullptr, "1600", nullptr}, true, "2040101", {}},
        {"eight lanes, cleared and built again", &kEightLanes, "2050000", &TQentry_new::esb, true,
         {1, 1, 3, 3, 3, 3, 7}, {"200", "1500", "240"}, false, "2040001",
         {{G(E, 0), "2", {0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0}},
          {G(E, 2), "4", {0, 0, 0, 0, 1500, 0, 0, 0, 0, 0, 1500, 0, 0, 0}},
          {G(E, 4), "0", {}},
          {G(E, 6), "1", {0, 0, 0, 0, 0, 240, 0, 0, 0, 0, 240, 0, 0, 0}}}},
        {"two through-and-right lanes, a volume changed", &kTwoThroughAndRight, "1020010", &TQentry_new::esb,
         false, {}, {nullptr, "1400", nullptr}, true, "1021010", {}},
        {"two through-and-right lanes, cleared and built again", &kTwoThroughAndRight, "1020010",
         &TQentry_new::esb, true, {1, 3, 3, 6}, {"100", "1300", "150"}, false, "1021000",
         {{G(E, 0), "1", {0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0}},
          // 1300 over 2 and 1 lanes: 866.7 and 433.3.
          {G(E, 2), "2", {0, 0, 0, 0, 867, 0, 0, 0, 0, 0, 867, 0, 0, 0}},
          {G(E, 3), "1", {0, 0, 0, 0, 433, 150, 0, 0, 0, 0, 583, 0, 0, 0}},
          {G(E, 5), "0", {}}}},
        {"not shown whole and left alone, northbound changed", &kTwoThroughAndRight, "1020010",
         &TQentry_new::nsb, false, {3}, {nullptr, "500", nullptr}, false, "1021010",
         {{G(N, 2), "1", {0, 0, 0, 0, 500, 0, 0, 0, 0, 0, 500, 0, 0, 0}},
          {G(E, 3), "1", kTwoThroughAndRight[2].volumes},
          {G(E, 5), "1", kTwoThroughAndRight[3].volumes}}},
        {"shown whole, a volume changed", &kSlowThrough, "1030001", &TQentry_new::esb, false, {},
         {nullptr, "1500", nullptr}, false, "1030001",
         {{G(E, 2), "3", {0, 0, 0, 0, 1500, 0, 0, 0, 0, 0, 1500, 0, 0, 0}},
          {G(E, 4), "0", {}},
          {G(E, 6), "1", kSlowThrough[3].volumes}}},
    };
    for (const Case& c : cases)
        for (Edition edition : {Edition::Chinese, Edition::English}) {
            SCOPED_TRACE(testing::Message() << c.what << (edition == Edition::English ? " (tavrik)" : " (signal)"));
            SetEdition(edition);
            TChiForm1* w = New();
            ASSERT_TRUE(w->Project.Approaches[E].Separated);
            for (const EastGroup& g : *c.east) {
                SetLanes(w, G(E, g.position), g.lanes);
                w->Project.VolumeTable[G(E, g.position)] = g.volumes;
            }
            Unmark(w);
            recorder->boxes.clear();
            const QByteArray before = SavedBytes(w);
            const int reports = Reports(w);
            WithQuickEntry(w, [&](QDialog& d) {
                TQentry_new& q = Qentry(d);
                EXPECT_EQ(q.State().LaneCount[quickentry::kEastbound].Code(), c.shownEast);
                QTest::mouseClick(q.*c.approach, Qt::LeftButton);
                if (c.clear) QTest::mouseClick(q.btn_clear, Qt::LeftButton);
                for (int t : c.buttons) QTest::mouseClick(q.sb[t - 1], Qt::LeftButton);
                MarkedLineEdit* boxes[] = {q.medt_ltu, q.medt_stu, q.medt_rtu};
                for (int k = 0; k < 3; ++k)
                    if (c.typed[k]) TypeVolume(boxes[k], QString::fromLatin1(c.typed[k]));
                QTest::mouseClick(q.bt_ok, Qt::LeftButton);
                EXPECT_EQ(q.isVisible(), c.refused);
                if (q.isVisible()) QTest::mouseClick(q.bt_cel, Qt::LeftButton);
            });
            EXPECT_EQ(EastLaneTexts(w), QString::fromLatin1(c.eastLanes));
            if (c.refused) {
                ASSERT_EQ(recorder->boxes.size(), 1);
                EXPECT_EQ(recorder->boxes[0].text,
                          edition == Edition::English
                              ? QStringLiteral("East: its lanes are more than quick entry can show; change them in "
                                               "the analysis window, or clear the approach here first with "
                                               "\"清除重選\"")
                              : QStringLiteral("東向：車道多於本畫面所能顯示，請在分析視窗中修改，"
                                               "或先按「清除重選」清除後再輸入"));
                EXPECT_EQ(recorder->boxes[0].caption, QStringLiteral("警告訊息視窗"));
                EXPECT_EQ(SavedBytes(w), before);
                EXPECT_FALSE(w->ProjectModified);
                EXPECT_FALSE(w->GeometryDirty || w->VolumeDirty);
                EXPECT_EQ(Reports(w), reports);
            } else {
                EXPECT_TRUE(recorder->boxes.isEmpty());
                EXPECT_TRUE(w->ProjectModified);
                EXPECT_EQ(Reports(w), reports + 1);
            }
            for (const GroupWritten& g : c.groups) {
                SCOPED_TRACE(g.g);
                EXPECT_EQ(w->LaneTable->edt_lanes[g.g]->text(), QString::fromLatin1(g.lanes));
                EXPECT_EQ(w->Project.VolumeTable[g.g], g.volumes);
            }
            Discard(w);
        }
}

// A picture of the dialog and its warning after a confirm of the eight
// eastbound lanes changed without clearing, in each edition. Run by hand
// under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*NotShownWholeScreenshot*'
TEST_F(QuickEntryWindowTest, DISABLED_NotShownWholeScreenshot) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    std::unique_ptr<MessageService> recording = InstallMessageService(std::make_unique<QtMessageService>());
    for (Edition edition : {Edition::Chinese, Edition::English}) {
        SetEdition(edition);
        TChiForm1* w = New();
        for (const EastGroup& g : kEightLanes) {
            SetLanes(w, G(E, g.position), g.lanes);
            w->Project.VolumeTable[G(E, g.position)] = g.volumes;
        }
        Unmark(w);
        const QString name = QDir(outDir).filePath(
            (edition == Edition::English ? QStringLiteral("tavrik") : QStringLiteral("signal")) +
            QStringLiteral("-quick-entry-not-shown-whole.png"));
        WithQuickEntry(w, [&](QDialog& d) {
            TQentry_new& q = Qentry(d);
            d.move(0, 0);
            QTest::mouseClick(q.esb, Qt::LeftButton);
            TypeVolume(q.medt_stu, QStringLiteral("1600"));
            // The warning is a modal box: the screen is taken while it shows.
            QTimer::singleShot(500, [&] {
                QWidget* box = QApplication::activeModalWidget();
                const QRect shown = d.frameGeometry().united(box ? box->frameGeometry() : QRect());
                EXPECT_TRUE(d.screen()->grabWindow(0, 0, 0, shown.right() + 1, shown.bottom() + 1).save(name));
                if (box) box->close();
            });
            QTest::mouseClick(q.bt_ok, Qt::LeftButton);
            EXPECT_TRUE(q.isVisible());
            QTest::mouseClick(q.bt_cel, Qt::LeftButton);
        });
        Discard(w);
    }
    InstallMessageService(std::move(recording));
}

// A picture of the dialog after a refused confirm, as the user left it. Run
// by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*RefusedConfirmScreenshot*'
TEST_F(QuickEntryWindowTest, DISABLED_RefusedConfirmScreenshot) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    TChiForm1* w = New();
    Unmark(w);
    WithQuickEntry(w, [&](QDialog& d) {
        TQentry_new& q = Qentry(d);
        RightTurnNorthThenSouth(q);
        ClickLanes(q, {4});
        QTest::mouseClick(q.bt_ok, Qt::LeftButton);
        ASSERT_EQ(recorder->boxes.size(), 1);
        QTest::qWait(300);
        EXPECT_TRUE(d.grab().save(QDir(outDir).filePath(QStringLiteral("signal-quick-entry-refused.png"))));
        QTest::mouseClick(q.bt_cel, Qt::LeftButton);
    });
}

// A value still being typed when the dialog is opened from the menu is
// judged first, as leaving its field judges it: a refused one is put back
// and never reaches the dialog or, on a confirm, the project.
TEST_F(QuickEntryWindowTest, AValueBeingTypedIsJudgedBeforeTheDialogOpens) {
    const struct {
        const char* name;
        QLineEdit* (*field)(TChiForm1*);
        const char* typed;
        const char16_t* message;
        QString (*stored)(const AnalysisProject&);
        const char* putBack;
    } cases[] = {
        {"a lane count beyond its position's most",
         [](TChiForm1* w) -> QLineEdit* { return w->LaneTable->edt_lanes[G(E, 0)]; }, "9", u"請確認車道數範圍",
         [](const AnalysisProject& p) { return p.Groups[G(E, 0)].Lanes; }, "0"},
        {"a green time beyond 120",
         [](TChiForm1* w) -> QLineEdit* { return w->PhaseEditor->edt_green[0]; }, "130", u"綠燈長度範圍0 ～ 120",
         [](const AnalysisProject& p) { return p.Phases[0].Green; }, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TChiForm1* w = New();
        frame->activateWindow();  // again after the last case's window closed
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        ShowApproach(w, E);
        QLineEdit* field = c.field(w);
        TypeOver(field, QString::fromLatin1(c.typed));
        ASSERT_EQ(c.stored(w->Project), QString::fromLatin1(c.typed));
        recorder->boxes.clear();

        QString shownLanes;
        WithQuickEntry(w, [&](QDialog& d) {
            shownLanes = QString::fromStdString(Qentry(d).State().LaneCount[quickentry::kEastbound].Code());
            QTest::mouseClick(Qentry(d).bt_ok, Qt::LeftButton);
        });
        EXPECT_EQ(shownLanes, QStringLiteral("0000000"));
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].text, QString::fromUtf16(c.message));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.putBack));
        EXPECT_EQ(c.stored(w->Project), QString::fromLatin1(c.putBack));
        Discard(w);
    }
}
