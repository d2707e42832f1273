#pragma once

#include "market/trade_date.h"

// The weekdays on which the Shanghai and Shenzhen exchanges are closed, as announced for each
// year up to kLastCoveredYear. The exchanges announce a year's closing days in late December.
constexpr int kLastCoveredYear = 2026;

// Whether the table names this date as a closed weekday.
bool IsClosedWeekday(const TradeDate& date);

// Whether the exchanges trade on this date: never on a Saturday or Sunday (make-up working
// weekends included); on a weekday unless the table closes it. Beyond the table every weekday
// counts as a trading day.
bool IsTradingDay(const TradeDate& date);
