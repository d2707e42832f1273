#include "app/settings.h"
#include "gbk_fixture.h"
#include "local_http.h"
#include "market/quote_store.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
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

std::vector<wxString> Codes(const std::vector<StockQuote>& quotes) {
    std::vector<wxString> codes;
    for (const auto& q : quotes)
        codes.push_back(q.code);
    return codes;
}

class QuoteStoreTest : public ::testing::Test {
protected:
    QuoteStoreTest() {
        env.ClearProxies();
        Settings::Install(std::make_unique<Settings>(home.File("Tickora.ini")));
        QuoteStore::Destroy();
    }
    ~QuoteStoreTest() override {
        QuoteStore::Destroy();
        Settings::Destroy();
    }
    Settings& S() { return Settings::Instance(); }
    QuoteStore& Store() { return QuoteStore::Instance(); }
    void UseSina(const LocalHttpServer& server) { env.Set("TICKORA_SINA_HOST", server.HostPort()); }
    void UseNetease(const LocalHttpServer& server) { env.Set("TICKORA_NETEASE_HOST", server.HostPort()); }
    void UseSuggest(const LocalHttpServer& server) { env.Set("TICKORA_SUGGEST_HOST", server.HostPort()); }

    TempHome home;
    ScopedEnv env;
};

TEST_F(QuoteStoreTest, SinaFetchPublishesTheAnswerInItsOrder) {
    LocalHttpServer server(
        [](const LocalRequest& r) { return HttpResponse(200, SinaAnswer(ListedCodes(r.target))); });
    UseSina(server);
    const long long before = static_cast<long long>(std::time(nullptr)) * 1000;

    EXPECT_TRUE(Store().FetchSina());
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
    EXPECT_EQ(S().GetWatchList(), "sh000001,sz399001");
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
        S().SetWatchList("sh600000,sz000001,sh600036");
        LocalHttpServer server(
            [&](const LocalRequest& r) { return HttpResponse(200, t.answer(ListedCodes(r.target))); });
        UseSina(server);
        EXPECT_TRUE(Store().FetchSina());
        EXPECT_EQ(Codes(Store().GetQuotes()), t.quotes);
        EXPECT_EQ(S().GetWatchList(), t.listAfter);
    }
}

TEST_F(QuoteStoreTest, GuiChangeWhileTheRequestIsOutIsKept) {
    LocalHttpServer server([this](const LocalRequest& r) {
        // The user adds a stock while the answer is on its way; the answer lists the old codes
        // in another order.
        S().AddStocks({"sh600036"});
        std::vector<std::string> codes = ListedCodes(r.target);
        std::reverse(codes.begin(), codes.end());
        return HttpResponse(200, SinaAnswer(codes));
    });
    UseSina(server);
    EXPECT_TRUE(Store().FetchSina());
    EXPECT_EQ(Codes(Store().GetQuotes()), (std::vector<wxString>{"sz399001", "sh000001"}));
    EXPECT_EQ(S().GetWatchList(), "sh000001,sz399001,sh600036");
}

TEST_F(QuoteStoreTest, HttpFailureKeepsThePreviousQuotes) {
    std::atomic<int> status{200};
    LocalHttpServer server([&](const LocalRequest& r) {
        return HttpResponse(status, status == 200 ? SinaAnswer(ListedCodes(r.target)) : "no");
    });
    UseSina(server);
    ASSERT_TRUE(Store().FetchSina());
    status = 401;
    EXPECT_FALSE(Store().FetchSina());
    EXPECT_EQ(Store().GetLastError(), U("服务器拒绝"));
    EXPECT_EQ(Codes(Store().GetQuotes()), (std::vector<wxString>{"sh000001", "sz399001"}));

    RefusingPort refusing;
    env.Set("TICKORA_SINA_HOST", refusing.HostPort());
    EXPECT_FALSE(Store().FetchSina());
    EXPECT_EQ(Store().GetLastError(), U("网络连接失败"));
    EXPECT_EQ(Store().GetQuotes().size(), 2u);

    // The next good answer clears the error.
    UseSina(server);
    status = 200;
    EXPECT_TRUE(Store().FetchSina());
    EXPECT_EQ(Store().GetLastError(), "");
}

TEST_F(QuoteStoreTest, NeteaseFetchDropsACodeTheAnswerLeavesOut) {
    LocalHttpServer server(
        [](const LocalRequest&) { return HttpResponse(200, Gbk(NeteaseLineUtf8("0000001", "上证指数"))); });
    UseNetease(server);
    EXPECT_TRUE(Store().FetchNetease());
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string target = server.Requests()[0].target;
    EXPECT_TRUE(std::regex_match(target, std::regex("/\\?0000001;1399001&rn=[0-9]+000"))) << target;
    EXPECT_EQ(Codes(Store().GetQuotes()), (std::vector<wxString>{"sh000001"}));
    EXPECT_EQ(Store().GetQuotes()[0].name, U("上证指数"));
    EXPECT_EQ(S().GetWatchList(), "sh000001");
}

TEST_F(QuoteStoreTest, RefreshAsksTheSourceDataSourceNames) {
    LocalHttpServer sina(200, "");
    LocalHttpServer netease(200, "");
    UseSina(sina);
    UseNetease(netease);
    const struct {
        int dataSource;
        size_t sinaRequests, neteaseRequests;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {2, 2, 1}, {-1, 3, 1}};
    for (const auto& t : cases) {
        S().SetDataSource(t.dataSource);
        Store().Refresh();
        EXPECT_EQ(sina.Requests().size(), t.sinaRequests) << t.dataSource;
        EXPECT_EQ(netease.Requests().size(), t.neteaseRequests) << t.dataSource;
    }
}

TEST_F(QuoteStoreTest, SearchSendsTheKeySafelyAndSetsTheLastError) {
    LocalHttpServer server([](const LocalRequest&) {
        return HttpResponse(200,
                            Gbk("var suggestvalue=\"pfyh,11,600000,sh600000,浦发银行,,浦发银行,99,1\";"));
    });
    UseSuggest(server);
    const std::vector<StockQuote> found = Store().Search(U("pf&x #浦"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].code, "sh600000");
    EXPECT_EQ(found[0].name, U("浦发银行"));
    EXPECT_EQ(Store().GetLastError(), "");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target,
              "/suggest/type=11,12,13,14,15,21,22,23,24,25&key=pf%26x%20%23%E6%B5%A6");

    RefusingPort refusing;
    env.Set("TICKORA_SUGGEST_HOST", refusing.HostPort());
    EXPECT_TRUE(Store().Search("600000").empty());
    EXPECT_EQ(Store().GetLastError(), U("网络连接失败"));
    UseSuggest(server);
    EXPECT_EQ(Store().Search("600000").size(), 1u);
    EXPECT_EQ(Store().GetLastError(), "");
}

} // namespace
