#include "base/quote_format.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(QuoteFormat, FormatPrice) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.34, "12.34"},    {12.345, "12.345"},  {12.3, "12.30"},   {10, "10.00"},
        {0, "0.00"},         {-0.5, "-0.50"},     {3.1416, "3.142"}, {1234.5678, "1234.568"},
        {12.30001, "12.30"}, {12.3009, "12.301"}, {100, "100.00"},   {-1.2, "-1.20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPrice(c.value), c.text) << c.value;
}

TEST(QuoteFormat, FormatPercent) {
    EXPECT_EQ(FormatPercent(1.234), "1.23%");
    EXPECT_EQ(FormatPercent(-2.5), "-2.50%");
    EXPECT_EQ(FormatPercent(0), "0.00%");
    EXPECT_EQ(FormatPercent(10), "10.00%");
    EXPECT_EQ(FormatPercentNumber(-0.004), "-0.00");
}

TEST(QuoteFormat, PercentChange) {
    EXPECT_DOUBLE_EQ(PercentChange(11, 10), 10);
    EXPECT_DOUBLE_EQ(PercentChange(9, 10), -10);
    EXPECT_DOUBLE_EQ(PercentChange(0, 10), 0);
    EXPECT_DOUBLE_EQ(PercentChange(0, 0), 0);
    EXPECT_DOUBLE_EQ(PercentChange(5, 0), 100);
}

TEST(QuoteFormat, MarketNames) {
    const wxString sh = wxString::FromUTF8("沪市"), sz = wxString::FromUTF8("深市");
    EXPECT_EQ(MarketNameOf("sh6"), sh);
    EXPECT_EQ(MarketNameOf("sz0"), sz);
    EXPECT_EQ(MarketNameOf("of5"), sh);
    EXPECT_EQ(MarketNameOf("of1"), sz);
    EXPECT_EQ(MarketNameOf("sz"), sz);
    EXPECT_EQ(MarketNameOf("hk0"), sh);
    EXPECT_EQ(MarketPrefixOf(sz), "sz");
    EXPECT_EQ(MarketPrefixOf(sh), "sh");
    EXPECT_EQ(MarketPrefixOf(""), "sh");
}

TEST(QuoteFormat, IntAndDecimal) {
    EXPECT_EQ(FormatInt(-42), "-42");
    EXPECT_EQ(FormatDecimal3(10), "10.000");
    EXPECT_EQ(FormatDecimal3(12.5), "12.500");
}

TEST(QuoteFormat, ParseNumberFollowsAtof) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"12.5", 12.5}, {"", 0},     {"abc", 0},     {" 7", 7},
                 {"3.2x", 3.2},  {"12.", 12}, {"-1e2", -100}, {"+4", 4}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(QuoteFormat, ParseLeadingInt) {
    EXPECT_EQ(ParseLeadingInt("1,12.500"), 1);
    EXPECT_EQ(ParseLeadingInt("abc"), 0);
    EXPECT_EQ(ParseLeadingInt("  -15x"), -15);
    EXPECT_EQ(ParseLeadingInt("99999999999"), 2147483647);
}

TEST(QuoteFormat, PriceDirection) {
    EXPECT_EQ(PriceDirection(-1, 0), 0); // no price is never up or down
    EXPECT_EQ(PriceDirection(10, 11), 1);
    EXPECT_EQ(PriceDirection(10, 9), -1);
    EXPECT_EQ(PriceDirection(10, 10), 0);
}
