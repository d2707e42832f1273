#include "quote_expect.h"
#include "ui/logic/closed_day_watch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// UTC instants of Thursday 2026-12-17 and the days around it, by their Beijing time.
constexpr std::time_t kThursday1000 = 1797472800; // 10:00 Beijing
constexpr std::time_t kThursday0934 = 1797471299; // 09:34:59 Beijing
constexpr std::time_t kThursday0935 = 1797471300; // 09:35:00 Beijing
constexpr std::time_t kThursday1500 = 1797490800; // 15:00 Beijing
constexpr std::time_t kFriday1000 = 1797559200;   // 2026-12-18 10:00 Beijing
constexpr std::time_t kSaturday1000 = 1797645600; // 2026-12-19 10:00 Beijing
constexpr TradeDate kToday{2026, 12, 17}, kYesterday{2026, 12, 16};

StockQuote Quote(const char* code, TradeDate date, double price = 10) {
    StockQuote q;
    q.code = code;
    q.price = price;
    q.tradeDate = date;
    return q;
}

TEST(ClosedDayWatch, VerdictOfOneAnswer) {
    using V = ClosedDayVerdict;
    const std::vector<StockQuote> yesterday = {Quote("sh000001", kYesterday), Quote("sz399001", kYesterday)};
    const struct {
        const char* what;
        std::vector<StockQuote> quotes;
        bool complete;
        std::time_t now;
        V verdict;
    } cases[] = {
        {"all dated yesterday after 09:35", yesterday, true, kThursday1000, V::Closed},
        {"all dated yesterday at 09:35:00", yesterday, true, kThursday0935, V::Closed},
        {"one dated today",
         {Quote("sh000001", kYesterday), Quote("sz399001", kToday)},
         true,
         kThursday1000,
         V::Open},
        {"one dated today in an answer cut short",
         {Quote("sz399001", kToday)},
         false,
         kThursday1000,
         V::Open},
        {"before 09:35: no decision", yesterday, true, kThursday0934, V::Undecided},
        {"a Saturday: no decision", {Quote("sh000001", {2026, 12, 18})}, true, kSaturday1000, V::Undecided},
        {"an answer cut short", yesterday, false, kThursday1000, V::Undecided},
        {"a quote without a date",
         {Quote("sh000001", kYesterday), Quote("sz399001", {})},
         true,
         kThursday1000,
         V::Undecided},
        {"no quotes", {}, true, kThursday1000, V::Undecided},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JudgeAnswer(c.quotes, c.complete, c.now), c.verdict) << c.what;
}

TEST(ClosedDayWatch, ClosedUntilTheNextBeijingDayOrNewEvidence) {
    const std::vector<StockQuote> stale = {Quote("sh000001", kYesterday, 3000),
                                           Quote("sh600000", kYesterday, 7)};
    ClosedDayWatch watch;
    watch.Observe(stale, true, kThursday0934);
    EXPECT_FALSE(watch.IsClosedToday(kThursday0934)) << "no decision before 09:35";

    watch.Observe(stale, true, kThursday1000);
    EXPECT_TRUE(watch.IsClosedToday(kThursday1000));
    EXPECT_TRUE(watch.IsClosedToday(kThursday1500));
    EXPECT_FALSE(watch.IsClosedToday(kFriday1000)) << "a new Beijing day asks again";

    // The same prices and dates again (a forced refresh): still closed.
    watch.Observe(stale, true, kThursday1500);
    EXPECT_TRUE(watch.IsClosedToday(kThursday1500));

    // A moved price lifts it, dates or not.
    std::vector<StockQuote> moved = stale;
    moved[1].price = 7.01;
    watch.Observe(moved, true, kThursday1500);
    EXPECT_FALSE(watch.IsClosedToday(kThursday1500));

    // Closed again on an unchanged answer; a quote dated today lifts it.
    watch.Observe(moved, true, kThursday1500);
    EXPECT_TRUE(watch.IsClosedToday(kThursday1500));
    watch.Observe({Quote("sh000001", kToday, 3000), Quote("sh600000", kYesterday, 7.01)}, true,
                  kThursday1500);
    EXPECT_FALSE(watch.IsClosedToday(kThursday1500));
}

} // namespace
