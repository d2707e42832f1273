#include "ui/logic/quote_rows.h"

#include <gtest/gtest.h>

namespace {

StockQuote Quote(const char* code, double price, double change) {
    StockQuote q;
    q.code = code;
    q.name = wxString::FromUTF8("浦发银行");
    q.price = price;
    q.changePercent = change;
    return q;
}

std::vector<wxString> Codes(const QuoteRows& rows) {
    std::vector<wxString> codes;
    for (long row = 0; row < rows.Count(); ++row)
        codes.push_back(rows.Text(row, 0));
    return codes;
}

} // namespace

TEST(QuoteRows, RowTextsAndTone) {
    const QuoteRow up = MakeQuoteRow(Quote("sh600000", 10.5, 1.234));
    EXPECT_EQ(up.code, "sh600000");
    EXPECT_EQ(up.digits, "600000");
    EXPECT_EQ(up.name, wxString::FromUTF8("浦发银行"));
    EXPECT_EQ(up.price, "10.50");
    EXPECT_EQ(up.percent, "1.23");
    EXPECT_EQ(up.tone, PriceTone::Up);
    EXPECT_EQ(MakeQuoteRow(Quote("sz000001", 9, -0.01)).tone, PriceTone::Down);
    EXPECT_EQ(MakeQuoteRow(Quote("sz000001", 9, 0)).tone, PriceTone::Equal);
}

// A refresh names exactly the rows that need drawing again.
TEST(QuoteRows, ShowTellsWhichRowsChanged) {
    QuoteRows rows;
    const std::vector<StockQuote> first = {Quote("sh600000", 10, 1), Quote("sh600001", 11, 0),
                                           Quote("sh600002", 12, -1), Quote("sh600003", 13, 2)};
    RowSpan span = rows.Show(first);
    EXPECT_EQ(span.first, 0);
    EXPECT_EQ(span.last, 3);
    EXPECT_EQ(rows.Count(), 4);

    const struct {
        const char* what;
        std::vector<StockQuote> quotes;
        long first, last, count;
    } cases[] = {
        {"nothing changed", first, 0, -1, 4},
        {"one price", {first[0], Quote("sh600001", 11.01, 0), first[2], first[3]}, 1, 1, 4},
        {"tone only", {first[0], first[1], Quote("sh600002", 12, 0), first[3]}, 2, 2, 4},
        {"first and last", {Quote("sh600000", 9, 1), first[1], first[2], Quote("sh600003", 13, 3)}, 0, 3, 4},
        {"a row added", {first[0], first[1], first[2], first[3], Quote("sh600004", 1, 0)}, 4, 4, 5},
        {"rows removed, rest unchanged", {first[0], first[1]}, 0, -1, 2},
        {"a row replaced by another stock", {first[0], first[2], first[2], first[3]}, 1, 1, 4},
    };
    for (const auto& c : cases) {
        rows.Show(first);
        span = rows.Show(c.quotes);
        if (c.last < c.first) {
            EXPECT_TRUE(span.Empty()) << c.what;
        } else {
            EXPECT_EQ(span.first, c.first) << c.what;
            EXPECT_EQ(span.last, c.last) << c.what;
        }
        EXPECT_EQ(rows.Count(), c.count) << c.what;
        for (long row = 0; row < rows.Count(); ++row)
            EXPECT_EQ(rows.At(row), MakeQuoteRow(c.quotes[static_cast<size_t>(row)])) << c.what;
    }
    EXPECT_TRUE(rows.Show({}).Empty());
    EXPECT_EQ(rows.Count(), 0);
}

TEST(QuoteRows, MoveAndRemoveKeepEachRowWhole) {
    QuoteRows rows;
    rows.Show({Quote("sh600000", 10, 1), Quote("sh600001", 11, 0), Quote("sh600002", 12, -1)});
    rows.Move(0, 2);
    EXPECT_EQ(Codes(rows), (std::vector<wxString>{"sh600001", "sh600002", "sh600000"}));
    EXPECT_EQ(rows.At(2).tone, PriceTone::Up);
    EXPECT_EQ(rows.Text(2, 3), "10.00");
    rows.Move(2, 1);
    EXPECT_EQ(Codes(rows), (std::vector<wxString>{"sh600001", "sh600000", "sh600002"}));
    for (auto [from, to] : {std::pair{-1L, 0L}, {0L, 3L}, {3L, 0L}, {1L, 1L}})
        rows.Move(from, to); // none of these exist or move anything
    EXPECT_EQ(Codes(rows), (std::vector<wxString>{"sh600001", "sh600000", "sh600002"}));

    rows.Remove(1);
    rows.Remove(5);
    rows.Remove(-1);
    EXPECT_EQ(Codes(rows), (std::vector<wxString>{"sh600001", "sh600002"}));
    EXPECT_EQ(rows.Text(1, 4), "-1.00");
    EXPECT_EQ(rows.Text(2, 0), "");
    EXPECT_EQ(rows.Text(0, 5), "");
}

// The money columns show the holding beside each quote; profit cells take the colour of their
// sign, shares and value that of the row; a quote past the holdings shows empty money cells.
TEST(QuoteRows, MoneyColumnsAndTheirColours) {
    StockQuote held = Quote("sh600000", 11, 10);
    held.prevClose = 10;
    StockQuote other = Quote("sz000001", 9, -1);
    other.prevClose = 9.09;
    QuoteRows rows;
    const RowSpan span = rows.Show({held, other}, {Holding{100, "12", false}});
    EXPECT_EQ(span.last, 1);
    const char* const texts[] = {"100", "1,100.00", "100.00", "-100.00", "-8.33"};
    for (int cell = 0; cell < kHoldingColumnCount; ++cell) {
        EXPECT_EQ(rows.Text(0, kFirstHoldingColumn + cell), texts[cell]) << cell;
        EXPECT_EQ(rows.Text(1, kFirstHoldingColumn + cell), "") << cell;
    }
    EXPECT_EQ(rows.Text(0, kSparklineColumn), "");
    EXPECT_EQ(rows.Text(0, kQuoteListColumns), "");
    const PriceTone tones[] = {PriceTone::Up, PriceTone::Up, PriceTone::Up, PriceTone::Down, PriceTone::Down};
    for (int cell = 0; cell < kHoldingColumnCount; ++cell)
        EXPECT_EQ(CellTone(rows.At(0), kFirstHoldingColumn + cell), tones[cell]) << cell;
    EXPECT_EQ(CellTone(rows.At(0), 3), PriceTone::Up);
    EXPECT_EQ(CellTone(rows.At(1), kFirstHoldingColumn + ProfitColumn), PriceTone::Equal);

    // A changed holding alone redraws its row.
    const RowSpan again = rows.Show({held, other}, {Holding{200, "12", false}});
    EXPECT_EQ(again.first, 0);
    EXPECT_EQ(again.last, 0);
    EXPECT_EQ(rows.Text(0, kFirstHoldingColumn + ProfitColumn), "-200.00");
}

// The rows are the watch list's codes in its order: a quote of a code no longer listed gives no
// row, a code the answer named without a quote a "未找到" row, a code not yet answered none.
TEST(QuoteRows, ListedQuotesFollowTheWatchList) {
    const std::vector<StockQuote> quotes = {Quote("sh600000", 10, 1), Quote("sz000001", 9, -1),
                                            Quote("sh601318", 50, 0)};
    const struct {
        std::vector<wxString> list;
        std::vector<wxString> unanswered;
        std::vector<wxString> rows;
    } cases[] = {
        {{"sh600000", "sz000001", "sh601318"}, {}, {"sh600000", "sz000001", "sh601318"}},
        {{"sh601318", "sh600000"}, {}, {"sh601318", "sh600000"}}, // deleted, reordered
        {{"sh600000", "sh600002", "sz000001"}, {"sh600002"}, {"sh600000", "sh600002", "sz000001"}},
        {{"sh600000", "sh688001"}, {"sh600002"}, {"sh600000"}}, // added, not answered yet
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<wxString> rows;
        for (const StockQuote& q : ListedQuotes(c.list, quotes, c.unanswered))
            rows.push_back(q.code);
        EXPECT_EQ(rows, c.rows) << c.list.size();
    }
    const QuoteRow missing = MakeQuoteRow(ListedQuotes({"sh600002"}, quotes, {"sh600002"})[0]);
    EXPECT_EQ(missing.digits, "600002");
    EXPECT_EQ(missing.name, wxString::FromUTF8("未找到"));
    EXPECT_EQ(missing.price, "");
    EXPECT_EQ(missing.percent, "");
}

TEST(QuoteRows, UnansweredCodesAreNamedWithoutAQuote) {
    const std::vector<StockQuote> quotes = {Quote("sh600000", 10, 1)};
    EXPECT_EQ(UnansweredCodes("sh600000,sh600002,sz000009", quotes),
              (std::vector<wxString>{"sh600002", "sz000009"}));
    EXPECT_TRUE(UnansweredCodes("sh600000", quotes).empty());
    EXPECT_TRUE(UnansweredCodes("", quotes).empty());
}
