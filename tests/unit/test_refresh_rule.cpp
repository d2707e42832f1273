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
