#include "app/SttForm.h"

#include "platform/Edition.h"

TStartForm* StartForm = nullptr;

TStartForm::TStartForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StartForm"));
    setWindowTitle(ProductTitle());
}
