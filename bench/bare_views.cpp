// The reference of bench/memory.sh: a bare Qt WebEngine program that shows one
// page in four web views the way the frame of `signal` shows four analysis
// windows, each made when the one before has loaded: each view in a maximized
// window of an MDI area, below an empty area in a splitter laid out as the
// analysis window lays out its data and its report, over a status line, so the
// views have the size of the program's report views. It makes the engine
// choices the program makes for its pages (drawn by software without OpenGL,
// one renderer process for them, no script), each only where the environment
// does not set it, so the two differ only in what the program itself adds.
//
//   bench_bare_views PAGE
//
// Prints "loaded 4" when the fourth page has loaded, then runs until stopped.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cstdio>

#include "platform/ui/WebEngineEnvironment.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_bare_views PAGE\n");
        return 2;
    }
    SetWebEngineEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QUrl page = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1]));
    QWebEngineProfile::defaultProfile()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);

    // The frame's client area as the program's frame has it: 1,024 x 622, below
    // a menu bar that takes the maximized windows' buttons.
    QMainWindow frame;
    frame.menuBar()->addMenu(QStringLiteral("&File"));
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.resize(1024, 622 + frame.menuBar()->sizeHint().height());
    frame.show();
    for (int n = 1; n <= 4; ++n) {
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
        bool loaded = false;
        auto connection =
            QObject::connect(view, &QWebEngineView::loadFinished, view, [&loaded](bool ok) { loaded = loaded || ok; });
        auto* window = new QWidget;
        auto* column = new QVBoxLayout(window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(split);
        auto* status = new QStatusBar;
        status->setSizeGripEnabled(false);
        status->addWidget(new QLabel(QStringLiteral("status")));
        column->addWidget(status);
        area->addSubWindow(window)->showMaximized();
        view->load(page);
        QElapsedTimer waited;
        waited.start();
        while (!loaded && waited.elapsed() < 60000) app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        QObject::disconnect(connection);
        if (!loaded) return 1;
    }
    std::printf("loaded 4\n");
    std::fflush(stdout);
    return app.exec();
}
