/*
 * The second dialog, built at its own place with the product title.
 */
#include "quickentry/ui/Qinput.h"

#include "platform/Edition.h"

TQentry* Qentry = nullptr;

TQentry::TQentry(QWidget* parent) : TQentry_new(parent, QPoint(285, 210), ProductTitle(), "Qentry") {}
