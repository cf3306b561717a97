#pragma once
#include <QString>
#include <stdexcept>

// Locale-free number helpers. Every number that goes into or comes out of a
// file, a report or a text field passes through these, never through the
// user's locale (a decimal comma would corrupt project files).

// Raised when a text is not a number; the command that made it stops and the
// application shows the message, as the class library's conversion error does.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message);
    QString message() const;
};

// Raised where the computation divides by zero: the command stops and the
// application shows the message. Nothing infinite or undefined is written.
class FloatingPointError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };
    explicit FloatingPointError(Kind kind = Kind::DivisionByZero);
    Kind kind() const { return kind_; }
    QString message() const;

private:
    Kind kind_;
};

// Value with `digits` significant digits in the shortest general form:
// trailing zeros and a trailing point dropped, scientific notation
// (mantissa, 'e', sign, two or more exponent digits) when the decimal exponent
// is below -4 or at least `digits`. Ties round away from zero on the decimal
// expansion of the value (1125 with 3 digits is "1.13e+03").
QString FormatSig(double value, int digits);

// Shortest decimal form: the value with at most 15 significant digits, no
// trailing zeros and no trailing point ("12.3", "12").
QString FormatShortest(double value);

// floor(x * 10^n + 0.5) / 10^n: halves round upwards (2.25 -> 2.3, -2.25 -> -2.2).
double RoundTo(double x, int n);

// Integer conversion: optional leading blanks, optional sign, decimal digits
// (or '$' and hexadecimal digits), nothing after; 32-bit range.
// Throws ConversionError ("'abc' is not a valid integer value").
int StrToInt(const QString& text);

// Floating conversion: optional blanks around, sign, digits with '.' as the
// decimal point, optional exponent. Throws ConversionError
// ("'abc' is not a valid floating point value").
double StrToFloat(const QString& text);

// Non-throwing variants for validators: true when the text converts.
bool TryStrToInt(const QString& text, int* out);
bool TryStrToFloat(const QString& text, double* out);

// A float computed value, checked: throws FloatingPointError when it is
// infinite or not a number (the result of a division by zero).
float CheckedFloat(float value);
double CheckedDouble(double value);
// Division that raises FloatingPointError for a zero divisor.
float DivideF(float numerator, float denominator);
double DivideD(double numerator, double denominator);

// Exact conversion of a decimal text to hundredths ("2.2" -> 220, "0.955" -> 96
// rounding the third decimal upwards). Throws ConversionError for non-numbers.
int DecimalTextToHundredths(const QString& text);

// The short date form of files and reports: year/month/day with "/" and no
// blank, as a Traditional Chinese system writes it ("2026/1/5"), whatever
// the user's locale.
#include <QDate>
QString ShortDateText(const QDate& date);
