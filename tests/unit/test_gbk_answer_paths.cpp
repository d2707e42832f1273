// The byte readers decode only names; they must give exactly what decoding the whole answer first
// gives, for well-formed and broken answers alike.
#include "answer_compare.h"
#include "base/field_number.h"
#include "base/gbk_decode.h"
#include "base/quote_format.h"
#include "gbk_fixture.h"
#include "market/netease_parser.h"
#include "market/sina_parser.h"
#include "market/tencent_parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

std::string SinaDifference(const std::string& bytes) {
    return AnswerDifference(ParseSinaAnswerGbk(bytes),
                            ParseSinaAnswer(DecodeGbk(bytes.data(), bytes.size())));
}

std::string NeteaseDifference(const std::string& bytes) {
    return AnswerDifference(ParseNeteaseAnswerGbk(bytes),
                            ParseNeteaseAnswer(DecodeGbk(bytes.data(), bytes.size())));
}

std::string TencentDifference(const std::string& bytes) {
    return AnswerDifference(ParseTencentAnswerGbk(bytes),
                            ParseTencentAnswer(DecodeGbk(bytes.data(), bytes.size())));
}

// Names whose second bytes fall in the ASCII range, so that "var", "str" and digits can appear
// inside a character.
std::string TrickyName() {
    // 0x81 0x76 'v', 0x81 0x61 'a', 0x81 0x72 'r'; 0x95 0x32 0x82 0x36 is a four-byte character.
    return std::string("\x81v\x81\x61r\x95\x32\x82\x36") + Gbk("银行");
}

TEST(GbkAnswerPaths, DirectedCases) {
    const std::string good = Gbk(SinaStatementUtf8("sh600000", "浦发银行"));
    const std::string cases[] = {
        "",
        good,
        good + good,
        "\x81var;" + good,
        "var "
        "hq_str_sh600000=\xC6\xD6n,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
        "28,"
        "29\";",
        "\x81var hq_str_sh600000=\"" + TrickyName() +
            ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,"
            "21,22,23,24,25,26,27,28,29\";",
        "var hq_str_\x81sh600000=\"n,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
        "28,29\";",
        "var hq_str_sh600000=\x81\"n,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
        "28,29\";",
        "var hq_str_sh600000=\"\x81,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
        "28,29\";",
        "var hq_str_sh600000=\"" + TrickyName() +
            ",\x81\x30\x81,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,"
            "21,22,23,24,25,26,27,28,29\";\n",
        good.substr(0, 25),
        good + "\xC6",
        std::string("var hq_str_sh600000=\"n\0,1", 25),
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(SinaDifference(bytes), "") << bytes;

    const std::string line = Gbk(NeteaseLineUtf8("0600000", "浦发银行"));
    const std::string neteaseCases[] = {
        "",
        line + line,
        "\x81var\n" + line,
        "q_0600000;\x81var\n" + line,
        "var _ntes_quote_\x81\x30\x81\x30"
        "0600000;n;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;"
        "24;25;26;27;28;29;30\n",
        "var x\x81"
        "0600000;" +
            TrickyName() +
            ";1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;"
            "26;27;28;29;30\n",
        line.substr(0, 30),
        line + "\xC6",
    };
    for (const std::string& bytes : neteaseCases)
        EXPECT_EQ(NeteaseDifference(bytes), "") << bytes;

    // "~" is also a trail byte: 0x81 0x7E is one character, while after 0x80 (no lead byte) it is
    // a separator again; 0x81 0x30 0x81 0x30 is a four-byte character.
    const std::string tencent = Gbk(TencentStatementUtf8("sh600000", "浦发银行"));
    const std::string tail =
        "~600000~1~2~3~4~5~6~7~8~9~10~11~12~13~14~15~16~17~18~19~20~21~22~23~24~25~26~27~"
        "28~29~30~31~32~33~34~35~36~37\";\n";
    const std::string tencentCases[] = {
        "",
        tencent + tencent,
        "\x81v_;" + tencent,
        "v_sh600000=\"1~\x81~" + tail,
        "v_sh600000=\"1~\x81\x7E~" + tail,
        "v_sh600000=\"1~\x80\x7E~" + tail,
        "v_sh600000=\"1~\x81\x30\x81\x30~" + tail,
        "v_sh600000=\"1~" + TrickyName() + "~" + tail,
        "v_sh60000\x81=\"1~n~" + tail,
        "v_pv_none_match=\"1\";\n" + tencent,
        "v_pv_none_match=\"1" + tencent,
        "v_sh600000=\"1~n~1~2~3~4\x81",
        tencent.substr(0, 40),
        tencent + "\xC6",
    };
    for (const std::string& bytes : tencentCases)
        EXPECT_EQ(TencentDifference(bytes), "") << bytes;
}

// Well-formed answers, then damaged copies: cut, with bytes replaced and inserted from a palette of
// delimiters, keywords, lead bytes and digits.
TEST(GbkAnswerPaths, RandomlyDamagedAnswersAgree) {
    std::mt19937 rng(20240105);
    const std::string sina =
        Gbk(SinaStatementUtf8("sh600000", "浦发银行") + SinaStatementUtf8("sz000001", "平安银行")) +
        "var hq_str_sh600036=\"" + TrickyName() +
        ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29\";\n";
    const std::string netease =
        Gbk(NeteaseLineUtf8("0600000", "浦发银行") + NeteaseLineUtf8("1000001", "平安银行")) +
        "var q_0600036;" + TrickyName() +
        ";1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30\n";
    const std::string tencent =
        Gbk(TencentStatementUtf8("sh600000", "浦发银行") + TencentStatementUtf8("sz000001", "平安银行")) +
        "v_pv_none_match=\"1\";\nv_sh600036=\"1~" + TrickyName() + "\x81\x7E" +
        "~600036~1~2~3~4~5~6~7~8~9~10~11~12~13~14~15~16~17~18~19~20~21~22~23~24~25~26~27~28~29~30~31~32~33~"
        "34~35~36~37~38\";\n";
    const std::string palette[] = {";",
                                   ",",
                                   "\"",
                                   "=",
                                   "\n",
                                   "var",
                                   "str",
                                   "\x81",
                                   "\x80",
                                   "\xFF",
                                   "\xC6",
                                   "\x81\x30",
                                   "0",
                                   "7",
                                   ".",
                                   "e",
                                   "-",
                                   "x",
                                   " ",
                                   std::string(1, '\0'),
                                   "\x95\x32\x82",
                                   "~",
                                   "v_",
                                   "\x81~"};
    auto damage = [&](std::string s) {
        const int edits = static_cast<int>(rng() % 4);
        for (int i = 0; i < edits; ++i) {
            const size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
            const std::string& piece = palette[rng() % std::size(palette)];
            switch (rng() % 3) {
            case 0:
                s.insert(at, piece);
                break;
            case 1:
                if (at < s.size())
                    s[at] = piece[0];
                break;
            default:
                s.resize(at);
                break;
            }
        }
        return s;
    };
    for (int i = 0; i < 4000; ++i) {
        const std::string s = damage(sina);
        ASSERT_EQ(SinaDifference(s), "") << "case " << i;
        const std::string n = damage(netease);
        ASSERT_EQ(NeteaseDifference(n), "") << "case " << i;
        const std::string t = damage(tencent);
        ASSERT_EQ(TencentDifference(t), "") << "case " << i;
    }
}

TEST(FieldNumber, AgreesWithParseNumber) {
    const char* cases[] = {
        "",     "10.25",  "-3",        "+4",       " 7.5x",  "abc",
        "0x10", "-0x1p3", "1e2",       "1e",       "1.e5",   ".5",
        "-.5",  "00x1",   "1e400",     "-1e400",   "4e-320", "1e-400",
        "inf",  "nan",    "-",         "0",        "-0",     "12345678901234567890123456789",
        "1,2",  "\t9",    "9\x81\x30", "3\xC6\xD6"};
    auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0 || (x != x && y != y); };
    for (const char* text : cases) {
        // The reference: ParseNumber over the decoded text.
        const std::wstring wide = DecodeGbkW(text, std::strlen(text));
        const double expected = ParseNumber(wxString(wide.data(), wide.size()));
        EXPECT_TRUE(same(ParseFieldNumber(text, text + std::strlen(text)), expected)) << text;
        EXPECT_TRUE(same(ParseFieldNumber(wide.data(), wide.data() + wide.size()), expected)) << text;
    }
}

} // namespace
