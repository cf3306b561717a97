#pragma once
// The one check that every validated number field of the simulation window
// runs when Enter is pressed in it (or, for some fields, when it is left):
// a row of the table per field with its messages, its bounds and its reset
// text. The window does the rest: it shows the message, resets the field,
// runs the field's own acceptance step and rewrites its page.

#include <QList>
#include <QString>

struct NumberFieldRule {
    QString Field;          // the field's object name
    QString EmptyMessage;   // an empty field
    QString DigitMessage;   // a character other than 0 to 9
    int MaxLength = 0;      // a longer text gets the range message; 0: no limit
    int Low = 0;
    int High = 0;
    QString RangeMessage;   // too long, or outside Low..High
    // The text a refused value is replaced with; empty where the window
    // takes it from the field's own list (its number of entries).
    QString ResetText;
    bool LeaveIsEnter = false;  // leaving the field checks it as Enter does
};

// The rows of the window's checked fields.
const QList<NumberFieldRule>& NumberFieldRules();
// The row of `field`, or null.
const NumberFieldRule* FindNumberFieldRule(const QString& field);

enum class NumberCheckOutcome { Empty, NotDigits, TooLong, OutOfRange, Accepted };

struct NumberCheckResult {
    NumberCheckOutcome Outcome = NumberCheckOutcome::Accepted;
    QString Message;  // the warning to show; empty when accepted
    int Value = 0;    // the accepted number
    // Every outcome but the refusal of a non-digit rewrites the page.
    bool RewritesPage() const { return Outcome != NumberCheckOutcome::NotDigits; }
    bool Accepted() const { return Outcome == NumberCheckOutcome::Accepted; }
};

// Checks `text` against `rule`, in this order: empty, a non-digit, longer
// than the limit, outside the bounds. A string of digits too long for a
// whole number counts as above the upper bound.
NumberCheckResult CheckNumberField(const NumberFieldRule& rule, const QString& text);
