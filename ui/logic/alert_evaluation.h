#pragma once

#include "market/stock_quote.h"
#include "store/stock_records.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

// The text of a fired condition: "股价超过%.3lf元" ... "亏损超过%.3lf%", filled with the
// condition's threshold. Empty for a type outside 1 to 7.
wxString AlertConditionText(int type, double value);

struct FiredAlert {
    AlertCondition condition;
    wxString text;
};

// The conditions of a stock's alert record that fire for its quote, in stored order, with their
// texts. Nothing fires with alarms switched off, for a record without a code, or for a price of
// 0; a condition whose until time is later than now is skipped; a type outside 1 to 7 never fires.
// Profit and loss conditions (types 6 and 7) are measured against the stored cost text and never
// fire while the stock has no cost ("" as costText): without a purchase there is no profit.
std::vector<FiredAlert> EvaluateAlerts(const StockQuote& quote, const AlertRecord& record,
                                       const wxString& costText, const wxDateTime& now, bool enableAlarm);
