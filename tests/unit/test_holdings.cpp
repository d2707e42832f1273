#include "store/settings.h"
#include "test_support.h"
#include "ui/logic/holdings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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
    EXPECT_EQ(DayText(TradeDate{2026, 12, 16}), "20261216");
    EXPECT_EQ(DayText(TradeDate{2027, 1, 5}), "20270105");
}

// The holdings of the list come from the settings; only the buy date of the quotes' session counts
// as bought today.
TEST(Holdings, HoldingsComeFromTheSettings) {
    TempHome home;
    home.Write("Tickora.ini", "[Stock]\nCode=sh600000,sz000001,sh600001\nCost=sh600000,10;sz000001,12;\n"
                              "Shares=sh600000,1000;sz000001,200;\n"
                              "BoughtOn=sh600000,20261216;sz000001,20261215;\n");
    Settings s(home.File("Tickora.ini"));
    const std::vector<StockQuote> quotes = {Quote(11, 10.5), Quote(9, 10), Quote(5, 5)};
    std::vector<StockQuote> coded = quotes;
    coded[1].code = "sz000001";
    coded[2].code = "sh600001";
    for (StockQuote& q : coded)
        q.tradeDate = {2026, 12, 16};
    const std::time_t wednesday1000 = 1797386400; // 2026-12-16 10:00 Beijing
    const std::vector<Holding> holdings = HoldingsOf(s, coded, wednesday1000);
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

namespace {

// The machine's time zone for one scope (TZ in the POSIX form the C runtimes read).
class MachineZone {
public:
    explicit MachineZone(const char* tz) {
        if (const char* old = std::getenv("TZ"))
            saved_ = old;
        setenv("TZ", tz, 1);
        Apply();
    }
    ~MachineZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        Apply();
    }

private:
    static void Apply() {
#ifdef _WIN32
        _tzset();
#else
        tzset();
#endif
    }
    std::optional<std::string> saved_;
};

} // namespace

// 今日买入 is measured against the quote's session, not the machine's calendar: the same session's
// today's profit stays what it was after midnight, at the weekend and in any time zone, and turns
// to the previous close with the next session's quotes.
TEST(Holdings, BoughtTodayFollowsTheQuotesSession) {
    // UTC instants by their Beijing time (UTC+8); Friday 2026-12-18 is the session.
    constexpr std::time_t kFriday2359 = 1797609540;
    constexpr std::time_t kSaturday0001 = 1797609660;
    constexpr std::time_t kSaturday1000 = 1797645600;
    constexpr std::time_t kMonday0931 = 1797816660;
    constexpr std::time_t kFriday0930 = 1797557400; // Thursday 20:30 on a machine in UTC-5
    constexpr TradeDate kFriday{2026, 12, 18}, kMonday{2026, 12, 21}, kNone{};
    const struct {
        const char* what;
        std::time_t now;
        TradeDate quoteDate;
        const char* boughtOn;
        bool boughtToday;
        const char* todayProfit; // 1000 shares at 10.00, price 10.29, previous close 10.34
    } cases[] = {
        {"the session, 23:59 Beijing", kFriday2359, kFriday, "20261218", true, "290.00"},
        {"the same quotes at 00:01 Beijing", kSaturday0001, kFriday, "20261218", true, "290.00"},
        {"the same quotes on Saturday", kSaturday1000, kFriday, "20261218", true, "290.00"},
        {"Friday morning, the machine's Thursday evening", kFriday0930, kFriday, "20261218", true, "290.00"},
        {"the next session's quotes", kMonday0931, kMonday, "20261218", false, "-50.00"},
        {"bought the day before the session", kFriday2359, kFriday, "20261217", false, "-50.00"},
        {"no buy date", kFriday2359, kFriday, "", false, "-50.00"},
        {"a quote without a date: Beijing's day at 23:59", kFriday2359, kNone, "20261218", true, "290.00"},
        {"a quote without a date: Beijing's next day at 00:01", kSaturday0001, kNone, "20261218", false,
         "-50.00"},
        {"a quote without a date on the machine's Thursday evening", kFriday0930, kNone, "20261218", true,
         "290.00"},
    };
    // The machine's own zone changes nothing: UTC, Beijing's and UTC-5 (New York in winter).
    for (const char* zone : {"UTC0", "CST-8", "EST5"}) {
        const MachineZone machine(zone);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " (machine zone " << zone << ")");
            StockQuote quote = Quote(10.29, 10.34);
            quote.tradeDate = c.quoteDate;
            EXPECT_EQ(IsBoughtToday(c.boughtOn, quote, c.now), c.boughtToday);
            const Holding holding{1000, "10", IsBoughtToday(c.boughtOn, quote, c.now)};
            EXPECT_EQ(Text(ComputeHolding(quote, holding).todayProfit), c.todayProfit);
        }
    }
    // What 今日买入 stores is read back as bought today with the same quote, in the old format.
    StockQuote friday = Quote(10.29, 10.34);
    friday.tradeDate = kFriday;
    EXPECT_EQ(BoughtTodayText(friday, kSaturday1000), "20261218");
    EXPECT_EQ(BoughtTodayText(Quote(10.29, 10.34), kSaturday0001), "20261219");
    EXPECT_EQ(BoughtTodayText(Quote(10.29, 10.34), kFriday0930), "20261218");
    EXPECT_TRUE(IsBuyDateText(BoughtTodayText(friday, kMonday0931)));
}
