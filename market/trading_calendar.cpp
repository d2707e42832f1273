#include "market/trading_calendar.h"

#include <algorithm>
#include <iterator>

namespace {

// Month * 100 + day of each closed weekday, sorted, per year.
constexpr int kClosed2025[] = {101, 128, 129, 130,  131,  203,  204,  404,  501,
                               502, 505, 602, 1001, 1002, 1003, 1006, 1007, 1008};
constexpr int kClosed2026[] = {101, 102, 216, 217, 218,  219,  220,  223,  406, 501,
                               504, 505, 619, 925, 1001, 1002, 1005, 1006, 1007};

struct ClosedYear {
    int year;
    const int* begin;
    const int* end;
};

constexpr ClosedYear kClosedYears[] = {
    {2025, std::begin(kClosed2025), std::end(kClosed2025)},
    {2026, std::begin(kClosed2026), std::end(kClosed2026)},
};
static_assert(std::end(kClosedYears)[-1].year == kLastCoveredYear, "the last table year is kLastCoveredYear");

} // namespace

bool IsClosedWeekday(const TradeDate& date) {
    for (const ClosedYear& y : kClosedYears)
        if (y.year == date.year)
            return std::binary_search(y.begin, y.end, date.month * 100 + date.day);
    return false;
}

bool IsTradingDay(const TradeDate& date) {
    return !IsWeekend(date) && !IsClosedWeekday(date);
}
