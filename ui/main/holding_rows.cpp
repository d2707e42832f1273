// The main window's rows with their holdings and the widths of the money columns.
#include "ui/main/holding_rows.h"

#include "base/ui_text.h"
#include "store/settings.h"
#include "store/stock_records.h"
#include "ui/logic/column_fit.h"
#include "ui/logic/quote_rows.h"
#include "ui/main/quote_list_ctrl.h"

HoldingRows::HoldingRows(QuoteListCtrl& list, std::function<std::time_t()> utcClock)
    : list_(list), utcClock_(std::move(utcClock)) {}

void HoldingRows::FitColumns() {
    // Not stored: the figures of a large position, or the header when that is wider.
    for (int cell = 0; cell < kHoldingColumnCount; ++cell) {
        wxListItem header;
        header.SetMask(wxLIST_MASK_TEXT);
        list_.GetColumn(kFirstHoldingColumn + cell, header);
        const int content = list_.GetTextExtent(T(kHoldingColumnSamples[cell])).x;
        const int headerText = list_.GetTextExtent(header.GetText()).x;
        widths_[cell] = FitColumnWidth(0, content, headerText);
    }
}

HoldingTotals HoldingRows::Show(const std::vector<StockQuote>& quotes) {
    // The rows, their holdings and the totals are the watch list's stocks, whatever else the
    // quotes hold: a stock deleted since the refresh stays gone when a cost or an option changes.
    Settings& s = Settings::Instance();
    listed_ = ListedQuotes(SplitPieces(s.GetWatchList(), ','), quotes, unanswered_);
    const std::vector<Holding> holdings = HoldingsOf(s, listed_, utcClock_());
    list_.ShowQuotes(listed_, holdings);
    return SumHoldings(listed_, holdings);
}
