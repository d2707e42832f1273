#pragma once

#include "market/stock_quote.h"

#include <optional>
#include <vector>

// The quote of a code in a copied quote list (exact comparison of the code), if any.
std::optional<StockQuote> FindQuote(const std::vector<StockQuote>& quotes, const wxString& code);
