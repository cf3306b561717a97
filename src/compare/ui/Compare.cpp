#include "compare/ui/Compare.h"

TCompareForm* CompareForm = nullptr;

TCompareForm::TCompareForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CompareForm"));
    setWindowTitle(QStringLiteral("CompareForm"));
}
