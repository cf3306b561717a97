/*
 * Keeps a modified mark and a one-step undo over QLineEdit. OnTextChanged opens an undo run at the
 * first typed change and clears both the mark and the buffer on a change made by code. Undo swaps
 * the saved text with the shown one, and focus or a mouse press ends the run.
 */
#include "platform/ui/MarkedLineEdit.h"

#include <QMouseEvent>

MarkedLineEdit::MarkedLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &MarkedLineEdit::OnTextChanged);
}

void MarkedLineEdit::SetModified(bool on) {
    mark_ = on;
    QLineEdit::setModified(on);
}

void MarkedLineEdit::OnTextChanged(const QString& text) {
    const QString before = current_;
    current_ = text;
    // Undo's own setText comes through here, so the mark and the buffer survive it.
    if (undoing_) return;
    // QLineEdit's own flag is set by the user's edits and cleared by
    // setText(): it tells a typed change from one made by code.
    if (QLineEdit::isModified()) {
        if (!runOpen_) {
            undoText_ = before;
            canUndo_ = true;
            runOpen_ = true;
        }
        mark_ = true;
    } else {
        mark_ = false;
        canUndo_ = false;
        runOpen_ = false;
        undoText_.clear();
    }
}

void MarkedLineEdit::Undo() {
    if (!canUndo_) return;
    const QString back = undoText_;
    undoText_ = text();
    undoing_ = true;
    // Example: "ab" typed to "abcd", then Undo shows "ab" and keeps "abcd" for a second Undo.
    setText(back);
    undoing_ = false;
    QLineEdit::setModified(mark_);
    runOpen_ = false;
}

void MarkedLineEdit::focusInEvent(QFocusEvent* e) {
    runOpen_ = false;
    QLineEdit::focusInEvent(e);
}

void MarkedLineEdit::mousePressEvent(QMouseEvent* e) {
    runOpen_ = false;
    QLineEdit::mousePressEvent(e);
}

void MarkedLineEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}
