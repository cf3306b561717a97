#include "quickentry/ui/Qinput.h"

TQentry* Qentry = nullptr;

TQentry::TQentry(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Qentry"));
    setWindowTitle(QStringLiteral("Qentry"));
}
