#include "market/trade_date.h"
#include "market/trading_calendar.h"
#include "quote_expect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int TradingDaysIn(int year) {
    int count = 0;
    for (long long d = DaysSinceEpoch({year, 1, 1}); d < DaysSinceEpoch({year + 1, 1, 1}); ++d)
        count += IsTradingDay(DateFromDays(d)) ? 1 : 0;
    return count;
}

int ClosedWeekdaysIn(int year) {
    int count = 0;
    for (long long d = DaysSinceEpoch({year, 1, 1}); d < DaysSinceEpoch({year + 1, 1, 1}); ++d)
        count += IsClosedWeekday(DateFromDays(d)) && !IsWeekend(DateFromDays(d)) ? 1 : 0;
    return count;
}

// The announced figures: a wrong or missing day, or one put on a weekend, changes a count.
TEST(TradingCalendar, CountsOfTheCoveredYears) {
    EXPECT_EQ(TradingDaysIn(2025), 243);
    EXPECT_EQ(ClosedWeekdaysIn(2025), 18);
    EXPECT_EQ(TradingDaysIn(2026), 242);
    EXPECT_EQ(ClosedWeekdaysIn(2026), 19);
    EXPECT_EQ(kLastCoveredYear, 2026);
}

TEST(TradingCalendar, DayTable) {
    const struct {
        TradeDate date;
        bool trading;
        const char* what;
    } cases[] = {
        {{2026, 10, 5}, false, "National Day holiday, a Monday"},
        {{2026, 10, 9}, true, "the Friday after the holiday"},
        {{2026, 10, 10}, false, "a make-up working Saturday: the exchanges stay closed"},
        {{2026, 2, 14}, false, "a make-up working Saturday before the Spring Festival"},
        {{2025, 2, 8}, false, "a make-up working Saturday of 2025"},
        {{2025, 1, 27}, true, "the Monday before the Spring Festival closing of 2025"},
        {{2025, 1, 28}, false, "Spring Festival eve 2025"},
        {{2026, 9, 25}, false, "Mid-Autumn Festival 2026"},
        {{2026, 12, 31}, true, "the last day of the table"},
        {{2027, 1, 1}, true, "beyond the table: the weekday rule"},
        {{2027, 1, 4}, true, "beyond the table, a Monday"},
        {{2027, 1, 2}, false, "beyond the table, a Saturday"},
        {{2024, 10, 1}, true, "before the table: the weekday rule"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTradingDay(c.date), c.trading) << c.what << " " << FormatTradeDate(c.date);
}

TEST(TradeDate, BeijingDateOfAUtcInstant) {
    const struct {
        long long utc;
        TradeDate date;
        int secondOfDay;
    } cases[] = {
        {1791129599, {2026, 10, 4}, 23 * 3600 + 3599}, // 2026-10-04 15:59:59 UTC
        {1791129600, {2026, 10, 5}, 0},                // 16:00:00 UTC is midnight in Beijing
        {1791165600, {2026, 10, 5}, 10 * 3600},        // 2026-10-05 02:00 UTC
        {-28801, {1969, 12, 31}, 23 * 3600 + 3599},    // before 1970
        {1709164800, {2024, 2, 29}, 8 * 3600},         // a leap day
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BeijingDateOf(static_cast<std::time_t>(c.utc)), c.date) << c.utc;
        EXPECT_EQ(BeijingSecondOfDay(static_cast<std::time_t>(c.utc)), c.secondOfDay) << c.utc;
    }
    EXPECT_EQ(WeekDayOf({2026, 10, 5}), 1);
    EXPECT_EQ(WeekDayOf({2026, 10, 10}), 6);
    EXPECT_EQ(WeekDayOf({1969, 12, 28}), 0);
}

TEST(TradeDate, ParsedFromTheServicesForms) {
    const struct {
        std::string text;
        TradeDate date;
    } cases[] = {
        {"2026-12-16", {2026, 12, 16}},
        {"2026/12/16", {2026, 12, 16}},
        {"2026/12/16 15:00:03", {2026, 12, 16}},
        {"20261216150003", {2026, 12, 16}},
        {"20240229", {2024, 2, 29}},
        {"20250229", {}},
        {"2026-13-01", {}},
        {"2026-12-00", {}},
        {"2026-1-16", {}},
        {"2026-12/16", {}},
        {"15:00:00", {}},
        {"", {}},
        {"2026121", {}},
        {"0000-01-01", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseTradeDate(c.text.data(), c.text.data() + c.text.size()), c.date) << c.text;
}

} // namespace
