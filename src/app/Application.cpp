#include "app/Application.h"

#include <QApplication>
#include <QMainWindow>
#include <unistd.h>

#include "platform/ui/LocalPages.h"
#include "platform/ui/QtMessageService.h"

void PrepareWebEngineEnvironment() {
    // Chromium refuses to run its sandbox as root.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The schemes of our own pages must be known before the engine starts.
    RegisterBrowserSchemes();
}

int RunApplication(int argc, char** argv, Edition edition) {
    SetEdition(edition);
    PrepareWebEngineEnvironment();
    QApplication app(argc, argv);
    app.setApplicationName(ProductTitle());
    InstallMessageService(std::make_unique<QtMessageService>());
    QMainWindow frame;
    frame.setWindowTitle(ProductTitle());
    frame.resize(1024, 740);
    frame.show();
    return app.exec();
}
