#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/Application.h"
#include "doubles/ui/RecordingFileDialogs.h"

int main(int argc, char** argv) {
    // Windows are driven headless; test discovery runs this binary at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("JUNCTA_USER_HOME", home.path().toLocal8Bit());
    // Qt keeps its own settings (the file dialogs' history) in the user's
    // configuration folder: each run of the tests keeps them in one of its own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    PrepareWebEngineEnvironment();
    TApplication app(argc, argv);  // shows exceptions that escape a handler
    RegisterWindowMakers();        // as start-up does: the frame makes windows by kind
    // No test waits on a file dialog: unless a test answers them, the Open
    // and Save dialogs are cancelled.
    InstallFileDialogs(std::make_unique<RecordingFileDialogs>());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
