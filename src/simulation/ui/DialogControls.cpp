/*
 * Creates child widgets at fixed places on a parent, which then owns them, sets single palette
 * colours, paints a triangular arrowhead, and gives dialogs an Enter rule that presses only a
 * focused push button.
 */
#include "simulation/ui/DialogControls.h"

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cmath>

QLabel* PlaceLabel(const QString& text, QWidget* parent, int left, int top) {
    auto* l = new QLabel(text, parent);
    l->move(left, top);
    l->adjustSize();
    return l;
}

QLineEdit* PlaceEdit(const char* name, const QString& text, QWidget* parent, int left, int top, int width,
                     const QColor& background) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    // The fixed height of 21 matches the 21-pixel up-down buttons and lists placed beside these
    // fields.
    e->setGeometry(left, top, width, 21);
    if (background.isValid()) SetColour(e, QPalette::Base, background);
    return e;
}

QComboBox* PlaceList(const char* name, const QStringList& items, int selected, QWidget* parent,
                     const QRect& geometry) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setCurrentIndex(selected);
    c->setGeometry(geometry);
    return c;
}

void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    // Starts from the widget's current palette, so every other role keeps its colour when the
    // whole palette is set back.
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

void DrawArrowHead(QPainter& p, QPointF tip, QPointF direction, double length, double halfWidth) {
    const double n = std::hypot(direction.x(), direction.y());
    if (n <= 0) return;
    // Uses the unit direction and its normal. For direction (3,4) and tip (10,10), length 10 and
    // half-width 5 give base (4,2) and corners (0,5) and (8,-1). A zero direction draws nothing.
    direction /= n;
    const QPointF normal(-direction.y(), direction.x());
    const QPointF base = tip - direction * length;
    const QPointF head[3] = {tip, base + normal * halfWidth, base - normal * halfWidth};
    p.drawPolygon(head, 3);
}

bool HandleEnterWithoutDefault(QDialog* dialog, QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    // Returns true even when no button has focus, so Enter in a field is swallowed.
    if (auto* b = qobject_cast<QPushButton*>(dialog->focusWidget())) b->click();
    return true;
}
