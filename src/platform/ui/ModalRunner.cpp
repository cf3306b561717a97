#include "platform/ui/ModalRunner.h"

#include <QDialog>

#include "platform/ReplaceableServiceSlot.h"

namespace {

class ExecModalRunner : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

}  // namespace

template <>
struct DefaultService<ModalRunner> {
    using type = ExecModalRunner;
};
template class ReplaceableService<ModalRunner>;

int RunModal(QDialog& dialog) { return ModalRunnerInUse().run(dialog); }
