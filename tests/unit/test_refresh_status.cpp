#include "market/refresh_status.h"

#include <gtest/gtest.h>

namespace {

TEST(RefreshStatus, TimeThenTheServingFallback) {
    const wxDateTime time(5, wxDateTime::Jan, 2024, 10, 31, 5);
    const struct {
        std::optional<QuoteSource> fallback;
        const char* text;
    } cases[] = {
        {std::nullopt, "刷新时间: 10:31:05"},
        {QuoteSourceTencent, "刷新时间: 10:31:05 [腾讯]"},
        {QuoteSourceSina, "刷新时间: 10:31:05 [新浪]"},
        {QuoteSourceNetease, "刷新时间: 10:31:05 [网易]"},
    };
    for (const auto& t : cases)
        EXPECT_EQ(RefreshStatusText(time, t.fallback), wxString::FromUTF8(t.text));
}

} // namespace
