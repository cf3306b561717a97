// The simulation window in the frame: creation for a new and an opened
// project, the header fields and the page, closing with the save question,
// the project commands when the last window closes, the file panel, the
// network editor driven by presses, the link lengths and the bus tab.
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "analysis/ReportFiles.h"
#include "app/AboutForm.h"
#include "platform/Big5.h"
#include "platform/ui/FilePanel.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/RecordingInputBox.h"
#include "platform/ui/ShellOpen.h"
#include "platform/ui/UpDown.h"
#include "simulation/ui/ChildForm.h"
#include "simulation/ui/FrameLink.h"
#include "simulation/ui/NetworkMap.h"
#include "frame_test_support.h"

namespace {

QString ReadPage(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return FromBig5(f.readAll());
}

// A point of the road map in the network group's coordinates.
QPoint MapPoint(int x, int y) { return QPoint(x + NetworkGeometry::kMapLeft, y + NetworkGeometry::kMapTop); }
QPoint NodeCentre(int d) { return NetworkMapBox::NodeRect(d).center(); }

}  // namespace

class SimulationWindowTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        frame = std::make_unique<TMainForm>();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        previousHook_ = SimulationFrame::SetOpenProjectFileHook([this](const QString& path) {
            opened << path;
            return 1;
        });
    }
    void TearDown() override {
        SimulationFrame::SetOpenProjectFileHook(previousHook_);
        for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList())
            if (auto* p = dynamic_cast<ProjectWindow*>(sub->widget())) {
                p->ProjectModified = false;
                for (MarkedLineEdit* f : p->HeaderFields()) f->SetModified(false);
            }
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame.reset();
        FrameTestBase::TearDown();
    }

    // A window as the project reader makes one (OpenedFromFile set) or as a
    // new project would have it (clear).
    TChiForm* Make(bool openedFromFile = false) {
        frame->OpenedFromFile = openedFromFile;
        auto* w = new TChiForm;
        frame->AddChildWindow(w);
        w->setWindowTitle(QStringLiteral("sim.ZUL"));
        w->ProjectName = QStringLiteral("sim.ZUL");
        return w;
    }
    RecordingBrowser* BrowserOf(TChiForm* w) { return static_cast<RecordingBrowser*>(w->browser()); }
    void Close(TChiForm* w) {
        frame->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        frame->FileCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void TypeOver(QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(field, text);
    }
    void Press(TChiForm* w, const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(w->gbox_map, button, Qt::NoModifier, at);
        QTest::mouseRelease(w->gbox_map, button, Qt::NoModifier, at);
    }
    QStringList Items(QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    QStringList Items(QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }

    std::unique_ptr<TMainForm> frame;
    ScopedShellRecorder shell;
    ScopedHelpRecorder help;
    ScopedInputBoxRecorder input;
    QStringList opened;

private:
    SimulationFrame::OpenProjectFileHook previousHook_;
};

// ---------------------------------------------------------------------------
// A picture of the window under a display, with the real browser. Run by hand:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*SimulationWindowScreenshot*'
TEST(SimulationWindowScreenshot, DISABLED_DefaultAndFullNetwork) {
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    QTemporaryDir work;
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(work.path());
    ScopedMessageRecorder recorder;
    auto frame = std::make_unique<TMainForm>();
    frame->showMaximized();
    frame->resize(1024, 768);
    frame->OpenedFromFile = false;
    auto* w = new TChiForm;
    frame->AddChildWindow(w);
    w->setWindowTitle(QStringLiteral("INTERSECTION1"));
    QSignalSpy loaded(w->browser(), &Browser::NavigateComplete);
    loaded.wait(15000);
    QTest::qWait(1000);
    auto shoot = [&](const QString& name) {
        QTest::qWait(300);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name)));
    };
    // The default network with the west direction picked.
    w->sbox_data->verticalScrollBar()->setValue(w->gbox_map->y() - 4);
    QTest::mouseClick(w->gbox_map, Qt::LeftButton, Qt::NoModifier, MapPoint(60, 82));
    shoot(QStringLiteral("simulation-default.png"));
    // All eight directions, one internal node, split links.
    for (int d : {1, 3, 5, 7}) QTest::mouseClick(w->gbox_map, Qt::LeftButton, Qt::NoModifier, NodeCentre(d));
    w->Network.CurrentDirection = 3;
    w->Menu_inodeClick();
    for (const QPoint& p : {MapPoint(60, 60), MapPoint(92, 40), MapPoint(130, 82)}) {
        QTest::mouseClick(w->gbox_map, Qt::LeftButton, Qt::NoModifier, p);
        w->cbo_sepout->setCurrentIndex(0);
        w->cbo_sepoutClick();
        w->cbo_sepin->setCurrentIndex(0);
        w->cbo_sepinClick();
    }
    shoot(QStringLiteral("simulation-full.png"));
    w->page_character->setCurrentWidget(w->tab_busroute);
    w->sbox_data->verticalScrollBar()->setValue(w->page_character->y());
    shoot(QStringLiteral("simulation-bus.png"));
    w->page_character->setCurrentWidget(w->tab_flow);
    shoot(QStringLiteral("simulation-flow.png"));
    w->sbox_data->verticalScrollBar()->setValue(0);
    shoot(QStringLiteral("simulation-top.png"));
    frame->ClientArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(oldCwd);
}
