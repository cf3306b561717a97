/*
 * Installs length and byte validators that the edit owns, and reads their limits back by validator
 * type.
 */
#include "platform/ui/InputLimit.h"

#include <QLineEdit>

void SetInputLimit(QLineEdit* edit, int limit) {
    // A limit set again replaces the one before it.
    const QValidator* previous = edit->validator();
    edit->setValidator(new InputLengthLimit(limit, edit));
    // Deleted only when the edit owns it and only after the edit points to the new one; another
    // owner's validator is left alone.
    if (previous && previous->parent() == edit) delete previous;
}

int InputLimit(const QLineEdit* edit) {
    // Any other validator, a byte limit included, or none gives -1.
    if (auto* v = qobject_cast<const InputLengthLimit*>(edit->validator())) return v->limit();
    return -1;
}

void SetInputByteLimit(QLineEdit* edit, int limit, InputByteLimit::Measure measure) {
    edit->setValidator(new InputByteLimit(limit, std::move(measure), edit));
}

int InputByteLimitOf(const QLineEdit* edit) {
    if (auto* v = qobject_cast<const InputByteLimit*>(edit->validator())) return v->limit();
    return -1;
}
