/*
 * Declares the helpers the simulation window's build functions use to create child controls. Each
 * helper makes one widget under the given parent, gives it a fixed geometry and fills in its
 * initial text, items, range or state. Every helper except Caption goes through Make, so the
 * control also gets an object name. The window's handlers later match fields by that name, for
 * example through FindNumberFieldRule. Edit, MarkedEdit, Arrows, List and Tick are 21 px high, and
 * Button is 25 px high.
 */
#pragma once
// The makers the simulation window's source files build its controls with: each names, places and fills one control.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/InputLimit.h"
#include "platform/ui/MarkedLineEdit.h"
#include "platform/ui/UpDown.h"

// The name is turned into the object name at once, so a name in a short-lived buffer is enough,
// such as the one BuildLinkTab's suffix helper returns.
template <typename W>
W* Make(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Captions get no object name, because no handler ever looks them up.
inline QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int w = 100, int h = 21) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    return label;
}

// A limit of 0 or less leaves the field without an input limit.
inline QLineEdit* Edit(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int limit = 0) {
    auto* edit = Make<QLineEdit>(parent, name);
    edit->setText(text);
    edit->setGeometry(x, y, w, 21);
    if (limit > 0) SetInputLimit(edit, limit);
    return edit;
}

inline MarkedLineEdit* MarkedEdit(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                                  int limit = 0) {
    auto* edit = Make<MarkedLineEdit>(parent, name);
    edit->setText(text);
    edit->setGeometry(x, y, w, 21);
    if (limit > 0) SetInputLimit(edit, limit);
    return edit;
}

// The range is set before the position, so the start position is taken within the new bounds. The
// buddy is optional; without one the arrows drive no field.
inline UpDown* Arrows(QWidget* parent, const char* name, int lo, int hi, int position, int x, int y,
                      QLineEdit* buddy = nullptr, int step = 1) {
    auto* ud = Make<UpDown>(parent, name);
    ud->setRange(lo, hi);
    ud->setPosition(position);
    ud->setIncrement(step);
    ud->setGeometry(x, y, 16, 21);
    if (buddy) ud->setAssociate(buddy);
    return ud;
}

// The selected index is applied after the items are added, so a value from 0 to the item count
// minus 1 picks an item.
inline QComboBox* List(QWidget* parent, const char* name, const QStringList& items, int selected, int x, int y, int w) {
    auto* box = Make<QComboBox>(parent, name);
    box->addItems(items);
    box->setCurrentIndex(selected);
    box->setGeometry(x, y, w, 21);
    return box;
}

inline QCheckBox* Tick(QWidget* parent, const char* name, const QString& text, bool on, int x, int y, int w = 100) {
    auto* box = Make<QCheckBox>(parent, name);
    box->setText(text);
    box->setChecked(on);
    box->setGeometry(x, y, w, 21);
    return box;
}

inline QPushButton* Button(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 80) {
    auto* b = Make<QPushButton>(parent, name);
    b->setText(text);
    b->setGeometry(x, y, w, 25);
    return b;
}
