#pragma once
#include "quickentry/ui/Qinput_new.h"

// The second quick-entry dialog: the same form, state and behaviour as
// TQentry_new, at its own place on the screen and with the product title as
// its caption.
class TQentry : public TQentry_new {
    Q_OBJECT
public:
    explicit TQentry(QWidget* parent = nullptr);
};

extern TQentry* Qentry;
