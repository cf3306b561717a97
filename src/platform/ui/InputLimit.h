#pragma once
// The most characters the user may type into an edit. Unlike
// QLineEdit::setMaxLength, the limit does not cut a text that the program
// itself puts into the field (a lane width of "3.25" set by its up-down stays
// whole in a field where the user can type three characters).

#include <QValidator>

#include <functional>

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

// The most bytes the user may type into an edit, as `measure` counts the
// bytes of a text (its Big5 bytes in a file, say). A key or a paste that
// would go past the limit is refused; text set from code is not cut.
class InputByteLimit : public QValidator {
    Q_OBJECT
public:
    using Measure = std::function<qsizetype(const QString&)>;
    InputByteLimit(int limit, Measure measure, QObject* parent)
        : QValidator(parent), limit_(limit), measure_(std::move(measure)) {}
    int limit() const { return limit_; }
    State validate(QString& input, int&) const override {
        return measure_(input) <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
    Measure measure_;
};

// Sets the byte limit of `edit` (owned by the edit).
void SetInputByteLimit(QLineEdit* edit, int limit, InputByteLimit::Measure measure);
// The byte limit of `edit`, or -1 when it has none.
int InputByteLimitOf(const QLineEdit* edit);
