// Codes read from quote answers reach the stored watch list, request paths and web addresses:
// only stock codes may count.
#include "base/gbk_decode.h"
#include "base/stock_code_rule.h"
#include "gbk_fixture.h"
#include "market/netease_parser.h"
#include "market/sina_parser.h"
#include "market/tencent_parser.h"
#include "quote_expect.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

TEST(AnswerCodes, OnlyTwoLowerCaseLettersAndSixDigitsCount) {
    const struct {
        const char* code;
        bool accepted;
    } cases[] = {
        {"sh600000", true},  {"sz000001", true},   {"bj430047", true},  {"sh60&x=1", false},
        {"../../et", false}, {"SH600000", false},  {"sh60000", false},  {"sh6000000", false},
        {"", false},         {"sh6000\"0", false}, {"sh600,00", false}, {"s1600000", false},
    };
    const struct {
        const char* source;
        std::function<QuoteAnswer(const std::string&)> parse;
    } parsers[] = {
        {"Sina text",
         [](const std::string& code) {
             const std::string gbk = Gbk(SinaStatementUtf8(code, "浦发银行"));
             return ParseSinaAnswer(DecodeGbk(gbk.data(), gbk.size()));
         }},
        {"Sina bytes",
         [](const std::string& code) {
             return ParseSinaAnswerGbk(Gbk(SinaStatementUtf8(code, "浦发银行")));
         }},
        {"Tencent text",
         [](const std::string& code) {
             const std::string gbk = Gbk(TencentStatementUtf8(code, "浦发银行"));
             return ParseTencentAnswer(DecodeGbk(gbk.data(), gbk.size()));
         }},
        {"Tencent bytes",
         [](const std::string& code) {
             return ParseTencentAnswerGbk(Gbk(TencentStatementUtf8(code, "浦发银行")));
         }},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.code);
        EXPECT_EQ(IsStockCode(t.code, std::strlen(t.code)), t.accepted);
        for (const auto& p : parsers) {
            SCOPED_TRACE(p.source);
            const QuoteAnswer a = p.parse(t.code);
            // A refused code gives no quote, names nothing, and breaks the answer off, so the
            // watch list does not follow it.
            EXPECT_EQ(Codes(a), t.accepted ? std::vector<wxString>{t.code} : std::vector<wxString>{});
            EXPECT_EQ(a.seenCodes, t.accepted ? t.code : "");
            EXPECT_EQ(a.complete, t.accepted);
        }
    }
}

TEST(AnswerCodes, NeteaseCodesAreSixDigits) {
    const struct {
        const char* field0;
        const char* code; // "" when refused
    } cases[] = {
        {"var _ntes_quote_0600000", "sh600000"}, {"var _ntes_quote_1000001", "sz000001"},
        {"var _ntes_quote_06000&1", ""},         {"var _ntes_quote_0../../", ""},
        {"var _ntes_quote_1,00001", ""},         {"var 12", ""},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.field0);
        std::string line = Gbk(NeteaseLineUtf8("0600000", "浦发银行"));
        line.replace(0, line.find(';'), t.field0);
        for (const QuoteAnswer& a :
             {ParseNeteaseAnswerGbk(line), ParseNeteaseAnswer(DecodeGbk(line.data(), line.size()))}) {
            EXPECT_EQ(a.seenCodes, t.code);
            EXPECT_EQ(a.quotes.size(), *t.code ? 1u : 0u);
            EXPECT_EQ(a.complete, *t.code != '\0');
        }
    }
}

} // namespace
