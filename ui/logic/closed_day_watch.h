#pragma once

#include "market/refresh_request.h"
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

// How long a verdict of closed holds timed refreshes back: then one goes out again to check (a
// late open, or a list of stocks that were all halted, shows itself within half an hour).
constexpr std::time_t kClosedDayRecheckSeconds = 30 * 60;

// Judges an answer received at the UTC instant now: only on a weekday after 09:35 Beijing time.
ClosedDayVerdict JudgeAnswer(const std::vector<StockQuote>& quotes, bool complete, std::time_t now);

// Whether the answers have shown the market closed today (a closing nobody announced, or a year
// beyond the table). Only the chosen source's own whole answers can find it closed: a fallback
// may serve an old snapshot on a trading day. The verdict holds timed refreshes back for 30
// minutes; the answer of the one that then goes out confirms it for another 30 minutes or lifts
// it. Any answer with a quote dated today lifts it, and so does the chosen source's answer with a
// price that moved; a new Beijing day starts without it.
class ClosedDayWatch {
public:
    // A refresh's answer, at the UTC instant now.
    void Observe(const RefreshAnswer& answer, std::time_t now);
    // The status line's 今日休市.
    bool IsClosedToday(std::time_t now) const;
    // Closed today, and the check after the verdict is not due yet: no timed refresh.
    bool HoldsRefreshBack(std::time_t now) const;

private:
    TradeDate closedOn_;
    std::time_t verdictAt_ = 0;         // when the chosen source last showed it closed
    std::map<wxString, double> prices_; // the prices of that answer
};
