#include "app/ChoiceForm.h"

TChoForm* ChoForm = nullptr;

TChoForm::TChoForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoForm"));
    setWindowTitle(QStringLiteral("模式選擇"));
}
