/*
 * Records the file, command and data of each htmlHelp call, in order, and shows no help;
 * ScopedHelpRecorder installs it for its lifetime.
 */
#pragma once
// Test stand-in of the help service.
#include <QList>
#include <QString>

#include "doubles/ScopedServiceRecorder.h"
#include "platform/ui/HtmlHelp.h"

// Recorder for tests.
class RecordingHelpService : public HelpService {
public:
    struct Call {
        QString file;
        int command;
        unsigned long data;
    };
    QList<Call> calls;
    void htmlHelp(const QString& file, int command, unsigned long data) override {
        calls.append({file, command, data});
    }
};

using ScopedHelpRecorder = ScopedServiceRecorder<RecordingHelpService, InstallHelpService>;
