#pragma once
// Shared set-up of the frame tests: a private home and working folder, a
// message recorder and recording browsers; the edition put back afterwards.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

#include "analysis/ui/ChildForm1.h"
#include "app/Main.h"
#include "app/ProjectWindow.h"
#include "platform/Edition.h"
#include "platform/FileWrites.h"
#include "platform/Messages.h"
#include "platform/ui/Browser.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/WebBrowser.h"

#include <ostream>
#include "doubles/RecordingMessages.h"
#include "doubles/ui/RecordingBrowser.h"
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Copies the default parameter tables into `work`, as a user has them in
// the working folder.
inline void CopyDefaultTables(const QDir& work) {
    const QDir tables(QStringLiteral(TEST_DATA_DIR "/../../resources/tables"));
    for (const QString& name : tables.entryList({QStringLiteral("*.ini")}))
        QFile::copy(tables.filePath(name), work.filePath(name));
}

// Drags the handle between the two parts of `split` by `dy` pixels (up when
// negative), as the user does with the mouse.
inline void DragSplitterHandle(QSplitter* split, int dy) {
    QWidget* handle = split->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(0, dy));  // the handle follows the mouse
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip);
}

// A new analysis window made with New, once its browser has loaded its
// report; null when it did not. The browser is watched from the moment it is
// made, so a report that has loaded before New returns counts too.
inline TChiForm1* NewWindowWithLoadedReport(TMainForm& frame) {
    auto loaded = std::make_shared<bool>(false);
    const BrowserFactory maker = InstallBrowserFactory({});
    InstallBrowserFactory([maker, loaded](QWidget* parent) {
        Browser* b = maker ? maker(parent) : new WebBrowser(parent);
        QObject::connect(b, &Browser::NavigateComplete, [loaded] { *loaded = true; });
        return b;
    });
    frame.FileNew();
    InstallBrowserFactory(maker);
    auto* w = qobject_cast<TChiForm1*>(frame.ActiveChild());
    if (!w || !QTest::qWaitFor([&] { return *loaded; }, 60000)) return nullptr;
    return w;
}

// Closes every child window of `frame`, none of them asking to save: each is
// made to count as unchanged first.
inline void CloseChildrenUnasked(TMainForm& frame) {
    for (QMdiSubWindow* sub : frame.ClientArea()->subWindowList())
        if (auto* w = dynamic_cast<ProjectWindow*>(sub->widget())) {
            w->ProjectModified = false;
            w->ClearUnsavedMarks();
        }
    frame.ClientArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FrameTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        oldHome_ = qgetenv("JUNCTA_USER_HOME");
        oldCwd_ = QDir::currentPath();
        home = QDir(tmp.path());
        home.mkpath("home");
        home.mkpath("work");
        qputenv("JUNCTA_USER_HOME", home.filePath("home").toLocal8Bit());
        work = QDir(home.filePath("work"));
        QDir::setCurrent(work.path());
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(oldCwd_);
        qputenv("JUNCTA_USER_HOME", oldHome_);
        SetEdition(Edition::Chinese);
    }

    QTemporaryDir tmp;
    QDir home;
    QDir work;
    ScopedMessageRecorder recorder;
    ScopedRecordingBrowsers browsers;

private:
    QByteArray oldHome_;
    QString oldCwd_;
};

// A project window of the analysis kind with nothing but the shared parts
// (the real analysis window is built elsewhere on the same base).
class TestAnalysisWindow : public ProjectWindow {
public:
    TestAnalysisWindow() : ProjectWindow(ProjectKind::Analysis) {
        auto* layout = new QVBoxLayout(this);
        for (MarkedLineEdit* field : HeaderFields()) {
            layout->addWidget(field);
            connect(field, &QLineEdit::textEdited, this, [this] { MarkModified(); });
        }
        Browser* b = CreateBrowser(this);
        layout->addWidget(b);
        SetBrowser(b);
    }
    void ShowOpenedProject(const ProjectFileContents&) override {}
    // Writes its analyst's text, so that a test sees what was saved.
    bool SaveProject(const QString& path, QString* error) override {
        return WriteFileWhole(path, edt_anaman->text().toUtf8(), error);
    }
};

// A file browser window as the frame sees one: a child that is no project
// window, with a browser, taking part in the menu-state protocol.
class TestBrowserWindow : public MdiChildWindow {
public:
    TestBrowserWindow() {
        b_ = CreateBrowser(this);
        new QVBoxLayout(this);
        layout()->addWidget(b_);
        setWindowTitle(QStringLiteral("C:\\"));
        MainForm->ProjectCommandsOn(false);
    }
    int Tag() const override { return 1; }
    Browser* browser() const override { return b_; }
    void FormActivate() override { MainForm->ShowBrowserToolbar(true); }

protected:
    void closeEvent(QCloseEvent* e) override {
        MainForm->ChildWindowClosed(PreviewOnLastClose::SwitchOff);
        if (--MainForm->BrowserCount == 0) MainForm->ShowBrowserToolbar(false);
        e->accept();
    }

private:
    Browser* b_;
};
