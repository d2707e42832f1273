#include "gbk_fixture.h"
#include "local_http.h"
#include "market/quote_store.h"
#include "market/search_thread.h"
#include "store/settings.h"
#include "test_support.h"
#include "ui/logic/market_settings.h"
#include "wx_base_init.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

wxString U(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

std::string SinaAnswer(std::vector<std::string> codes) {
    std::string utf8;
    for (const std::string& code : codes)
        utf8 += SinaStatementUtf8(code, "股票" + code.substr(2));
    return Gbk(utf8);
}

class MarketSettingsTest : public ::testing::Test {
protected:
    MarketSettingsTest() {
        env.ClearProxies();
        Settings::Install(std::make_unique<Settings>(home.File("Tickora.ini")));
        QuoteStore::Destroy();
    }
    ~MarketSettingsTest() override {
        QuoteStore::Destroy();
        Settings::Destroy();
    }
    Settings& S() { return Settings::Instance(); }

    TempHome home;
    ScopedEnv env;
};

TEST_F(MarketSettingsTest, NetworkOptionsAreTheNetworkSettings) {
    HttpNetworkOptions o = NetworkOptionsOf(S());
    EXPECT_FALSE(o.directCall);
    EXPECT_TRUE(o.autoProxy);
    EXPECT_EQ(o.proxyServer + o.proxyPort + o.proxyUser + o.proxyPassword, "");

    S().SetDirectCall(true);
    S().SetAutoProxy(false);
    S().SetProxyServer("proxy.lan");
    S().SetProxyPort("8080");
    S().SetProxyUser(U("张三"));
    S().SetProxyPassword("pa:ss word"); // stored sealed, handed over clear
    o = NetworkOptionsOf(S());
    EXPECT_TRUE(o.directCall);
    EXPECT_FALSE(o.autoProxy);
    EXPECT_EQ(o.proxyServer, "proxy.lan");
    EXPECT_EQ(o.proxyPort, "8080");
    EXPECT_EQ(o.proxyUser, "张三");
    EXPECT_EQ(o.proxyPassword, "pa:ss word");
}

// The stored proxy and its credentials reach the wire: the proxy gets them, a local origin does not.
TEST_F(MarketSettingsTest, StoredProxyCredentialsGoToTheProxyOnly) {
    LocalForwardProxy named("authorised", /*requireAuth=*/true);
    LocalHttpServer origin(200, "local");
    S().SetDirectCall(false);
    S().SetAutoProxy(false);
    S().SetProxyServer("127.0.0.1");
    S().SetProxyPort(wxString::Format("%d", named.Port()));
    S().SetProxyUser("alice");
    S().SetProxyPassword("pa:ss word");

    wxString body;
    EXPECT_EQ(HttpGet("quotes.test", "/q", NetworkOptionsOf(S()), body), "");
    EXPECT_EQ(body, "authorised");
    ASSERT_FALSE(named.Requests().empty());
    EXPECT_EQ(named.Requests().back().Header("Proxy-Authorization"), "Basic YWxpY2U6cGE6c3Mgd29yZA==");
    EXPECT_EQ(HttpGet(origin.HostPort(), "/x", NetworkOptionsOf(S()), body), "");
    ASSERT_EQ(origin.Requests().size(), 1u);
    EXPECT_FALSE(origin.Requests()[0].HasHeader("Proxy-Authorization"));
    EXPECT_FALSE(origin.Requests()[0].HasHeader("Authorization"));
}

TEST_F(MarketSettingsTest, RefreshRequestFromTheSettings) {
    const struct {
        int dataSource;
        QuoteSource source;
        std::vector<QuoteSource> fallbacks;
    } cases[] = {
        {0, QuoteSourceSina, {QuoteSourceTencent, QuoteSourceNetease}},
        {1, QuoteSourceNetease, {QuoteSourceSina, QuoteSourceTencent}},
        {2, QuoteSourceTencent, {QuoteSourceSina, QuoteSourceNetease}},
        {7, QuoteSourceSina, {QuoteSourceTencent, QuoteSourceNetease}}, // any other value: Sina
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.dataSource);
        S().SetDataSource(t.dataSource);
        S().SetWatchList(wxString::Format("sh600000,sz%06d", t.dataSource));
        S().SetProxyServer(wxString::Format("proxy%d.lan", t.dataSource));
        const RefreshRequest request = MakeRefreshRequest(S());
        EXPECT_EQ(request.source, t.source);
        EXPECT_EQ(request.fallbacks, t.fallbacks);
        EXPECT_EQ(request.watchList, S().GetWatchList());
        EXPECT_EQ(request.watchListVersion, S().GetWatchListSnapshot().version);
        EXPECT_EQ(request.network.proxyServer, wxString::Format("proxy%d.lan", t.dataSource).ToStdString());
    }
}

// The step after a refresh: only a whole answer from the chosen source that named codes is
// followed, and only while the list is the one the request was built from.
TEST_F(MarketSettingsTest, WatchListFollowsOnlyAWholeAnswerFromTheChosenSource) {
    const struct {
        const char* what;
        const char* error;
        std::optional<QuoteSource> fallback;
        const char* seenCodes;
        bool complete;
        bool changedMeanwhile;
        bool follows;
    } cases[] = {
        {"whole answer in another order", "", std::nullopt, "sz000001,sh600000", true, false, true},
        {"same codes in the same order", "", std::nullopt, "sh600000,sz000001", true, false, true},
        {"an answer cut short", "", std::nullopt, "sz000001", false, false, false},
        {"a fallback served", "", QuoteSourceTencent, "sz000001", true, false, false},
        {"a network error", "网络连接失败", std::nullopt, "", false, false, false},
        {"no code named", "", std::nullopt, "", true, false, false},
        {"the list changed while the request was out", "", std::nullopt, "sz000001,sh600000", true, true,
         false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        S().SetWatchList("sh600000,sz000001");
        const RefreshRequest request = MakeRefreshRequest(S());
        if (t.changedMeanwhile)
            S().AddStocks({"sh600036"});
        const wxString before = S().GetWatchList();
        RefreshAnswer answer;
        answer.error = U(t.error);
        answer.fallback = t.fallback;
        answer.seenCodes = t.seenCodes;
        answer.complete = t.complete;
        answer.watchListVersion = request.watchListVersion;
        EXPECT_EQ(FollowAnsweredCodes(S(), answer), t.follows);
        EXPECT_EQ(S().GetWatchList(), t.follows ? wxString(t.seenCodes) : before);
    }
}

// The user adds a stock while the answer is on its way; the answer lists the old codes in another
// order. The quotes are shown, and the list keeps the user's change.
TEST_F(MarketSettingsTest, GuiChangeWhileTheRequestIsOutIsKept) {
    LocalHttpServer server([this](const LocalRequest& r) {
        S().AddStocks({"sh600036"});
        const std::string target = r.target;
        const std::string list = target.substr(target.find("list=") + 5);
        return HttpResponse(200, SinaAnswer({list.substr(9, 8), list.substr(0, 8)}));
    });
    env.Set("TICKORA_SINA_HOST", server.HostPort());
    const RefreshAnswer answer = QuoteStore::Instance().Refresh(MakeRefreshRequest(S()));
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.seenCodes, "sz399001,sh000001");
    EXPECT_FALSE(FollowAnsweredCodes(S(), answer));
    EXPECT_EQ(QuoteStore::Instance().GetQuotes().size(), 2u);
    EXPECT_EQ(S().GetWatchList(), "sh000001,sz399001,sh600036");
}

TEST_F(MarketSettingsTest, NothingFollowsOnceWritingStopped) {
    S().SetWatchList("sh600000,sz000001");
    const RefreshRequest request = MakeRefreshRequest(S());
    S().StopWriting();
    RefreshAnswer answer;
    answer.seenCodes = "sz000001,sh600000";
    answer.complete = true;
    answer.watchListVersion = request.watchListVersion;
    EXPECT_FALSE(FollowAnsweredCodes(S(), answer));
    EXPECT_EQ(S().GetWatchList(), "sh600000,sz000001");
    EXPECT_EQ(home.Read("Tickora.ini").find("sz000001,sh600000"), std::string::npos);
}

// The add-stock dialog's search asks through the Network settings it is given.
TEST_F(MarketSettingsTest, SearchAsksThroughTheNetworkSettings) {
    EnsureWxBase();
    LocalForwardProxy named("var suggestvalue=\"\";");
    env.Set("TICKORA_SUGGEST_HOST", "suggest.test");
    S().SetAutoProxy(false);
    S().SetProxyServer("127.0.0.1");
    S().SetProxyPort(wxString::Format("%d", named.Port()));
    wxEvtHandler asker;
    const bool started = StartSearch(&asker, 1, "pf", NetworkOptionsOf(S()));
    ASSERT_TRUE(started);
    WaitForSearchThreads();
    wxAppConsole::GetInstance()->ProcessPendingEvents();
    DetachSearchOwner(&asker);
    ASSERT_EQ(named.Requests().size(), 1u);
    // The proxy gets the absolute address (WinINet names the port).
    const std::string target = named.Requests()[0].target;
    EXPECT_TRUE(target == "http://suggest.test/suggest/type=11,12,13,14,15,21,22,23,24,25&key=pf" ||
                target == "http://suggest.test:80/suggest/type=11,12,13,14,15,21,22,23,24,25&key=pf")
        << target;
}

} // namespace
