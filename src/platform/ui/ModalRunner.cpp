#include "platform/ui/ModalRunner.h"

#include <QDialog>

namespace {

class ExecModalRunner : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

ServiceSlot<ModalRunner, ExecModalRunner>& Slot() {
    static ServiceSlot<ModalRunner, ExecModalRunner> slot;
    return slot;
}

}  // namespace

ModalRunner& ModalRunnerInUse() { return Slot().get(); }

std::unique_ptr<ModalRunner> InstallModalRunner(std::unique_ptr<ModalRunner> runner) {
    return Slot().install(std::move(runner));
}

int RunModal(QDialog& dialog) { return ModalRunnerInUse().run(dialog); }
