/*
 * Makes a widget ignore the wheel while unfocused: a filter parented to the widget eats its wheel
 * events, and a wheel focus policy is lowered to strong focus.
 */
#include "platform/ui/WheelFocus.h"

#include <QEvent>
#include <QWidget>

namespace {

class WheelFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        auto* control = static_cast<QWidget*>(watched);
        // Returning true swallows the event, so an unfocused list neither scrolls nor changes its
        // choice.
        return !control->hasFocus();
    }
};

}  // namespace

void WheelOnlyWithFocus(QWidget* control) {
    if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new WheelFocusFilter(control));
}
