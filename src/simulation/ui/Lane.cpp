#include "simulation/ui/Lane.h"

TLaneForm* LaneForm = nullptr;

TLaneForm::TLaneForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LaneForm"));
    setWindowTitle(QStringLiteral("LaneForm"));
}
