#include "platform/ui/InputBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "platform/ReplaceableServiceSlot.h"

template <>
struct DefaultService<InputBoxService> {
    using type = QtInputBoxService;
};
template class ReplaceableService<InputBoxService>;

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    return InputBoxes().ask(caption, prompt, defaultText);
}

QString QtInputBoxService::ask(const QString& caption, const QString& prompt, const QString& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : defaultText;
}
