#include "simulation/ui/TimingPlan.h"

TTimingForm* TimingForm = nullptr;

TTimingForm::TTimingForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TimingForm"));
    setWindowTitle(QStringLiteral("TimingForm"));
}
