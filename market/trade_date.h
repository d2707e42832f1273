#pragma once

#include <compare>
#include <ctime>
#include <string>

// A calendar date of the Shanghai and Shenzhen exchanges (a Beijing date). Year 0 means unknown.
struct TradeDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool IsValid() const { return year != 0; }
    auto operator<=>(const TradeDate&) const = default;
};

// Days since 1970-01-01 of a valid date, and back.
long long DaysSinceEpoch(const TradeDate& date);
TradeDate DateFromDays(long long days);
// 0 Sunday, 1 Monday, ... 6 Saturday.
int WeekDayOf(const TradeDate& date);
inline bool IsWeekend(const TradeDate& date) {
    const int day = WeekDayOf(date);
    return day == 0 || day == 6;
}

// Beijing is UTC+8 all year (no daylight saving): the exchanges' date and time of day at a UTC
// instant, whatever the machine's own time zone.
TradeDate BeijingDateOf(std::time_t utc);
int BeijingSecondOfDay(std::time_t utc);

// "2026-12-16".
std::string FormatTradeDate(const TradeDate& date);

// A date at the start of [begin, end): "yyyy-MM-dd" (Sina), "yyyy/MM/dd" (NetEase, possibly with a
// time after it) or "yyyyMMdd" (the start of Tencent's "yyyyMMddHHmmss"). Anything else, or a day
// that does not exist, gives an invalid date.
template <class Ch> TradeDate ParseTradeDate(const Ch* begin, const Ch* end) {
    auto digits = [](const Ch* p, int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (p[i] < Ch('0') || p[i] > Ch('9'))
                return false;
            value = value * 10 + static_cast<int>(p[i] - Ch('0'));
        }
        return true;
    };
    const auto length = end - begin;
    TradeDate date;
    if (length < 8 || !digits(begin, 4, date.year))
        return {};
    const Ch sep = begin[4];
    if (sep == Ch('-') || sep == Ch('/')) {
        if (length < 10 || begin[7] != sep || !digits(begin + 5, 2, date.month) ||
            !digits(begin + 8, 2, date.day))
            return {};
    } else if (!digits(begin + 4, 2, date.month) || !digits(begin + 6, 2, date.day)) {
        return {};
    }
    if (date.year < 1990 || date.month < 1 || date.month > 12 || date.day < 1)
        return {};
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    if (date.day > kDaysInMonth[date.month - 1] + (date.month == 2 && leap ? 1 : 0))
        return {};
    return date;
}
