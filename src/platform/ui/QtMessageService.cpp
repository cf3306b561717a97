/*
 * Shows messages as a QMessageBox parented to the active window. It maps the program's icons and
 * button sets to Qt's, and maps Qt's answer back. Every beep kind plays the one system beep.
 */
#include "platform/ui/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>

void QtMessageService::beep(BeepKind) { QApplication::beep(); }

MessageAnswer QtMessageService::show(const QString& text, const QString& caption, MessageIcon icon,
                                     MessageButtons buttons) {
    // The parent is null when no window of the program is active, which leaves the box without a
    // parent.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Stop: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        // Ok lands here, as does any result not listed. Such a result counts as Cancel where
        // Cancel was offered with Yes and No, and as Ok otherwise.
        default: return buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel
                                                                : MessageAnswer::Ok;
    }
}
