/*
 * Builds the quote list's display rows from quotes and holdings and keeps them in QuoteRows, which
 * the list reads cell by cell through Text and CellTone. ListedQuotes puts the quotes in
 * watch-list order and adds empty quotes for the codes UnansweredCodes found unanswered.
 * MakeQuoteRow turns each quote into text cells. QuoteRows::Show replaces rows in place and
 * returns the range that changed, so that a caller can refresh just that range. Move, Remove and
 * Find work on the same row order.
 */
#include "ui/logic/quote_rows.h"

#include "base/quote_format.h"
#include "base/ui_text.h"

#include <wx/arrstr.h>

#include <algorithm>

namespace {

// The name cell of a listed code the service gave no quote for.
constexpr char kNotFoundText[] = "未找到";

} // namespace

QuoteRow MakeQuoteRow(const StockQuote& q, const Holding& holding) {
    QuoteRow row;
    row.code = q.code;
    // The code without its first two characters: sh600000 gives 600000.
    row.digits = q.code.Mid(2);
    // An empty name marks a code with no answer; the row keeps only code, digits and the not-found
    // text, and its price, percent and holding cells stay empty.
    if (q.name.empty()) {
        row.name = T(kNotFoundText);
        return row;
    }
    row.name = q.name;
    row.price = FormatPrice(q.price);
    row.percent = FormatPercentNumber(q.changePercent);
    row.tone =
        q.changePercent > 0 ? PriceTone::Up : (q.changePercent < 0 ? PriceTone::Down : PriceTone::Equal);
    row.holding = MakeHoldingCells(ComputeHolding(q, holding));
    return row;
}

namespace {

bool HasQuote(const std::vector<StockQuote>& quotes, const wxString& code) {
    return std::any_of(quotes.begin(), quotes.end(), [&code](const StockQuote& q) { return q.code == code; });
}

} // namespace

std::vector<StockQuote> ListedQuotes(const std::vector<wxString>& watchList,
                                     const std::vector<StockQuote>& quotes,
                                     const std::vector<wxString>& unanswered) {
    std::vector<StockQuote> listed;
    listed.reserve(watchList.size());
    // The watch list's order decides the result. A code with neither a quote nor an unanswered
    // mark gets no entry, and a code listed twice gets two.
    for (const wxString& code : watchList) {
        const auto it = std::find_if(quotes.begin(), quotes.end(),
                                     [&code](const StockQuote& q) { return q.code == code; });
        if (it != quotes.end()) {
            listed.push_back(*it);
        } else if (std::find(unanswered.begin(), unanswered.end(), code) != unanswered.end()) {
            // An empty quote; MakeQuoteRow turns its empty name into the not-found row.
            StockQuote missing;
            missing.code = code;
            listed.push_back(std::move(missing));
        }
    }
    return listed;
}

std::vector<wxString> UnansweredCodes(const wxString& seenCodes, const std::vector<StockQuote>& quotes) {
    std::vector<wxString> codes;
    // seenCodes is split on commas with no escape character ('\0'); empty pieces from doubled or
    // trailing commas are skipped.
    for (const wxString& code : wxSplit(seenCodes, ',', '\0'))
        if (!code.empty() && !HasQuote(quotes, code))
            codes.push_back(code);
    return codes;
}

PriceTone CellTone(const QuoteRow& row, long column) {
    // Columns before the first holding column give a negative cell, which matches none of the
    // profit cells, so they take the row's tone.
    const long cell = column - kFirstHoldingColumn;
    if (cell != TodayProfitColumn && cell != ProfitColumn && cell != ProfitPercentColumn)
        return row.tone;
    // Profit cells take their own sign, so a stock that is up today can still show a holding at a
    // loss.
    const int direction = row.holding.direction[cell];
    return direction > 0 ? PriceTone::Up : (direction < 0 ? PriceTone::Down : PriceTone::Equal);
}

RowSpan QuoteRows::Show(const std::vector<StockQuote>& quotes, const std::vector<Holding>& holdings) {
    // Starts empty, with first past the end and last at -1; last staying -1 means nothing changed.
    RowSpan span{static_cast<long>(quotes.size()), -1};
    // Rows left over from a longer earlier list are dropped here, and this is not reported in the
    // span.
    if (rows_.size() > quotes.size())
        rows_.resize(quotes.size());
    for (size_t i = 0; i < quotes.size(); ++i) {
        // Holdings match quotes by index; a quote beyond the holdings gets an empty Holding.
        QuoteRow row = MakeQuoteRow(quotes[i], i < holdings.size() ? holdings[i] : Holding());
        // An unchanged row is skipped and does not widen the span, but the span still covers any
        // unchanged rows between the first and last changed ones.
        if (i == rows_.size())
            rows_.push_back(std::move(row));
        else if (rows_[i] != row)
            rows_[i] = std::move(row);
        else
            continue;
        span.first = std::min(span.first, static_cast<long>(i));
        span.last = static_cast<long>(i);
    }
    return span;
}

void QuoteRows::Remove(long row) {
    // Indices out of range are ignored.
    if (row >= 0 && row < Count())
        rows_.erase(rows_.begin() + row);
}

void QuoteRows::Move(long from, long to) {
    // Any index out of range, or a move onto itself, does nothing.
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to)
        return;
    QuoteRow row = std::move(rows_[static_cast<size_t>(from)]);
    // to counts positions after the removal: moving 0 to 2 in [a, b, c, d] gives [b, c, a, d].
    rows_.erase(rows_.begin() + from);
    rows_.insert(rows_.begin() + to, std::move(row));
}

long QuoteRows::Find(const wxString& code) const {
    const auto at =
        std::find_if(rows_.begin(), rows_.end(), [&](const QuoteRow& r) { return r.code == code; });
    // Gives -1 when no row has the code, and the first match when several do.
    return at == rows_.end() ? -1 : static_cast<long>(at - rows_.begin());
}

std::vector<wxString> QuoteRows::Codes() const {
    std::vector<wxString> codes;
    codes.reserve(rows_.size());
    for (const QuoteRow& r : rows_)
        codes.push_back(r.code);
    return codes;
}

wxString QuoteRows::Text(long row, long column) const {
    if (row < 0 || row >= Count())
        return wxString();
    const QuoteRow& r = At(row);
    // Columns 0 to 4 are fixed cells. The holding cells run from kFirstHoldingColumn up to the
    // sparkline column, which gives empty text like any other column.
    switch (column) {
    case 0:
        return r.code;
    case 1:
        return r.digits;
    case 2:
        return r.name;
    case 3:
        return r.price;
    case 4:
        return r.percent;
    default:
        if (column >= kFirstHoldingColumn && column < kSparklineColumn)
            return r.holding.text[column - kFirstHoldingColumn];
        return wxString();
    }
}
