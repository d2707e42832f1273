#pragma once

#include "market/stock_quote.h"

#include <wx/string.h>

#include <vector>

// Whether a row shows a rise, a fall or no change (its text colour).
enum class PriceTone { Equal, Up, Down };

// The texts of one row of the quote list, in column order: hidden code, six digits, name, price,
// change in percent.
struct QuoteRow {
    wxString code;
    wxString digits;
    wxString name;
    wxString price;
    wxString percent;
    PriceTone tone = PriceTone::Equal;

    bool operator==(const QuoteRow&) const = default;
};

QuoteRow MakeQuoteRow(const StockQuote& quote);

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
    // Replaces the rows with those of the quotes, in order; rows past the last quote go. Returns
    // the rows whose texts or tone changed, new rows included.
    RowSpan Show(const std::vector<StockQuote>& quotes);
    // Removes a row; nothing for a row that does not exist.
    void Remove(long row);
    // Takes a row out and puts it back at `to` (an index of the remaining rows); nothing when
    // either index does not exist.
    void Move(long from, long to);

    long Count() const { return static_cast<long>(rows_.size()); }
    const QuoteRow& At(long row) const { return rows_[static_cast<size_t>(row)]; }
    // A column's text (0 to 4); empty outside the rows and columns.
    wxString Text(long row, long column) const;
    // The row showing the stock with this code; -1 when none does.
    long Find(const wxString& code) const;
    // The codes the rows show, in row order.
    std::vector<wxString> Codes() const;

private:
    std::vector<QuoteRow> rows_;
};
