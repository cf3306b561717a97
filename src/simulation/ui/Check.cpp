#include "simulation/ui/Check.h"

TCheckForm* CheckForm = nullptr;

TCheckForm::TCheckForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CheckForm"));
    setWindowTitle(QStringLiteral("CheckForm"));
}
