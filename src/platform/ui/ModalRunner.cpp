#include "platform/ui/ModalRunner.h"

#include <QCoreApplication>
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

int ScriptedModalRunner::run(QDialog& dialog) {
    ++runs;
    dialog.setResult(QDialog::Rejected);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    QCoreApplication::processEvents();
    if (!scripts.isEmpty()) scripts.takeFirst()(dialog);
    if (dialog.isVisible()) {
        leftOpen.append(dialog.objectName());
        dialog.reject();
    }
    return dialog.result();
}
