#pragma once
// A list that answers the mouse wheel only while it holds the focus, as the
// lists of a desktop form do: turning the wheel over a list that is not being
// edited neither takes the focus nor changes its choice.

class QWidget;

void WheelOnlyWithFocus(QWidget* control);
