#pragma once

#include "market/stock_quote.h"
#include "ui/logic/holdings.h"

#include <wx/string.h>

#include <ctime>
#include <functional>
#include <utility>
#include <vector>

class QuoteListCtrl;

// The quote list's rows with the holdings beside them: the watch list's quotes (a code the last
// whole answer named without a quote keeps a row of its own), each with the shares and cost the
// settings hold, and the money columns' widths that fit their figures.
class HoldingRows {
public:
    // utcClock: now, for whether shares were bought on the quotes' session.
    HoldingRows(QuoteListCtrl& list, std::function<std::time_t()> utcClock);

    // Widths that fit the figures of a large position, or the header when that is wider (not
    // stored); the list's columns must have their headers.
    void FitColumns();
    // The width of a money column while it is shown (cell: a HoldingColumn).
    int ColumnWidth(int cell) const { return widths_[cell]; }

    // The codes the last whole answer named without a quote.
    void SetUnanswered(std::vector<wxString> codes) { unanswered_ = std::move(codes); }
    // Shows the watch list's stocks among the quotes, whatever else the quotes hold (a stock
    // deleted since the refresh stays gone), with their holdings; gives their totals.
    HoldingTotals Show(const std::vector<StockQuote>& quotes);
    // The same rows again (a holding changed).
    HoldingTotals ShowAgain() { return Show(listed_); }
    // What the rows show.
    const std::vector<StockQuote>& Listed() const { return listed_; }

private:
    QuoteListCtrl& list_;
    std::function<std::time_t()> utcClock_;
    std::vector<StockQuote> listed_;       // what the rows show, for a change of a holding
    std::vector<wxString> unanswered_;     // codes the last answer named without a quote
    int widths_[kHoldingColumnCount] = {}; // the money columns' widths while shown
};
