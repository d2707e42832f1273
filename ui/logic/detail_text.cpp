#include "ui/logic/detail_text.h"

#include "base/quote_format.h"
#include "base/ui_text.h"

#include <charconv>

wxString FormatAmount(double amount) {
    if (amount > 10000)
        return FormatPercentNumber(amount / 10000) + T("亿");
    return FormatPercentNumber(amount) + T("万");
}

wxString FormatVolume(double volume) {
    char buf[512];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, volume, std::chars_format::fixed, 0);
    if (ec != std::errc())
        return "0";
    return wxString::FromAscii(buf, static_cast<size_t>(end - buf));
}

wxString DetailStatusText(const wxString& status, const TradeDate& quoteDate) {
    if (!quoteDate.IsValid())
        return status;
    return status + T("  行情 ") + wxString::FromAscii(FormatTradeDate(quoteDate).c_str());
}

DetailHoldingTexts MakeDetailHoldingTexts(const HoldingFigures& figures) {
    const HoldingCells cells = MakeHoldingCells(figures);
    DetailHoldingTexts texts;
    texts.shares = cells.text[SharesColumn];
    texts.profit = cells.text[ProfitColumn];
    if (!cells.text[MarketValueColumn].empty())
        texts.marketValue = T("市值 ") + cells.text[MarketValueColumn];
    if (!cells.text[TodayProfitColumn].empty())
        texts.todayProfit = T("今日 ") + cells.text[TodayProfitColumn];
    texts.profitDirection = cells.direction[ProfitColumn];
    texts.todayDirection = cells.direction[TodayProfitColumn];
    return texts;
}
