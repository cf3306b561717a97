// The reference of bench/memory.sh: a bare Qt WebEngine program that shows one
// page in four web views the way the frame of `signal` shows four analysis
// windows (bench/BareFrame.h), each made when the one before has loaded, with
// the engine choices the program makes for its pages, so the two differ only
// in what the program itself adds.
//
//   bench_bare_views PAGE
//
// Prints "loaded 4" when the fourth page has loaded, then runs until stopped.
#include <QApplication>
#include <QUrl>
#include <cstdio>

#include "BareFrame.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_bare_views PAGE\n");
        return 2;
    }
    PrepareBareWebEngine();
    QApplication app(argc, argv);
    const QUrl page = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1]));
    BareFrame frame;
    frame.showMaximized();
    BareProfileWithoutScript();
    for (int n = 1; n <= 4; ++n) {
        QWebEngineView* view = frame.AddWindow();
        bool loaded = false;
        auto connection =
            QObject::connect(view, &QWebEngineView::loadFinished, view, [&loaded](bool ok) { loaded = loaded || ok; });
        view->load(page);
        const bool ok = WaitFor([&loaded] { return loaded; });
        QObject::disconnect(connection);
        if (!ok) return 1;
    }
    std::printf("loaded 4\n");
    std::fflush(stdout);
    return app.exec();
}
