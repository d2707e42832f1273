#include "market/trade_date.h"

#include <cstdio>

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;
constexpr long long kBeijingOffset = 8 * 60 * 60;

long long FloorDiv(long long a, long long b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

// The proleptic Gregorian calendar counted in days, with March as the first month of a year so
// that the leap day comes last.
long long DaysSinceEpoch(const TradeDate& date) {
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    const long long era = FloorDiv(y, 400);
    const long long yearOfEra = y - era * 400;
    const long long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

TradeDate DateFromDays(long long days) {
    days += 719468;
    const long long era = FloorDiv(days, 146097);
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    TradeDate date;
    date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

int WeekDayOf(const TradeDate& date) {
    // 1970-01-01 was a Thursday.
    const long long days = DaysSinceEpoch(date) + 4;
    return static_cast<int>(days - FloorDiv(days, 7) * 7);
}

TradeDate BeijingDateOf(std::time_t utc) {
    return DateFromDays(FloorDiv(static_cast<long long>(utc) + kBeijingOffset, kSecondsPerDay));
}

int BeijingSecondOfDay(std::time_t utc) {
    const long long local = static_cast<long long>(utc) + kBeijingOffset;
    return static_cast<int>(local - FloorDiv(local, kSecondsPerDay) * kSecondsPerDay);
}

std::string FormatTradeDate(const TradeDate& date) {
    char text[16];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}
