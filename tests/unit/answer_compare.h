#pragma once

#include "market/quote_answer.h"

#include <cmath>
#include <string>

// Describes the first difference between two parsed answers; "" when they agree in every field.
inline std::string AnswerDifference(const QuoteAnswer& a, const QuoteAnswer& b) {
    auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    if (a.complete != b.complete)
        return "complete";
    if (a.seenCodes != b.seenCodes)
        return "seenCodes: " + a.seenCodes.utf8_string() + " | " + b.seenCodes.utf8_string();
    if (a.quotes.size() != b.quotes.size())
        return "quote count " + std::to_string(a.quotes.size()) + " | " + std::to_string(b.quotes.size());
    for (size_t i = 0; i < a.quotes.size(); ++i) {
        const StockQuote& x = a.quotes[i];
        const StockQuote& y = b.quotes[i];
        const std::string at = " of quote " + std::to_string(i);
        if (x.code != y.code)
            return "code" + at;
        if (x.name != y.name)
            return "name" + at + ": " + x.name.utf8_string() + " | " + y.name.utf8_string();
        const double xs[] = {x.price, x.prevClose, x.changePercent, x.open, x.high, x.low, x.amount};
        const double ys[] = {y.price, y.prevClose, y.changePercent, y.open, y.high, y.low, y.amount};
        for (int k = 0; k < 7; ++k)
            if (!same(xs[k], ys[k]))
                return "figure " + std::to_string(k) + at;
        for (int k = 0; k < 5; ++k)
            if (!same(x.bidPrice[k], y.bidPrice[k]) || !same(x.bidVolume[k], y.bidVolume[k]) ||
                !same(x.askPrice[k], y.askPrice[k]) || !same(x.askVolume[k], y.askVolume[k]))
                return "order book level " + std::to_string(k) + at;
        if (x.tradeDate != y.tradeDate)
            return "trade date" + at;
    }
    return "";
}
