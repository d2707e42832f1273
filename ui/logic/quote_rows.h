#pragma once

#include "market/stock_quote.h"
#include "ui/logic/holdings.h"

#include <wx/string.h>

#include <vector>

// Whether a row shows a rise, a fall or no change (its text colour).
enum class PriceTone { Equal, Up, Down };

// The list's columns: hidden code, six digits, name, price, change in percent, then the money
// columns of a holding (持仓, 市值, 今日盈亏, 持有盈亏, 盈亏%), then the day's sparkline (走势),
// which is a picture and has no text.
inline constexpr int kFirstHoldingColumn = 5;
inline constexpr int kSparklineColumn = kFirstHoldingColumn + kHoldingColumnCount;
inline constexpr int kQuoteListColumns = kSparklineColumn + 1;

// The texts of one row of the quote list, in column order.
struct QuoteRow {
    wxString code;
    wxString digits;
    wxString name;
    wxString price;
    wxString percent;
    PriceTone tone = PriceTone::Equal;
    HoldingCells holding;

    bool operator==(const QuoteRow&) const = default;
};

// A quote without a name is a listed code the service gave nothing for: its row says "未找到" and
// shows no figures, so the user sees it and can delete it.
QuoteRow MakeQuoteRow(const StockQuote& quote, const Holding& holding = {});

// What the rows show: the watch list's codes in its order, each with its quote. A listed code the
// last answer named without a quote (unanswered) gets a quote holding only its code; any other
// listed code without a quote has no row yet (added since, its row comes with the next answer).
// Quotes of codes no longer listed (deleted while a fetch was out) give no row.
std::vector<StockQuote> ListedQuotes(const std::vector<wxString>& watchList,
                                     const std::vector<StockQuote>& quotes,
                                     const std::vector<wxString>& unanswered);
// The codes an answer named (seenCodes, joined by ",") that none of its quotes is for.
std::vector<wxString> UnansweredCodes(const wxString& seenCodes, const std::vector<StockQuote>& quotes);

// The colour of one cell: a profit cell by the sign of its figure, every other cell by the row's
// change.
PriceTone CellTone(const QuoteRow& row, long column);

// Rows first..last (inclusive); empty when first > last.
struct RowSpan {
    long first = 0;
    long last = -1;
    bool Empty() const { return first > last; }
};

// What the quote list shows, kept apart from the control so that a refresh can tell which rows
// changed and the control draws rows on demand.
class QuoteRows {
public:
    // Replaces the rows with those of the quotes, in order, each with the holding beside it (a
    // quote past the holdings holds nothing); rows past the last quote go. Returns the rows whose
    // texts or tones changed, new rows included.
    RowSpan Show(const std::vector<StockQuote>& quotes, const std::vector<Holding>& holdings = {});
    // Removes a row; nothing for a row that does not exist.
    void Remove(long row);
    // Takes a row out and puts it back at `to` (an index of the remaining rows); nothing when
    // either index does not exist.
    void Move(long from, long to);

    long Count() const { return static_cast<long>(rows_.size()); }
    const QuoteRow& At(long row) const { return rows_[static_cast<size_t>(row)]; }
    // A column's text (0 to kQuoteListColumns - 1); empty outside the rows and columns.
    wxString Text(long row, long column) const;
    // The row showing the stock with this code; -1 when none does.
    long Find(const wxString& code) const;
    // The codes the rows show, in row order.
    std::vector<wxString> Codes() const;

private:
    std::vector<QuoteRow> rows_;
};
