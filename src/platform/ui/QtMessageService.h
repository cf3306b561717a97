#pragma once
#include "platform/Messages.h"

// The message service of a running program: real beeps and modal boxes.
class QtMessageService : public MessageService {
public:
    void beep(BeepKind kind) override;
    MessageAnswer show(const QString& text, const QString& caption, MessageIcon icon,
                       MessageButtons buttons) override;
};
