#include "ui/logic/quote_lookup.h"

// A linear search that returns a copy of the first quote whose code matches.
std::optional<StockQuote> FindQuote(const std::vector<StockQuote>& quotes, const wxString& code) {
    for (const StockQuote& quote : quotes)
        if (quote.code == code)
            return quote;
    return std::nullopt;
}
