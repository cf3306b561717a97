#pragma once
#include <QLineEdit>

// A single-line edit that keeps what the project windows rely on:
// - its own modified mark, set by the user's typing and cleared only by
//   whoever saves or loads the field (SetModified(false));
// - a one-step undo: Undo() puts back the text from before the last run of
//   typing, and a second Undo() brings that run back again;
// - a clicked() signal for a mouse click inside the field.
// Text set from code clears the mark and the undo buffer.
class MarkedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MarkedLineEdit(QWidget* parent = nullptr);

    bool Modified() const { return mark_; }
    void SetModified(bool on);

    bool CanUndo() const { return canUndo_; }
    void Undo();

signals:
    void clicked();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void OnTextChanged(const QString& text);

    bool mark_ = false;
    bool canUndo_ = false;
    bool runOpen_ = false;  // a run of typing is in progress
    bool undoing_ = false;
    QString undoText_;      // text to put back on Undo
    QString current_;       // text after the last change
};
