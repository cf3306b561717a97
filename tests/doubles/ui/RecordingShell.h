#pragma once
// Test stand-in of the shell-open service: records what would be opened.
#include <QStringList>

#include "doubles/ScopedServiceRecorder.h"
#include "platform/ui/ShellOpen.h"

class RecordingShellService : public ShellService {
public:
    QStringList opened;
    bool answer = true;
    bool open(const QString& target) override {
        opened.append(target);
        return answer;
    }
};

using ScopedShellRecorder = ScopedServiceRecorder<RecordingShellService, InstallShellService>;
