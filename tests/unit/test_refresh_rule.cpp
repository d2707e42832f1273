#include "store/settings.h"
#include "ui/logic/refresh_rule.h"

#include <gtest/gtest.h>

namespace {

// Monday 2015-12-14 with the default trading periods.
RefreshRuleInput At(const char* hhmmss, int day = 14) {
    const wxDateTime date(day, wxDateTime::Dec, 2015);
    RefreshRuleInput in;
    in.now = Settings::TimeOnDay(date, hhmmss);
    in.morningFrom = Settings::TimeOnDay(date, "09:20:00");
    in.morningTo = Settings::TimeOnDay(date, "11:35:00");
    in.afternoonFrom = Settings::TimeOnDay(date, "12:55:00");
    in.afternoonTo = Settings::TimeOnDay(date, "15:05:00");
    return in;
}

} // namespace

TEST(RefreshRule, TradingPeriodsIncludeTheirBounds) {
    const struct {
        const char* time;
        bool due;
    } cases[] = {
        {"09:19:59", false}, {"09:20:00", true}, {"11:34:59", true}, {"11:35:00", true},  {"11:35:01", false},
        {"12:54:59", false}, {"12:55:00", true}, {"15:04:59", true}, {"15:05:01", false}, {"03:00:00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRefreshDue(At(c.time)), c.due) << c.time;
    // The current time is compared with its milliseconds.
    RefreshRuleInput in = At("11:35:00");
    in.now.SetMillisecond(1);
    EXPECT_FALSE(IsRefreshDue(in));
}

TEST(RefreshRule, SwitchesWeekendAndDockedWindows) {
    const struct {
        const char* what;
        RefreshRuleInput in;
        bool due;
    } cases[] = {
        {"saturday", At("10:00:00", 19), false},
        {"sunday inside trading hours", At("10:00:00", 20), false},
        {"saturday, weekend rule off",
         [] {
             auto i = At("10:00:00", 19);
             i.stopOnWeekend = false;
             return i;
         }(),
         true},
        {"sunday, forced",
         [] {
             auto i = At("03:00:00", 20);
             i.forced = true;
             return i;
         }(),
         true},
        {"auto refresh off",
         [] {
             auto i = At("10:00:00");
             i.autoRefresh = false;
             return i;
         }(),
         false},
        {"main docked",
         [] {
             auto i = At("10:00:00");
             i.mainDocked = true;
             return i;
         }(),
         false},
        {"main docked, alerts keep it alive",
         [] {
             auto i = At("10:00:00");
             i.mainDocked = true;
             i.alertsKeepAlive = true;
             return i;
         }(),
         true},
        {"both shown, only main docked",
         [] {
             auto i = At("10:00:00");
             i.mainDocked = true;
             i.detailShown = true;
             return i;
         }(),
         true},
        {"both shown and docked",
         [] {
             auto i = At("10:00:00");
             i.mainDocked = i.detailDocked = i.detailShown = true;
             return i;
         }(),
         false},
        {"forced while docked outside hours",
         [] {
             auto i = At("20:00:00");
             i.forced = true;
             i.mainDocked = true;
             i.autoRefresh = false;
             return i;
         }(),
         true},
        {"unreadable morning bound",
         [] {
             auto i = At("10:00:00");
             i.morningTo = wxDateTime();
             return i;
         }(),
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRefreshDue(c.in), c.due) << c.what;
}

TEST(RefreshRule, TimerPeriodStaysBetweenOneSecondAndOneDay) {
    const struct {
        int frequency;
        int periodMs;
    } cases[] = {
        {10, 10000},
        {5, 5000},
        {120, 120000},
        {0, 1000},
        {-3, 1000},
        {86400, 86400000},
        {4294968, 86400000}, // seconds * 1000 wraps round to 704 ms in 32 bits
        {2147483647, 86400000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefreshPeriodFor(c.frequency), c.periodMs) << c.frequency;
}

namespace {

// A timed refresh at a local wall-clock time (default trading periods on that local day) and the
// UTC instant it is on the machine.
RefreshRuleInput AtInstant(int year, wxDateTime::Month month, int day, const char* hhmmss, long long utc,
                           bool stopOnHoliday) {
    const wxDateTime date(day, month, year);
    RefreshRuleInput in;
    in.now = Settings::TimeOnDay(date, hhmmss);
    in.morningFrom = Settings::TimeOnDay(date, "09:20:00");
    in.morningTo = Settings::TimeOnDay(date, "11:35:00");
    in.afternoonFrom = Settings::TimeOnDay(date, "12:55:00");
    in.afternoonTo = Settings::TimeOnDay(date, "15:05:00");
    in.stopOnHoliday = stopOnHoliday;
    in.exchangeDate = BeijingDateOf(static_cast<std::time_t>(utc));
    return in;
}

} // namespace

// The closing-day table is read by the Beijing date of the instant, the trading periods by the
// machine's local time.
TEST(RefreshRule, HolidaysByTheExchangesDate) {
    using M = wxDateTime::Month;
    const struct {
        const char* what;
        RefreshRuleInput in;
        bool due;
    } cases[] = {
        {"Beijing machine, 2026-10-05 10:00, National Day",
         AtInstant(2026, M::Oct, 5, "10:00:00", 1791165600, true), false},
        {"the same with the holiday rule off", AtInstant(2026, M::Oct, 5, "10:00:00", 1791165600, false),
         true},
        {"Beijing machine, 2026-10-09 10:00", AtInstant(2026, M::Oct, 9, "10:00:00", 1791511200, true), true},
        // 2026-10-07 15:00 in UTC-5 is 2026-10-08 04:00 in Beijing, a trading day; the local date
        // is a closed day there.
        {"UTC-5 machine, Beijing's trading day, local holiday date",
         AtInstant(2026, M::Oct, 7, "15:00:00", 1791403200, true), true},
        // 2026-09-30 11:30 in UTC-5 is already 2026-10-01 in Beijing.
        {"UTC-5 machine, Beijing's holiday, local trading date",
         AtInstant(2026, M::Sep, 30, "11:30:00", 1790785800, true), false},
        {"the same with the holiday rule off", AtInstant(2026, M::Sep, 30, "11:30:00", 1790785800, false),
         true},
        {"market found closed today",
         [] {
             auto i = AtInstant(2026, M::Oct, 9, "10:00:00", 1791511200, true);
             i.marketClosedToday = true;
             return i;
         }(),
         false},
        {"forced on a holiday",
         [] {
             auto i = AtInstant(2026, M::Oct, 5, "10:00:00", 1791165600, true);
             i.forced = true;
             i.marketClosedToday = true;
             return i;
         }(),
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRefreshDue(c.in), c.due) << c.what;
}
