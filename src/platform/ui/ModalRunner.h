#pragma once
// Runs a dialog modally. The program's runner shows the dialog and waits in
// its own event loop until the dialog closes (QDialog::exec); tests install a
// runner that works the shown dialog by a script instead, so no test ever
// waits on a dialog.
#include "platform/ReplaceableService.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows `dialog` modally and returns its result once it is closed.
    virtual int run(QDialog& dialog) = 0;
};

ModalRunner& ModalRunnerInUse();
// Installs a runner and returns the previous one; null puts the real one back.
std::unique_ptr<ModalRunner> InstallModalRunner(std::unique_ptr<ModalRunner> runner);

// Runs `dialog` through the runner in use.
int RunModal(QDialog& dialog);

// A runner for tests: shows the dialog application-modal, runs the next
// script on it (a script closes it as the user would), and returns its
// result. A dialog that its script leaves open, or one run without a
// script, is closed as by its close box and counted in `leftOpen`, with its
// name; the run never waits.
class ScriptedModalRunner : public ModalRunner {
public:
    using Script = std::function<void(QDialog&)>;
    QList<Script> scripts;   // taken from the front, one per run
    int runs = 0;
    QStringList leftOpen;    // object names of the dialogs left open
    int run(QDialog& dialog) override;
};

using ScopedModalScripts = ScopedServiceRecorder<ScriptedModalRunner, ModalRunner, &InstallModalRunner>;
