#pragma once

#include "market/stock_quote.h"

#include "market/quote_answer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Dates read as dates in failure messages.
inline void PrintTo(const TradeDate& date, std::ostream* os) {
    *os << (date.IsValid() ? FormatTradeDate(date) : std::string("(no date)"));
}

// The codes of an answer's quotes, in order.
inline std::vector<wxString> Codes(const QuoteAnswer& a) {
    std::vector<wxString> codes;
    for (const auto& q : a.quotes)
        codes.push_back(q.code);
    return codes;
}

// The figures of SinaStatementUtf8 / NeteaseLineUtf8 with their default price, after scaling.
inline void ExpectFixtureFigures(const StockQuote& q) {
    EXPECT_DOUBLE_EQ(q.open, 10.10);
    EXPECT_DOUBLE_EQ(q.prevClose, 10.00);
    EXPECT_DOUBLE_EQ(q.price, 10.20);
    EXPECT_DOUBLE_EQ(q.high, 10.30);
    EXPECT_DOUBLE_EQ(q.low, 9.90);
    EXPECT_NEAR(q.changePercent, 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(q.amount, 12500.00005);
    const double bidPrices[5] = {10.19, 10.18, 10.17, 10.16, 10.15};
    const double askPrices[5] = {10.21, 10.22, 10.23, 10.24, 10.25};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(q.bidPrice[i], bidPrices[i]) << i;
        EXPECT_DOUBLE_EQ(q.bidVolume[i], 10.0 * (i + 1)) << i;
        EXPECT_DOUBLE_EQ(q.askPrice[i], askPrices[i]) << i;
        EXPECT_DOUBLE_EQ(q.askVolume[i], 10.0 * (i + 1) + 1) << i;
    }
    EXPECT_EQ(q.tradeDate, (TradeDate{2024, 1, 5}));
}
