#pragma once
// The analysis window in a frame of its own for each test: the default
// parameter tables in the working folder, recorders for messages, help and
// the desktop, recording browsers; windows made by New.
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/ui/ChildForm1.h"
#include "app/AboutForm.h"
#include "platform/Big5.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/ShellOpen.h"
#include "frame_test_support.h"
#include "doubles/RecordingMessages.h"
#include "doubles/ui/RecordingBrowser.h"
#include "doubles/ui/RecordingHelp.h"
#include "doubles/ui/RecordingShell.h"

inline QString ReadReport(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return FromBig5(f.readAll());
}

class AnalysisWindowTest : public FrameTestBase {
protected:
    void SetUp() override {
        FrameTestBase::SetUp();
        CopyDefaultTables(work);
        frame = std::make_unique<TMainForm>();
        AboutBox = new TAboutBox(frame.get());
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override {
        AboutBox = nullptr;
        // The frame goes with its children; nothing may ask a question now.
        for (QMdiSubWindow* sub : frame->ClientArea()->subWindowList()) {
            if (auto* w = qobject_cast<TChiForm1*>(sub->widget())) {
                w->ProjectModified = false;
                w->SignalDirty = w->GeometryDirty = w->VolumeDirty = false;
                if (w->edt_phaseN) w->edt_phaseN->SetModified(false);
            }
            if (auto* p = dynamic_cast<ProjectWindow*>(sub->widget()))
                for (MarkedLineEdit* f : p->HeaderFields()) f->SetModified(false);
        }
        frame->ClientArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame.reset();
        FrameTestBase::TearDown();
    }

    TChiForm1* New() {
        frame->FileNew();
        return qobject_cast<TChiForm1*>(frame->ActiveChild());
    }
    RecordingBrowser* BrowserOf(TChiForm1* w) { return static_cast<RecordingBrowser*>(w->browser()); }
    // Closes the window's child window as the frame's Close command does.
    void Close(TChiForm1* w) {
        frame->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        frame->FileCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void TypeInto(QWidget* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, text);
    }
    // Selects what the field holds and types over it.
    void TypeOver(QWidget* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    std::unique_ptr<TMainForm> frame;
    ScopedHelpRecorder help;
    ScopedShellRecorder shell;
};


// A run of pictures taken by hand under a display: the folder they go to
// (JUNCTA_SCREENSHOT_DIR), a working folder with the default tables that is
// current while the run lives, and a recorder for messages.
struct ScreenshotRun {
    ScreenshotRun() : outDir(qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR")), oldCwd(QDir::currentPath()) {
        QDir().mkpath(outDir);
        CopyDefaultTables(QDir(work.path()));
        QDir::setCurrent(work.path());
    }
    ~ScreenshotRun() {
        SetEdition(Edition::Chinese);
        QDir::setCurrent(oldCwd);
    }
    bool Ready() const { return !outDir.isEmpty(); }
    QString PathOf(const QString& name) const { return QDir(outDir).filePath(name); }
    static QString EditionName(Edition e) {
        return e == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
    }
    // A frame of 1024 x 768 showing a new analysis window; null when none was made.
    static TChiForm1* NewWindow(TMainForm& frame) {
        frame.showMaximized();
        frame.resize(1024, 768);
        frame.FileNew();
        return qobject_cast<TChiForm1*>(frame.ActiveChild());
    }

    QString outDir;
    QTemporaryDir work;
    QString oldCwd;
    ScopedMessageRecorder recorder;
};
