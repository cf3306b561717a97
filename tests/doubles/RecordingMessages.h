#pragma once
// Test stand-in of the message service.
#include <QList>
#include <QString>

#include "doubles/ScopedServiceRecorder.h"
#include "platform/Messages.h"

// A recorder for tests: keeps every beep and box, answers from a queue
// (Yes, or Ok for a box with an OK button, when the queue is empty).
class RecordingMessageService : public MessageService {
public:
    struct Box {
        QString text;
        QString caption;
        MessageIcon icon;
        MessageButtons buttons;
    };
    QList<BeepKind> beeps;
    QList<Box> boxes;
    QList<MessageAnswer> answers;

    void beep(BeepKind kind) override { beeps.append(kind); }
    MessageAnswer show(const QString& text, const QString& caption, MessageIcon icon,
                       MessageButtons buttons) override {
        boxes.append({text, caption, icon, buttons});
        if (!answers.isEmpty()) return answers.takeFirst();
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                                   : MessageAnswer::Yes;
    }
};

// Installs a recorder for the lifetime of this object and puts back the
// service that was there before.
using ScopedMessageRecorder = ScopedServiceRecorder<RecordingMessageService, InstallMessageService>;
