#pragma once

#include "market_table.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace marketsim {

// Tencent's minute line for one code, as JSON:
//   {"code":0,"data":{"sh600519":{"data":{"data":["0930 1804.09 36002 5970630812.60",...],
//    "date":"20261009"}}}}
// Rows "HHMM price cumulativeLots cumulativeYuan" for 09:30-11:30 and 13:01-15:00, up to the
// minute untilMinute (minutes since midnight, Beijing time). The day's walk is fixed by the code
// and the date; it starts at the quote's open and ends at its price, volume and amount, and stays
// inside its high and low. An unknown code gets the service's empty answer ("  0", no date).
std::string MinuteLineAnswer(std::string_view code, const std::optional<StockSnapshot>& quote,
                             std::time_t now, int untilMinute);

// The minute of Beijing's time of day at now (minutes since midnight).
int BeijingMinute(std::time_t now);

} // namespace marketsim
