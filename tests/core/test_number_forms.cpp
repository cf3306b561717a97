// Number texts at the edges of the formats: long exponents, tiny values,
// and the forms that the floating conversion takes or refuses.
#include <gtest/gtest.h>

#include "platform/Numbers.h"

TEST(FormatSig, EdgesOfTheRange) {
    struct Case { double v; int n; const char* text; };
    const Case cases[] = {
        {1e300, 3, "1e+300"}, {-1.5e-300, 4, "-1.5e-300"}, {5e-324, 3, "4.94e-324"},
        {123456789012345678.0, 15, "1.23456789012346e+17"}, {0.1 + 0.2, 15, "0.3"},
        {99999.5, 5, "1e+05"}, {0.00012345, 4, "0.0001234"}  /* the double lies below the tie */, {1e20, 25, "100000000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSig(c.v, c.n), QString::fromLatin1(c.text)) << c.v;
}

TEST(StrToFloat, FormsTakenAndRefused) {
    struct Case { const char* text; bool ok; double v; };
    const Case cases[] = {
        {"+.5", true, 0.5},  {"1.", true, 1.0},   {" -2.5e+1 ", true, -25.0}, {"1e-400", true, 0.0},
        {"0012", true, 12},  {"1e400", false, 0}, {"1,5", false, 0},        {"0x10", false, 0},
        {"inf", false, 0},   {"+-1", false, 0},   {".", false, 0},          {"1e", false, 0},
    };
    for (const Case& c : cases) {
        double v = -7;
        EXPECT_EQ(TryStrToFloat(QString::fromLatin1(c.text), &v), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(v, c.v) << c.text;
    }
}
