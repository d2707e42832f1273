// Reading quote answers: GBK bytes in, StockQuote records out. Figures are bytes of GBK input per
// second; the memchr pass over the same bytes is the floor to compare with.
#include "base/gbk_decode.h"
#include "market/netease_parser.h"
#include "market/sina_parser.h"
#include "market/tencent_parser.h"

#include <benchmark/benchmark.h>

#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Gbk(const std::string& utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* o = out.data();
    size_t outLeft = out.size();
    if (cd == reinterpret_cast<iconv_t>(-1) ||
        iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<size_t>(-1))
        std::abort();
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

const char* const kNames[] = {"浦发银行",   "平安银行", "万科Ａ",   "贵州茅台", "中国平安", "招商银行",
                              "五粮液",     "格力电器", "美的集团", "比亚迪",   "宁德时代", "中信证券",
                              "工商银行",   "建设银行", "农业银行", "中国石化", "中国石油", "长江电力",
                              "海天味业",   "恒瑞医药", "上证指数", "深证成指", "创业板指", "沪深300",
                              "５０ＥＴＦ", "*ST海航",  "紫金矿业", "隆基绿能"};

// Prices with two decimals around base, volumes in shares, amounts in yuan, as the services send.
std::string Price(double base, int i) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", base + (i % 17) * 0.01);
    return text;
}

std::string SinaAnswer(int stocks) {
    std::string utf8;
    for (int i = 0; i < stocks; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, i % 2 ? "sz%06d" : "sh%06d", i % 2 ? 1 + i : 600000 + i);
        const double base = 5 + (i % 300) * 0.37;
        utf8 += std::string("var hq_str_") + code + "=\"" + kNames[i % std::size(kNames)] + "," +
                Price(base, i) + "," + Price(base, i + 3) + "," + Price(base, i + 5) + "," +
                Price(base, i + 9) + "," + Price(base, i + 1) + "," + Price(base, i + 4) + "," +
                Price(base, i + 6) + "," + std::to_string(1234567 + i * 7919) + "," +
                std::to_string(98765432.5 + i * 1013.25) + ",";
        for (int level = 0; level < 5; ++level)
            utf8 += std::to_string(100 * (level + 1) + i % 97) + "," + Price(base, i + 4 - level) + ",";
        for (int level = 0; level < 5; ++level)
            utf8 += std::to_string(200 * (level + 1) + i % 89) + "," + Price(base, i + 6 + level) + ",";
        utf8 += "2024-01-05,15:00:00,00\";\n";
    }
    return Gbk(utf8);
}

std::string NeteaseAnswer(int stocks) {
    std::string utf8;
    for (int i = 0; i < stocks; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, i % 2 ? "1%06d" : "0%06d", i % 2 ? 1 + i : 600000 + i);
        const double base = 5 + (i % 300) * 0.37;
        utf8 += std::string("var _ntes_quote_") + code + ";" + kNames[i % std::size(kNames)] + ";" +
                Price(base, i + 3) + ";" + Price(base, i) + ";" + std::to_string(98765432.5 + i * 1013.25) +
                ";" + std::to_string(1234567 + i * 7919) + ";0.02;0.20;" + Price(base, i + 9) + ";" +
                Price(base, i + 1) + ";" + Price(base, i + 5) + ";15:00:00;";
        for (int level = 0; level < 5; ++level)
            utf8 += Price(base, i + 4 - level) + ";" + std::to_string(100 * (level + 1) + i % 97) + ";";
        for (int level = 0; level < 5; ++level)
            utf8 += Price(base, i + 6 + level) + ";" + std::to_string(200 * (level + 1) + i % 89) + ";";
        utf8 += "2024/01/05\n";
    }
    return Gbk(utf8);
}

// Today's Tencent form: 88 "~"-separated fields, volumes in lots, the amount in 10,000 yuan.
std::string TencentAnswer(int stocks) {
    std::string utf8;
    for (int i = 0; i < stocks; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, i % 2 ? "sz%06d" : "sh%06d", i % 2 ? 1 + i : 600000 + i);
        const double base = 5 + (i % 300) * 0.37;
        const std::string volume = std::to_string(12345 + i * 79);
        utf8 += std::string("v_") + code + "=\"" + (i % 2 ? "51" : "1") + "~" +
                kNames[i % std::size(kNames)] + "~" + (code + 2) + "~" + Price(base, i + 5) + "~" +
                Price(base, i + 3) + "~" + Price(base, i) + "~" + volume + "~6000~6345~";
        for (int level = 0; level < 5; ++level)
            utf8 += Price(base, i + 4 - level) + "~" + std::to_string(1 + level + i % 97) + "~";
        for (int level = 0; level < 5; ++level)
            utf8 += Price(base, i + 6 + level) + "~" + std::to_string(2 + level + i % 89) + "~";
        utf8 +=
            "~20240105150003~0.22~2.35~" + Price(base, i + 9) + "~" + Price(base, i + 1) + "~" +
            Price(base, i + 5) + "/" + volume + "/987654321~" + volume + "~" + std::to_string(9876 + i) +
            "~0.33~6.35~~" + Price(base, i + 9) + "~" + Price(base, i + 1) +
            "~2.67~3194.03~3194.03~0.42~10.31~8.43~1.56~-68324~9.52~4.47~6.39~~~0.23~104629.2201~0.0000~0~ "
            "~GP-A~-22.91~3.68~3.89~6.03~0.49~14.39~8.75~1.70~6.20~-5.80~33305838300~33305838300~-69.37~"
            "-29.95~33305838300~~~-19.75~0.21~~CNY~0~___D__F__N~9.65~-8314~\";\n";
    }
    return Gbk(utf8);
}

enum Source { Sina, Netease, Tencent };

const std::string& Answer(Source source, int stocks) {
    static std::string cache[3][2];
    std::string& slot = cache[source][stocks == 1000 ? 0 : 1];
    if (slot.empty())
        slot = source == Sina      ? SinaAnswer(stocks)
               : source == Netease ? NeteaseAnswer(stocks)
                                   : TencentAnswer(stocks);
    return slot;
}

QuoteAnswer ParseText(Source source, std::wstring_view body) {
    return source == Sina      ? ParseSinaAnswer(body)
           : source == Netease ? ParseNeteaseAnswer(body)
                               : ParseTencentAnswer(body);
}

QuoteAnswer ParseBytes(Source source, std::string_view bytes) {
    return source == Sina      ? ParseSinaAnswerGbk(bytes)
           : source == Netease ? ParseNeteaseAnswerGbk(bytes)
                               : ParseTencentAnswerGbk(bytes);
}

void Finish(benchmark::State& state, const std::string& bytes, size_t quotes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["quotes"] = static_cast<double>(quotes);
    state.counters["answer_kB"] = static_cast<double>(bytes.size()) / 1024;
}

void BM_MemchrFloor(benchmark::State& state) {
    const std::string& bytes = Answer(Sina, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A byte the answer does not hold: one full pass. The pointer is laundered so that the
        // call cannot be hoisted out of the loop.
        const char* data = bytes.data();
        benchmark::DoNotOptimize(data);
        const void* hit = std::memchr(data, '\x01', bytes.size());
        benchmark::DoNotOptimize(hit);
    }
    Finish(state, bytes, 0);
}

// What the program does today: HttpGet decodes the whole body into a wxString, then it is parsed.
template <Source S> void BM_DecodeThenParse(benchmark::State& state) {
    const std::string& bytes = Answer(S, static_cast<int>(state.range(0)));
    size_t quotes = 0;
    for (auto _ : state) {
        const wxString body = DecodeGbk(bytes.data(), bytes.size());
        const QuoteAnswer a = ParseText(S, std::wstring_view(body.wc_str(), body.length()));
        quotes = a.quotes.size();
        benchmark::DoNotOptimize(a.quotes.data());
    }
    Finish(state, bytes, quotes);
}

// The same without the wxString copy of the decoded text.
template <Source S> void BM_DecodeWideThenParse(benchmark::State& state) {
    const std::string& bytes = Answer(S, static_cast<int>(state.range(0)));
    size_t quotes = 0;
    std::wstring body;
    for (auto _ : state) {
        body.clear();
        DecodeGbkAppend(bytes.data(), bytes.size(), body);
        const QuoteAnswer a = ParseText(S, std::wstring_view(body));
        quotes = a.quotes.size();
        benchmark::DoNotOptimize(a.quotes.data());
    }
    Finish(state, bytes, quotes);
}

// Reading the GBK bytes directly, decoding only the names.
template <Source S> void BM_ParseGbkBytes(benchmark::State& state) {
    const std::string& bytes = Answer(S, static_cast<int>(state.range(0)));
    size_t quotes = 0;
    for (auto _ : state) {
        const QuoteAnswer a = ParseBytes(S, bytes);
        quotes = a.quotes.size();
        benchmark::DoNotOptimize(a.quotes.data());
    }
    Finish(state, bytes, quotes);
}

// Decoding alone, for reference.
void BM_DecodeOnly(benchmark::State& state) {
    const std::string& bytes = Answer(Sina, static_cast<int>(state.range(0)));
    std::wstring body;
    for (auto _ : state) {
        body.clear();
        DecodeGbkAppend(bytes.data(), bytes.size(), body);
        benchmark::DoNotOptimize(body.data());
    }
    Finish(state, bytes, 0);
}

// Decoding into a wxString, as HttpGet hands the body over: two large allocations per answer.
void BM_DecodeToWxString(benchmark::State& state) {
    const std::string& bytes = Answer(Sina, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const wxString body = DecodeGbk(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(body.wx_str());
    }
    Finish(state, bytes, 0);
}

} // namespace

BENCHMARK(BM_MemchrFloor)->Arg(1000)->Arg(5000);
BENCHMARK(BM_DecodeOnly)->Arg(1000)->Arg(5000);
BENCHMARK(BM_DecodeToWxString)->Arg(1000)->Arg(5000);
BENCHMARK(BM_DecodeThenParse<Sina>)->Name("BM_SinaDecodeThenParse")->Arg(1000)->Arg(5000);
BENCHMARK(BM_DecodeWideThenParse<Sina>)->Name("BM_SinaDecodeWideThenParse")->Arg(1000)->Arg(5000);
BENCHMARK(BM_ParseGbkBytes<Sina>)->Name("BM_SinaParseGbkBytes")->Arg(1000)->Arg(5000);
BENCHMARK(BM_DecodeThenParse<Netease>)->Name("BM_NeteaseDecodeThenParse")->Arg(1000)->Arg(5000);
BENCHMARK(BM_DecodeWideThenParse<Netease>)->Name("BM_NeteaseDecodeWideThenParse")->Arg(1000)->Arg(5000);
BENCHMARK(BM_ParseGbkBytes<Netease>)->Name("BM_NeteaseParseGbkBytes")->Arg(1000)->Arg(5000);
BENCHMARK(BM_DecodeThenParse<Tencent>)->Name("BM_TencentDecodeThenParse")->Arg(1000)->Arg(5000);
BENCHMARK(BM_DecodeWideThenParse<Tencent>)->Name("BM_TencentDecodeWideThenParse")->Arg(1000)->Arg(5000);
BENCHMARK(BM_ParseGbkBytes<Tencent>)->Name("BM_TencentParseGbkBytes")->Arg(1000)->Arg(5000);
