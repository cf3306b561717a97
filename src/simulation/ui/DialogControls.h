#pragma once
// Small helpers the simulation-mode dialogs share to place their controls
// at fixed positions, colour them, and treat Enter as a dialog without a
// default button does.

#include <QColor>
#include <QPalette>
#include <QPointF>
#include <QRect>
#include <QStringList>

class QComboBox;
class QDialog;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QWidget;

// A caption at (left, top), as wide as its text.
QLabel* PlaceLabel(const QString& text, QWidget* parent, int left, int top);
// A one-line edit 21 pixels high; `background` invalid keeps the style's.
QLineEdit* PlaceEdit(const char* name, const QString& text, QWidget* parent, int left, int top, int width,
                     const QColor& background = QColor());
// A drop-down list of `items` with entry `selected` chosen (-1: none).
QComboBox* PlaceList(const char* name, const QStringList& items, int selected, QWidget* parent,
                     const QRect& geometry);
// Sets one colour of a widget's palette (the text, the background of a field, ...).
void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour);

// A filled arrowhead with its tip at `tip`, pointing along `direction`.
void DrawArrowHead(QPainter& p, QPointF tip, QPointF direction, double length, double halfWidth);

// Enter in a dialog with no default button: presses the focused push button,
// and does nothing in a field. True when the key was Enter (handled).
bool HandleEnterWithoutDefault(QDialog* dialog, QKeyEvent* e);
