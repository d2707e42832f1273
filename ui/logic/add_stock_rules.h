#pragma once

#include "market/stock_quote.h"
#include "store/stock_records.h"

#include <wx/string.h>

#include <cstddef>

// Rules of the add-stock dialog, free of any window.

// The market choice a typed code selects: 0 (上海证券交易所) for a code starting with "6" or "5",
// else 1 (深证证券交易所), the empty text included.
int MarketChoiceFor(const wxString& code);

// The error label's text for a manual code, "" when the code may be added.
wxString ManualCodeError(const wxString& code);

// "sh" + code for market choice 0, "sz" + code for any other choice.
StockCode ManualStockCode(const wxString& code, int marketChoice);

// One row of the result list: 市场, 代码, 简称.
struct SearchResultRow {
    wxString market;
    wxString digits;
    wxString name;
};
// The row shown for a suggestion (of510050 shows 沪市 and 510050).
SearchResultRow ResultRowOf(const StockQuote& suggestion);
// The code a row adds: the market's prefix followed by the row's digits (沪市 510050 is sh510050).
StockCode StockCodeOfRow(const wxString& market, const wxString& digits);

// The result label after a search: the fetch's error text when the request failed, otherwise the
// count of stocks found or "nothing found".
wxString SearchOutcomeText(std::size_t found, const wxString& error);
