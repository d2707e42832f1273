#include "base/gbk_decode.h"
#include "gbk_fixture.h"
#include "market/netease_parser.h"
#include "quote_expect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QuoteAnswer Parse(const std::string& gbk) {
    return ParseNeteaseAnswer(DecodeGbk(gbk.data(), gbk.size()));
}

TEST(NeteaseParser, LinesInTheServicesForm) {
    const QuoteAnswer a =
        Parse(Gbk(NeteaseLineUtf8("0000001", "上证指数") + NeteaseLineUtf8("1399001", "深证成指")));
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

// The trading date: the time field when it holds a date, else the date after the ask levels.
TEST(NeteaseParser, TradingDateFromTheTimeField) {
    const std::string today = NeteaseLineUtf8("0600000", "浦发银行");
    auto replaced = [&today](const std::string& what, const std::string& by) {
        std::string text = today;
        return text.replace(text.find(what), what.size(), by);
    };
    const struct {
        std::string body;
        TradeDate date;
    } cases[] = {
        {today, {2024, 1, 5}},
        {replaced(";15:00:00;", ";2026/12/16 15:00:03;"), {2026, 12, 16}},
        {replaced(";2024/01/05", ";2026/12/16"), {2026, 12, 16}},
        {replaced(";2024/01/05", ""), {}},
        {replaced(";2024/01/05", ";2024/13/05"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string gbk = Gbk(c.body);
        const QuoteAnswer fromText = Parse(gbk);
        ASSERT_EQ(fromText.quotes.size(), 1u);
        EXPECT_EQ(fromText.quotes[0].tradeDate, c.date);
        const QuoteAnswer fromBytes = ParseNeteaseAnswerGbk(gbk);
        ASSERT_EQ(fromBytes.quotes.size(), 1u);
        EXPECT_EQ(fromBytes.quotes[0].tradeDate, c.date);
    }
}

TEST(NeteaseParser, CodeFromTheLastSevenCharactersOfField0) {
    const struct {
        const char* field0;
        const char* code;
    } cases[] = {
        {"var x1399001", "sz399001"},
        {"var x0600000", "sh600000"},
        {"var x2000001", "sz000001"},
        {"var0600036", "sh600036"},
    };
    for (const auto& t : cases) {
        const QuoteAnswer a =
            Parse(std::string(t.field0) + ";n;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;"
                                          "21;22;23;24;25;26;27;28;29;30\n");
        ASSERT_EQ(a.quotes.size(), 1u) << t.field0;
        EXPECT_EQ(a.quotes[0].code, t.code);
    }
}

TEST(NeteaseParser, AnswerTable) {
    const std::string a = Gbk(NeteaseLineUtf8("0600000", "浦发银行"));
    const std::string b = Gbk(NeteaseLineUtf8("1000001", "平安银行"));
    const std::string c = Gbk(NeteaseLineUtf8("0600036", "招商银行"));
    const std::string fields31 =
        "var _ntes_quote_1000002;n;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;"
        "21;22;23;24;25;26;27;28;29\n";
    const struct {
        const char* what;
        std::string body;
        std::vector<wxString> quotes;
        const char* seen;
        bool complete;
    } cases[] = {
        {"reordered answer",
         c + a + b,
         {"sh600036", "sh600000", "sz000001"},
         "sh600036,sh600000,sz000001",
         true},
        {"omitted code: a whole answer without it",
         a + c,
         {"sh600000", "sh600036"},
         "sh600000,sh600036",
         true},
        {"31 fields give no quote but keep the code", a + fields31, {"sh600000"}, "sh600000,sz000002", true},
        // A line naming no stock code gives no quote and breaks the answer off.
        {"field 0 under seven characters", "var 12;n\n" + a, {"sh600000"}, "sh600000", false},
        {"no var at all", "<no data>", {}, "", false},
        {"empty body", "", {}, "", true},
        {"cut inside the last line", a + b.substr(0, 50), {"sh600000"}, "sh600000,sz000001", false},
        {"last line without its line feed",
         a + b.substr(0, b.size() - 1),
         {"sh600000", "sz000001"},
         "sh600000,sz000001",
         false},
        {"a line without var ends the answer early", a + "garbage\n" + b, {"sh600000"}, "sh600000", false},
        {"carriage returns", "var x0600000;n\r\nvar x1000001;n\r\n", {}, "sh600000,sz000001", true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const QuoteAnswer answer = Parse(t.body);
        EXPECT_EQ(Codes(answer), t.quotes);
        EXPECT_EQ(answer.seenCodes, t.seen);
        EXPECT_EQ(answer.complete, t.complete);
    }
}

TEST(NeteaseParser, PriceZeroGivesNoChange) {
    const QuoteAnswer a = Parse(Gbk(NeteaseLineUtf8("0600001", "邯郸钢铁", "0", "5.00")));
    ASSERT_EQ(a.quotes.size(), 1u);
    EXPECT_EQ(a.quotes[0].changePercent, 0);
}

TEST(NeteaseParser, RequestPath) {
    EXPECT_EQ(NeteaseQuotePath("0000001;1399001", 1450062000000LL), "/?0000001;1399001&rn=1450062000000");
}

} // namespace
