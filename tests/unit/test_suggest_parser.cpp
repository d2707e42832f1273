#include "base/gbk_decode.h"
#include "gbk_fixture.h"
#include "market/suggest_parser.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<wxString, wxString>>;

Pairs Parse(const std::string& utf8) {
    const std::string gbk = Gbk(utf8);
    Pairs out;
    for (const StockQuote& q : ParseSuggestAnswer(DecodeGbk(gbk.data(), gbk.size())))
        out.emplace_back(q.code, q.name);
    return out;
}

wxString U(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

TEST(SuggestParser, AnswerTable) {
    const std::string pufa = "pfyh,11,600000,sh600000,浦发银行,,浦发银行,99,1";
    const std::string pingan = "payh,11,000001,sz000001,平安银行,,平安银行,99,1";
    const struct {
        const char* what;
        std::string body;
        Pairs expected;
    } cases[] = {
        {"one item", "var suggestvalue=\"" + pufa + "\";", {{"sh600000", U("浦发银行")}}},
        {"two items in order",
         "var suggestvalue=\"" + pufa + ";" + pingan + "\";\n",
         {{"sh600000", U("浦发银行")}, {"sz000001", U("平安银行")}}},
        {"duplicates stay",
         "var suggestvalue=\"" + pufa + ";" + pufa + "\";",
         {{"sh600000", U("浦发银行")}, {"sh600000", U("浦发银行")}}},
        {"four fields are skipped", "\"aaaaaaaaaaaaaaaaaaaa,b,c,sh600000\";", {}},
        {"an empty fifth field gives an empty name",
         "\"aaaaaaaaaaaaaaaaaa,b,c,sh600000,\";",
         {{"sh600000", ""}}},
        // 19 characters with five fields: a,b,c,sh600000,xxxxx
        {"19 characters are skipped", "a,b,c,sh600000,xxxx;a,b,c,sh600000,xxxxx\"", {{"sh600000", "xxxxx"}}},
        {"no double quote: the whole body",
         "pfyh,11,600000,sh600000,浦发银行",
         {{"sh600000", U("浦发银行")}}},
        {"only an opening quote loses everything after it", "var suggestvalue=\"" + pufa + ";", {}},
        {"empty body", "", {}},
        {"empty answer", "var suggestvalue=\"\";", {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(Parse(t.body), t.expected);
    }
}

TEST(SuggestParser, PercentEncodingTable) {
    const struct {
        const char* key;
        const char* encoded;
    } cases[] = {
        {"600000", "600000"},
        {"pfyh", "pfyh"},
        {"PFyh", "PFyh"},
        {"a-b.c_d~e", "a-b.c_d~e"},
        {"a&key=x", "a%26key%3Dx"},
        {"# x", "%23%20x"},
        {"a\r\nb", "a%0D%0Ab"},
        {"浦发", "%E6%B5%A6%E5%8F%91"},
        {"%", "%25"},
        {"/?;,+", "%2F%3F%3B%2C%2B"},
    };
    for (const auto& t : cases)
        EXPECT_EQ(PercentEncode(U(t.key)), t.encoded) << t.key;
    EXPECT_EQ(SuggestPath("pf&x"), "/suggest/type=11,12,13,14,15,21,22,23,24,25&key=pf%26x");
}

} // namespace
