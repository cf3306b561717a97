#include "platform/Messages.h"

namespace {

class SilentMessageService : public MessageService {
public:
    void beep(BeepKind) override {}
    MessageAnswer show(const QString&, const QString&, MessageIcon, MessageButtons buttons) override {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
};

std::unique_ptr<MessageService>& Current() {
    static std::unique_ptr<MessageService> service = std::make_unique<SilentMessageService>();
    return service;
}

}  // namespace

MessageService& Messages() { return *Current(); }

std::unique_ptr<MessageService> InstallMessageService(std::unique_ptr<MessageService> service) {
    std::unique_ptr<MessageService> previous = std::move(Current());
    Current() = std::move(service);
    if (!Current()) Current() = std::make_unique<SilentMessageService>();
    return previous;
}

void ShowWarning(const QString& text) {
    Messages().beep(BeepKind::Exclamation);
    Messages().show(text, QStringLiteral("警告訊息視窗"), MessageIcon::Exclamation, MessageButtons::Ok);
}

void ShowError(const QString& text) {
    Messages().beep(BeepKind::Stop);
    ShowErrorNoBeep(text);
}

void ShowErrorNoBeep(const QString& text) {
    Messages().show(text, QStringLiteral("錯誤訊息視窗"), MessageIcon::Stop, MessageButtons::Ok);
}

ScopedMessageRecorder::ScopedMessageRecorder() {
    auto recorder = std::make_unique<RecordingMessageService>();
    recorder_ = recorder.get();
    previous_ = InstallMessageService(std::move(recorder));
}

ScopedMessageRecorder::~ScopedMessageRecorder() { InstallMessageService(std::move(previous_)); }
