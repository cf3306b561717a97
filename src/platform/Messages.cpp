/*
 * Routes beeps and message boxes through a replaceable service slot, which holds a silent service
 * until another is installed. The warning and error helpers beep and then show a box with a fixed
 * Chinese caption, whatever the edition.
 */
#include "platform/Messages.h"

#include "platform/ReplaceableService.h"

namespace {

class SilentMessageService : public MessageService {
public:
    void beep(BeepKind) override {}
    MessageAnswer show(const QString&, const QString&, MessageIcon, MessageButtons buttons) override {
        // An Ok-only box answers Ok; every other button set, OkCancel included, answers Yes.
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
};

ServiceSlot<MessageService, SilentMessageService> slot;

}  // namespace

MessageService& Messages() { return slot.current(); }

std::unique_ptr<MessageService> InstallMessageService(std::unique_ptr<MessageService> service) {
    return slot.install(std::move(service));
}

void ShowWarning(const QString& text) {
    Messages().beep(BeepKind::Exclamation);
    Messages().show(text, QStringLiteral("警告訊息視窗"), MessageIcon::Exclamation, MessageButtons::Ok);
}

void ShowError(const QString& text) {
    Messages().beep(BeepKind::Stop);
    // Delegates so that the box shown here is always the same as in ShowErrorNoBeep.
    ShowErrorNoBeep(text);
}

void ShowErrorNoBeep(const QString& text) {
    Messages().show(text, QStringLiteral("錯誤訊息視窗"), MessageIcon::Stop, MessageButtons::Ok);
}
