#include "ui/logic/detail_text.h"

#include <gtest/gtest.h>

TEST(DetailText, AmountInTenThousandsOrHundredMillions) {
    const struct {
        double amount;
        const char* shown;
    } cases[] = {
        {123456.78, "12.35亿"}, {9999.5, "9999.50万"}, {10000, "10000.00万"},
        {10000.01, "1.00亿"},   {0, "0.00万"},         {-5, "-5.00万"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(c.amount), wxString::FromUTF8(c.shown)) << c.amount;
}

TEST(DetailText, VolumeWithoutDecimals) {
    EXPECT_EQ(FormatVolume(0), "0");
    EXPECT_EQ(FormatVolume(12500), "12500");
    EXPECT_EQ(FormatVolume(99.5), "100"); // as printf: an exact half goes to the even neighbour
    EXPECT_EQ(FormatVolume(1234567890123.0), "1234567890123");
}

TEST(DetailText, StatusLineWithTheQuotesTradingDate) {
    const wxString status = wxString::FromUTF8("刷新时间: 10:31:05 今日休市");
    EXPECT_EQ(DetailStatusText(status, {2026, 12, 16}),
              wxString::FromUTF8("刷新时间: 10:31:05 今日休市  行情 2026-12-16"));
    EXPECT_EQ(DetailStatusText(status, {}), status);
    EXPECT_EQ(DetailStatusText(wxString(), {2027, 1, 4}), wxString::FromUTF8("  行情 2027-01-04"));
}
