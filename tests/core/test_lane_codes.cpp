/*
 * Checks the seven-digit lane mix codes, the seven-position layout codes and their conversions,
 * then the allowed-mix rule, the add-lane check and the movements each lane type serves by
 * direction.
 */
#include <gtest/gtest.h>

#include <set>

#include "quickentry/LaneCodes.h"

using namespace quickentry;

TEST(LaneCodes, MixAndLayoutCodesBothWays) {
    // Digit i of the code counts the lanes of type i, so "1010012" holds one each of types 1, 3
    // and 6 and two of type 7, five in all.
    const LaneMix mix = LaneMix::FromCode("1010012");
    EXPECT_EQ(mix[1], 1);
    EXPECT_EQ(mix[7], 2);
    EXPECT_EQ(mix.Total(), 5);
    EXPECT_EQ(mix.Code(), "1010012");

    // From start position 1 the five lanes fill positions 1 to 5 in ascending type (1, 3, 6, 7,
    // 7), leaving positions 0 and 6 empty.
    const LaneLayout layout = LaneLayout::Ascending(mix, 1);
    EXPECT_EQ(layout.Code(), "0 1 3 6 7 7 0");
    EXPECT_EQ(LaneLayout::FromCode("0 1 3 6 7 7 0"), layout);
    // The layout parser accepts the code with or without spaces.
    EXPECT_EQ(LaneLayout::FromCode("0136770"), layout);
    EXPECT_EQ(layout.Mix(), mix);

    // Codes that are empty, of the wrong length or not all digits are rejected.
    for (const char* bad : {"", "101001", "10100122", "10a0012"})
        EXPECT_THROW(LaneMix::FromCode(bad), std::invalid_argument) << bad;
    for (const char* bad : {"0 1 3 6 7 7", "0 1 3 6 7 7 8", "0 1 3 6 7 7 0 0"})
        EXPECT_THROW(LaneLayout::FromCode(bad), std::invalid_argument) << bad;
    // Three lanes starting at position 5 would run past the last of the seven positions.
    EXPECT_THROW(LaneLayout::Ascending(LaneMix::FromCode("3000000"), 5), std::out_of_range);
}

TEST(LaneCodes, FourHundredAllowedMixes) {
    const auto& all = AllowedMixes();
    EXPECT_EQ(all.size(), 400u);
    EXPECT_EQ(std::set<LaneMix>(all.begin(), all.end()).size(), 400u);
    EXPECT_TRUE(all.front().Empty());

    struct Case { const char* code; bool allowed; };
    for (const Case& c : {Case{"7000000", true}, Case{"8000000", false}, Case{"0200000", false},
                          Case{"3001003", true}, Case{"0001100", false}, Case{"0011000", false},
                          Case{"1000101", true}, Case{"0010100", false}, Case{"0100010", true}, Case{"1111000", false},
                          Case{"1000102", true}, Case{"0000020", false}})
        EXPECT_EQ(LaneMixRule(LaneMix::FromCode(c.code)), c.allowed) << c.code;

    const LaneMix ones = LaneMix::FromCode("1000001");
    EXPECT_TRUE(CanAddLane(ones, 4));
    EXPECT_TRUE(CanAddLane(ones, 5));
    EXPECT_FALSE(CanAddLane(LaneMix::FromCode("1001001"), 5));
    EXPECT_FALSE(CanAddLane(LaneMix::FromCode("1111111"), 1));
}

TEST(LaneCodes, SouthboundExchangesLeftAndRight) {
    using M = std::array<bool, 3>;
    EXPECT_EQ(ServedMovements(1, kNorthbound), (M{true, false, false}));
    // Southbound reverses the left, through and right entries, so type 1 serves the right movement
    // there.
    EXPECT_EQ(ServedMovements(1, kSouthbound), (M{false, false, true}));
    EXPECT_EQ(ServedMovements(2, kSouthbound), (M{false, true, true}));
    EXPECT_EQ(ServedMovements(6, kSouthbound), (M{true, true, false}));
    EXPECT_EQ(ServedMovements(5, kSouthbound), (M{true, false, true}));
    EXPECT_EQ(ServedMovements(3, kEastbound), (M{false, true, false}));
    EXPECT_EQ(ServedMovements(7, kWestbound), (M{false, false, true}));
}
