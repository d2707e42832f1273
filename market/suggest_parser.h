#pragma once

#include "market/stock_quote.h"

#include <wx/string.h>

#include <vector>

// Sina stock suggestions: items separated by ";", fields by ","; field 3 is the market-prefixed
// code and field 4 the name.

// The request path for a search key. The key is percent-encoded (UTF-8 bytes of everything but
// A-Z a-z 0-9 - . _ ~) so that no character of it can change the request; letters and digits go
// as typed.
wxString SuggestPath(const wxString& key);
wxString PercentEncode(const wxString& text);

// Candidates in the service's order, with only code and name filled. Items shorter than 20
// characters (UTF-16 units) or with fewer than five fields are skipped; everything from the last
// double quote on is dropped.
std::vector<StockQuote> ParseSuggestAnswer(const wxString& body);
