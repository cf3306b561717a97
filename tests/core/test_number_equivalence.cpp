// The fast floating conversion and significant-digit form against the first
// implementations (NumbersReference.h), on large random sets: the same texts,
// the same numbers bit for bit, the same refusals. Fixed seeds, so a failure
// repeats.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "NumbersReference.h"
#include "platform/Numbers.h"

namespace {

std::uint64_t Bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

double FromBits(std::uint64_t b) {
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// The digit counts that the program asks for (3, 4, 15) and every other one
// up to past the 18 digits the form works from; 0 and below mean 1.
const int kDigitCounts[] = {-2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25};

// Compares FormatSig with the reference for every digit count; stops the
// test after a few differences so that the report stays short.
class FormatChecker {
public:
    void Check(double v) {
        if (failures_ >= 10) return;
        for (int n : kDigitCounts) {
            const QString expected = reference::FormatSig(v, n);
            const QString actual = FormatSig(v, n);
            if (expected != actual) {
                ++failures_;
                ADD_FAILURE() << "FormatSig(" << QString::number(v, 'g', 17).toStdString() << ", " << n
                              << "): " << actual.toStdString() << ", reference " << expected.toStdString();
            }
        }
        ++checked_;
    }
    void CheckAround(double v, int ulps = 3) {
        Check(v);
        double up = v, down = v;
        for (int k = 0; k < ulps; ++k) {
            up = std::nextafter(up, std::numeric_limits<double>::infinity());
            down = std::nextafter(down, -std::numeric_limits<double>::infinity());
            if (std::isfinite(up)) Check(up);
            if (std::isfinite(down)) Check(down);
        }
    }
    int checked() const { return checked_; }

private:
    int failures_ = 0;
    int checked_ = 0;
};

double Parsed(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

TEST(FormatSigEqualsReference, RandomDoublesOfEveryMagnitude) {
    std::mt19937_64 rng(20240517);
    FormatChecker check;
    // Any bit pattern: every exponent, subnormals included.
    for (int k = 0; k < 40000; ++k) {
        const double v = FromBits(rng());
        if (std::isfinite(v)) check.Check(v);
    }
    // Uniform significands over the decimal exponents -30..30, both signs.
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int k = 0; k < 40000; ++k) {
        const double v = unit(rng) * std::pow(10.0, exponent(rng));
        check.Check(k % 2 ? -v : v);
    }
    // Powers of ten and their neighbours, where the exponent steps.
    for (int e = -325; e <= 308; ++e) check.CheckAround(Parsed("1e" + std::to_string(e)), 2);
    for (double v : {0.0, -0.0, DBL_MIN, -DBL_MIN, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, DBL_EPSILON, 1.0, 0.5})
        check.Check(v);
    EXPECT_GT(check.checked(), 80000);
}

// Values whose decimal expansion ends exactly on a tie: with j binary places
// a double has exactly j decimal places, so k / 2^j for odd k ends in 5 at
// every length, among them the 18th digit that the form rounds first.
TEST(FormatSigEqualsReference, ExactTiesAtEveryDigit) {
    std::mt19937_64 rng(7);
    FormatChecker check;
    for (int j = 1; j <= 64; ++j) {
        for (int k = 0; k < 600; ++k) {
            const int bitsUsed = 1 + static_cast<int>(rng() % 53);
            const std::uint64_t odd = (rng() >> (64 - bitsUsed)) | 1;
            check.Check(std::ldexp(static_cast<double>(odd), -j));
            check.Check(-std::ldexp(static_cast<double>(odd), -j));
        }
    }
    // 19 significant digits ending in 5: (8e15 .. 2^53, odd) / 8.
    std::uniform_int_distribution<std::uint64_t> big(4000000000000000ull, 4503599627370495ull);
    for (int k = 0; k < 5000; ++k) check.Check(static_cast<double>(2 * big(rng) + 1) / 8.0);
    for (double v : {12.25, 1125.0, 0.125, 2.5, 0.375, 99999.5, 999.5, 0.0625, 1.5, 9.5})
        check.CheckAround(v);
    EXPECT_GT(check.checked(), 80000);
}

// Decimal ties that no double holds: the nearest doubles lie a fraction of an
// ulp to either side, where the 18-digit rounding decides.
TEST(FormatSigEqualsReference, NearDecimalTies) {
    std::mt19937_64 rng(11);
    FormatChecker check;
    for (int digits = 1; digits <= 18; ++digits) {
        for (int k = 0; k < 700; ++k) {
            std::string text;
            for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + (d == 0 ? 1 + rng() % 9 : rng() % 10));
            if (k % 3 == 0) text.append(static_cast<size_t>(1 + rng() % 3), '9');  // the rounding carries
            text += '5';
            const int e = static_cast<int>(rng() % 50) - 25;
            check.CheckAround(Parsed(text + "e" + std::to_string(e)), 2);
        }
    }
    EXPECT_GT(check.checked(), 60000);
}

// What the computation formats: single-precision results (factors near 1,
// discharges, greens, capacities, ratios) and delays rounded to one decimal.
TEST(FormatSigEqualsReference, ValuesTheComputationWrites) {
    std::mt19937_64 rng(3);
    FormatChecker check;
    std::uniform_real_distribution<float> factor(0.5f, 1.5f), green(3.5f, 250.0f), capacity(0.0f, 20000.0f),
        ratio(0.0f, 3.0f);
    for (int k = 0; k < 20000; ++k) {
        check.Check(factor(rng));
        check.Check(green(rng));
        check.Check(std::ceil(capacity(rng)));
        check.Check(ratio(rng));
        check.Check(RoundTo(std::uniform_real_distribution<double>(0, 500)(rng), 1));
    }
    for (int tenths = 0; tenths <= 20000; ++tenths) check.Check(tenths / 10.0);
    EXPECT_GT(check.checked(), 100000);
}

TEST(FormatSigEqualsReference, RefusesWhatTheReferenceRefuses) {
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(reference::FormatSig(v, 3), FloatingPointError);
        EXPECT_THROW(FormatSig(v, 3), FloatingPointError);
    }
}

namespace {

// Compares the floating conversion with the reference: the same verdict and,
// when the text converts, the same bits (the sign of zero included).
class ParseChecker {
public:
    void Check(const QString& text) {
        if (failures_ >= 10) return;
        double expected = -7, actual = -7;
        const bool expectedOk = reference::ParseFloat(text, &expected);
        const bool actualOk = TryStrToFloat(text, &actual);
        ++checked_;
        accepted_ += expectedOk;
        if (expectedOk != actualOk || (expectedOk && Bits(expected) != Bits(actual))) {
            ++failures_;
            ADD_FAILURE() << "'" << text.toStdString() << "': " << actualOk << " "
                          << QString::number(actual, 'g', 17).toStdString() << ", reference " << expectedOk << " "
                          << QString::number(expected, 'g', 17).toStdString();
        }
        if (!actualOk) {
            // The message names the text as the reference conversion's does.
            try {
                StrToFloat(text);
                ADD_FAILURE() << "no ConversionError for '" << text.toStdString() << "'";
            } catch (const ConversionError& e) {
                if (e.message() != QStringLiteral("'%1' is not a valid floating point value").arg(text))
                    ADD_FAILURE() << e.message().toStdString();
            }
        }
    }
    void Check(const std::string& text) { Check(QString::fromStdString(text)); }
    int checked() const { return checked_; }
    int accepted() const { return accepted_; }

private:
    int failures_ = 0;
    int checked_ = 0;
    int accepted_ = 0;
};

std::string RandomDigits(std::mt19937_64& rng, int count) {
    std::string s;
    for (int k = 0; k < count; ++k) s += static_cast<char>('0' + rng() % 10);
    return s;
}

}  // namespace

// Numbers as the program writes them and as files and users hold them.
TEST(StrToFloatEqualsReference, FormsTheFilesHold) {
    std::mt19937_64 rng(5);
    ParseChecker check;
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    for (int k = 0; k < 20000; ++k) {
        const double v = unit(rng) * std::pow(10.0, static_cast<int>(rng() % 40) - 20) * (k % 4 ? 1 : -1);
        for (int n : {3, 4, 15}) check.Check(reference::FormatSig(v, n));
        check.Check(QString::number(v, 'g', 17));
        check.Check(QString::number(v, 'f', static_cast<int>(rng() % 6)));
        check.Check(QString::number(v, 'e', static_cast<int>(rng() % 20)));
    }
    for (const char* text : {"0", "1.0", "2.0", "3.5", "40", "5.0", "10", "0.846", "1.13e+03", "1e+03", "1.801e+04",
                             "4.94e-324", "1e-400", "1e400", "-0", "+0", "-0.0", "0e400", "0012", "00.5"})
        check.Check(std::string(text));
    EXPECT_GT(check.checked(), 100000);
}

// Random texts of digits, points, exponents, signs and blanks, most of them
// valid, many at the edges of the fast path (2^53, 10^22, 19 digits).
TEST(StrToFloatEqualsReference, RandomTexts) {
    std::mt19937_64 rng(13);
    ParseChecker check;
    const char* blanks[] = {"", "", "", " ", "\t", "  ", " \t"};
    for (int k = 0; k < 200000; ++k) {
        std::string s = blanks[rng() % 7];
        const int sign = static_cast<int>(rng() % 4);
        if (sign == 1) s += '-';
        if (sign == 2) s += '+';
        const int intDigits = static_cast<int>(rng() % 24);
        const int fracDigits = rng() % 3 ? static_cast<int>(rng() % 24) : -1;  // -1: no point
        s += std::string(static_cast<size_t>(rng() % 4 == 0 ? rng() % 4 : 0), '0');  // leading zeros
        s += RandomDigits(rng, intDigits);
        if (fracDigits >= 0) s += '.' + RandomDigits(rng, fracDigits);
        if (rng() % 2) {
            s += rng() % 2 ? 'e' : 'E';
            const int expSign = static_cast<int>(rng() % 3);
            if (expSign == 1) s += '-';
            if (expSign == 2) s += '+';
            const int e = static_cast<int>(rng() % 5 == 0 ? rng() % 1000 : rng() % 30);
            s += std::string(static_cast<size_t>(rng() % 3 == 0), '0') + std::to_string(e);
            if (rng() % 50 == 0) s += RandomDigits(rng, 15);  // exponents of any length
        }
        s += blanks[rng() % 7];
        check.Check(s);
    }
    // The largest significands the fast path takes, and the next ones.
    for (const char* m : {"9007199254740991", "9007199254740992", "9007199254740993", "9007199254740994",
                          "18014398509481985", "9999999999999999999", "10000000000000000000", "1844674407370955161",
                          "18446744073709551615", "18446744073709551616", "0.30000000000000004", "123456789012345678901"})
        for (const char* e : {"", "e0", "e22", "e-22", "e23", "e-23", "e-300", "e290", "e-330"})
            check.Check(std::string(m) + e);
    EXPECT_GT(check.checked(), 200000);
    EXPECT_GT(check.accepted(), 100000);
}

// Texts that are no numbers, or almost: each refused as the reference
// refuses it, with the same message.
TEST(StrToFloatEqualsReference, MalformedTexts) {
    ParseChecker check;
    const char* texts[] = {
        "", " ", "\t", ".", "+", "-", "+.", "-.e1", "e5", "E5", "1e", "1e+", "1e-", "1E", "--1", "+-1", "-+1", "1-",
        "1 2", "1. 5", "1 .5", "1e 5", "1e+ 5", "1,5", "1.5.2", "1..2", "0x10", "0X1F", "$1F", "inf", "-inf",
        "nan", "NaN", "infinity", "1e5e5", "1.5f", "1d", "12a", "3O", "6O", "a1", "\n1", "1\n", "\r1", "1\v",
        "\xc2\xa0" "1", "1\xc2\xa0", "\xef\xbc\x91", "1\xef\xbc\x90", "\xd9\xa1", "1\xe3\x80\x80", "\xe3\x80\x80" "1",
    };
    for (const char* text : texts) check.Check(QString::fromUtf8(text));
    // Every single character after a valid number and before it.
    for (char16_t c = 1; c < 0x3100; ++c) {
        const QString ch(QChar{c});
        check.Check(QStringLiteral("1.5") + ch);
        check.Check(ch + QStringLiteral("1.5"));
        check.Check(QStringLiteral("2") + ch + QStringLiteral("5"));
    }
    EXPECT_GT(check.checked(), 30000);
}
