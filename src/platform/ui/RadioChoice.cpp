/*
 * Turns off Qt's auto-exclusion and does the exclusion itself: the toggled handler unchecks
 * sibling RadioChoice buttons, and nextCheckState only ever checks.
 */
#include "platform/ui/RadioChoice.h"

RadioChoice::RadioChoice(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (!on || !parentWidget()) return;
        for (RadioChoice* other : parentWidget()->findChildren<RadioChoice*>(Qt::FindDirectChildrenOnly))
            if (other != this) other->setChecked(false);
    });
}

void RadioChoice::nextCheckState() {
    if (!isChecked()) setChecked(true);
}
