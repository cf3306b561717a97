#include "analysis/ui/Volume.h"

TVolForm* VolForm = nullptr;

TVolForm::TVolForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VolForm"));
    setWindowTitle(QStringLiteral("流量輸入"));
}
