#pragma once

#include "market/trade_date.h"
#include "ui/logic/holdings.h"

#include <wx/string.h>

// Texts of the detail window's cells, in C-locale rules whatever the user's locale.

// The day's traded total: above 10000 as "%.2lf亿" of amount / 10000, else "%.2lf万".
wxString FormatAmount(double amount);
// An order-book volume, "%.0lf".
wxString FormatVolume(double volume);
// The status line copied from the main window, followed by the trading date of the quote shown
// ("  行情 2026-12-16") when its service dated it.
wxString DetailStatusText(const wxString& status, const TradeDate& quoteDate);

// The holding rows under the cost: 持仓 (the shares, then "市值 …") and 盈亏 (the profit, then
// "今日 …"), each money figure with the direction of its colour. A figure that cannot be known is
// an empty text; a stock without shares has none at all.
struct DetailHoldingTexts {
    wxString shares, marketValue, profit, todayProfit;
    int profitDirection = 0, todayDirection = 0;
};
DetailHoldingTexts MakeDetailHoldingTexts(const HoldingFigures& figures);
