#pragma once
#include <QString>
#include <memory>

// Message boxes and beeps go through one service, so that tests replace it
// with a recorder and no test ever waits on a modal box.

enum class BeepKind { Exclamation, Stop, Question, Default };
enum class MessageIcon { None, Exclamation, Stop, Question, Information };
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void beep(BeepKind kind) = 0;
    virtual MessageAnswer show(const QString& text, const QString& caption,
                               MessageIcon icon, MessageButtons buttons) = 0;
};

// The service in use; the window layer installs the real one at start-up.
// Until then (and in core tests) a silent service answers Ok / Yes.
MessageService& Messages();
// Installs a service; returns the previous one (ownership passes back).
std::unique_ptr<MessageService> InstallMessageService(std::unique_ptr<MessageService> service);

// Exclamation beep, then the text with caption "警告訊息視窗" and the exclamation icon.
void ShowWarning(const QString& text);
// Stop beep, then the text with caption "錯誤訊息視窗" and the stop icon.
void ShowError(const QString& text);
// The same box as ShowError without the beep (a missing parameter table).
void ShowErrorNoBeep(const QString& text);
