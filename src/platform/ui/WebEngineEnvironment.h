#pragma once
// The environment variables the web engine reads when it starts: no sandbox
// for root, pages drawn by software without OpenGL, one renderer process for
// the program's own pages; each only where the user has not set it. Set
// before the application object exists. Kept in this header alone so that a
// program that links nothing of ours (the memory benchmark's bare reference)
// makes the same choices.
#include <QtGlobal>
#include <unistd.h>

inline void SetWebEngineEnvironment() {
    // Chromium refuses to run its sandbox as root.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The pages are reports and folder lists without script: drawn by
    // software they need no OpenGL, whose driver alone takes more memory than
    // the frame; the program's own pages share one renderer process instead
    // of one per window. Whatever the user has set stays.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--process-per-site");
}
