#include "quote_expect.h"
#include "ui/logic/closed_day_watch.h"

#include <gtest/gtest.h>

#include <optional>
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

// A refresh's answer: the chosen source's whole answer unless told otherwise.
RefreshAnswer Answer(std::vector<StockQuote> quotes, std::optional<QuoteSource> fallback = std::nullopt,
                     bool complete = true) {
    RefreshAnswer answer;
    answer.quotes = std::move(quotes);
    answer.fallback = fallback;
    answer.complete = complete;
    return answer;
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
    watch.Observe(Answer(stale), kThursday0934);
    EXPECT_FALSE(watch.IsClosedToday(kThursday0934)) << "no decision before 09:35";

    watch.Observe(Answer(stale), kThursday1000);
    EXPECT_TRUE(watch.IsClosedToday(kThursday1000));
    EXPECT_TRUE(watch.IsClosedToday(kThursday1500));
    EXPECT_FALSE(watch.IsClosedToday(kFriday1000)) << "a new Beijing day asks again";

    // The same prices and dates again (a forced refresh): still closed.
    watch.Observe(Answer(stale), kThursday1500);
    EXPECT_TRUE(watch.IsClosedToday(kThursday1500));

    // A moved price lifts it, dates or not.
    std::vector<StockQuote> moved = stale;
    moved[1].price = 7.01;
    watch.Observe(Answer(moved), kThursday1500);
    EXPECT_FALSE(watch.IsClosedToday(kThursday1500));

    // Closed again on an unchanged answer; a quote dated today lifts it.
    watch.Observe(Answer(moved), kThursday1500);
    EXPECT_TRUE(watch.IsClosedToday(kThursday1500));
    watch.Observe(Answer({Quote("sh000001", kToday, 3000), Quote("sh600000", kYesterday, 7.01)}),
                  kThursday1500);
    EXPECT_FALSE(watch.IsClosedToday(kThursday1500));
}

// Only the chosen source's own whole answers find the day closed, and a verdict holds timed
// refreshes back for 30 minutes: the answer then confirms it or lifts it.
TEST(ClosedDayWatch, ChosenSourceDecidesAndIsAskedAgainAfterHalfAnHour) {
    constexpr std::time_t kAt1029 = kThursday1000 + 29 * 60 + 59, kAt1030 = kThursday1000 + 30 * 60;
    const std::vector<StockQuote> old = {Quote("sh000001", kYesterday, 3000),
                                         Quote("sh600000", kYesterday, 7)};
    const std::vector<StockQuote> today = {Quote("sh000001", kToday, 3000), Quote("sh600000", kToday, 7)};
    const RefreshAnswer chosenOld = Answer(old), chosenToday = Answer(today);
    const RefreshAnswer fallbackOld = Answer(old, QuoteSourceTencent);
    RefreshAnswer failed;
    failed.error = "HTTP 502";
    const struct {
        const char* what;
        std::vector<std::pair<RefreshAnswer, std::time_t>> answers;
        std::time_t at;
        bool closed, holdsBack;
    } cases[] = {
        {"a fallback's old snapshot: no verdict",
         {{fallbackOld, kThursday1000}},
         kThursday1000,
         false,
         false},
        {"the chosen source cut short: no verdict",
         {{Answer(old, std::nullopt, false), kThursday1000}},
         kThursday1000,
         false,
         false},
        {"the chosen source's old dates: closed", {{chosenOld, kThursday1000}}, kAt1029, true, true},
        {"30 minutes after the verdict a timed refresh checks again",
         {{chosenOld, kThursday1000}},
         kAt1030,
         true,
         false},
        {"the check confirms it: another 30 minutes",
         {{chosenOld, kThursday1000}, {chosenOld, kAt1030}},
         kAt1030 + 29 * 60,
         true,
         true},
        {"and then it checks again",
         {{chosenOld, kThursday1000}, {chosenOld, kAt1030}},
         kAt1030 + 30 * 60,
         true,
         false},
        {"a quote dated today at the check: open again",
         {{chosenOld, kThursday1000}, {chosenToday, kAt1030}},
         kAt1030,
         false,
         false},
        {"a fallback's old snapshot at the check neither confirms nor lifts",
         {{chosenOld, kThursday1000}, {fallbackOld, kAt1030}},
         kAt1030 + 60,
         true,
         false},
        {"a failed refresh at the check changes nothing",
         {{chosenOld, kThursday1000}, {failed, kAt1030}},
         kAt1030 + 60,
         true,
         false},
        {"a fallback's quote dated today lifts it",
         {{chosenOld, kThursday1000}, {Answer(today, QuoteSourceNetease), kThursday1000 + 60}},
         kThursday1000 + 60,
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClosedDayWatch watch;
        for (const auto& [answer, at] : c.answers)
            watch.Observe(answer, at);
        EXPECT_EQ(watch.IsClosedToday(c.at), c.closed);
        EXPECT_EQ(watch.HoldsRefreshBack(c.at), c.holdsBack);
    }
}

} // namespace
