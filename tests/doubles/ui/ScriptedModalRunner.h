#pragma once
// Test stand-in of the modal runner: shows the dialog application-modal,
// runs the next script on it (a script closes it as the user would), and
// returns its result. A dialog that its script leaves open, or one run
// without a script, is closed as by its close box and counted in
// `leftOpen`, with its name; the run never waits.
#include <QList>
#include <QStringList>
#include <functional>

#include "doubles/ScopedServiceRecorder.h"
#include "platform/ui/ModalRunner.h"

class ScriptedModalRunner : public ModalRunner {
public:
    using Script = std::function<void(QDialog&)>;
    QList<Script> scripts;  // taken from the front, one per run
    int runs = 0;
    QStringList leftOpen;   // object names of the dialogs left open
    int run(QDialog& dialog) override;
};

using ScopedModalScripts = ScopedServiceRecorder<ScriptedModalRunner, InstallModalRunner>;
