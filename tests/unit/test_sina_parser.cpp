#include "base/gbk_decode.h"
#include "gbk_fixture.h"
#include "market/sina_parser.h"
#include "quote_expect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

QuoteAnswer Parse(const std::string& gbk) {
    return ParseSinaAnswer(DecodeGbk(gbk.data(), gbk.size()));
}

TEST(SinaParser, TwoStatementsInTodaysFormat) {
    const QuoteAnswer a =
        Parse(Gbk(SinaStatementUtf8("sh000001", "上证指数") + SinaStatementUtf8("sz399001", "深证成指")));
    ASSERT_EQ(a.quotes.size(), 2u);
    EXPECT_EQ(a.quotes[0].code, "sh000001");
    EXPECT_EQ(a.quotes[0].name, wxString::FromUTF8("上证指数"));
    EXPECT_EQ(a.quotes[1].code, "sz399001");
    EXPECT_EQ(a.quotes[1].name, wxString::FromUTF8("深证成指"));
    ExpectFixtureFigures(a.quotes[0]);
    ExpectFixtureFigures(a.quotes[1]);
    EXPECT_EQ(a.seenCodes, "sh000001,sz399001");
    EXPECT_TRUE(a.complete);
}

TEST(SinaParser, AnswerTable) {
    const std::string a = Gbk(SinaStatementUtf8("sh600000", "浦发银行"));
    const std::string b = Gbk(SinaStatementUtf8("sz000001", "平安银行"));
    const std::string c = Gbk(SinaStatementUtf8("sh600036", "招商银行"));
    // 29 fields: the last nine of today's 33 and one more dropped.
    const std::string short29 =
        "var hq_str_sz000002=\"万科Ａ,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,"
        "20,21,22,23,24,25,26,27,28\";\n";
    const std::string exactly30 =
        "var hq_str_sz000002=\"万科Ａ,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,"
        "20,21,22,23,24,25,26,27,28,29\";\n";
    const struct {
        const char* what;
        std::string body;
        std::vector<wxString> quotes;
        const char* seen;
        bool complete;
    } cases[] = {
        {"empty quoted text keeps the code",
         a + "var hq_str_sh900901=\"\";\n" + b,
         {"sh600000", "sz000001"},
         "sh600000,sh900901,sz000001",
         true},
        {"reordered answer",
         b + c + a,
         {"sz000001", "sh600036", "sh600000"},
         "sz000001,sh600036,sh600000",
         true},
        {"29 fields give no quote", a + Gbk(short29), {"sh600000"}, "sh600000,sz000002", true},
        {"30 fields are enough", Gbk(exactly30), {"sz000002"}, "sz000002", true},
        {"no var at all", "<no data>\n", {}, "", false},
        {"empty body", "", {}, "", true},
        {"windows line ends",
         "var hq_str_sh600000=\"\";\r\nvar hq_str_sz000001=\"\";\r\n",
         {},
         "sh600000,sz000001",
         true},
        {"cut inside the last statement", a + b.substr(0, 60), {"sh600000"}, "sh600000,sz000001", false},
        {"cut before the closing semicolon",
         a + b.substr(0, b.size() - 2),
         {"sh600000", "sz000001"},
         "sh600000,sz000001",
         false},
        {"cut before the closing quote",
         a + b.substr(0, b.size() - 3) + ";",
         {"sh600000", "sz000001"},
         "sh600000,sz000001",
         false},
        {"a piece without var ends the answer early", a + "garbage;" + b, {"sh600000"}, "sh600000", false},
        {"text after the last statement", a + "tail", {"sh600000"}, "sh600000", false},
        {"no str: the code cannot be read", "var x=\"\";\n" + a, {"sh600000"}, "sh600000", false},
        {"str too near the end", a + "var hq_str_sh6000", {"sh600000"}, "sh600000", false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const QuoteAnswer answer = Parse(t.body);
        EXPECT_EQ(Codes(answer), t.quotes);
        EXPECT_EQ(answer.seenCodes, t.seen);
        EXPECT_EQ(answer.complete, t.complete);
    }
}

// The trading date follows the ask levels (field 30); both readers take it alike.
TEST(SinaParser, TradingDateAfterTheAskLevels) {
    const std::string today = SinaStatementUtf8("sh600000", "浦发银行");
    auto withDate = [&today](const std::string& date) {
        std::string text = today;
        return text.replace(text.find("2024-01-05"), 10, date);
    };
    const std::string exactly30 = today.substr(0, today.find(",2024-01-05")) + "\";\n";
    const struct {
        std::string body;
        TradeDate date;
    } cases[] = {
        {today, {2024, 1, 5}},        {withDate("2026-12-16"), {2026, 12, 16}},
        {withDate("2026-12-1"), {}},  {withDate(""), {}},
        {withDate("2026-02-30"), {}}, {exactly30, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string gbk = Gbk(c.body);
        const QuoteAnswer fromText = Parse(gbk);
        ASSERT_EQ(fromText.quotes.size(), 1u);
        EXPECT_EQ(fromText.quotes[0].tradeDate, c.date);
        const QuoteAnswer fromBytes = ParseSinaAnswerGbk(gbk);
        ASSERT_EQ(fromBytes.quotes.size(), 1u);
        EXPECT_EQ(fromBytes.quotes[0].tradeDate, c.date);
    }
}

TEST(SinaParser, PriceZeroAndPreviousCloseZero) {
    const QuoteAnswer a = Parse(Gbk(SinaStatementUtf8("sh600001", "邯郸钢铁", "0.00", "5.00") +
                                    SinaStatementUtf8("sh600002", "齐鲁石化", "5.00", "0")));
    ASSERT_EQ(a.quotes.size(), 2u);
    EXPECT_EQ(a.quotes[0].price, 0);
    EXPECT_EQ(a.quotes[0].changePercent, 0);
    EXPECT_TRUE(std::isinf(a.quotes[1].changePercent));
    EXPECT_GT(a.quotes[1].changePercent, 0);
}

TEST(SinaParser, NameRunsFromPastTheQuoteToTheFirstComma) {
    const std::string tail =
        ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29\";";
    const struct {
        std::string body;
        const char* name;
    } cases[] = {
        {"var hq_str_sh600000=\"Ａ股 名" + tail, "Ａ股 名"},
        {"var hq_str_sh600000=\"" + tail, ""},
        {"var hq_str_sh600000=" + tail, ""},
        // No "=" at all: there is no name to read.
        {"var hq_str_sh600000 \"x" + tail, ""},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.body);
        const QuoteAnswer a = Parse(Gbk(t.body));
        ASSERT_EQ(a.quotes.size(), 1u);
        EXPECT_EQ(a.quotes[0].name, wxString::FromUTF8(t.name));
    }
}

TEST(SinaParser, NumbersFollowAtofRules) {
    const QuoteAnswer a = Parse("var hq_str_sh600000=\"n, 7.5x,abc,0x10,1e2,-3,,,,,"
                                "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\";");
    ASSERT_EQ(a.quotes.size(), 1u);
    EXPECT_DOUBLE_EQ(a.quotes[0].open, 7.5);
    EXPECT_DOUBLE_EQ(a.quotes[0].prevClose, 0);
    EXPECT_DOUBLE_EQ(a.quotes[0].price, 16);
    EXPECT_DOUBLE_EQ(a.quotes[0].high, 100);
    EXPECT_DOUBLE_EQ(a.quotes[0].low, -3);
    EXPECT_DOUBLE_EQ(a.quotes[0].amount, 0);
}

TEST(SinaParser, RequestPath) {
    EXPECT_EQ(SinaQuotePath("sh000001,sz399001", 1450062000000LL),
              "/rn=1450062000000&list=sh000001,sz399001");
}

TEST(SinaParser, HugeAndHostileBodiesEndWithoutHarm) {
    std::string huge;
    const std::string one = Gbk(SinaStatementUtf8("sh600000", "浦发银行"));
    while (huge.size() < 10 * 1024 * 1024)
        huge += one;
    const QuoteAnswer a = Parse(huge);
    EXPECT_EQ(a.quotes.size(), huge.size() / one.size());
    EXPECT_TRUE(a.complete);

    const std::string digits(10 * 1024 * 1024, '7');
    const QuoteAnswer b = Parse("var hq_str_sh600000=\"n," + digits +
                                ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,"
                                "17,18,19,20,21,22,23,24,25,26,27,28\";");
    ASSERT_EQ(b.quotes.size(), 1u);
    EXPECT_TRUE(std::isinf(b.quotes[0].open));

    const std::string invalid = "var hq_str_sh600000=\"\x81\xFF\x80,\x81";
    EXPECT_EQ(Parse(invalid).seenCodes, "sh600000");
}

} // namespace
