/*
 * Checks the number helpers one behaviour at a time: significant-digit formatting and its refusal
 * of infinity, rounding of halves upwards, integer and floating conversions with their error
 * messages, independence from the C numeric locale, decimal text to whole hundredths clamped to
 * the int range, and the errors of the checked divisions. Only the locale test changes process
 * state, and it puts the saved locale back before it returns.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>

#include "platform/Numbers.h"

TEST(FormatSig, ShortestGeneralForm) {
    struct Case { double v; int n; const char* text; };
    // The form is chosen by the decimal exponent after rounding: 999.4 stays "999", but 999.6
    // rounds to 1000 and becomes "1e+03". 0.0001234 is still plain while 0.00001234 turns
    // exponential. Trailing zeros go, so 1800 at four digits is "1800", and the exact tie 12.25
    // gives "12.3".
    const Case cases[] = {
        {1, 3, "1"},          {0.84615, 3, "0.846"}, {1125, 3, "1.13e+03"},
        {1000, 3, "1e+03"},   {999.6, 3, "1e+03"},   {999.4, 3, "999"},
        {0, 3, "0"},          {-2.5, 3, "-2.5"},     {0.0001234, 3, "0.000123"},
        {0.00001234, 3, "1.23e-05"}, {1.0, 4, "1"},  {23.5, 4, "23.5"},
        {1800, 4, "1800"},    {18005, 4, "1.801e+04"}, {0.9995, 3, "1"},
        {-1125, 3, "-1.13e+03"}, {12.25, 3, "12.3"}, {3.5f, 4, "3.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSig(c.v, c.n), QString::fromLatin1(c.text)) << c.v;
}

TEST(FormatSig, ReadBackRounds) {
    // Only three digits survive the text, so 1125 reads back as 1130.
    EXPECT_EQ(StrToFloat(FormatSig(1125, 3)), 1130);
    EXPECT_EQ(StrToFloat(FormatSig(1000, 3)), 1000);
}

TEST(FormatSig, RefusesInfinity) {
    EXPECT_THROW(FormatSig(1.0 / 0.0, 3), FloatingPointError);
}

TEST(RoundTo, HalvesRoundUpwards) {
    // 2.25 is exact in binary, so this is a true tie. It goes towards plus infinity, which makes
    // -2.25 become -2.2 and not -2.3.
    EXPECT_DOUBLE_EQ(RoundTo(2.25, 1), 2.3);
    EXPECT_DOUBLE_EQ(RoundTo(-2.25, 1), -2.2);
    // 12.04 rounds to 12.0, and the shortest form drops the zero decimal.
    EXPECT_EQ(FormatShortest(RoundTo(12.04, 1)), "12");
    EXPECT_EQ(FormatShortest(RoundTo(12.34, 1)), "12.3");
}

TEST(Conversions, IntegerAndFloat) {
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -7"), -7);
    // A leading "$" is read as hexadecimal: 1F gives 31.
    EXPECT_EQ(StrToInt("$1F"), 31);
    EXPECT_THROW(StrToInt(""), ConversionError);
    EXPECT_THROW(StrToInt("4 2"), ConversionError);
    EXPECT_THROW(StrToInt("1.0"), ConversionError);
    // This is beyond the int range, so it is refused rather than wrapped.
    EXPECT_THROW(StrToInt("99999999999"), ConversionError);
    EXPECT_DOUBLE_EQ(StrToFloat(" 2.5 "), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloat("1.13e+03"), 1130);
    EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
    EXPECT_THROW(StrToFloat("abc"), ConversionError);
    EXPECT_THROW(StrToFloat("inf"), ConversionError);
    EXPECT_THROW(StrToFloat("2,5"), ConversionError);
    try {
        StrToInt("abc");
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "'abc' is not a valid integer value");
    }
}

TEST(Conversions, IgnoreTheUserLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because setlocale may overwrite the buffer that it returned on the next
    // call.
    std::string saved = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
    // The German locale writes a decimal comma, so a locale-dependent conversion would misread
    // "2.5".
    EXPECT_DOUBLE_EQ(StrToFloat("2.5"), 2.5);
    EXPECT_EQ(FormatSig(2.5, 3), "2.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Conversions, HundredthsFromDecimalText) {
    EXPECT_EQ(DecimalTextToHundredths("2.2"), 220);
    EXPECT_EQ(DecimalTextToHundredths("3.65"), 365);
    // 0.955 is 95.5 hundredths, and the half rounds up to 96.
    EXPECT_EQ(DecimalTextToHundredths("0.955"), 96);
    EXPECT_EQ(DecimalTextToHundredths("4"), 400);
    EXPECT_EQ(DecimalTextToHundredths("1e0"), 100);
    EXPECT_THROW(DecimalTextToHundredths("x"), ConversionError);
}

// A file may hold any number where a lane width stands: values beyond the
// int range end at its nearest end, and exponents of any length are read
// whole.
TEST(Conversions, HundredthsAtTheEdges) {
    EXPECT_EQ(DecimalTextToHundredths("21474836.47"), INT_MAX);
    // INT_MAX hundredths is 21474836.47; one hundredth more clamps.
    EXPECT_EQ(DecimalTextToHundredths("21474836.48"), INT_MAX);
    EXPECT_EQ(DecimalTextToHundredths("-21474836.48"), INT_MIN);
    EXPECT_EQ(DecimalTextToHundredths("1e30"), INT_MAX);
    EXPECT_EQ(DecimalTextToHundredths("-1e300"), INT_MIN);
    EXPECT_EQ(DecimalTextToHundredths("99999999999999999999999"), INT_MAX);
    EXPECT_EQ(DecimalTextToHundredths("0e400"), 0);
    EXPECT_EQ(DecimalTextToHundredths("1e-99999999999"), 1);   // a tiny fraction rounds up
    EXPECT_EQ(DecimalTextToHundredths("-1e-99999999999"), 0);
    EXPECT_EQ(DecimalTextToHundredths("2.2e+1"), 2200);
    // -2.255 is -225.5 hundredths; the half goes upward to -225, as RoundTo does with -2.25.
    EXPECT_EQ(DecimalTextToHundredths("-0.001"), 0);
    EXPECT_EQ(DecimalTextToHundredths("-2.255"), -225);
}

TEST(Division, ByZeroRaises) {
    EXPECT_THROW(DivideF(1.0f, 0.0f), FloatingPointError);
    EXPECT_THROW(DivideD(0.0, 0.0), FloatingPointError);
    EXPECT_FLOAT_EQ(DivideF(1.0f, 4.0f), 0.25f);
    // The messages the class library gives for each kind of floating-point fault.
    const struct { float n, d; const char* message; } cases[] = {
        {1.0f, 0.0f, "Floating point division by zero"},
        {0.0f, 0.0f, "Invalid floating point operation"},
        {3e38f, 1e-10f, "Floating point overflow"},
    };
    for (const auto& c : cases) {
        try {
            DivideF(c.n, c.d);
            // Reached only when no error was raised; the expected message names the case.
            ADD_FAILURE() << c.message;
        } catch (const FloatingPointError& e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
        }
    }
}
