/*
 * Converts a text and, when it fits, keeps the number with a copy of its characters for Read to
 * reuse.
 */
#include "analysis/ProjectNumbers.h"

#include <iterator>

#include "platform/Numbers.h"

namespace {

template <auto Convert, class Number>
auto Keep(Number& kept, const QString& text) {
    const auto value = Convert(text);  // throws before anything is kept
    // A text over seven characters, such as "1234567.5", keeps nothing, so it is converted again
    // at every read.
    if (text.size() <= qsizetype(std::size(kept.chars))) {
        const char16_t* chars = text.data_ptr().data();
        kept.value = value;
        kept.length = qint8(text.size());
        for (qsizetype i = 0; i < kept.length; ++i) kept.chars[i] = chars[i];
    }
    return value;
}

}  // namespace

int ProjectNumbers::ConvertAndKeep(Number<int>& kept, const QString& text) { return Keep<StrToInt>(kept, text); }

double ProjectNumbers::ConvertAndKeep(Number<double>& kept, const QString& text) {
    return Keep<StrToFloat>(kept, text);
}
