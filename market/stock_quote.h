#pragma once

#include "market/trade_date.h"

#include <wx/string.h>

// One stock's latest quote. Prices in yuan; volumes already divided by 100, amount by 10000.
struct StockQuote {
    wxString code;
    wxString name;
    double price = 0;
    double prevClose = 0;
    double changePercent = 0;
    double open = 0;
    double high = 0;
    double low = 0;
    double bidPrice[5] = {};
    double bidVolume[5] = {};
    double askPrice[5] = {};
    double askVolume[5] = {};
    double amount = 0;
    // The trading day the figures belong to, as the service dates them (invalid when it gives none).
    TradeDate tradeDate;
};
