#include "gbk_fixture.h"
#include "local_http.h"
#include "market/quote_store.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <regex>

namespace {

wxString U(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

// The codes of a "list=" request, answered in the order given by reorder.
std::vector<std::string> ListedCodes(const std::string& target) {
    std::vector<std::string> codes;
    const size_t at = target.find("list=");
    if (at == std::string::npos)
        return codes;
    std::string list = target.substr(at + 5);
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        codes.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return codes;
}

std::string SinaAnswer(const std::vector<std::string>& codes) {
    std::string utf8;
    for (const std::string& code : codes)
        utf8 += SinaStatementUtf8(code, "股票" + code.substr(2));
    return Gbk(utf8);
}

// The codes of a Tencent request "/q=a,b".
std::vector<std::string> TencentCodes(const std::string& target) {
    return target.rfind("/q=", 0) == 0 ? ListedCodes("list=" + target.substr(3)) : std::vector<std::string>{};
}

// The codes of a NetEase request "/?0600000;1000001&rn=...", as sh/sz codes.
std::vector<std::string> NeteaseCodes(const std::string& target) {
    std::vector<std::string> codes;
    const std::string list = target.substr(2, target.find('&') - 2);
    for (size_t start = 0; start + 7 <= list.size(); start += 8)
        codes.push_back((list[start] == '0' ? "sh" : "sz") + list.substr(start + 1, 6));
    return codes;
}

std::string TencentAnswer(const std::vector<std::string>& codes) {
    std::string utf8;
    for (const std::string& code : codes)
        utf8 += TencentStatementUtf8(code, "股票" + code.substr(2));
    return Gbk(utf8);
}

std::string NeteaseAnswer(const std::vector<std::string>& codes) {
    std::string utf8;
    for (const std::string& code : codes)
        utf8 += NeteaseLineUtf8((code[1] == 'h' ? "0" : "1") + code.substr(2), "股票" + code.substr(2));
    return Gbk(utf8);
}

std::vector<std::string> Reversed(std::vector<std::string> codes) {
    std::reverse(codes.begin(), codes.end());
    return codes;
}

std::vector<wxString> Codes(const std::vector<StockQuote>& quotes) {
    std::vector<wxString> codes;
    for (const auto& q : quotes)
        codes.push_back(q.code);
    return codes;
}

// The watch list a refresh starts from when a test names none (the settings' default list).
const char kDefaultList[] = "sh000001,sz399001";

// What a refresh leaves of the list it started from while nobody changes it meanwhile: the codes
// a whole answer from the chosen source named, else the list as it was.
wxString ListAfter(const RefreshRequest& request, const RefreshAnswer& answer) {
    return AnsweredWatchList(answer).value_or(request.watchList);
}

class QuoteStoreTest : public ::testing::Test {
protected:
    QuoteStoreTest() {
        env.ClearProxies();
        QuoteStore::Destroy();
    }
    ~QuoteStoreTest() override { QuoteStore::Destroy(); }
    QuoteStore& Store() { return QuoteStore::Instance(); }
    // A refresh of the list from the chosen source, falling back to the others in their order.
    static RefreshRequest Request(const wxString& list = kDefaultList, QuoteSource source = QuoteSourceSina) {
        RefreshRequest request;
        request.source = source;
        request.fallbacks = FallbackSources(source);
        request.watchList = list;
        request.watchListVersion = 41;
        return request;
    }
    void UseSina(const LocalHttpServer& server) { env.Set("TICKORA_SINA_HOST", server.HostPort()); }
    void UseNetease(const LocalHttpServer& server) { env.Set("TICKORA_NETEASE_HOST", server.HostPort()); }
    void UseTencent(const LocalHttpServer& server) { env.Set("TICKORA_TENCENT_HOST", server.HostPort()); }
    void UseSuggest(const LocalHttpServer& server) { env.Set("TICKORA_SUGGEST_HOST", server.HostPort()); }

    ScopedEnv env;
};

TEST_F(QuoteStoreTest, SinaFetchPublishesTheAnswerInItsOrder) {
    LocalHttpServer server(
        [](const LocalRequest& r) { return HttpResponse(200, SinaAnswer(ListedCodes(r.target))); });
    UseSina(server);
    const long long before = static_cast<long long>(std::time(nullptr)) * 1000;

    const RefreshRequest request = Request();
    const RefreshAnswer answer = Store().FetchSina(request);
    EXPECT_EQ(answer.error, "");
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string target = server.Requests()[0].target;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(target, m, std::regex("/rn=([0-9]+000)&list=sh000001,sz399001"))) << target;
    const long long rn = std::stoll(m[1]);
    EXPECT_GE(rn, before);
    EXPECT_LE(rn, before + 60000);
    EXPECT_EQ(Codes(Store().GetQuotes()), (std::vector<wxString>{"sh000001", "sz399001"}));
    EXPECT_EQ(Store().GetQuotes()[0].name, U("股票000001"));
    EXPECT_EQ(Store().GetLastError(), "");
    EXPECT_EQ(Codes(answer.quotes), Codes(Store().GetQuotes()));
    EXPECT_EQ(answer.watchListVersion, request.watchListVersion);
    EXPECT_EQ(ListAfter(request, answer), "sh000001,sz399001");
}

TEST_F(QuoteStoreTest, WatchListFollowsOnlyWholeAnswers) {
    const struct {
        const char* what;
        std::function<std::string(std::vector<std::string>)> answer;
        std::vector<wxString> quotes;
        const char* listAfter;
    } cases[] = {
        {"reordered",
         [](std::vector<std::string> c) {
             return SinaAnswer({c[2], c[0], c[1]});
         },
         {"sh600036", "sh600000", "sz000001"},
         "sh600036,sh600000,sz000001"},
        {"cut in the second statement",
         [](std::vector<std::string> c) {
             const std::string second = SinaAnswer({c[1]});
             return SinaAnswer({c[0]}) + second.substr(0, second.size() / 2);
         },
         {"sh600000"},
         "sh600000,sz000001,sh600036"},
        {"no var at all",
         [](std::vector<std::string>) { return std::string("FAILED"); },
         {},
         "sh600000,sz000001,sh600036"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const RefreshRequest request = Request("sh600000,sz000001,sh600036");
        LocalHttpServer server(
            [&](const LocalRequest& r) { return HttpResponse(200, t.answer(ListedCodes(r.target))); });
        UseSina(server);
        const RefreshAnswer answer = Store().FetchSina(request);
        EXPECT_EQ(answer.error, "");
        EXPECT_EQ(Codes(Store().GetQuotes()), t.quotes);
        EXPECT_EQ(ListAfter(request, answer), t.listAfter);
    }
}

TEST_F(QuoteStoreTest, HttpFailureKeepsThePreviousQuotes) {
    std::atomic<int> status{200};
    LocalHttpServer server([&](const LocalRequest& r) {
        return HttpResponse(status, status == 200 ? SinaAnswer(ListedCodes(r.target)) : "no");
    });
    UseSina(server);
    ASSERT_EQ(Store().FetchSina(Request()).error, "");
    status = 401;
    const RefreshAnswer refused = Store().FetchSina(Request());
    EXPECT_EQ(refused.error, U("服务器拒绝"));
    EXPECT_TRUE(refused.quotes.empty());
    EXPECT_EQ(AnsweredWatchList(refused), std::nullopt);
    EXPECT_EQ(Store().GetLastError(), U("服务器拒绝"));
    EXPECT_EQ(Codes(Store().GetQuotes()), (std::vector<wxString>{"sh000001", "sz399001"}));

    RefusingPort refusing;
    env.Set("TICKORA_SINA_HOST", refusing.HostPort());
    EXPECT_EQ(Store().FetchSina(Request()).error, U("网络连接失败"));
    EXPECT_EQ(Store().GetLastError(), U("网络连接失败"));
    EXPECT_EQ(Store().GetQuotes().size(), 2u);

    // The next good answer clears the error.
    UseSina(server);
    status = 200;
    EXPECT_EQ(Store().FetchSina(Request()).error, "");
    EXPECT_EQ(Store().GetLastError(), "");
}

TEST_F(QuoteStoreTest, NeteaseFetchDropsACodeTheAnswerLeavesOut) {
    LocalHttpServer server(
        [](const LocalRequest&) { return HttpResponse(200, Gbk(NeteaseLineUtf8("0000001", "上证指数"))); });
    UseNetease(server);
    const RefreshRequest request = Request();
    const RefreshAnswer answer = Store().FetchNetease(request);
    EXPECT_EQ(answer.error, "");
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string target = server.Requests()[0].target;
    EXPECT_TRUE(std::regex_match(target, std::regex("/\\?0000001;1399001&rn=[0-9]+000"))) << target;
    EXPECT_EQ(Codes(Store().GetQuotes()), (std::vector<wxString>{"sh000001"}));
    EXPECT_EQ(Store().GetQuotes()[0].name, U("上证指数"));
    EXPECT_EQ(ListAfter(request, answer), "sh000001");
}

// The chosen source first; when it fails, Sina, Tencent and NetEase in that order, the first that
// serves publishing without touching the watch list. Good answers list the codes in reverse, so a
// rewrite of the list shows.
TEST_F(QuoteStoreTest, FallbackTable) {
    enum Mode { Good, Refused, Html, Empty };
    std::mutex mutex;
    std::string asked;
    Mode modes[3] = {Good, Good, Good}; // Sina, Tencent, NetEase
    auto serve = [&](const char* name, int index, std::function<std::string(const std::string&)> good) {
        return [&, name, index, good](const LocalRequest& r) {
            std::lock_guard<std::mutex> lock(mutex);
            asked += (asked.empty() ? "" : ",") + std::string(name);
            switch (modes[index]) {
            case Refused:
                return HttpResponse(401, "no");
            case Html:
                return HttpResponse(200, "<html><body>login</body></html>");
            case Empty:
                return HttpResponse(404, "not here");
            default:
                return HttpResponse(200, good(r.target));
            }
        };
    };
    LocalHttpServer sina(
        serve("sina", 0, [](const std::string& t) { return SinaAnswer(Reversed(ListedCodes(t))); }));
    LocalHttpServer tencent(
        serve("tencent", 1, [](const std::string& t) { return TencentAnswer(Reversed(TencentCodes(t))); }));
    LocalHttpServer netease(
        serve("netease", 2, [](const std::string& t) { return NeteaseAnswer(Reversed(NeteaseCodes(t))); }));
    UseSina(sina);
    UseTencent(tencent);
    UseNetease(netease);

    const std::optional<QuoteSource> none;
    const struct {
        const char* what;
        QuoteSource chosen;
        Mode sina, tencent, netease;
        const char* asked;
        std::optional<QuoteSource> servedBy; // a fallback that served
        std::vector<wxString> quotes;
        const char* listAfter;
        const char* error;
    } cases[] = {
        {"Sina serves and the list follows",
         QuoteSourceSina,
         Good,
         Good,
         Good,
         "sina",
         none,
         {"sz000001", "sh600000"},
         "sz000001,sh600000",
         ""},
        {"Sina refuses, Tencent serves",
         QuoteSourceSina,
         Refused,
         Good,
         Good,
         "sina,tencent",
         QuoteSourceTencent,
         {"sz000001", "sh600000"},
         "sh600000,sz000001",
         ""},
        {"Sina and Tencent fail, NetEase serves",
         QuoteSourceSina,
         Html,
         Empty,
         Good,
         "sina,tencent,netease",
         QuoteSourceNetease,
         {"sz000001", "sh600000"},
         "sh600000,sz000001",
         ""},
        {"all fail: Sina's error, the last quotes stay",
         QuoteSourceSina,
         Refused,
         Html,
         Html,
         "sina,tencent,netease",
         none,
         {"sh999999"},
         "sh600000,sz000001",
         "服务器拒绝"},
        {"the dead NetEase feed chosen: Sina serves",
         QuoteSourceNetease,
         Good,
         Good,
         Empty,
         "netease,sina",
         QuoteSourceSina,
         {"sz000001", "sh600000"},
         "sh600000,sz000001",
         ""},
        {"all fail with NetEase chosen: its error",
         QuoteSourceNetease,
         Refused,
         Refused,
         Html,
         "netease,sina,tencent",
         none,
         {"sh999999"},
         "sh600000,sz000001",
         "网络连接失败"},
        {"Tencent chosen serves and the list follows",
         QuoteSourceTencent,
         Good,
         Good,
         Good,
         "tencent",
         none,
         {"sz000001", "sh600000"},
         "sz000001,sh600000",
         ""},
        {"Tencent and Sina fail, NetEase serves",
         QuoteSourceTencent,
         Refused,
         Html,
         Good,
         "tencent,sina,netease",
         QuoteSourceNetease,
         {"sz000001", "sh600000"},
         "sh600000,sz000001",
         ""},
        {"no source has a quote: the chosen answer stands",
         QuoteSourceTencent,
         Empty,
         Empty,
         Empty,
         "tencent,sina,netease",
         none,
         {},
         "sh600000,sz000001",
         ""},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const RefreshRequest request = Request("sh600000,sz000001", t.chosen);
        StockQuote previous;
        previous.code = "sh999999";
        Store().Publish({previous}, "", QuoteSourceSina);
        modes[0] = t.sina;
        modes[1] = t.tencent;
        modes[2] = t.netease;
        asked.clear();

        const RefreshAnswer answer = Store().Refresh(request);
        EXPECT_EQ(asked, t.asked);
        EXPECT_EQ(Codes(Store().GetQuotes()), t.quotes);
        EXPECT_EQ(Store().GetLastError(), U(t.error));
        EXPECT_EQ(answer.error, U(t.error));
        if (std::string(t.error).empty()) {
            EXPECT_EQ(Store().GetFallbackSource(), t.servedBy);
            EXPECT_EQ(answer.fallback, t.servedBy);
            EXPECT_EQ(Codes(answer.quotes), t.quotes);
        }
        EXPECT_EQ(ListAfter(request, answer), t.listAfter);
    }
}

// Long lists go to Tencent 60 codes at a time, in list order; one failed request fails the
// whole refresh and nothing partial is published; an answer cut inside a statement leaves the
// watch list as it is, whichever request it answers.
TEST_F(QuoteStoreTest, TencentAsksAtMost60CodesPerRequest) {
    std::vector<std::string> all;
    for (int i = 0; i < 130; ++i)
        all.push_back(wxString::Format("sz%06d", i).ToStdString());
    wxString list;
    for (const std::string& code : all)
        list += (list.empty() ? "" : ",") + wxString(code);
    const RefreshRequest request = Request(list, QuoteSourceTencent);
    std::atomic<int> failing{0}; // the request number that fails; 0: none
    std::atomic<int> cutting{0}; // the request number whose answer breaks off mid-statement; 0: none
    std::atomic<int> count{0};
    LocalHttpServer server([&](const LocalRequest& r) {
        const int number = ++count;
        if (number == failing)
            return HttpResponse(401, "no");
        const std::vector<std::string> codes = TencentCodes(r.target);
        if (number == cutting) {
            // Thirty whole statements, then half of the next one.
            const std::string next = TencentAnswer({codes[30]});
            return HttpResponse(200, TencentAnswer({codes.begin(), codes.begin() + 30}) +
                                         next.substr(0, next.size() / 2));
        }
        return HttpResponse(200, TencentAnswer(codes));
    });
    UseTencent(server);

    RefreshAnswer answer = Store().FetchTencent(request);
    EXPECT_EQ(answer.error, "");
    ASSERT_EQ(server.Requests().size(), 3u);
    std::vector<std::string> sent;
    for (const LocalRequest& r : server.Requests()) {
        const std::vector<std::string> codes = TencentCodes(r.target);
        EXPECT_LE(codes.size(), 60u);
        sent.insert(sent.end(), codes.begin(), codes.end());
    }
    EXPECT_EQ(sent, all);
    const std::vector<StockQuote> quotes = Store().GetQuotes();
    ASSERT_EQ(quotes.size(), all.size());
    EXPECT_EQ(quotes.back().code, "sz000129");
    EXPECT_EQ(ListAfter(request, answer), list);

    count = 0;
    failing = 2;
    Store().Publish({}, "");
    answer = Store().FetchTencent(request);
    EXPECT_EQ(answer.error, U("服务器拒绝"));
    EXPECT_TRUE(answer.quotes.empty());
    EXPECT_EQ(count, 2); // the third list is not asked for after the second failed
    EXPECT_EQ(Store().GetLastError(), U("服务器拒绝"));
    EXPECT_TRUE(Store().GetQuotes().empty());

    // The first and third answers are whole, the second is cut: the quotes received are shown,
    // but the list keeps every code after the cut.
    count = 0;
    failing = 0;
    cutting = 2;
    answer = Store().FetchTencent(request);
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Store().GetQuotes().back().code, "sz000129");
    EXPECT_LT(Store().GetQuotes().size(), all.size());
    EXPECT_FALSE(answer.complete);
    EXPECT_EQ(ListAfter(request, answer), list);
}

// An answer mixing good statements with ones whose code is not a stock code gives the good
// quotes but leaves the watch list as it is, from every source.
TEST_F(QuoteStoreTest, BadCodesInAnAnswerLeaveTheWatchListAlone) {
    const std::string sina =
        Gbk(SinaStatementUtf8("sz000001", "平安银行") + "var hq_str_sh60&x=1=\"浦发银行,7\";\n" +
            "var hq_str_=\"浦发银行,7\";\n" + SinaStatementUtf8("sh600000", "浦发银行"));
    const std::string tencent =
        Gbk(TencentStatementUtf8("sz000001", "平安银行") + TencentStatementUtf8("../../etc", "浦发银行") +
            TencentStatementUtf8("sh600000", "浦发银行"));
    const std::string netease = Gbk(NeteaseLineUtf8("1000001", "平安银行") + NeteaseLineUtf8("06000&1", "x") +
                                    NeteaseLineUtf8("0600000", "浦发银行"));
    const struct {
        const char* what;
        std::string body;
        const char* variable;
        RefreshAnswer (QuoteStore::*fetch)(const RefreshRequest&);
    } cases[] = {
        {"Sina", sina, "TICKORA_SINA_HOST", &QuoteStore::FetchSina},
        {"Tencent", tencent, "TICKORA_TENCENT_HOST", &QuoteStore::FetchTencent},
        {"NetEase", netease, "TICKORA_NETEASE_HOST", &QuoteStore::FetchNetease},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const RefreshRequest request = Request("sh600000,sz000001");
        LocalHttpServer server(200, t.body);
        env.Set(t.variable, server.HostPort());
        const RefreshAnswer answer = (Store().*t.fetch)(request);
        EXPECT_EQ(answer.error, "");
        EXPECT_EQ(Codes(Store().GetQuotes()), (std::vector<wxString>{"sz000001", "sh600000"}));
        EXPECT_EQ(ListAfter(request, answer), "sh600000,sz000001");
    }
}

// Tencent answers a code it does not know with v_pv_none_match="1";, which does not say which
// code it was: the quotes it has are shown, and the watch list keeps every code, the unknown one
// included, in the user's order.
TEST_F(QuoteStoreTest, TencentUnknownCodeMarkerLeavesTheWatchListAlone) {
    const std::string unknown = "v_pv_none_match=\"1\";\n";
    const struct {
        const char* what;
        const char* list;
        bool reversed; // known codes answered in reverse order
        std::vector<wxString> quotes;
    } cases[] = {
        {"unknown code in the middle", "sh600000,sh688981,sz000001", false, {"sh600000", "sz000001"}},
        {"answered in another order", "sh600000,sh688981,sz000001", true, {"sz000001", "sh600000"}},
        {"unknown code first", "sh688981,sh600000,sz000001", false, {"sh600000", "sz000001"}},
    };
    bool reversed = false;
    LocalHttpServer server([&](const LocalRequest& r) {
        std::vector<std::string> codes = TencentCodes(r.target);
        if (reversed)
            codes = Reversed(codes);
        std::string body;
        for (const std::string& code : codes)
            body += code == "sh688981" ? unknown : TencentAnswer({code});
        return HttpResponse(200, body);
    });
    UseTencent(server);
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const RefreshRequest request = Request(t.list, QuoteSourceTencent);
        reversed = t.reversed;
        const RefreshAnswer answer = Store().Refresh(request);
        EXPECT_EQ(Codes(Store().GetQuotes()), t.quotes);
        EXPECT_EQ(Store().GetLastError(), "");
        EXPECT_EQ(Store().GetFallbackSource(), std::nullopt); // Tencent served as the chosen source
        EXPECT_EQ(ListAfter(request, answer), t.list);
    }
}

TEST_F(QuoteStoreTest, SearchSendsTheKeySafelyAndSetsTheLastError) {
    LocalHttpServer server([](const LocalRequest&) {
        return HttpResponse(200,
                            Gbk("var suggestvalue=\"pfyh,11,600000,sh600000,浦发银行,,浦发银行,99,1\";"));
    });
    UseSuggest(server);
    const std::vector<StockQuote> found = Store().Search(U("pf&x #浦"), HttpNetworkOptions());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].code, "sh600000");
    EXPECT_EQ(found[0].name, U("浦发银行"));
    EXPECT_EQ(Store().GetLastError(), "");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target,
              "/suggest/type=11,12,13,14,15,21,22,23,24,25&key=pf%26x%20%23%E6%B5%A6");

    RefusingPort refusing;
    env.Set("TICKORA_SUGGEST_HOST", refusing.HostPort());
    EXPECT_TRUE(Store().Search("600000", HttpNetworkOptions()).empty());
    EXPECT_EQ(Store().GetLastError(), U("网络连接失败"));
    UseSuggest(server);
    EXPECT_EQ(Store().Search("600000", HttpNetworkOptions()).size(), 1u);
    EXPECT_EQ(Store().GetLastError(), "");
}

} // namespace
