#pragma once
// The most characters the user may type into an edit. Unlike
// QLineEdit::setMaxLength, the limit does not cut a text that the program
// itself puts into the field (a lane width of "3.25" set by its up-down stays
// whole in a field where the user can type three characters).

#include <QValidator>

class QLineEdit;

class InputLengthLimit : public QValidator {
    Q_OBJECT
public:
    InputLengthLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    int limit() const { return limit_; }
    State validate(QString& input, int&) const override {
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

// Sets the limit of `edit` (owned by the edit).
void SetInputLimit(QLineEdit* edit, int limit);
// The limit of `edit`, or -1 when it has none.
int InputLimit(const QLineEdit* edit);
