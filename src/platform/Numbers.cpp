#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <string>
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

// |value| is formatted from its decimal digits rounded to kDigits significant
// digits (enough for every double to reach its nearest neighbours), then
// rounded again, half away from zero, to the digits asked for.
constexpr int kDigits = 18;

__extension__ typedef unsigned __int128 Wide;

// 10^k for k = 0..22: 10^22 times a 53-bit significand still fits in 128 bits.
constexpr int kMaxScale = 22;
constexpr Wide Power10(int k) { return k == 0 ? Wide(1) : Wide(10) * Power10(k - 1); }
constexpr Wide kPowers10[kMaxScale + 1] = {
    Power10(0),  Power10(1),  Power10(2),  Power10(3),  Power10(4),  Power10(5),
    Power10(6),  Power10(7),  Power10(8),  Power10(9),  Power10(10), Power10(11),
    Power10(12), Power10(13), Power10(14), Power10(15), Power10(16), Power10(17),
    Power10(18), Power10(19), Power10(20), Power10(21), Power10(22),
};
std::uint64_t Pow10(int k) { return static_cast<std::uint64_t>(kPowers10[k]); }

struct Decimal {
    bool negative = false;
    std::uint64_t digits = 0;  // the significant digits as a whole number
    int count = 0;             // how many: digits < 10^count
    int exponent = 0;          // the first digit is at 10^exponent
};

// The digits as printf's "%.17e" writes them (exact, correctly rounded, ties
// to even). Used for the values that DecomposeExact leaves.
Decimal DecomposePrinted(double value) {
    Decimal d;
    char buf[64];
    const char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                    kDigits - 1).ptr;
    const char* p = buf;
    if (*p == '-') { d.negative = true; ++p; }
    for (; p < end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && d.count < kDigits) {
            d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
            ++d.count;
        }
    }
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

// The same digits as DecomposePrinted, in integer arithmetic: a normal double
// is m * 2^b exactly; scaled by 10^(17 - exponent) it lies in [10^17, 10^18),
// and its integer part and remainder give the 18 digits rounded to nearest,
// ties to even, as printf rounds them. False for values whose decimal
// exponent lies outside -5..17, where the scale would not fit in 128 bits
// (the values the computation formats lie inside).
bool DecomposeExact(double value, Decimal& d) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) return false;  // zero, subnormal, infinite, NaN
    const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int b = biased - 1075;  // value = m * 2^b, 2^52 <= m < 2^53
    // 2^(b + 52) <= |value| < 2^(b + 53): floor((b + 52) * log10(2)) is the
    // exponent or one below; the integer part puts it right.
    int exponent = ((b + 52) * 78913) >> 18;
    for (int tries = 0; tries < 3; ++tries) {
        const int scale = kDigits - 1 - exponent;
        if (scale < 0 || scale > kMaxScale) return false;
        const Wide scaled = Wide(m) * kPowers10[scale];
        Wide whole, rest = 0, half = 0;
        if (b >= 0) {
            whole = scaled << b;  // below 10^19 for the exponents tried here
        } else {
            const int shift = -b;  // at most 72 for exponents from -5 up
            whole = scaled >> shift;
            rest = scaled & ((Wide(1) << shift) - 1);
            half = Wide(1) << (shift - 1);
        }
        if (whole < kPowers10[kDigits - 1]) { --exponent; continue; }
        if (whole >= kPowers10[kDigits]) { ++exponent; continue; }
        std::uint64_t digits = static_cast<std::uint64_t>(whole);
        if (rest > half || (rest == half && half != 0 && (digits & 1))) ++digits;
        if (digits == Pow10(kDigits)) {  // 999...9.5 -> 1000...0
            digits /= 10;
            ++exponent;
        }
        d.negative = std::signbit(value);
        d.digits = digits;
        d.count = kDigits;
        d.exponent = exponent;
        return true;
    }
    return false;
}

// Decimal digits of |value| with kDigits significant digits and its exponent.
Decimal Decompose(double value) {
    Decimal d;
    if (DecomposeExact(value, d)) return d;
    return DecomposePrinted(value);
}

// Round the digits to n, ties (and above) away from zero: up when the first
// digit dropped is 5 or more.
void RoundDigits(Decimal& d, int n) {
    if (d.count <= n) return;
    const std::uint64_t dropped = Pow10(d.count - n);
    const bool up = d.digits % dropped >= 5 * (dropped / 10);
    d.digits /= dropped;
    d.count = n;
    if (!up) return;
    if (++d.digits == Pow10(n)) {  // 999 -> 1000
        d.digits /= 10;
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
    // The mantissa digits without trailing zeros, first digit first.
    std::uint64_t digitsLeft = d.digits;
    int m = d.count;
    while (m > 1 && digitsLeft % 10 == 0) { digitsLeft /= 10; --m; }
    char mant[kDigits];
    for (int k = m - 1; k >= 0; --k) {
        mant[k] = static_cast<char>('0' + digitsLeft % 10);
        digitsLeft /= 10;
    }

    // At most a sign, "0.000", 18 digits, or 309 integer digits and a point.
    char16_t out[400];
    int n = 0;
    auto put = [&](char c) { out[n++] = static_cast<char16_t>(c); };
    auto putDigits = [&](int from, int to) { for (int k = from; k < to; ++k) put(mant[k]); };
    if (d.negative) put('-');
    if (d.exponent < -4 || d.exponent >= digits) {
        put(mant[0]);
        if (m > 1) { put('.'); putDigits(1, m); }
        put('e');
        put(d.exponent < 0 ? '-' : '+');
        // At least two exponent digits, as printf's "%02d" writes them.
        const int e = std::abs(d.exponent);
        if (e >= 100) put(static_cast<char>('0' + e / 100));
        put(static_cast<char>('0' + e / 10 % 10));
        put(static_cast<char>('0' + e % 10));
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
    return QString(reinterpret_cast<const QChar*>(out), n);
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

// Exact powers of ten as doubles: 10^22 is the largest that a double holds.
constexpr double kExactPowers10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool ParseFloat(QStringView text, double* out) {
    const char16_t* t = text.utf16();
    qsizetype b = 0, e = text.size();
    while (b < e && IsBlank(QChar(t[b]))) ++b;
    while (e > b && IsBlank(QChar(t[e - 1]))) --e;
    if (b == e) return false;
    // Only sign, digits, one point, and an exponent: no "inf", "nan", hex.
    // Meanwhile the digits are gathered as an integer and a power of ten.
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = b;
    const bool negative = t[i] == u'-';
    if (t[i] == u'+' || t[i] == u'-') ++i;
    std::uint64_t digits = 0;  // the significant digits, while they fit
    int kept = 0;              // how many of them
    bool dropped = false;      // digits beyond 19 were not kept
    long long exp10 = 0;
    qsizetype mantDigits = 0;
    for (; i < e && isDigit(t[i]); ++i, ++mantDigits) {
        if (digits == 0 && t[i] == u'0') continue;
        if (kept < 19) { digits = digits * 10 + (t[i] - u'0'); ++kept; }
        else { dropped = true; ++exp10; }
    }
    if (i < e && t[i] == u'.') {
        for (++i; i < e && isDigit(t[i]); ++i, ++mantDigits) {
            if (digits == 0 && t[i] == u'0') { --exp10; continue; }
            if (kept < 19) { digits = digits * 10 + (t[i] - u'0'); ++kept; --exp10; }
            else dropped = true;
        }
    }
    if (mantDigits == 0) return false;
    if (i < e && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        const bool expNegative = i < e && t[i] == u'-';
        if (i < e && (t[i] == u'+' || t[i] == u'-')) ++i;
        long long written = 0;
        qsizetype expDigits = 0;
        for (; i < e && isDigit(t[i]); ++i, ++expDigits) written = std::min(written * 10 + (t[i] - u'0'), 100000LL);
        if (expDigits == 0) return false;
        exp10 += expNegative ? -written : written;
    }
    if (i != e) return false;
    // A significand of at most 53 bits times or over an exact power of ten is
    // one correctly rounded operation: the nearest double, as from_chars
    // gives it (with double arithmetic that rounds each operation once).
    if (FLT_EVAL_METHOD == 0 && !dropped && digits <= (std::uint64_t(1) << 53) && exp10 >= -22 && exp10 <= 22) {
        const double m = static_cast<double>(digits);
        const double v = exp10 >= 0 ? m * kExactPowers10[exp10] : m / kExactPowers10[-exp10];
        *out = negative ? -v : v;
        return true;
    }
    // Everything else through from_chars, which is exact and locale-free like
    // strtod in the C locale; strtod stays for what it does not take (out of
    // range). The text is ASCII by now.
    std::string s(static_cast<size_t>(e - b), '\0');
    for (qsizetype k = b; k < e; ++k) s[static_cast<size_t>(k - b)] = static_cast<char>(t[k]);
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
