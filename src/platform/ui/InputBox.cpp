/*
 * Sends every text request through the installed service; the default one shows Qt's modal text
 * dialog over the active window.
 */
#include "platform/ui/InputBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "platform/ReplaceableService.h"

static ServiceSlot<InputBoxService, QtInputBoxService> slot;

InputBoxService& InputBoxes() { return slot.current(); }

std::unique_ptr<InputBoxService> InstallInputBoxService(std::unique_ptr<InputBoxService> service) {
    return slot.install(std::move(service));
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    return InputBoxes().ask(caption, prompt, defaultText);
}

QString QtInputBoxService::ask(const QString& caption, const QString& prompt, const QString& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, defaultText, &ok);
    // ok is false on Cancel, so Cancel yields defaultText rather than getText's empty answer.
    return ok ? answer : defaultText;
}
