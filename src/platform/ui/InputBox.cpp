#include "platform/ui/InputBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace {

ServiceSlot<InputBoxService, QtInputBoxService>& Slot() {
    static ServiceSlot<InputBoxService, QtInputBoxService> slot;
    return slot;
}

}  // namespace

InputBoxService& InputBoxes() { return Slot().get(); }

std::unique_ptr<InputBoxService> InstallInputBoxService(std::unique_ptr<InputBoxService> service) {
    return Slot().install(std::move(service));
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    return InputBoxes().ask(caption, prompt, defaultText);
}

QString QtInputBoxService::ask(const QString& caption, const QString& prompt, const QString& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : defaultText;
}
