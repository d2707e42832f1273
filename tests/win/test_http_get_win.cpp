// HttpGet through WinINet against local servers (run under Wine on the build machines).
#include "unit/local_http.h"
#include "win_test_support.h"

#include "market/endpoints.h"
#include "market/http_get.h"
#include "market/http_get_win.h"

#include <gtest/gtest.h>

#include <wininet.h>
#include <wx/log.h>
#include <wx/msw/registry.h>

#include <atomic>
#include <memory>
#include <string>

namespace {

wxString U(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

std::atomic<int> promptCalls{0};

// A user who closes the authentication dialog without completing it.
unsigned long PromptCancelled(void*) {
    ++promptCalls;
    return ERROR_CANCELLED;
}

// A user who types the proxy's user name and password and presses OK.
unsigned long PromptAnswered(void* request) {
    ++promptCalls;
    std::wstring user = L"alice", password = L"pa:ss word";
    InternetSetOptionW(request, INTERNET_OPTION_PROXY_USERNAME, user.data(), static_cast<DWORD>(user.size()));
    InternetSetOptionW(request, INTERNET_OPTION_PROXY_PASSWORD, password.data(),
                       static_cast<DWORD>(password.size()));
    return ERROR_INTERNET_FORCE_RETRY;
}

class HttpGetWinTest : public ::testing::Test {
protected:
    HttpGetWinTest() {
        for (const char* name : {"TICKORA_SINA_HOST", "TICKORA_SUGGEST_HOST", "TICKORA_HTTP_TIMEOUT_MS"})
            env.Set(name, nullptr);
        promptCalls = 0;
        previousPrompt = SetProxyAuthPrompt(&PromptCancelled);
    }
    ~HttpGetWinTest() override { SetProxyAuthPrompt(previousPrompt); }

    void UseNamedProxy(const LocalForwardProxy& proxy) {
        net.directCall = false;
        net.autoProxy = false;
        net.proxyServer = "127.0.0.1";
        net.proxyPort = std::to_string(proxy.Port());
    }
    static bool NoCredentials(const LocalRequest& r) {
        return !r.HasHeader("Authorization") && !r.HasHeader("Proxy-Authorization");
    }

    HttpNetworkOptions net; // the settings' defaults until a test says otherwise
    ScopedEnv env;
    ProxyAuthPrompt previousPrompt = nullptr;
};

TEST_F(HttpGetWinTest, DirectGetReachesTheServerEveryTime) {
    // An answer any cache would keep for an hour.
    LocalHttpServer origin([](const LocalRequest&) {
        return HttpResponse(200, "hello",
                            "Cache-Control: public, max-age=3600\r\nLast-Modified: Mon, 14 Dec 2015 "
                            "10:00:00 GMT\r\n");
    });
    net.directCall = true;

    wxString body = "stale";
    EXPECT_EQ(HttpGet(origin.HostPort(), "/list=sh600000,sz000001?x=1", net, body), "");
    EXPECT_EQ(body, "hello");
    ASSERT_EQ(origin.Requests().size(), 1u);
    const LocalRequest r = origin.Requests()[0];
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.target, "/list=sh600000,sz000001?x=1");
    EXPECT_EQ(r.Header("User-Agent"), "HTTPGET");
    EXPECT_EQ(r.Header("Host"), origin.HostPort());
    EXPECT_TRUE(NoCredentials(r));
    // The same address again is asked of the server, not answered from WinINet's cache.
    EXPECT_EQ(HttpGet(origin.HostPort(), "/list=sh600000,sz000001?x=1", net, body), "");
    EXPECT_EQ(origin.Requests().size(), 2u);
}

TEST_F(HttpGetWinTest, NamedProxyGetsTheAbsoluteAddress) {
    LocalForwardProxy named("from named proxy");
    UseNamedProxy(named);

    wxString body;
    EXPECT_EQ(HttpGet("quotes.test:8123", "/list=sh600000", net, body), "");
    EXPECT_EQ(body, "from named proxy");
    ASSERT_EQ(named.Requests().size(), 1u);
    EXPECT_EQ(named.Requests()[0].target, "http://quotes.test:8123/list=sh600000");
    EXPECT_EQ(named.Requests()[0].Header("User-Agent"), "HTTPGET");
    EXPECT_TRUE(NoCredentials(named.Requests()[0]));

    // Local names bypass it: this machine, and a name without a dot (which does not resolve here).
    LocalHttpServer origin(200, "local");
    EXPECT_EQ(HttpGet(origin.HostPort(), "/x", net, body), "");
    EXPECT_EQ(body, "local");
    EXPECT_EQ(HttpGet("tickora-intranet-host", "/x", net, body), U("网络连接失败"));
    EXPECT_EQ(origin.Requests().size(), 1u);
    EXPECT_EQ(named.Requests().size(), 1u);
}

TEST_F(HttpGetWinTest, ProxyCredentialsAnswerTheProxysChallenge) {
    LocalForwardProxy named("authorised", /*requireAuth=*/true);
    UseNamedProxy(named);
    net.proxyUser = "alice";
    net.proxyPassword = "pa:ss word";

    wxString body;
    EXPECT_EQ(HttpGet("quotes.test", "/q", net, body), "");
    EXPECT_EQ(body, "authorised");
    EXPECT_EQ(promptCalls, 0);
    const auto seen = named.Requests();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().Header("Proxy-Authorization"), "Basic YWxpY2U6cGE6c3Mgd29yZA==");
    for (const auto& r : seen)
        EXPECT_FALSE(r.HasHeader("Authorization"));
}

TEST_F(HttpGetWinTest, ProxyAuthenticationNotCompletedEndsTheRequest) {
    LocalForwardProxy named("authorised", /*requireAuth=*/true);
    UseNamedProxy(named);
    net.proxyUser = "alice";
    net.proxyPassword = ""; // a user without a password gives no credentials

    wxString body = "stale";
    EXPECT_EQ(HttpGet("quotes.test", "/q", net, body), U("无法连接网络"));
    EXPECT_EQ(body, "");
    EXPECT_EQ(promptCalls, 1);
    ASSERT_EQ(named.Requests().size(), 1u); // no second send
    EXPECT_TRUE(NoCredentials(named.Requests()[0]));
}

TEST_F(HttpGetWinTest, ProxyAuthenticationCompletedSendsOnceMore) {
    LocalForwardProxy named("authorised", /*requireAuth=*/true);
    UseNamedProxy(named);
    SetProxyAuthPrompt(&PromptAnswered);

    wxString body;
    EXPECT_EQ(HttpGet("quotes.test", "/q", net, body), "");
    EXPECT_EQ(body, "authorised");
    EXPECT_EQ(promptCalls, 1);
    const auto seen = named.Requests();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(NoCredentials(seen.front()));
    EXPECT_EQ(seen.back().Header("Proxy-Authorization"), "Basic YWxpY2U6cGE6c3Mgd29yZA==");
}

TEST_F(HttpGetWinTest, StatusAndBodyRules) {
    const struct {
        int status;
        const char* answer;
        const char* result;
        const char* body;
    } cases[] = {
        {200, "var a=1;", "", "var a=1;"},
        {404, "no such object", "", "no such object"},
        {500, "busy", "", "busy"},
        {200, "", "", ""},
        {401, "who are you", "服务器拒绝", ""},
        {407, "proxy wants a login", "无法连接网络", ""},
        {200, "<hTmL><body>portal</body></hTmL>", "网络连接失败", ""},
        {404, "text then <HTML> late", "网络连接失败", ""},
        {200, "<htm> and html> apart", "", "<htm> and html> apart"},
    };
    net.directCall = true;
    for (const auto& c : cases) {
        LocalHttpServer server(c.status, c.answer);
        wxString body = "stale";
        EXPECT_EQ(HttpGet(server.HostPort(), "/", net, body), U(c.result)) << c.status << " " << c.answer;
        EXPECT_EQ(body, U(c.body)) << c.status << " " << c.answer;
    }
}

TEST_F(HttpGetWinTest, ConnectionFailures) {
    RefusingPort refused;
    net.directCall = true;
    wxString body = "stale";
    EXPECT_EQ(HttpGet(refused.HostPort(), "/", net, body), U("网络连接失败"));
    EXPECT_EQ(body, "");
    for (const char* host :
         {"", "bad host", "user@quotes.test", "quotes.test/x", "quotes.test:99999", "quotes.test:", "[::1"})
        EXPECT_EQ(HttpGet(host, "/", net, body), U("无法连接服务器")) << host;
    EXPECT_EQ(HttpGet(refused.HostPort(), "/a\r\nX-Injected: 1", net, body), U("无法发送网络请求"));
}

TEST_F(HttpGetWinTest, CallerLimitEndsASilentRequest) {
    LocalHttpServer silent([](const LocalRequest&) { return std::nullopt; });
    net.directCall = true;
    wxString body = "stale";
    EXPECT_EQ(HttpGet(silent.HostPort(), "/", net, body, 500), U("网络连接失败"));
    EXPECT_EQ(body, "");
    EXPECT_EQ(silent.Requests().size(), 1u);
}

TEST_F(HttpGetWinTest, BodyIsDecodedFromGbkAndSinaGetsItsReferer) {
    LocalHttpServer sina(200, "var hq_str_sh600000=\"\xC6\xD6\xB7\xA2\xD2\xF8\xD0\xD0,10.5\";\nbad\x80here");
    LocalHttpServer other(200, "o");
    env.Set("TICKORA_SINA_HOST", sina.HostPort());
    net.directCall = true;
    wxString body;
    EXPECT_EQ(HttpGet(SinaQuoteHost(), "/rn=1&list=sh600000", net, body), "");
    EXPECT_EQ(body, U("var hq_str_sh600000=\"浦发银行,10.5\";\nbad\xEF\xBF\xBDhere"));
    EXPECT_EQ(HttpGet(other.HostPort(), "/", net, body), "");
    ASSERT_EQ(sina.Requests().size(), 1u);
    ASSERT_EQ(other.Requests().size(), 1u);
    EXPECT_EQ(sina.Requests()[0].Header("Referer"), "https://finance.sina.com.cn/");
    EXPECT_FALSE(other.Requests()[0].HasHeader("Referer"));
}

// An answer whose length cannot be read has no framing to trust (HTTP/1.1 says to discard it);
// tests/unit/test_http_get.cpp has the answers cut short.
TEST_F(HttpGetWinTest, LengthThatIsNoNumberFails) {
    for (const char* length : {"3x", "-1", "", "99999999999999999999"}) {
        LocalHttpServer server([length](const LocalRequest&) {
            return std::string("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: ") + length +
                   "\r\n\r\nvar a=1;";
        });
        net.directCall = true;
        wxString body = "stale";
        EXPECT_EQ(HttpGet(server.HostPort(), "/", net, body), U("网络连接失败")) << length;
        EXPECT_EQ(body, "") << length;
    }
}

TEST_F(HttpGetWinTest, AnswerBeyondTheSizeLimitFails) {
    // 64 MiB is the limit; one byte more is refused.
    const std::string big(64u * 1024 * 1024 + 1, 'x');
    LocalHttpServer server([&big](const LocalRequest&) { return HttpResponse(200, big); });
    net.directCall = true;
    std::string bytes = "stale";
    EXPECT_EQ(HttpGetBytes(server.HostPort(), "/", net, bytes), U("网络连接失败"));
    EXPECT_EQ(bytes, "");
}

} // namespace

namespace {

// The system's proxy configuration of the current user, set for one test and put back after.
class ScopedSystemProxy {
public:
    explicit ScopedSystemProxy(const std::string& server) {
        wxLogNull quiet;
        wxRegKey key(wxRegKey::HKCU, kKey);
        key.Create(true);
        hadEnable_ = key.HasValue("ProxyEnable") && key.QueryValue("ProxyEnable", &enable_);
        hadServer_ = key.HasValue("ProxyServer") && key.QueryValue("ProxyServer", server_);
        key.SetValue("ProxyEnable", 1);
        key.SetValue("ProxyServer", server);
    }
    ~ScopedSystemProxy() {
        wxLogNull quiet;
        wxRegKey key(wxRegKey::HKCU, kKey);
        if (hadEnable_)
            key.SetValue("ProxyEnable", enable_);
        else
            key.DeleteValue("ProxyEnable");
        if (hadServer_)
            key.SetValue("ProxyServer", server_);
        else
            key.DeleteValue("ProxyServer");
    }

private:
    static constexpr const wchar_t* kKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
    bool hadEnable_ = false, hadServer_ = false;
    long enable_ = 0;
    wxString server_;
};

TEST_F(HttpGetWinTest, SystemConfigurationIsTheUsersProxySetting) {
    LocalForwardProxy system("from system proxy");
    LocalForwardProxy named("from named proxy");
    ScopedSystemProxy setting(system.HostPort());
    const struct {
        bool directCall, autoProxy;
        const char* port;
        const char* body;
    } cases[] = {
        {false, true, "", "from system proxy"},
        {false, false, "", "from system proxy"}, // no port: not a named proxy
        {false, false, "named", "from named proxy"},
        {false, true, "named", "from system proxy"}, // the system's configuration wins over the named one
    };
    for (const auto& c : cases) {
        net.directCall = c.directCall;
        net.autoProxy = c.autoProxy;
        net.proxyServer = "127.0.0.1";
        net.proxyPort = std::string(c.port) == "named" ? std::to_string(named.Port()) : std::string();
        wxString body;
        EXPECT_EQ(HttpGet("quotes.test:8123", "/q", net, body), "") << c.body;
        EXPECT_EQ(body, c.body);
    }
    EXPECT_EQ(system.Requests().size(), 3u);
    ASSERT_EQ(named.Requests().size(), 1u);
    EXPECT_EQ(named.Requests()[0].target, "http://quotes.test:8123/q");
}

} // namespace
