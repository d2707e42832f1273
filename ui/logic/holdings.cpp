#include "ui/logic/holdings.h"

#include "base/quote_format.h"
#include "base/ui_text.h"
#include "store/settings.h"

#include <cmath>
#include <string>

double ValuationPrice(const StockQuote& quote) {
    return quote.price > 0 ? quote.price : quote.prevClose;
}

HoldingFigures ComputeHolding(const StockQuote& quote, const Holding& holding) {
    HoldingFigures f;
    f.shares = holding.shares > 0 ? holding.shares : 0;
    const double price = ValuationPrice(quote);
    if (f.shares == 0 || price <= 0)
        return f;
    const double shares = static_cast<double>(f.shares);
    f.marketValue = price * shares;
    const double cost = ParseNumber(holding.cost);
    const bool hasCost = !holding.cost.empty() && cost > 0;
    if (hasCost) {
        f.costTotal = cost * shares;
        f.profit = (price - cost) * shares;
        f.profitPercent = (price - cost) / cost * 100;
    }
    if (holding.boughtToday) {
        if (hasCost)
            f.todayProfit = (price - cost) * shares;
    } else if (quote.prevClose > 0) {
        f.todayProfit = (price - quote.prevClose) * shares;
    }
    return f;
}

HoldingTotals SumHoldings(const std::vector<HoldingFigures>& figures) {
    HoldingTotals t;
    double costSum = 0, profitOfCosted = 0;
    for (const HoldingFigures& f : figures) {
        if (f.shares > 0)
            t.anyShares = true;
        if (f.todayProfit)
            t.todayProfit = t.todayProfit.value_or(0) + *f.todayProfit;
        if (f.profit && f.costTotal) {
            t.profit = t.profit.value_or(0) + *f.profit;
            costSum += *f.costTotal;
            profitOfCosted += *f.profit;
        }
    }
    if (costSum > 0)
        t.profitPercent = profitOfCosted / costSum * 100;
    return t;
}

HoldingTotals SumHoldings(const std::vector<StockQuote>& quotes, const std::vector<Holding>& holdings) {
    std::vector<HoldingFigures> figures;
    figures.reserve(quotes.size());
    for (size_t i = 0; i < quotes.size() && i < holdings.size(); ++i)
        figures.push_back(ComputeHolding(quotes[i], holdings[i]));
    return SumHoldings(figures);
}

wxString FormatMoney(double value) {
    // Rounded first, so that -0.004 reads 0.00 and 999.995 carries into the thousands.
    const double cents = std::round(value * 100);
    wxString digits = FormatPercentNumber(std::fabs(cents) / 100); // "%.2lf", C locale
    const bool negative = cents < 0;
    const size_t point = digits.find('.');
    wxString out = digits.Mid(point);
    size_t end = point;
    while (end > 3) {
        out = "," + digits.Mid(end - 3, 3) + out;
        end -= 3;
    }
    out = digits.Left(end) + out;
    return negative ? "-" + out : out;
}

int MoneyDirection(const std::optional<double>& value) {
    if (!value)
        return 0;
    const double cents = std::round(*value * 100);
    return cents > 0 ? 1 : (cents < 0 ? -1 : 0);
}

HoldingCells MakeHoldingCells(const HoldingFigures& f) {
    HoldingCells cells;
    if (f.shares <= 0)
        return cells;
    cells.text[SharesColumn] = SharesText(f.shares);
    if (f.marketValue)
        cells.text[MarketValueColumn] = FormatMoney(*f.marketValue);
    if (f.todayProfit)
        cells.text[TodayProfitColumn] = FormatMoney(*f.todayProfit);
    if (f.profit)
        cells.text[ProfitColumn] = FormatMoney(*f.profit);
    if (f.profitPercent)
        cells.text[ProfitPercentColumn] = FormatPercentNumber(*f.profitPercent);
    cells.direction[TodayProfitColumn] = MoneyDirection(f.todayProfit);
    cells.direction[ProfitColumn] = MoneyDirection(f.profit);
    cells.direction[ProfitPercentColumn] = MoneyDirection(f.profit);
    return cells;
}

TotalsTexts MakeTotalsTexts(const HoldingTotals& t) {
    TotalsTexts texts;
    texts.todayProfit = T("今日盈亏 ") + (t.todayProfit ? FormatMoney(*t.todayProfit) : "--");
    texts.profit = T("持有盈亏 ") + (t.profit ? FormatMoney(*t.profit) : "--");
    texts.profitPercent = t.profitPercent ? FormatPercent(*t.profitPercent) : wxString("--");
    return texts;
}

wxString DayText(const TradeDate& day) {
    wxString text = wxString::FromAscii(FormatTradeDate(day).c_str());
    text.Replace("-", "");
    return text;
}

wxString SharesText(long long shares) {
    return wxString::FromAscii(std::to_string(shares).c_str());
}

std::optional<long long> ParseShareCount(const wxString& text) {
    if (text.empty())
        return 0;
    if (text.length() > 15)
        return std::nullopt;
    long long count = 0;
    for (const wxUniChar c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        count = count * 10 + (c - '0');
    }
    return count;
}

TradeDate SessionDateOf(const StockQuote& quote, std::time_t now) {
    return quote.tradeDate.IsValid() ? quote.tradeDate : BeijingDateOf(now);
}

wxString BoughtTodayText(const StockQuote& quote, std::time_t now) {
    return DayText(SessionDateOf(quote, now));
}

bool IsBoughtToday(const wxString& boughtOn, const StockQuote& quote, std::time_t now) {
    // Older files hold the machine's date of the day the box was ticked: the same eight digits,
    // read as the Beijing date they are for a machine in Beijing's zone.
    return !boughtOn.empty() && boughtOn == BoughtTodayText(quote, now);
}

Holding HoldingOf(const Settings& settings, const StockQuote& quote, std::time_t now) {
    Holding h;
    h.shares = settings.GetShares(quote.code);
    h.cost = settings.GetCost(quote.code);
    h.boughtToday = IsBoughtToday(settings.GetBoughtOn(quote.code), quote, now);
    return h;
}

std::vector<Holding> HoldingsOf(const Settings& settings, const std::vector<StockQuote>& quotes,
                                std::time_t now) {
    std::vector<Holding> holdings;
    holdings.reserve(quotes.size());
    for (const StockQuote& q : quotes)
        holdings.push_back(HoldingOf(settings, q, now));
    return holdings;
}
