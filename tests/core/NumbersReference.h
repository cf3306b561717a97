#pragma once
// The first implementations of the floating conversion and of the
// significant-digit form, kept beside the tests as the reference that the
// faster ones in platform/Numbers.cpp must equal: the same texts, the same
// numbers, the same refusals.

#include <QString>

namespace reference {

// The floating conversion: true and the number when the text converts.
bool ParseFloat(const QString& text, double* out);

// The value with `digits` significant digits in the shortest general form.
QString FormatSig(double value, int digits);

}  // namespace reference
