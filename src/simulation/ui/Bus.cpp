#include "simulation/ui/Bus.h"

TBusForm* BusForm = nullptr;

TBusForm::TBusForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BusForm"));
    setWindowTitle(QStringLiteral("BusForm"));
}
