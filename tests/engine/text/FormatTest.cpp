/*
 * Checks how numbers are written in a style and how numbered places in a pattern are filled.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/text/Format.h"

// The padding of D2 counts digits and not the sign, so -7 gives "-07". Rounding may open a new
// group (999.5 gives "1,000") and leaves no minus before a zero. The last case has no positive
// counterpart in 64 bits.
TEST(Format, WritesNumbersInEveryStyle) {
    const struct {
        FormatArgument number;
        const char* style;
        const char* expected;
    } cases[] = {
        {0, "n0", "0"},
        {999, "n0", "999"},
        {-1234567, "n0", "-1,234,567"},
        {999.5f, "n0", "1,000"},
        {10, "N2", "10.00"},
        {0.05f, "N2", "0.05"},
        {-0.001f, "N2", "0.00"},
        {1234.56, "F1", "1234.6"},
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {123, "D2", "123"},
        {512, "0000", "0512"},
        {0.15f, "", "0.15"},
        {2.0f, "", "2"},
        {5, "D999999", "5"},
        {std::numeric_limits<std::int64_t>::min(), "n0", "-9,223,372,036,854,775,808"},
    };
    for (const auto& [number, style, expected] : cases) EXPECT_EQ(FormatNumber(number, style), expected);
}

TEST(Format, FillsPlacesInAnyOrder) {
    EXPECT_EQ(Format("{0}:{1:D2}:{2:D2}", 3, 4, 59), "3:04:59");
    EXPECT_EQ(Format("{1}{0:0000}{1}", 512, std::string("C")), "C0512C");
    // A doubled brace stands for one, and the text put in is not read again for places.
    EXPECT_EQ(Format("{{{0}}}", "{0}"), "{{0}}");
}

TEST(Format, LeavesStrayBracesAsTheyStand) {
    for (const char* text : {"{", "}", "{}", "{0", "a{b}c", "{1}", "{-1}", "{99999999999999999999999}"}) {
        EXPECT_EQ(Format(text, 5), text);
    }
    EXPECT_EQ(Format("{ {0}", 5), "{ 5");
    EXPECT_EQ(Format("{0}"), "{0}");
}
