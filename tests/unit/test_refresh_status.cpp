#include "market/refresh_status.h"

#include <gtest/gtest.h>

namespace {

TEST(RefreshStatus, TimeThenTheServingFallback) {
    const wxDateTime time(5, wxDateTime::Jan, 2024, 10, 31, 5);
    const struct {
        std::optional<QuoteSource> fallback;
        const char* text;
        bool closed = false;
    } cases[] = {
        {std::nullopt, "刷新时间: 10:31:05"},
        {QuoteSourceTencent, "刷新时间: 10:31:05 [腾讯]"},
        {QuoteSourceSina, "刷新时间: 10:31:05 [新浪]"},
        {QuoteSourceNetease, "刷新时间: 10:31:05 [网易]"},
        {std::nullopt, "刷新时间: 10:31:05 今日休市", true},
        {QuoteSourceTencent, "刷新时间: 10:31:05 今日休市 [腾讯]", true},
    };
    for (const auto& t : cases)
        EXPECT_EQ(RefreshStatusText(time, t.fallback, t.closed), wxString::FromUTF8(t.text));
}

} // namespace
