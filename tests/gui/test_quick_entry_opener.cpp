// The quick-entry dialog opened from the analysis window: its item in the
// frame's View menu, and the window's lanes and volumes carried both ways.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "analysis/ui/ChildForm1.h"
#include "frame_test_support.h"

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
        CloseFrame();
    }
}
