#include "base/gbk_decode.h"
#include "gbk_fixture.h"
#include "market/tencent_parser.h"
#include "quote_expect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Both readers: the one over the decoded text and the one over the bytes must agree.
QuoteAnswer Parse(const std::string& gbk) {
    const QuoteAnswer fromBytes = ParseTencentAnswerGbk(gbk);
    QuoteAnswer fromText = ParseTencentAnswer(DecodeGbk(gbk.data(), gbk.size()));
    EXPECT_EQ(Codes(fromBytes), Codes(fromText));
    EXPECT_EQ(fromBytes.seenCodes, fromText.seenCodes);
    EXPECT_EQ(fromBytes.complete, fromText.complete);
    return fromText;
}

const char* const kUnknown = "v_pv_none_match=\"1\";\n";

// A statement of count fields "0~1~2~...".
std::string Statement(const std::string& code, int count) {
    std::string text = "v_" + code + "=\"";
    for (int i = 0; i < count; ++i)
        text += (i ? "~" : "") + std::to_string(i);
    return text + "\";\n";
}

// Today's answer for a share, an index, a fund, a suspended share and an unknown code.
TEST(TencentParser, TodaysAnswerShape) {
    const std::string body = Gbk(TencentStatementUtf8("sh600000", "浦发银行") +
                                 TencentStatementUtf8("sh000001", "上证指数", "3051.23", "3040.00") +
                                 TencentStatementUtf8("sh510050", "50ETF", "2.603", "2.590") +
                                 TencentStatementUtf8("sz000792", "盐湖股份", "0.00", "17.02") + kUnknown);
    const QuoteAnswer a = Parse(body);
    ASSERT_EQ(Codes(a), (std::vector<wxString>{"sh600000", "sh000001", "sh510050", "sz000792"}));
    EXPECT_EQ(a.quotes[0].name, wxString::FromUTF8("浦发银行"));
    ExpectFixtureFigures(a.quotes[0]);
    EXPECT_EQ(a.quotes[1].name, wxString::FromUTF8("上证指数"));
    EXPECT_DOUBLE_EQ(a.quotes[1].price, 3051.23);
    EXPECT_NEAR(a.quotes[1].changePercent, (3051.23 - 3040) / 3040 * 100, 1e-9);
    EXPECT_EQ(a.quotes[2].name, "50ETF");
    EXPECT_DOUBLE_EQ(a.quotes[2].prevClose, 2.590);
    EXPECT_EQ(a.quotes[3].price, 0);
    EXPECT_EQ(a.quotes[3].changePercent, 0);
    // The unknown code's marker names no code: the quotes stand, but the answer cannot say which
    // code it left out, so it is not whole.
    EXPECT_EQ(a.seenCodes, "sh600000,sh000001,sh510050,sz000792");
    EXPECT_FALSE(a.complete);
}

TEST(TencentParser, AnswerTable) {
    const std::string a = Gbk(TencentStatementUtf8("sh600000", "浦发银行"));
    const std::string b = Gbk(TencentStatementUtf8("sz000001", "平安银行"));
    const struct {
        const char* what;
        std::string body;
        std::vector<wxString> quotes;
        const char* seen;
        bool complete;
    } cases[] = {
        {"50 fields are plenty",
         Gbk(TencentStatementUtf8("sz000002", "万科Ａ", "10.20", "10.00", 50)),
         {"sz000002"},
         "sz000002",
         true},
        {"38 fields are enough",
         Gbk(TencentStatementUtf8("sz000002", "万科Ａ", "10.20", "10.00", 38)),
         {"sz000002"},
         "sz000002",
         true},
        {"37 fields give no quote but keep the code",
         a + Statement("sz000002", 37),
         {"sh600000"},
         "sh600000,sz000002",
         true},
        {"empty quoted text keeps the code",
         a + "v_sh900901=\"\";\n" + b,
         {"sh600000", "sz000001"},
         "sh600000,sh900901,sz000001",
         true},
        {"reordered answer", b + a, {"sz000001", "sh600000"}, "sz000001,sh600000", true},
        {"only unknown codes", std::string(kUnknown) + kUnknown, {}, "", false},
        {"an unknown code between two known ones",
         a + kUnknown + b,
         {"sh600000", "sz000001"},
         "sh600000,sz000001",
         false},
        {"an unknown code first, the others reordered",
         kUnknown + b + a,
         {"sz000001", "sh600000"},
         "sz000001,sh600000",
         false},
        {"empty body", "", {}, "", true},
        {"cut inside the last statement", a + b.substr(0, 80), {"sh600000"}, "sh600000,sz000001", false},
        {"cut before the closing quote",
         a + b.substr(0, b.size() - 3),
         {"sh600000", "sz000001"},
         "sh600000,sz000001",
         false},
        {"a piece without v_ ends the answer early", a + "garbage;" + b, {"sh600000"}, "sh600000", false},
        {"an HTTP error text instead of data", "404 Not Found\n", {}, "", false},
        {"no = after the name", a + "v_sz000001\"1~x\";\n", {"sh600000"}, "sh600000", false},
        {"windows line ends", "v_sh600000=\"\";\r\nv_sz000001=\"\";\r\n", {}, "sh600000,sz000001", true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const QuoteAnswer answer = Parse(t.body);
        EXPECT_EQ(Codes(answer), t.quotes);
        EXPECT_EQ(answer.seenCodes, t.seen);
        EXPECT_EQ(answer.complete, t.complete);
    }
}

// "~" (0x7E) is also the second byte of some GBK characters: such a name must not be cut there.
// Field 30, "yyyyMMddHHmmss", dates the quote.
TEST(TencentParser, TradingDateFromField30) {
    const std::string today = TencentStatementUtf8("sh600000", "浦发银行");
    auto withTime = [&today](const std::string& time) {
        std::string text = today;
        return text.replace(text.find("~20240105150000~"), 16, "~" + time + "~");
    };
    const struct {
        std::string body;
        TradeDate date;
    } cases[] = {
        {today, {2024, 1, 5}},
        {withTime("20261216093001"), {2026, 12, 16}},
        {withTime(""), {}},
        {withTime("2026121"), {}},
        {withTime("20261232093001"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string gbk = Gbk(c.body);
        const QuoteAnswer fromText = Parse(gbk);
        ASSERT_EQ(fromText.quotes.size(), 1u);
        EXPECT_EQ(fromText.quotes[0].tradeDate, c.date);
        EXPECT_EQ(ParseTencentAnswerGbk(gbk).quotes.at(0).tradeDate, c.date);
    }
}

TEST(TencentParser, TildeInsideATwoByteCharacter) {
    // 0x81 0x7E and 0x88 0x7E are single characters.
    const std::string name = std::string("\x81\x7E") + Gbk("银") + "\x88\x7E";
    std::string body = Gbk(TencentStatementUtf8("sh600000", "NAME"));
    body.replace(body.find("NAME"), 4, name);
    const QuoteAnswer fromBytes = ParseTencentAnswerGbk(body);
    ASSERT_EQ(fromBytes.quotes.size(), 1u);
    EXPECT_EQ(fromBytes.quotes[0].name, DecodeGbk(name.data(), name.size()));
    EXPECT_EQ(fromBytes.quotes[0].name.length(), 3u);
    ExpectFixtureFigures(fromBytes.quotes[0]);
    EXPECT_EQ(Parse(body).quotes[0].name, fromBytes.quotes[0].name);
}

TEST(TencentParser, RequestPathAndListsOfAtMost60Codes) {
    EXPECT_EQ(TencentQuotePath("sh600000,sz000001"), "/q=sh600000,sz000001");
    EXPECT_EQ(TencentRequestLists("sh600000"), (std::vector<wxString>{"sh600000"}));
    EXPECT_EQ(TencentRequestLists("a,b,c,d,e", 2), (std::vector<wxString>{"a,b", "c,d", "e"}));
    EXPECT_EQ(TencentRequestLists("a,b,c,d", 2), (std::vector<wxString>{"a,b", "c,d"}));
    EXPECT_TRUE(TencentRequestLists("").empty());
    wxString list;
    for (int i = 0; i < 121; ++i)
        list += wxString::Format(i ? ",sz%06d" : "sz%06d", i);
    const std::vector<wxString> lists = TencentRequestLists(list);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].Freq(',') + 1, 60);
    EXPECT_EQ(lists[1].Freq(',') + 1, 60);
    EXPECT_EQ(lists[2], "sz000120");
    EXPECT_EQ(lists[0] + "," + lists[1] + "," + lists[2], list);
}

} // namespace
