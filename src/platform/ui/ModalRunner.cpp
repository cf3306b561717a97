/*
 * Routes every modal dialog through the runner held in one replaceable slot, which starts as a
 * runner that calls QDialog::exec.
 */
#include "platform/ui/ModalRunner.h"

#include <QDialog>

#include "platform/ReplaceableService.h"

namespace {

class ExecModalRunner : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

ServiceSlot<ModalRunner, ExecModalRunner> slot;

}  // namespace

ModalRunner& ModalRunnerInUse() { return slot.current(); }

std::unique_ptr<ModalRunner> InstallModalRunner(std::unique_ptr<ModalRunner> runner) {
    return slot.install(std::move(runner));
}

// The runner is looked up on each call, so an installed one applies at once.
int RunModal(QDialog& dialog) { return ModalRunnerInUse().run(dialog); }
