#pragma once

#include "market/stock_quote.h"

class wxWindow;

// The alerts after a refresh: every condition of the quote's stock that holds (while alarms are
// on) is removed from its record and told in a popup of its own over parent.
void RaiseDueAlarms(wxWindow* parent, const StockQuote& quote);
