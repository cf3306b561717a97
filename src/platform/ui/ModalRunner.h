#pragma once
// Runs a dialog modally. The program's runner shows the dialog and waits in
// its own event loop until the dialog closes (QDialog::exec); tests install a
// runner that works the shown dialog by a script instead, so no test ever
// waits on a dialog.
#include "platform/ReplaceableService.h"

#include <memory>

class QDialog;

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows `dialog` modally and returns its result once it is closed.
    virtual int run(QDialog& dialog) = 0;
};

// Made in the service's own source file only.
extern template class ReplaceableService<ModalRunner>;

// The runner in use (QDialog::exec unless replaced).
inline constexpr auto& ModalRunnerInUse = ReplaceableService<ModalRunner>::Current;
// Installs a runner and returns the previous one; null puts the real one back.
inline constexpr auto& InstallModalRunner = ReplaceableService<ModalRunner>::Install;

// Runs `dialog` through the runner in use.
int RunModal(QDialog& dialog);
