#pragma once
// Small things every window does with its controls: tell the keys that
// confirm a field, and give a control a background colour of its own.
#include <QColor>
#include <QPalette>
#include <QWidget>

// Return and the keypad's Enter both confirm a field.
inline bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Fills the control's background with `colour`.
inline void Tint(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}
