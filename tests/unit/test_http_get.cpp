#include "local_http.h"
#include "market/endpoints.h"
#include "market/http_get.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

wxString U(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

class HttpGetTest : public ::testing::Test {
protected:
    HttpGetTest() {
        env.ClearProxies();
        for (const char* name : {"TICKORA_SINA_HOST", "TICKORA_SUGGEST_HOST", "TICKORA_HTTP_TIMEOUT_MS"})
            env.Set(name, nullptr);
    }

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
};

TEST_F(HttpGetTest, DirectCallGoesStraightToTheServerDespiteEnvironmentProxy) {
    LocalHttpServer origin(200, "hello");
    LocalForwardProxy envProxy;
    env.Set("http_proxy", envProxy.Url());
    net.directCall = true;
    net.autoProxy = true;

    wxString body = "stale";
    EXPECT_EQ(HttpGet(origin.HostPort(), "/list=sh600000,sz000001?x=1", net, body), "");
    EXPECT_EQ(body, "hello");
    ASSERT_EQ(origin.Requests().size(), 1u);
    const LocalRequest r = origin.Requests()[0];
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.target, "/list=sh600000,sz000001?x=1");
    EXPECT_EQ(r.Header("User-Agent"), "HTTPGET");
    EXPECT_EQ(r.Header("Host"), origin.HostPort());
    EXPECT_TRUE(envProxy.Requests().empty());
}

TEST_F(HttpGetTest, AutoProxyUsesTheEnvironmentProxy) {
#ifdef _WIN32
    GTEST_SKIP() << "the system configuration is WinINet's there (tests/win/test_http_get_win.cpp)";
#endif
    LocalForwardProxy envProxy("from env proxy");
    env.Set("http_proxy", envProxy.Url());
    net.directCall = false;
    net.autoProxy = true;

    wxString body;
    EXPECT_EQ(HttpGet("quotes.test:8123", "/q?a=1", net, body), "");
    EXPECT_EQ(body, "from env proxy");
    ASSERT_EQ(envProxy.Requests().size(), 1u);
    EXPECT_EQ(envProxy.Requests()[0].target, "http://quotes.test:8123/q?a=1");
}

TEST_F(HttpGetTest, WithoutProxyPortTheSystemConfigurationApplies) {
#ifdef _WIN32
    GTEST_SKIP() << "the system configuration is WinINet's there (tests/win/test_http_get_win.cpp)";
#endif
    LocalForwardProxy envProxy("from env proxy");
    env.Set("http_proxy", envProxy.Url());
    net.directCall = false;
    net.autoProxy = false;
    net.proxyServer = "127.0.0.1";
    net.proxyPort = "";

    wxString body;
    EXPECT_EQ(HttpGet("quotes.test", "/q", net, body), "");
    EXPECT_EQ(body, "from env proxy");
    ASSERT_EQ(envProxy.Requests().size(), 1u);
    EXPECT_EQ(envProxy.Requests()[0].target, "http://quotes.test/q");
}

TEST_F(HttpGetTest, NamedProxyCarriesRemoteHostsAndBypassesLocalOnes) {
    LocalForwardProxy named("from named proxy");
    LocalForwardProxy envProxy("from env proxy");
    LocalHttpServer origin(200, "local");
    env.Set("http_proxy", envProxy.Url());
    UseNamedProxy(named);

    wxString body;
    EXPECT_EQ(HttpGet("quotes.test:8123", "/list=sh600000", net, body), "");
    EXPECT_EQ(body, "from named proxy");
    ASSERT_EQ(named.Requests().size(), 1u);
    EXPECT_EQ(named.Requests()[0].target, "http://quotes.test:8123/list=sh600000");

    EXPECT_EQ(HttpGet(origin.HostPort(), "/x", net, body), "");
    EXPECT_EQ(body, "local");
    EXPECT_EQ(origin.Requests().size(), 1u);
    EXPECT_EQ(named.Requests().size(), 1u);
    EXPECT_TRUE(envProxy.Requests().empty());
}

TEST_F(HttpGetTest, ProxyCredentialsGoToTheProxyOnly) {
    LocalForwardProxy named("authorised", /*requireAuth=*/true);
    LocalHttpServer origin(200, "local");
    UseNamedProxy(named);
    net.proxyUser = "alice";
    net.proxyPassword = "pa:ss word";

    wxString body;
    EXPECT_EQ(HttpGet("quotes.test", "/q", net, body), "");
    EXPECT_EQ(body, "authorised");
    const auto seen = named.Requests();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().Header("Proxy-Authorization"), "Basic YWxpY2U6cGE6c3Mgd29yZA==");
    for (const auto& r : seen)
        EXPECT_FALSE(r.HasHeader("Authorization"));

    // A local origin is reached directly and sees no credentials at all.
    EXPECT_EQ(HttpGet(origin.HostPort(), "/x", net, body), "");
    ASSERT_EQ(origin.Requests().size(), 1u);
    EXPECT_TRUE(NoCredentials(origin.Requests()[0]));

    net.directCall = true;
    EXPECT_EQ(HttpGet(origin.HostPort(), "/y", net, body), "");
    ASSERT_EQ(origin.Requests().size(), 2u);
    EXPECT_TRUE(NoCredentials(origin.Requests()[1]));
}

TEST_F(HttpGetTest, UserWithoutPasswordSendsNoCredentials) {
    LocalForwardProxy named("authorised", /*requireAuth=*/true);
    UseNamedProxy(named);
    net.proxyUser = "alice";
    net.proxyPassword = "";

    wxString body = "stale";
    EXPECT_EQ(HttpGet("quotes.test", "/q", net, body), U("无法连接网络"));
    EXPECT_EQ(body, "");
    ASSERT_FALSE(named.Requests().empty());
    for (const auto& r : named.Requests())
        EXPECT_TRUE(NoCredentials(r));
}

TEST_F(HttpGetTest, StatusAndBodyRules) {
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

// The server closes the connection after these bytes: an answer cut before the end it announced
// is a lost connection, never a whole answer that happens to end after a statement.
TEST_F(HttpGetTest, AnswerCutByAClosedConnectionFails) {
    const std::string statement = "var hq_str_sh600000=\"a,10.5\";\n"; // 30 (0x1e) bytes
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
    const struct {
        const char* name;
        std::string answer;
        const char* result;
        std::string body;
    } cases[] = {
        {"whole", HttpResponse(200, statement), "", statement},
        {"cut after a statement", head + "Content-Length: 64\r\n\r\n" + statement, "网络连接失败", ""},
        {"cut before the body", head + "Content-Length: 64\r\n\r\n", "网络连接失败", ""},
        {"no length: the body ends with the connection", head + "\r\n" + statement, "", statement},
        {"chunked, whole",
         head + "Transfer-Encoding: chunked\r\n\r\n10\r\n" + statement.substr(0, 16) + "\r\n0\r\n\r\n", "",
         statement.substr(0, 16)},
#ifndef _WIN32
        // WinINet takes the chunks apart out of sight, and Wine's ends a body cut short as it ends
        // a whole one: nothing there tells the two apart.
        {"chunked, cut after a whole chunk",
         head + "Transfer-Encoding: chunked\r\n\r\n1e\r\n" + statement + "\r\n", "网络连接失败", ""},
        {"chunked, cut inside a chunk", head + "Transfer-Encoding: chunked\r\n\r\n40\r\n" + statement,
         "网络连接失败", ""},
#endif
    };
    net.directCall = true;
    for (const auto& c : cases) {
        LocalHttpServer server([&c](const LocalRequest&) { return c.answer; });
        wxString body = "stale";
        EXPECT_EQ(HttpGet(server.HostPort(), "/", net, body), U(c.result)) << c.name;
        EXPECT_EQ(body, U(c.body.c_str())) << c.name;
    }
}

TEST_F(HttpGetTest, BodyIsDecodedFromGbk) {
    LocalHttpServer server(200, "var hq_str_sh600000=\"\xC6\xD6\xB7\xA2\xD2\xF8\xD0\xD0,10.5\";\n"
                                "bad\x80here\xFF");
    net.directCall = true;
    wxString body;
    EXPECT_EQ(HttpGet(server.HostPort(), "/", net, body), "");
    EXPECT_EQ(body, U("var hq_str_sh600000=\"浦发银行,10.5\";\nbad\xEF\xBF\xBDhere\xEF\xBF\xBD"));
}

TEST_F(HttpGetTest, SilentServerEndsInBoundedFailure) {
    LocalHttpServer silent([](const LocalRequest&) { return std::nullopt; });
    env.Set("TICKORA_HTTP_TIMEOUT_MS", "1500");
    net.directCall = true;
    wxString body = "stale";
    EXPECT_EQ(HttpGet(silent.HostPort(), "/", net, body), U("网络连接失败"));
    EXPECT_EQ(body, "");
    EXPECT_EQ(silent.Requests().size(), 1u);
}

TEST_F(HttpGetTest, CallerLimitEndsASilentRequest) {
    // No environment override: only the caller's limit keeps this from waiting the default 30 s.
    LocalHttpServer silent([](const LocalRequest&) { return std::nullopt; });
    net.directCall = true;
    wxString body = "stale";
    EXPECT_EQ(HttpGet(silent.HostPort(), "/", net, body, 300), U("网络连接失败"));
    EXPECT_EQ(body, "");
    std::string bytes = "stale";
    EXPECT_EQ(HttpGetBytes(silent.HostPort(), "/", net, bytes, 300), U("网络连接失败"));
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(silent.Requests().size(), 2u);
}

TEST_F(HttpGetTest, ConnectionFailures) {
    RefusingPort refused;
    net.directCall = true;
    wxString body = "stale";
    EXPECT_EQ(HttpGet(refused.HostPort(), "/", net, body), U("网络连接失败"));
    EXPECT_EQ(body, "");
    // Host texts that name no server are refused before any connection.
    for (const char* host :
         {"", "bad host", "user@quotes.test", "quotes.test/x", "quotes.test:99999", "quotes.test:", "[::1"})
        EXPECT_EQ(HttpGet(host, "/", net, body), U("无法连接服务器")) << host;
    // A path that would split the request line.
    EXPECT_EQ(HttpGet(refused.HostPort(), "/a\r\nX-Injected: 1", net, body), U("无法发送网络请求"));
}

TEST_F(HttpGetTest, SinaHostsGetTheFinanceReferer) {
    LocalHttpServer sina(200, "q"), suggest(200, "s"), other(200, "o");
    env.Set("TICKORA_SINA_HOST", sina.HostPort());
    env.Set("TICKORA_SUGGEST_HOST", suggest.HostPort());
    net.directCall = true;
    wxString body;
    EXPECT_EQ(HttpGet(SinaQuoteHost(), "/rn=1&list=sh600000", net, body), "");
    EXPECT_EQ(HttpGet(SuggestHost(), "/suggest/key=600", net, body), "");
    EXPECT_EQ(HttpGet(other.HostPort(), "/", net, body), "");
    ASSERT_EQ(sina.Requests().size(), 1u);
    ASSERT_EQ(suggest.Requests().size(), 1u);
    ASSERT_EQ(other.Requests().size(), 1u);
    EXPECT_EQ(sina.Requests()[0].Header("Referer"), "https://finance.sina.com.cn/");
    EXPECT_EQ(suggest.Requests()[0].Header("Referer"), "https://finance.sina.com.cn/");
    EXPECT_FALSE(other.Requests()[0].HasHeader("Referer"));
}

} // namespace
