#include "store/settings.h"
#include "test_support.h"
#include "ui/logic/holdings.h"

#include <gtest/gtest.h>

namespace {

StockQuote Quote(double price, double prevClose) {
    StockQuote q;
    q.code = "sh600000";
    q.price = price;
    q.prevClose = prevClose;
    return q;
}

// Empty optional as "" and a figure with two decimals, so that a table row reads like the list.
std::string Text(const std::optional<double>& v) {
    return v ? FormatMoney(*v).ToStdString() : "";
}

} // namespace

TEST(Holdings, FiguresFollowTheFormulas) {
    struct Case {
        const char* what;
        double price, prevClose;
        long long shares;
        const char* cost;
        bool boughtToday;
        const char *marketValue, *todayProfit, *profit, *percent;
    };
    const Case cases[] = {
        {"profit", 11.00, 10.50, 1000, "10", false, "11,000.00", "500.00", "1,000.00", "10.00"},
        {"loss", 9.00, 9.50, 300, "12.5", false, "2,700.00", "-150.00", "-1,050.00", "-28.00"},
        {"bought today: from the cost", 11.00, 10.50, 1000, "10.8", true, "11,000.00", "200.00", "200.00",
         "1.85"},
        {"no trade yet: the previous close", 0, 10.00, 100, "8", false, "1,000.00", "0.00", "200.00",
         "25.00"},
        {"no trade, bought today", 0, 10.00, 100, "12", true, "1,000.00", "-200.00", "-200.00", "-16.67"},
        {"shares without a cost", 11.00, 10.00, 100, "", false, "1,100.00", "100.00", "", ""},
        {"bought today without a cost", 11.00, 10.00, 100, "", true, "1,100.00", "", "", ""},
        {"a cost that reads as 0", 11.00, 10.00, 100, "0", false, "1,100.00", "100.00", "", ""},
        {"no shares", 11.00, 10.00, 0, "10", false, "", "", "", ""},
        {"no price at all", 0, 0, 100, "10", false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HoldingFigures f = ComputeHolding(Quote(c.price, c.prevClose),
                                                Holding{c.shares, wxString::FromUTF8(c.cost), c.boughtToday});
        EXPECT_EQ(Text(f.marketValue), c.marketValue);
        EXPECT_EQ(Text(f.todayProfit), c.todayProfit);
        EXPECT_EQ(Text(f.profit), c.profit);
        EXPECT_EQ(Text(f.profitPercent), c.percent);
        // The cells the list shows: empty where the figure is, never "0.00" in its place.
        const HoldingCells cells = MakeHoldingCells(f);
        EXPECT_EQ(cells.text[ProfitColumn], wxString(c.profit));
        EXPECT_EQ(cells.text[TodayProfitColumn], wxString(c.todayProfit));
        EXPECT_EQ(cells.text[ProfitPercentColumn].empty(), std::string(c.percent).empty());
    }
}

TEST(Holdings, MoneyHasTwoDecimalsAndThousands) {
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},
        {-0.004, "0.00"},
        {999.995, "1,000.00"},
        {1234.5, "1,234.50"},
        {-1234567.891, "-1,234,567.89"},
        {100000, "100,000.00"},
        {12.3, "12.30"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatMoney(value), text) << value;
}

TEST(Holdings, DirectionFollowsTheShownSign) {
    EXPECT_EQ(MoneyDirection(std::nullopt), 0);
    EXPECT_EQ(MoneyDirection(0.004), 0); // shows 0.00
    EXPECT_EQ(MoneyDirection(0.01), 1);
    EXPECT_EQ(MoneyDirection(-3), -1);
    const HoldingCells cells = MakeHoldingCells(ComputeHolding(Quote(9, 10), Holding{100, "8", false}));
    EXPECT_EQ(cells.direction[TodayProfitColumn], -1);
    EXPECT_EQ(cells.direction[ProfitColumn], 1);
    EXPECT_EQ(cells.direction[ProfitPercentColumn], 1);
    EXPECT_EQ(cells.text[SharesColumn], "100");
}

TEST(Holdings, TotalsSumTheHoldingsThatHaveTheFigure) {
    const std::vector<HoldingFigures> figures = {
        ComputeHolding(Quote(11, 10), Holding{1000, "10", false}), // today +1000, profit +1000 on 10000
        ComputeHolding(Quote(9, 10), Holding{200, "12", false}),   // today -200, profit -600 on 2400
        ComputeHolding(Quote(20, 19), Holding{0, "5", false}),     // no shares: counts for nothing
        ComputeHolding(Quote(10, 9), Holding{100, "", false}),     // no cost: today only (+100)
    };
    const HoldingTotals t = SumHoldings(figures);
    EXPECT_TRUE(t.anyShares);
    EXPECT_EQ(Text(t.todayProfit), "900.00");
    EXPECT_EQ(Text(t.profit), "400.00");
    EXPECT_EQ(Text(t.profitPercent), "3.23"); // 400 / 12400
    const TotalsTexts texts = MakeTotalsTexts(t);
    EXPECT_EQ(texts.todayProfit, wxString::FromUTF8("今日盈亏 900.00"));
    EXPECT_EQ(texts.profitPercent, "3.23%");

    const HoldingTotals none = SumHoldings({ComputeHolding(Quote(11, 10), Holding{0, "10", false})});
    EXPECT_FALSE(none.anyShares);
    EXPECT_FALSE(none.profit);
    EXPECT_FALSE(none.profitPercent);
}

TEST(Holdings, ShareCountField) {
    const std::pair<const char*, std::optional<long long>> cases[] = {
        {"", 0},
        {"1200", 1200},
        {"007", 7},
        {"999999999999999", 999999999999999LL},
        {"1000000000000000", std::nullopt}, // 16 digits
        {"12.5", std::nullopt},
        {"1e3", std::nullopt},
        {"-3", std::nullopt},
        {" 5", std::nullopt},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(ParseShareCount(wxString::FromUTF8(text)), count) << text;
    EXPECT_EQ(DayText(wxDateTime(16, wxDateTime::Dec, 2026)), "20261216");
}

// The holdings of the list come from the settings; only today's buy date counts as bought today.
TEST(Holdings, HoldingsComeFromTheSettings) {
    TempHome home;
    home.Write("Tickora.ini", "[Stock]\nCode=sh600000,sz000001,sh600001\nCost=sh600000,10;sz000001,12;\n"
                              "Shares=sh600000,1000;sz000001,200;\n"
                              "BoughtOn=sh600000,20261216;sz000001,20261215;\n");
    Settings s(home.File("Tickora.ini"));
    const wxDateTime today(16, wxDateTime::Dec, 2026);
    const std::vector<StockQuote> quotes = {Quote(11, 10.5), Quote(9, 10), Quote(5, 5)};
    std::vector<StockQuote> coded = quotes;
    coded[1].code = "sz000001";
    coded[2].code = "sh600001";
    const std::vector<Holding> holdings = HoldingsOf(s, coded, today);
    ASSERT_EQ(holdings.size(), 3u);
    EXPECT_EQ(holdings[0].shares, 1000);
    EXPECT_EQ(holdings[0].cost, "10");
    EXPECT_TRUE(holdings[0].boughtToday);
    EXPECT_EQ(holdings[1].shares, 200);
    EXPECT_FALSE(holdings[1].boughtToday); // bought yesterday
    EXPECT_EQ(holdings[2].shares, 0);
    EXPECT_EQ(holdings[2].cost, "");

    // Bought today: +1000 from the cost; the other: -200 from the previous close.
    const HoldingTotals t = SumHoldings(coded, holdings);
    EXPECT_EQ(Text(t.todayProfit), "800.00");
    EXPECT_EQ(Text(t.profit), "400.00"); // +1000 - 600
    // A quote past the holdings holds nothing.
    EXPECT_FALSE(SumHoldings(coded, {}).anyShares);
}
