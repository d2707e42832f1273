#pragma once

#include "market/stock_quote.h"
#include "market/trade_date.h"
#include "store/stock_records.h"

#include <wx/string.h>

#include <ctime>
#include <optional>
#include <vector>

class Settings;

// What the user holds of one stock: the shares (0 for none), the cost text as typed (empty for
// none) and whether the shares were bought today.
struct Holding {
    long long shares = 0;
    wxString cost;
    bool boughtToday = false;
};

// The money figures of one holding. A figure that cannot be known is empty, never 0: without a
// cost there is no profit; without any price (neither a trade nor a previous close) there is no
// value at all.
struct HoldingFigures {
    long long shares = 0;
    std::optional<double> marketValue;   // shares × price
    std::optional<double> todayProfit;   // against the previous close, or the cost when bought today
    std::optional<double> profit;        // (price − cost) × shares
    std::optional<double> profitPercent; // (price − cost) / cost × 100
    std::optional<double> costTotal;     // cost × shares
};

// The price a holding is valued at: the last trade, or the previous close while there is none
// (suspended, before the open), so that a missing price never reads as a loss of everything.
double ValuationPrice(const StockQuote& quote);

HoldingFigures ComputeHolding(const StockQuote& quote, const Holding& holding);

// The sums over the list: today's profit and profit over the holdings that have them, and the
// profit against the summed cost in percent. Empty when no holding gives the figure.
struct HoldingTotals {
    bool anyShares = false;
    std::optional<double> todayProfit;
    std::optional<double> profit;
    std::optional<double> profitPercent;
};

HoldingTotals SumHoldings(const std::vector<HoldingFigures>& figures);
// The same over quotes and the holdings beside them (a quote past the holdings holds nothing).
HoldingTotals SumHoldings(const std::vector<StockQuote>& quotes, const std::vector<Holding>& holdings);

// Money as the list shows numbers: C-locale digits, two decimals, a comma between thousands
// (-1,234,567.89).
wxString FormatMoney(double value);

// Whether a figure is shown in the rise, fall or unchanged colour: 1, -1 or 0.
int MoneyDirection(const std::optional<double>& value);

// The texts of the money columns of one row, in column order: 持仓, 市值, 今日盈亏, 持有盈亏, 盈亏%;
// every text is empty for a stock without shares.
enum HoldingColumn { SharesColumn, MarketValueColumn, TodayProfitColumn, ProfitColumn, ProfitPercentColumn };
inline constexpr int kHoldingColumnCount = 5;
struct HoldingCells {
    wxString text[kHoldingColumnCount];
    int direction[kHoldingColumnCount] = {};

    bool operator==(const HoldingCells&) const = default;
};
HoldingCells MakeHoldingCells(const HoldingFigures& figures);

// The totals line: "今日盈亏 …", "持有盈亏 …", "…%" as three parts coloured on their own.
struct TotalsTexts {
    wxString todayProfit, profit, profitPercent;
};
TotalsTexts MakeTotalsTexts(const HoldingTotals& totals);

// A day as the buy date is stored: YYYYMMDD.
wxString DayText(const TradeDate& day);
// Shares as the list and the cost dialog show them: C-locale digits, no separators.
wxString SharesText(long long shares);
// The shares field's text: empty is 0; whole digits (at most 15) their value; anything else none.
std::optional<long long> ParseShareCount(const wxString& text);

// "Today" for a holding is the trading day its quote belongs to: the quote's own date, or for a
// quote without one the Beijing date at the UTC instant now. Never the machine's calendar, which
// turns at its own midnight (and at another hour than Beijing's) while the quotes still show the
// same session.
TradeDate SessionDateOf(const StockQuote& quote, std::time_t now);
// The buy date stored for shares bought today (the 今日买入 box), so that the same quote reads it
// back as bought today.
wxString BoughtTodayText(const StockQuote& quote, std::time_t now);
// Whether a stored buy date (YYYYMMDD, read as a Beijing date) is the quote's session.
bool IsBoughtToday(const wxString& boughtOn, const StockQuote& quote, std::time_t now);

// What the settings hold for the quote's stock: its shares, its cost text and whether it was
// bought on the quote's session (IsBoughtToday).
Holding HoldingOf(const Settings& settings, const StockQuote& quote, std::time_t now);
// The holdings of the quotes' stocks, in the quotes' order.
std::vector<Holding> HoldingsOf(const Settings& settings, const std::vector<StockQuote>& quotes,
                                std::time_t now);
