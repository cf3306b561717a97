#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <string>
#include <cctype>
#include <locale.h>

ConversionError::ConversionError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

QString ConversionError::message() const { return QString::fromStdString(what()); }

namespace {
const char* FloatingPointMessage(FloatingPointError::Kind kind) {
    switch (kind) {
        case FloatingPointError::Kind::InvalidOperation: return "Invalid floating point operation";
        case FloatingPointError::Kind::Overflow: return "Floating point overflow";
        case FloatingPointError::Kind::DivisionByZero: break;
    }
    return "Floating point division by zero";
}
}  // namespace

FloatingPointError::FloatingPointError(Kind kind)
    : std::runtime_error(FloatingPointMessage(kind)), kind_(kind) {}

QString FloatingPointError::message() const { return QString::fromStdString(what()); }

namespace {

// Decimal digits of |value| with kDigits significant digits (exact enough
// for every double: glibc prints the exact binary expansion) and its exponent.
constexpr int kDigits = 18;

struct Decimal {
    bool negative = false;
    char digits[kDigits + 1];  // significant digits, no point
    int count = 0;
    int exponent = 0;  // d1 is at 10^exponent
};

Decimal Decompose(double value) {
    Decimal d;
    // The same digits as printf's "%.17e" (exact, correctly rounded), without
    // printf's cost: the computation formats several hundred values a run.
    char buf[64];
    const char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                    kDigits - 1).ptr;
    const char* p = buf;
    if (*p == '-') { d.negative = true; ++p; }
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && d.count < kDigits) d.digits[d.count++] = *p;
    if (p < end && *p == 'e') {
        ++p;
        const bool neg = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+')) ++p;
        int e = 0;
        for (; p < end; ++p) e = e * 10 + (*p - '0');
        d.exponent = neg ? -e : e;
    }
    return d;
}

// Round the digits to n, ties (and above) away from zero.
void RoundDigits(Decimal& d, int n) {
    if (d.count <= n) return;
    const bool up = d.digits[n] >= '5';
    d.count = n;
    if (!up) return;
    int i = n - 1;
    while (i >= 0) {
        if (d.digits[i] == '9') { d.digits[i] = '0'; --i; }
        else { ++d.digits[i]; break; }
    }
    if (i < 0) {  // 999 -> 1000
        std::memmove(d.digits + 1, d.digits, static_cast<size_t>(n - 1));
        d.digits[0] = '1';
        ++d.exponent;
    }
}

}  // namespace

QString FormatSig(double value, int digits) {
    if (digits < 1) digits = 1;
    if (!std::isfinite(value)) throw FloatingPointError();
    if (value == 0.0) return QStringLiteral("0");
    Decimal d = Decompose(value);
    RoundDigits(d, digits);
    int m = d.count;  // mantissa digits without trailing zeros
    while (m > 1 && d.digits[m - 1] == '0') --m;
    const char* mant = d.digits;

    // At most a sign, "0.000", 18 digits, or 309 integer digits and a point.
    char out[400];
    int n = 0;
    auto put = [&](char c) { out[n++] = c; };
    auto putDigits = [&](int from, int to) { for (int k = from; k < to; ++k) put(mant[k]); };
    if (d.negative) put('-');
    if (d.exponent < -4 || d.exponent >= digits) {
        put(mant[0]);
        if (m > 1) { put('.'); putDigits(1, m); }
        put('e');
        put(d.exponent < 0 ? '-' : '+');
        char e[8];
        const int len = std::snprintf(e, sizeof e, "%02d", std::abs(d.exponent));
        for (int k = 0; k < len; ++k) put(e[k]);
    } else if (d.exponent < 0) {
        put('0');
        put('.');
        for (int k = 0; k < -d.exponent - 1; ++k) put('0');
        putDigits(0, m);
    } else {
        const int intDigits = d.exponent + 1;
        if (m <= intDigits) {
            putDigits(0, m);
            for (int k = m; k < intDigits; ++k) put('0');
        } else {
            putDigits(0, intDigits);
            put('.');
            putDigits(intDigits, m);
        }
    }
    return QString::fromLatin1(out, n);
}

QString FormatShortest(double value) { return FormatSig(value, 15); }

double RoundTo(double x, int n) {
    const double p = std::pow(10.0, n);
    return std::floor(x * p + 0.5) / p;
}

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

bool ParseInt(const QString& text, int* out) {
    int i = 0;
    const int n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    bool neg = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) { neg = text[i] == u'-'; ++i; }
    int base = 10;
    if (i < n && text[i] == u'$') { base = 16; ++i; }
    else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) { base = 16; i += 2; }
    if (i >= n) return false;
    long long v = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        else return false;
        v = v * base + digit;
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (neg) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    *out = static_cast<int>(v);
    return true;
}

bool ParseFloat(const QString& text, double* out) {
    QString t = text;
    int b = 0, e = t.size();
    while (b < e && IsBlank(t[b])) ++b;
    while (e > b && IsBlank(t[e - 1])) --e;
    if (b == e) return false;
    std::string s;
    for (int i = b; i < e; ++i) {
        const char16_t c = t[i].unicode();
        if (c > 127) return false;
        s.push_back(static_cast<char>(c));
    }
    // Only sign, digits, one point, and an exponent: no "inf", "nan", hex.
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++mantDigits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++mantDigits; }
    }
    if (mantDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    // from_chars is exact and locale-free like strtod in the C locale, and
    // much cheaper; strtod stays for what it does not take (out of range).
    {
        const char* first = s.data() + (s[0] == '+' ? 1 : 0);
        const char* last = s.data() + s.size();
        double v = 0;
        const auto r = std::from_chars(first, last, v);
        if (r.ec == std::errc() && r.ptr == last) {
            if (!std::isfinite(v)) return false;
            *out = v;
            return true;
        }
    }
    // strtod follows LC_NUMERIC; parse in the C locale explicitly.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    char* end = nullptr;
    const double v = strtod_l(s.c_str(), &end, cLocale);
    if (!std::isfinite(v)) return false;
    *out = v;
    return true;
}

}  // namespace

bool TryStrToInt(const QString& text, int* out) {
    int v = 0;
    if (!ParseInt(text, &v)) return false;
    if (out) *out = v;
    return true;
}

bool TryStrToFloat(const QString& text, double* out) {
    double v = 0;
    if (!ParseFloat(text, &v)) return false;
    if (out) *out = v;
    return true;
}

int StrToInt(const QString& text) {
    int v = 0;
    if (!ParseInt(text, &v))
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

double StrToFloat(const QString& text) {
    double v = 0;
    if (!ParseFloat(text, &v))
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

float CheckedFloat(float value) {
    if (std::isnan(value)) throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    if (std::isinf(value)) throw FloatingPointError(FloatingPointError::Kind::Overflow);
    return value;
}

double CheckedDouble(double value) {
    if (std::isnan(value)) throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    if (std::isinf(value)) throw FloatingPointError(FloatingPointError::Kind::Overflow);
    return value;
}

float DivideF(float numerator, float denominator) {
    if (denominator == 0.0f) throw FloatingPointError(numerator == 0.0f || std::isnan(numerator)
                                                          ? FloatingPointError::Kind::InvalidOperation
                                                          : FloatingPointError::Kind::DivisionByZero);
    return CheckedFloat(numerator / denominator);
}

double DivideD(double numerator, double denominator) {
    if (denominator == 0.0) throw FloatingPointError(numerator == 0.0 || std::isnan(numerator)
                                                         ? FloatingPointError::Kind::InvalidOperation
                                                         : FloatingPointError::Kind::DivisionByZero);
    return CheckedDouble(numerator / denominator);
}

int DecimalTextToHundredths(const QString& text) {
    double check = 0;
    if (!ParseFloat(text, &check))
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    // Work on the decimal digits themselves so that "2.2" is exactly 220.
    QString t = text.trimmed();
    bool neg = false;
    if (t.startsWith(u'-')) { neg = true; t.remove(0, 1); }
    else if (t.startsWith(u'+')) t.remove(0, 1);
    // The exponent is read with a bound: a result beyond the int range ends
    // at the range's end, so an exponent past a few hundred only needs to
    // keep its sign.
    constexpr long long kExponentBound = 100000;
    long long exp10 = 0;
    const qsizetype ePos = t.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (ePos >= 0) {
        qsizetype k = ePos + 1;
        bool expNeg = false;
        if (k < t.size() && (t[k] == u'+' || t[k] == u'-')) expNeg = t[k++] == u'-';
        for (; k < t.size(); ++k) exp10 = std::min(exp10 * 10 + (t[k].unicode() - u'0'), kExponentBound);
        if (expNeg) exp10 = -exp10;
        t.truncate(ePos);
    }
    const qsizetype dot = t.indexOf(u'.');
    QString digits = t;
    long long fracLen = 0;
    if (dot >= 0) { digits.remove(dot, 1); fracLen = t.size() - dot - 1; }
    // value = digits * 10^(exp10 - fracLen); hundredths = value * 100
    const long long shift = exp10 - fracLen + 2;
    // Beyond this the result is the int range's end; stop counting there so
    // that nothing overflows.
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 2;
    long long whole = 0;
    bool remainder = false;
    const long long keep = shift >= 0 ? digits.size() : digits.size() + shift;
    for (qsizetype k = 0; k < digits.size(); ++k) {
        const int dg = digits[k].unicode() - u'0';
        if (k < keep) whole = std::min(whole * 10 + dg, kLimit);
        else if (dg != 0) remainder = true;
    }
    for (long long k = 0; k < shift && whole != 0 && whole < kLimit; ++k) whole = std::min(whole * 10, kLimit);
    // Fractions of a hundredth round up, as the method does.
    if (remainder && !neg) ++whole;
    if (neg) return whole > static_cast<long long>(INT_MAX) + 1 ? INT_MIN : static_cast<int>(-whole);
    return whole > INT_MAX ? INT_MAX : static_cast<int>(whole);
}

QString ShortDateText(const QDate& date) {
    return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}
