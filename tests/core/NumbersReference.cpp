/*
 * Reference versions of number formatting and parsing, built on the standard library. FormatSig
 * takes 18 significant digits from std::to_chars and rounds them to the requested count with
 * Decompose and RoundDigits. It then lays them out in fixed or exponent form, using the same
 * exponent test as printf's %g. ParseFloat first checks the trimmed text against a strict decimal
 * grammar. It then converts with std::from_chars and, when that refuses, with strtod_l in the C
 * locale; a non-finite result is refused on either path.
 */
#include "NumbersReference.h"

#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <string>
#include <locale.h>

namespace reference {

namespace {

// Decimal digits of |value| with kDigits significant digits and its exponent.
constexpr int kDigits = 18;

// The digits are characters with no terminator, and count says how many are valid. Decompose fills
// all 18, so 1500 holds 15 followed by sixteen zeros with exponent 3; RoundDigits then shortens
// count.
struct Decimal {
    bool negative = false;
    char digits[kDigits + 1];  // significant digits, no point
    int count = 0;
    int exponent = 0;  // d1 is at 10^exponent
};

Decimal Decompose(double value) {
    Decimal d;
    char buf[64];
    // A precision of kDigits - 1 after the point gives kDigits significant digits. The sign, the
    // digits and the exponent are then read back out of the scientific text.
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
    // Only the first dropped digit is looked at. For 9.96 to two digits, the 6 rounds up, both 9s
    // carry to 0, and the branch below shifts in a leading 1 and raises the exponent, giving 10.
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

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

}  // namespace

QString FormatSig(double value, int digits) {
    if (digits < 1) digits = 1;
    if (!std::isfinite(value)) throw FloatingPointError();
    // -0.0 compares equal to 0.0, so it also gives "0", with no sign.
    if (value == 0.0) return QStringLiteral("0");
    Decimal d = Decompose(value);
    RoundDigits(d, digits);
    int m = d.count;  // mantissa digits without trailing zeros
    while (m > 1 && d.digits[m - 1] == '0') --m;
    const char* mant = d.digits;

    char out[400];
    int n = 0;
    auto put = [&](char c) { out[n++] = c; };
    auto putDigits = [&](int from, int to) { for (int k = from; k < to; ++k) put(mant[k]); };
    if (d.negative) put('-');
    // Exponent form is used when the exponent is below -4 or reaches the digit count, and the
    // exponent has at least two digits. For example, 123456 to 3 digits has exponent 5 and becomes
    // 1.23e+05, while 0.00123 stays fixed as 0.00123.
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
        // 1200 to 4 digits trims to the mantissa 12, so two zeros pad out the four integer places.
        // 12.5 to 3 digits puts its point after two digits.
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

bool ParseFloat(const QString& text, double* out) {
    QString t = text;
    int b = 0, e = t.size();
    while (b < e && IsBlank(t[b])) ++b;
    while (e > b && IsBlank(t[e - 1])) --e;
    // Only spaces and tabs are trimmed, so a text that is empty or all blank is refused.
    if (b == e) return false;
    std::string s;
    for (int i = b; i < e; ++i) {
        const char16_t c = t[i].unicode();
        // Any character outside ASCII refuses the whole text.
        if (c > 127) return false;
        s.push_back(static_cast<char>(c));
    }
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++mantDigits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++mantDigits; }
    }
    // At least one digit is needed before or after the point, so ".5" and "5." pass but "." and
    // "+" fail. An exponent marker must be followed by digits.
    if (mantDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    // Anything left over, as in "12a", refuses the text.
    if (i != s.size()) return false;
    {
        // from_chars accepts no leading plus sign, so it is skipped here. The grammar above leaves
        // no second sign behind it.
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
    // from_chars fails on values out of range. strtod_l, with a C locale made once, then decides:
    // an overflow gives infinity, which is refused below, and an underflow gives a tiny or zero
    // value, which is kept.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    char* end = nullptr;
    const double v = strtod_l(s.c_str(), &end, cLocale);
    if (!std::isfinite(v)) return false;
    *out = v;
    return true;
}

}  // namespace reference
