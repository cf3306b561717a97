#include "quickentry/ui/Qinput_new.h"

TQentry_new* Qentry_new = nullptr;

TQentry_new::TQentry_new(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Qentry_new"));
    setWindowTitle(QStringLiteral("Qentry_new"));
}
