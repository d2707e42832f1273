/*
 * Holds decides one condition against a quote. EvaluateAlerts filters the conditions, checks each
 * one and pairs it with its text from AlertConditionText.
 */
#include "ui/logic/alert_evaluation.h"

#include "base/quote_format.h"
#include "base/ui_text.h"

namespace {

bool Holds(const AlertCondition& c, const StockQuote& quote, const wxString& costText) {
    switch (c.type) {
    case PriceAbove:
        return quote.price > c.value;
    case PriceEquals:
        return quote.price == c.value;
    case PriceBelow:
        return quote.price < c.value;
    case RiseAbove:
        return quote.changePercent > c.value;
    case FallAbove:
        // Falls use a positive threshold: a value of 3 fires once changePercent is below -3.
        return quote.changePercent < -c.value;
    case ProfitAbove:
    case LossAbove: {
        if (costText.empty())
            return false;
        // The cost comes from its text, and profit is the price's percent change from that cost.
        const double profit = PercentChange(quote.price, ParseNumber(costText));
        return c.type == ProfitAbove ? profit > c.value : profit < -c.value;
    }
    default:
        // Unknown types never fire.
        return false;
    }
}

} // namespace

wxString AlertConditionText(int type, double value) {
    static const char* const kFormats[] = {"股价超过%s元", "股价等于%s元", "股价低于%s元", "涨幅超过%s%%",
                                           "跌幅超过%s%%", "盈利超过%s%%", "亏损超过%s%%"};
    // Types 1 to 7 index kFormats at type - 1.
    if (type < PriceAbove || type > LossAbove)
        return wxString();
    // %s takes the threshold as formatted by FormatDecimal3, and %% ends as a single %.
    return wxString::Format(T(kFormats[type - 1]), FormatDecimal3(value));
}

std::vector<FiredAlert> EvaluateAlerts(const StockQuote& quote, const AlertRecord& record,
                                       const wxString& costText, const wxDateTime& now, bool enableAlarm) {
    std::vector<FiredAlert> fired;
    if (!enableAlarm || record.code.empty())
        return fired;
    for (const AlertCondition& c : record.conditions) {
        // An invalid until time never holds a condition back.
        if (c.until.IsValid() && c.until.IsLaterThan(now))
            continue;
        if (quote.price == 0)
            continue;
        if (Holds(c, quote, costText))
            fired.push_back({c, AlertConditionText(c.type, c.value)});
    }
    return fired;
}
