// Opening a project and starting the frame, each against a bare Qt WebEngine
// program doing the same page work with the same engine choices, in fresh
// processes, as ratios.
//
//   cd build && ./bench_open [ROUNDS]          (default 7 rounds after one warm-up)
//
// Runs offscreen unless QT_QPA_PLATFORM is set (under Xvfb:
// QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" ./bench_open).
// Each round starts this program again once per figure, in turn:
//   bare    the bare reference (bench/BareFrame.h): a frame of the program's
//           shape on the screen, then three windows, each with a web view of
//           the size of the program's report view, loading the three pages the
//           program's windows below loaded (copies, with their pictures), each
//           timed from making the window until its page has loaded; the first
//           starts the web engine, as the program's first open does;
//   open    the frame of `signal` (no start dialog) opens the full 8-phase,
//           28-lane-group project twice through its project reader, as File >
//           Open does, then makes a window with New; each timed from the call
//           until the window's report page has loaded with its pictures; the
//           calls alone are timed too;
//   start   the bare reference's start-up until its frame is on the screen,
//           timed from starting the process: it makes no web view, as the
//           program's frame makes none at start-up;
//   frame   the program's start-up until the frame is on the screen, the same
//           way; both also say when their application object was made and
//           when their frame (the program's with the forms it makes at
//           start-up) was made, so the start-up's parts can be compared.
// Both sides are this one program, so both load the same libraries. It
// prints min / median / max of every figure and of the ratios to the bare
// reference, pair by pair (a ratio of each round's own pair).
//
// The processes run in a private home and working folder (tables and logos
// copied from the source tree), so nothing of the user's is touched.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/Application.h"
#include "app/Main.h"
#include "app/ProjectWindow.h"
#include "platform/Messages.h"
#include "platform/UserFolders.h"
#include "platform/ui/QtMessageService.h"
#include "platform/ui/QtTexts.h"
#include "platform/ui/WebBrowser.h"

#include "BareFrame.h"

namespace {

// Milliseconds on the system-wide monotonic clock: comparable between processes.
double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void Print(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

// Calls `shown` once when `w` is first on the screen.
void OnExposed(QWidget* w, const std::function<void()>& shown) {
    w->winId();
    QWindow* window = w->windowHandle();
    // The timer stops once it has seen the window: a timer left running
    // would wake the measured program's event loop a thousand times a second
    // for the rest of its run.
    auto* timer = new QTimer(window);
    auto check = [window, shown, timer] {
        if (!window->isExposed()) return;
        timer->stop();
        timer->deleteLater();
        shown();
    };
    QObject::connect(timer, &QTimer::timeout, window, check);
    timer->start(1);
}

// The frame as start-up makes it, with the start dialog left out.
void StartFrame() {
    SetEdition(Edition::Chinese);
    PrepareWebEngineEnvironment();
}

int RunFrameProcess(int argc, char** argv, bool openProject, const QString& project) {
    StartFrame();
    TApplication app(argc, argv);
    Print("app_at", NowMs());
    app.setApplicationName(ProductTitle());
    InstallQtTexts(Edition::Chinese);
    InstallMessageService(std::make_unique<QtMessageService>());
    RegisterWindowMakers();
    if (!CreateForms()) return 1;
    MainForm->StartShown = true;
    Print("made_at", NowMs());
    bool shown = false;
    OnExposed(MainForm, [&] {
        Print("shown_at", NowMs());
        shown = true;
    });
    MainForm->showMaximized();
    if (!WaitFor([&] { return shown; })) return 1;
    if (!openProject) {
        std::_Exit(0);  // the figure is taken; tearing down is not part of it
    }

    // Times `act` (which makes a window) until that window's page has loaded.
    auto timeWindow = [&](const char* name, const std::function<void()>& act) -> bool {
        const double t0 = NowMs();
        act();
        const double call = NowMs() - t0;
        auto* window = MainForm->ActiveProjectWindow();
        auto* web = window ? qobject_cast<WebBrowser*>(window->browser()) : nullptr;
        if (!web) return false;
        bool loaded = false;
        const auto connection = QObject::connect(web->page(), &QWebEnginePage::loadFinished, web, [&](bool ok) {
            if (ok) loaded = true;
        });
        const bool ok = WaitFor([&] { return loaded; });
        QObject::disconnect(connection);
        if (!ok) return false;
        const double total = NowMs() - t0;
        Print((QByteArray(name) + "_call").constData(), call);
        Print(name, total);
        std::printf("page_%s %s\n", name, qPrintable(QFileInfo(window->ReportPath).absoluteFilePath()));
        return true;
    };
    if (!timeWindow("open1", [&] { MainForm->OpenProjectFile(project, ProjectOpener::OpenCommand); }))
        return 1;
    if (!timeWindow("open2", [&] { MainForm->OpenProjectFile(project, ProjectOpener::OpenCommand); }))
        return 1;
    if (!timeWindow("new", [&] { MainForm->FileNew(); })) return 1;
    std::fflush(stdout);
    std::_Exit(0);
}

// The bare reference's page loads: its frame on the screen first, as the
// program's is before it opens anything; then one window a page.
int RunBarePages(int argc, char** argv, const QStringList& pages) {
    PrepareBareWebEngine();
    QApplication app(argc, argv);
    BareFrame frame;
    bool shown = false;
    OnExposed(&frame, [&] { shown = true; });
    frame.showMaximized();
    if (!WaitFor([&] { return shown; })) return 1;
    for (int n = 0; n < pages.size(); ++n) {
        const double t0 = NowMs();
        if (n == 0) BareProfileWithoutScript();
        QWebEngineView* view = frame.AddWindow();
        bool loaded = false;
        QObject::connect(view, &QWebEngineView::loadFinished, view, [&loaded](bool ok) { loaded = loaded || ok; });
        view->load(QUrl::fromLocalFile(pages[n]));
        if (!WaitFor([&] { return loaded; })) return 1;
        Print((QByteArray("bare") + QByteArray::number(n + 1)).constData(), NowMs() - t0);
    }
    std::_Exit(0);
}

// The bare reference's start-up: its frame, no web view.
int RunBareStart(int argc, char** argv) {
    PrepareBareWebEngine();
    QApplication app(argc, argv);
    Print("app_at", NowMs());
    BareFrame frame;
    Print("made_at", NowMs());
    bool shown = false;
    OnExposed(&frame, [&] {
        Print("shown_at", NowMs());
        shown = true;
    });
    frame.showMaximized();
    if (!WaitFor([&] { return shown; })) return 1;
    std::_Exit(0);
}

// ---------------------------------------------------------------- driver

struct Run {
    std::map<std::string, double> figures;
    std::map<std::string, QString> pages;  // by window: open1, open2, new
    bool ok = false;
};

Run RunChild(const QStringList& args, const QProcessEnvironment& env, const QString& work) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(work);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const double started = NowMs();
    p.start(QCoreApplication::applicationFilePath(), args);
    Run run;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    QTextStream out(p.readAllStandardOutput());
    while (!out.atEnd()) {
        const QString line = out.readLine();
        const int space = line.indexOf(u' ');
        if (space < 0) continue;
        const QString name = line.left(space);
        const QString value = line.mid(space + 1);
        if (name.startsWith(QLatin1String("page_"))) run.pages[name.mid(5).toStdString()] = value;
        else if (name == QLatin1String("shown_at")) run.figures["start"] = value.toDouble() - started;
        else if (name.endsWith(QLatin1String("_at"))) run.figures[name.chopped(3).toStdString()] = value.toDouble() - started;
        else run.figures[name.toStdString()] = value.toDouble();
    }
    run.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && !run.figures.empty();
    return run;
}

void Summary(const char* name, std::vector<double> v, const char* unit) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    std::printf("%-34s %9.3f %9.3f %9.3f %s\n", name, v.front(), median, v.back(), unit);
}

bool CopyFiles(const QDir& from, const QDir& to, const QStringList& filters = {}) {
    bool ok = true;
    for (const QFileInfo& f : from.entryInfoList(filters, QDir::Files))
        ok = QFile::copy(f.absoluteFilePath(), to.filePath(f.fileName())) && ok;
    return ok;
}

int RunDriver(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    const QDir source(QStringLiteral(BENCH_SOURCE_DIR));
    QTemporaryDir tmp;
    QDir root(tmp.path());
    root.mkpath(QStringLiteral("home/data/WEXO/Img"));
    root.mkpath(QStringLiteral("work"));
    root.mkpath(QStringLiteral("page"));
    const QDir work(root.filePath(QStringLiteral("work")));
    CopyFiles(QDir(source.filePath(QStringLiteral("resources/tables"))), work, {QStringLiteral("*.ini")});
    CopyFiles(QDir(source.filePath(QStringLiteral("resources/logos"))), work, {QStringLiteral("*.gif")});
    CopyFiles(QDir(source.filePath(QStringLiteral("resources/logos"))),
              QDir(root.filePath(QStringLiteral("home/data/WEXO/Img"))), {QStringLiteral("*.gif")});
    const QString project = source.filePath(QStringLiteral("tests/data/compute/full_28_groups.ZUL"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("JUNCTA_USER_HOME"), root.filePath(QStringLiteral("home")));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // The warm-up: the pages that the bare reference loads are the frame's
    // own, each copied with its folder.
    const Run warm = RunChild({QStringLiteral("open"), project}, env, work.path());
    const char* windows[] = {"open1", "open2", "new"};
    QStringList bareArgs{QStringLiteral("bare")};
    for (const char* name : windows) {
        const QString page = warm.ok && warm.pages.count(name) ? warm.pages.at(name) : QString();
        if (page.isEmpty()) {
            std::fprintf(stderr, "the frame could not open %s\n", qPrintable(project));
            return 1;
        }
        const QString folder = root.filePath(QStringLiteral("page/") + QLatin1String(name));
        root.mkpath(folder);
        CopyFiles(QFileInfo(page).dir(), QDir(folder));
        bareArgs << QDir(folder).filePath(QFileInfo(page).fileName());
    }
    RunChild(bareArgs, env, work.path());

    std::map<std::string, std::vector<double>> v;
    for (int r = 0; r < rounds; ++r) {
        const Run bare = RunChild(bareArgs, env, work.path());
        const Run open = RunChild({QStringLiteral("open"), project}, env, work.path());
        const Run bareStart = RunChild({QStringLiteral("start")}, env, work.path());
        const Run frame = RunChild({QStringLiteral("frame")}, env, work.path());
        if (!bare.ok || !open.ok || !bareStart.ok || !frame.ok) {
            std::fprintf(stderr, "round %d: a process failed\n", r + 1);
            return 1;
        }
        for (const auto& [name, value] : open.figures) v[name].push_back(value);
        for (const auto& [name, value] : bare.figures) v[name].push_back(value);
        v["open1/bare1"].push_back(open.figures.at("open1") / bare.figures.at("bare1"));
        v["open2/bare2"].push_back(open.figures.at("open2") / bare.figures.at("bare2"));
        v["new/bare3"].push_back(open.figures.at("new") / bare.figures.at("bare3"));
        v["bare_app"].push_back(bareStart.figures.at("app"));
        v["bare_made"].push_back(bareStart.figures.at("made"));
        v["bare_start"].push_back(bareStart.figures.at("start"));
        v["frame_app"].push_back(frame.figures.at("app"));
        v["frame_made"].push_back(frame.figures.at("made"));
        v["frame_start"].push_back(frame.figures.at("start"));
        v["frame_start/bare_start"].push_back(frame.figures.at("start") / bareStart.figures.at("start"));
    }
    std::printf("%d rounds, each figure min / median / max\n", rounds);
    const char* ms = "ms";
    Summary("bare: first window's page", v["bare1"], ms);
    Summary("bare: second window's page", v["bare2"], ms);
    Summary("bare: third window's page", v["bare3"], ms);
    Summary("open 1: the call", v["open1_call"], ms);
    Summary("open 1: until the page has loaded", v["open1"], ms);
    Summary("open 2: the call", v["open2_call"], ms);
    Summary("open 2: until the page has loaded", v["open2"], ms);
    Summary("New: the call", v["new_call"], ms);
    Summary("New: until the page has loaded", v["new"], ms);
    Summary("open 1 / bare first window", v["open1/bare1"], "x");
    Summary("open 2 / bare second window", v["open2/bare2"], "x");
    Summary("New / bare third window", v["new/bare3"], "x");
    Summary("bare frame: application object", v["bare_app"], ms);
    Summary("bare frame: made", v["bare_made"], ms);
    Summary("bare frame: start", v["bare_start"], ms);
    Summary("frame: application object", v["frame_app"], ms);
    Summary("frame: made with the forms", v["frame_made"], ms);
    Summary("frame: start", v["frame_start"], ms);
    Summary("frame start / bare frame start", v["frame_start/bare_start"], "x");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("open") && argc > 2)
        return RunFrameProcess(argc, argv, true, QString::fromLocal8Bit(argv[2]));
    if (mode == QLatin1String("frame")) return RunFrameProcess(argc, argv, false, QString());
    if (mode == QLatin1String("bare") && argc > 2) {
        QStringList pages;
        for (int i = 2; i < argc; ++i) pages << QString::fromLocal8Bit(argv[i]);
        return RunBarePages(argc, argv, pages);
    }
    if (mode == QLatin1String("start")) return RunBareStart(argc, argv);
    return RunDriver(argc, argv);
}
