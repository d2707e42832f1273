#pragma once

#include "market/stock_quote.h"

#include <wx/string.h>

#include <vector>

// What one quote-service answer says: the quotes in the answer's order, the codes it answered
// for, and whether it arrived whole (only then may the watch list follow the codes).
struct QuoteAnswer {
    std::vector<StockQuote> quotes;
    // The codes joined by ",", no trailing separator; empty when the answer named none.
    wxString seenCodes;
    // False for an answer cut short or broken off by a malformed piece (codes after the break
    // are missing from seenCodes), and for one that says a code is unknown without naming it
    // (that code is missing from seenCodes though it was asked for).
    bool complete = false;
};

// Change of price against the previous close in percent; 0 while there is no price. A previous
// close of 0 gives an infinite value, passed on as it is.
inline double ChangePercentOf(double price, double prevClose) {
    return price != 0 ? (price - prevClose) / prevClose * 100 : 0;
}
