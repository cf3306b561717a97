#pragma once
// The bare references of the benchmarks: a Qt WebEngine program with nothing
// of ours but the engine choices, shaped as the frame of `signal` shows its
// windows. The frame is a main window of the frame's size (menu bar, a speed
// bar's height, status line) around an MDI area, shown maximized as the
// program shows its frame; each window is a maximized MDI window with the web
// view below an empty area in a splitter laid out as the analysis window lays
// out its data and its report, over a status line, so that the views have the
// size of the program's report views on every platform.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <functional>

#include "platform/ui/WebEngineEnvironment.h"

// Before the application object exists: the program's engine choices
// (software drawing, one renderer process for the pages) and the context
// sharing every Qt WebEngine program asks for.
inline void PrepareBareWebEngine() {
    SetWebEngineEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// The program's pages have no script; like the program, the reference says
// so when it makes its first view (asking for the profile starts the engine).
inline void BareProfileWithoutScript() {
    QWebEngineProfile::defaultProfile()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
}

// Runs the event loop until `done` holds or 60 s have passed. The loop sleeps
// until an event comes, as a program's own loop does (processEvents with a
// time limit would not sleep: it returns at once when nothing is pending, and
// the loop around it would keep the processor busy); a timer wakes it to look
// at the clock.
inline bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    QTimer wake;
    wake.start(50);
    while (!done() && t.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

class BareFrame : public QMainWindow {
public:
    BareFrame() {
        menuBar()->addMenu(QStringLiteral("&File"));
        auto* speedBar = new QToolBar(this);
        speedBar->setMovable(false);
        speedBar->setFixedHeight(33);
        addToolBar(Qt::TopToolBarArea, speedBar);
        statusBar()->addWidget(new QLabel(QStringLiteral("status")));
        area_ = new QMdiArea;
        setCentralWidget(area_);
        // The client area of the program's frame: 1,024 x 622.
        resize(1024, 622 + menuBar()->sizeHint().height() + 33 + statusBar()->sizeHint().height());
    }

    // A new maximized window in the client area and its web view, which has
    // loaded nothing yet.
    QWebEngineView* AddWindow() {
        auto* split = new QSplitter(Qt::Vertical);
        split->setHandleWidth(8);
        split->setChildrenCollapsible(false);
        auto* data = new QWidget;
        data->setMinimumHeight(200);
        split->addWidget(data);
        auto* view = new QWebEngineView;
        split->addWidget(view);
        split->setStretchFactor(0, 0);
        split->setStretchFactor(1, 1);
        split->setSizes({560, 160});
        auto* window = new QWidget;
        auto* column = new QVBoxLayout(window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(split);
        auto* status = new QStatusBar;
        status->setSizeGripEnabled(false);
        status->addWidget(new QLabel(QStringLiteral("status")));
        column->addWidget(status);
        area_->addSubWindow(window)->showMaximized();
        return view;
    }

private:
    QMdiArea* area_ = nullptr;
};
