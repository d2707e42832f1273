#pragma once

#include "market/stock_quote.h"
#include "market/trade_date.h"

#include <wx/string.h>

#include <ctime>
#include <map>
#include <vector>

// What one answer says about today's market.
enum class ClosedDayVerdict {
    Undecided, // too early, a weekend, an answer cut short, or quotes without a date
    Open,      // a quote is dated today
    Closed,    // every quote of a whole answer carries an earlier date
};

// The time of day (Beijing) from which a trading day's quotes carry its date: the call auction
// ends at 09:25 and the first trades follow at 09:30.
constexpr int kClosedDayDecisionSecond = 9 * 3600 + 35 * 60;

// Judges an answer received at the UTC instant now: only on a weekday after 09:35 Beijing time.
ClosedDayVerdict JudgeAnswer(const std::vector<StockQuote>& quotes, bool complete, std::time_t now);

// Whether the answers have shown the market closed today (a closing nobody announced, or a year
// beyond the table). Timed refreshes stop for the rest of that Beijing day; a later answer with a
// quote dated today, or with a price that moved, lifts it.
class ClosedDayWatch {
public:
    // A successful fetch's quotes and whether its answer arrived whole, at the UTC instant now.
    void Observe(const std::vector<StockQuote>& quotes, bool complete, std::time_t now);
    bool IsClosedToday(std::time_t now) const;

private:
    TradeDate closedOn_;
    std::map<wxString, double> prices_; // the prices of the answer that found it closed
};
