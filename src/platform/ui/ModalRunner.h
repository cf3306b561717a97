#pragma once
// Runs a dialog modally. The program's runner shows the dialog and waits in
// its own event loop until the dialog closes (QDialog::exec); tests install a
// runner that works the shown dialog by a script instead, so no test ever
// waits on a dialog.
#include <memory>

class QDialog;

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows `dialog` modally and returns its result once it is closed.
    virtual int run(QDialog& dialog) = 0;
};

// The runner in use (QDialog::exec unless replaced).
ModalRunner& ModalRunnerInUse();
// Installs a runner and returns the previous one; null puts the real one back.
std::unique_ptr<ModalRunner> InstallModalRunner(std::unique_ptr<ModalRunner> runner);

// Runs `dialog` through the runner in use.
int RunModal(QDialog& dialog);
